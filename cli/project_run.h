// One project run by korvan: checks, the engine library loaded for the one
// call, the run protocol's session around it, and the summary line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace korvan::cli {

struct RunSettings {
  bool keepSideFiles = false;
  bool quiet = false;
  // The summary line goes to stderr and the engine's console echo is
  // silenced: standard output carries the JSON document alone.
  bool stdoutForJson = false;
};

// How a project's run ended, as far as the exit status is concerned.
enum class Outcome {
  kResultZero,     // the engine returned 0
  kResultNonzero,  // the engine returned another code
  kNotRun,         // the project could not be run; the message went to stderr
  kNoEngine,       // the engine library cannot be used; no further project runs
  kOutputFailed,   // the run's results could not be written as asked (CSV)
};

// What a run left for the results export: the engine's result code when the
// engine was called, else korvan's reason.
struct RunReport {
  Outcome outcome = Outcome::kNotRun;
  std::optional<std::int32_t> code;
  std::string problem;
};

// Runs one project (an absolute path) with the engine library at `library`.
// Prints the summary line on stdout unless quiet, problems on stderr.
// `whileHeld`, when given, runs after the summary line while the project is
// still locked for the run, so that what it reads of the run's outputs is not
// rewritten under it by another run of the same project; it may change the
// report's outcome. It is not called when the engine was not called.
RunReport runProject(const std::filesystem::path& project, const std::filesystem::path& library,
                     const RunSettings& settings, const std::function<void(RunReport&)>& whileHeld = {});

// Prints "korvan: MESSAGE" on stderr.
void complain(const std::string& message);

}  // namespace korvan::cli
