// One engine run: reads names.dat, opens the run's files, writes the
// report's opening blocks, runs the analysis and completes the plot-data
// file and the curve report from the side files.
#pragma once

#include <ctime>
#include <optional>

#include "common/result_codes.h"
#include "common/run_settings.h"

namespace korvan {

// Request code 5 runs the analysis of the project named in names.dat in
// the current directory; any other code returns 1 and touches nothing.
// `when` fixes the date and time printed (tests); by default the clock.
// `settings` fixes the thread count (tests, benchmarks); by default it comes
// from the environment, read once here.
ResultCode runEngine(int request, std::optional<std::tm> when = std::nullopt,
                     std::optional<RunSettings> settings = std::nullopt);

}  // namespace korvan
