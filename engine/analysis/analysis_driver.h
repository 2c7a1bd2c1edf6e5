// The analysis driver: reads the project, converts and completes the input,
// echoes it, and runs the cases (one per stem diameter or shaft length).
#pragma once

#include <string>
#include <vector>

#include "common/result_codes.h"
#include "common/run_context.h"

namespace korvan {

// Runs the analysis of the project whose lines are given. Returns kOk, or
// the stop (codes 2, 4, 7) after which the outputs written are complete;
// throws RunError for input the analysis cannot use.
[[nodiscard]] ResultCode runAnalysis(RunContext& ctx, const std::vector<std::string>& projectLines);

}  // namespace korvan
