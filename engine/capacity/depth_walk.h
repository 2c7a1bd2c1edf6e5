// The foot-by-foot walk down the profile for one shaft: unit side
// resistance of each increment, accumulated side resistance, and the base
// resistance of a tip below each increment.
#pragma once

#include <vector>

#include "capacity/capacity_state.h"
#include "capacity/rock_socket_state.h"
#include "common/run_context.h"

namespace korvan {

// Sets the bell geometry and the base points of the case's stem diameter.
void setShaftGeometry(const AnalysisInput& in, double D, ShaftGeometry& shaft);

// Fills the case's depth profile and layer summaries; the rock-socket
// notes and scratch values carry over between increments and cases.
void walkDepth(RunContext& ctx, CapacityState& st, RockSocketState& rock);

}  // namespace korvan
