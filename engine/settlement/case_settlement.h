// Load-settlement of one case, by the soil at the shaft's tip: the t-z
// method for soils, closed-form solutions for rock and decomposed rock.
#pragma once

#include "capacity/analysis_state.h"
#include "common/run_context.h"

namespace korvan {

// Computes the case's curves and keeps their points for the plot-data
// file; a positive ctx.result ends the run.
void computeCaseSettlement(RunContext& ctx, AnalysisState& st);

}  // namespace korvan
