// The t-z model's input for the current case, gathered from the capacity
// analysis and converted to inches, pounds and psi.
#pragma once

#include "capacity/capacity_state.h"
#include "common/run_context.h"
#include "settlement/tz_model.h"

namespace korvan {

// The case must have at least one row in its capacity table.
TzInput tzInputForCase(const RunContext& ctx, const CapacityState& cap);

}  // namespace korvan
