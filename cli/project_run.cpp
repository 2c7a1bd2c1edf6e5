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

Outcome runProject(const fs::path& project, const fs::path& library, const RunSettings& settings) {
  if (const std::string problem = hosts::projectProblem(project); !problem.empty()) {
    complain(problem);
    return Outcome::kNotRun;
  }
  const RunFiles files = hosts::runFilesFor(project);

  std::optional<EngineLibrary> engine;
  try {
    engine.emplace(library);
  } catch (const EngineLibraryError& e) {
    complain(e.what());
    return Outcome::kNoEngine;
  }

  std::int32_t result = 0;
  try {
    result = hosts::runInSession(files, hosts::RunOptions{.keepSideFiles = settings.keepSideFiles},
                                 [&] {
                                   // keep earlier lines ahead of the engine's console echo
                                   std::cout.flush();
                                   std::optional<ConsoleSilencer> silence;
                                   if (settings.quiet) silence.emplace();
                                   return engine->call(kRunRequest);
                                 });
  } catch (const hosts::RunSetupError& e) {
    complain(e.what());
    return Outcome::kNotRun;
  } catch (const fs::filesystem_error& e) {
    complain("cannot change to the run's working directory: " + std::string(e.what()));
    return Outcome::kNotRun;
  }
  engine.reset();

  if (!settings.quiet) {
    std::cout << "result " << result << ", messages " << hosts::countRuntimeMessages(files.runtime)
              << ", report " << files.report.string() << std::endl;
  }
  return result == 0 ? Outcome::kResultZero : Outcome::kResultNonzero;
}

}  // namespace korvan::cli
