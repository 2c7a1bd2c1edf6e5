// One project run by korvan: checks, the engine library loaded for the one
// call, the run protocol's session around it, and the summary line.
#pragma once

#include <filesystem>

namespace korvan::cli {

struct RunSettings {
  bool keepSideFiles = false;
  bool quiet = false;
};

// How a project's run ended, as far as the exit status is concerned.
enum class Outcome {
  kResultZero,     // the engine returned 0
  kResultNonzero,  // the engine returned another code
  kNotRun,         // the project could not be run; the message went to stderr
  kNoEngine,       // the engine library cannot be used; no further project runs
};

// Runs one project (an absolute path) with the engine library at `library`.
// Prints the summary line on stdout unless quiet, problems on stderr.
Outcome runProject(const std::filesystem::path& project, const std::filesystem::path& library,
                   const RunSettings& settings);

// Prints "korvan: MESSAGE" on stderr.
void complain(const std::string& message);

}  // namespace korvan::cli
