// Load-settlement of one shaft by the t-z method for one curve set: builds
// the load-transfer model, carries the 15 tip movements up the shaft,
// writes the result table and keeps its rows.
#pragma once

#include "common/result_codes.h"
#include "common/run_context.h"
#include "settlement/settlement_state.h"
#include "settlement/tz_model.h"

namespace korvan {

// curveSet 1 trend, 2 upper bound, 3 lower bound, for the shaft described by
// `input`. Returns the stop (codes 2 or 4) when a depth lies beyond the
// strength curve, else kOk. `stopped` is the stop the run met before this
// call (the additional t-z curves): the call then writes its opening lines
// only and returns that stop. `model` is rebuilt for the set; the curve
// sets of a shaft share one, so that its tables keep their memory.
[[nodiscard]] ResultCode computeLoadSettlement(RunContext& ctx, const CapacityState& cap, SettlementState& st,
                                               int curveSet, const TzInput& input, TzModel& model,
                                               ResultCode stopped = ResultCode::kOk);

// The trend, upper-bound and lower-bound sets in turn, until one stops
// (its code is returned); with design charts the shaft's chart loads are
// left in st.shaftChart.
[[nodiscard]] ResultCode computeCurveSets(RunContext& ctx, const CapacityState& cap, SettlementState& st,
                                          const TzInput& input, ResultCode stopped = ResultCode::kOk);

// The warning of a depth beyond the strength curve; returns its stop.
[[nodiscard]] ResultCode reportStrengthCurveExtent(RunContext& ctx, const StrengthCurveExtentError& error);

}  // namespace korvan
