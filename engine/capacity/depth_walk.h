// The foot-by-foot walk down the profile for one shaft: unit side
// resistance of each increment, accumulated side resistance, and the base
// resistance of a tip below each increment.
#pragma once

#include "capacity/analysis_state.h"
#include "common/run_context.h"

namespace korvan {

// Sets the bell geometry and the base points of the case's stem diameter.
void setShaftGeometry(const ProjectInput& in, double D, ShaftGeometry& shaft);

void walkDepth(RunContext& ctx, AnalysisState& st);

}  // namespace korvan
