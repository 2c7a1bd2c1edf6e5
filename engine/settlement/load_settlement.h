// Load-settlement of one shaft by the t-z method for one curve set: builds
// the load-transfer model, carries the 15 tip movements up the shaft,
// writes the result table and keeps its rows.
#pragma once

#include "common/run_context.h"
#include "settlement/settlement_state.h"
#include "settlement/tz_model.h"

namespace korvan {

// curveSet 1 trend, 2 upper bound, 3 lower bound, for the shaft described by
// `input`. Sets ctx.result to 2 or 4 when a depth lies beyond the strength
// curve.
void computeLoadSettlement(RunContext& ctx, const CapacityState& cap, SettlementState& st, int curveSet,
                           const TzInput& input);

// The trend, upper-bound and lower-bound sets in turn, until one fails;
// with design charts the shaft's chart loads are left in st.shaftChart.
void computeCurveSets(RunContext& ctx, const CapacityState& cap, SettlementState& st, const TzInput& input);

// The warning of a depth beyond the strength curve; sets ctx.result.
void reportStrengthCurveExtent(RunContext& ctx, const StrengthCurveExtentError& error);

}  // namespace korvan
