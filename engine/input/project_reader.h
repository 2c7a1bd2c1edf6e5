// Reading of the project file (.kv8d) into the run's input state.
//
// The project file is written by the desktop program, but the engine is also
// fed hand-written and damaged files, so the reader checks every value it
// takes: a file it cannot use ends the run with a RunError that names the
// line and the value that was expected, never with a crash or a silent NaN.
#pragma once

#include <string>
#include <vector>

#include "common/run_context.h"

namespace korvan {

// Largest number of depths of the table of additional t-z curves.
inline constexpr int kMaxTzDepths = 100;

// Reads the project file's lines into ctx.in and writes the first blocks of
// the input echo as it goes: the title (report, console and curve report),
// the proposed depth or total load, the uplift factor, the number of layers,
// the water-table depth, and the soil-depth warning (report and runtime file)
// when a proposed shaft reaches below the last layer.
//
// Values are stored as read, in the project's units. The defaults of the
// length-variation and design-chart records are applied; limits of unit side
// and base resistance below 1e-10 in magnitude become kNoLimit; a bell ratio
// of exactly 1 is stored as 0 (straight shaft). Layer k of the file is
// ctx.in.layers[k]; layers[0] is the surface placeholder of zero thickness.
//
// Throws RunError(ResultCode::kBadProjectFile, ...) for a malformed or truncated
// file and RunError(ResultCode::kBeyondTables, ...) for counts beyond the tables.
void readProject(const std::vector<std::string>& lines, RunContext& ctx);

}  // namespace korvan
