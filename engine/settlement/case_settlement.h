// Load-settlement of one case, by the soil at the shaft's tip: the t-z
// method for soils, closed-form solutions for rock and decomposed rock.
#pragma once

#include "capacity/capacity_state.h"
#include "capacity/rock_socket_state.h"
#include "common/result_codes.h"
#include "common/run_context.h"
#include "settlement/settlement_state.h"
#include "settlement/tz_model.h"

namespace korvan {

// Computes the case's curves and keeps their points for the plot-data
// file. Returns kOk, or the stop (codes 2 or 4) that ends the run.
[[nodiscard]] ResultCode computeCaseSettlement(RunContext& ctx, const CapacityState& cap, RockSocketState& rock, SettlementState& st);

// Whether the case's load-settlement is the t-z analysis: it has capacity
// rows and its tip is not in rock.
bool tzTip(const CapacityState& cap);

// The t-z part of a case after the additional curves and listing headings
// of the first case: the heading and the three curve sets of the shaft
// described by `input`; the chart loads stay in st.shaftChart.
// Returns kOk or the stop that ends the run.
[[nodiscard]] ResultCode computeTzSettlement(RunContext& ctx, const CapacityState& cap, SettlementState& st,
                                             const TzInput& input, ResultCode stopped = ResultCode::kOk);

}  // namespace korvan
