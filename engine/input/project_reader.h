// Reading of the project file (.kv8d) into the run's input state.
//
// The project file is written by the desktop program, but the engine is also
// fed hand-written and damaged files, so the reader checks every value it
// takes: a file it cannot use ends the run with a RunError that names the
// line and the value that was expected, never with a crash or a silent NaN.
#pragma once

#include <string>
#include <vector>

#include "common/project_input.h"
#include "common/result_codes.h"

namespace korvan {

// Largest number of depths of the table of additional t-z curves.
inline constexpr int kMaxTzDepths = 100;

// How far a reading got: the title, the run parameters up to the water
// table (records 1 to 5), or the whole file. The echo prints what was read
// up to there, also of a file that fails later.
enum class ReadStage { kNone, kTitle, kRunParameters, kComplete };

// A project file the reader cannot use: the error, with the part of the
// project read before it.
class ProjectReadError : public RunError {
 public:
  ProjectReadError(const RunError& error, ProjectInput partial, ReadStage stage);
  const ProjectInput& partial() const { return partial_; }
  ReadStage stage() const { return stage_; }

 private:
  ProjectInput partial_;
  ReadStage stage_;
};

// Parses and checks the project file's lines; writes nothing.
//
// Values are stored as read, in the project's units. The defaults of the
// length-variation and design-chart records are applied; limits of unit side
// and base resistance below 1e-10 in magnitude become kNoLimit; a bell ratio
// of exactly 1 is stored as 0 (straight shaft). Layer k of the file is
// layers[k]; layers[0] is the surface placeholder of zero thickness.
//
// Throws ProjectReadError with the code kBadProjectFile for a malformed,
// truncated or out-of-range file and kBeyondTables for counts beyond the
// tables.
ProjectInput readProject(const std::vector<std::string>& lines);

}  // namespace korvan
