// Load-settlement of one case, by the soil of the shaft's tip.
#pragma once

#include "capacity/analysis_state.h"
#include "common/run_context.h"

namespace korvan {

// Computes the case's load-settlement curves and keeps their points for the
// plot-data file; a positive ctx.result ends the run.
void computeCaseSettlement(RunContext& ctx, AnalysisState& st);

}  // namespace korvan
