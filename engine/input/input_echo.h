// The input section of the report that follows the reading of the project:
// written at the start of the analysis, after the SI input has been converted
// and the missing soil parameters completed.
#pragma once

#include "common/run_context.h"

namespace korvan {

// Writes, to the report and the console echo: the factor-of-safety block
// (ASD only), the soil information of every layer with the estimate markers
// and their footnote, the input drilled-shaft information, and the
// length-variation and design-chart blocks when they are requested.
//
// ctx.in holds internal units (ft, psf, pcf, tons) for SI projects too, except
// the moduli of the shaft, the rock and the decomposed rock and the concrete
// slump, which are still as input; SI values are printed in SI again.
void echoAnalysisInput(RunContext& ctx);

}  // namespace korvan
