// The analysis driver: reads the project, converts and completes the input,
// echoes it, and runs the cases (one per stem diameter or shaft length).
#pragma once

#include <string>
#include <vector>

#include "common/run_context.h"

namespace korvan {

// Runs the analysis of the project whose lines are given. Sets ctx.result;
// throws RunError for input the analysis cannot use.
void runAnalysis(RunContext& ctx, const std::vector<std::string>& projectLines);

}  // namespace korvan
