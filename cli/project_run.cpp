/*
 * Runs one project by checking it, loading the engine library and calling the engine inside the
 * run protocol's session. Inside that session, afterCall builds the report, prints the summary
 * line and runs whileHeld. A failure before the call is complained about and returned as a report
 * with no code. An exception from whileHeld is kept until the session and engine are gone, then
 * rethrown.
 */
#include "project_run.h"

#include <cstdint>
#include <exception>
#include <iostream>
#include <optional>
#include <string>

#include "console_silencer.h"
#include "engine_library.h"
#include "run_protocol/run_files.h"
#include "run_protocol/run_session.h"

namespace korvan::cli {

namespace fs = std::filesystem;
using hosts::RunFiles;

void complain(const std::string& message) { std::cerr << "korvan: " << message << std::endl; }

RunReport runProject(const fs::path& project, const fs::path& library, const RunSettings& settings,
                     const std::function<void(RunReport&)>& whileHeld) {
  auto notRun = [](Outcome outcome, const std::string& problem) {
    complain(problem);
    // A not-run report has no result code, and exportProject uses that to tell an engine result
    // from korvan's reason.
    return RunReport{outcome, std::nullopt, problem};
  };
  if (const std::string problem = hosts::projectProblem(project); !problem.empty()) {
    return notRun(Outcome::kNotRun, problem);
  }
  const RunFiles files = hosts::runFilesFor(project);

  std::optional<EngineLibrary> engine;
  try {
    engine.emplace(library);
  } catch (const EngineLibraryError& e) {
    return notRun(Outcome::kNoEngine, e.what());
  }

  // The runtime file is counted, and the outputs are handed on, before the
  // session lets the next run of this project rewrite them.
  RunReport report;
  std::exception_ptr failedWhileHeld;
  auto afterCall = [&](std::int32_t result) {
    // Result 0 gives kResultZero, and any other result, e.g. 3, gives kResultNonzero; the code is
    // kept either way.
    report = RunReport{result == 0 ? Outcome::kResultZero : Outcome::kResultNonzero, result, {}};
    if (!settings.quiet) {
      std::ostream& out = settings.stdoutForJson ? std::cerr : std::cout;
      out << "result " << result << ", messages " << hosts::countRuntimeMessages(files.runtime)
          << ", report " << files.report.string() << std::endl;
    }
    if (!whileHeld) return;
    try {
      whileHeld(report);
    } catch (...) {
      // Stored rather than thrown, so it cannot reach the catches below and be returned as
      // kNotRun. It is rethrown only after the engine is unloaded.
      failedWhileHeld = std::current_exception();  // korvan's own failure, not the run's set-up
    }
  };
  try {
    hosts::runInSession(files, hosts::RunOptions{.keepSideFiles = settings.keepSideFiles},
                        [&] {
                          // keep earlier lines ahead of the engine's console echo
                          std::cout.flush();
                          std::optional<ConsoleSilencer> silence;
                          // The silencer lives only for the engine call, so the console is
                          // restored when the lambda returns.
                          if (settings.quiet || settings.stdoutForJson) silence.emplace();
                          return engine->call(kRunRequest);
                        },
                        afterCall);
  } catch (const hosts::RunSetupError& e) {
    return notRun(Outcome::kNotRun, e.what());
  } catch (const fs::filesystem_error& e) {
    return notRun(Outcome::kNotRun, "cannot change to the run's working directory: " + std::string(e.what()));
  }
  engine.reset();
  if (failedWhileHeld) std::rethrow_exception(failedWhileHeld);
  return report;
}

}  // namespace korvan::cli
