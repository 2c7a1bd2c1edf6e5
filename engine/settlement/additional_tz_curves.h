// t-z curves at depths the engineer chose, printed in the report and kept
// for the plot data.
#pragma once

#include "capacity/capacity_state.h"
#include "common/result_codes.h"
#include "common/run_context.h"

namespace korvan {

// One curve set; returns the stop (code 2) when a depth lies beyond the
// strength curve, else kOk.
[[nodiscard]] ResultCode computeAdditionalTzCurves(RunContext& ctx, const CapacityState& cap, int curveSet);

}  // namespace korvan
