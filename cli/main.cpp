// korvan: runs the engine on project files from the command line, the way the
// desktop program runs it, and reports each run in one line.

#include <CLI/CLI.hpp>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "batch.h"
#include "engine_library.h"
#include "project_run.h"
#include "run_protocol/run_files.h"

namespace fs = std::filesystem;
using namespace korvan::cli;

namespace {

constexpr const char* kHelpFooter = R"(
Each project runs in a private working directory made below the project's
directory, so that runs in one directory never meet: korvan writes names.dat
there, loads libKorvan2017_DLL.so from korvan's own directory and calls the
engine. The report (.kv8o), plot data (.kv8p), runtime file (.kv8r) and curve
report (.kv8z) are written beside the project; so are the engine's CHART.DAT,
TZDATA.DAT and ROCKMSG.DAT, moved there when the run ends (each run in the
directory replaces them). TZDIAM.DAT and the side files .kv8w, .kv8t, .kv8q
and .kv8l are deleted. Two runs of the same project wait for each other.

With -j N, N projects run at once in separate processes (-j 0: one per
core); the summary lines still come in the order of the projects.

One line per finished run goes to standard output:

  result CODE, messages COUNT, report REPORT

CODE is the engine's result code (0: the analysis ran to its end; the README
lists the others). COUNT is the number of lines of the runtime file (.kv8r)
that contain "ERROR" or "WARNING" in capitals; a line with both counts once,
a missing runtime file counts 0. REPORT is the absolute path of the report.
Problems of korvan itself go to standard error.

Exit status:
  0  every run returned 0
  1  a run returned a nonzero code, or a project could not be run
     (missing file, a path the engine cannot take, names.dat not writable);
     the other projects still run
  2  usage error, or the engine library cannot be loaded or has no IKORVAN
     (no further project is run))";

struct Options {
  std::vector<std::string> projects;
  bool keepSideFiles = false;
  bool quiet = false;
  int jobs = 1;
};

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"korvan " + std::string(korvan::hosts::kVersionText) +
               ": runs the drilled-shaft analysis engine on project files."};
  app.footer(kHelpFooter);
  app.set_version_flag("--version", "korvan " + std::string(korvan::hosts::kVersionText));

  Options options;
  app.name("korvan");
  app.add_option("PROJECT.kv8d", options.projects, "Project files to run, in this order")
      ->type_name("")
      ->required();
  app.add_flag("--keep-side-files", options.keepSideFiles,
               "Keep TZDIAM.DAT and the .kv8w, .kv8t, .kv8q, .kv8l side files for inspection");
  app.add_option("-j,--jobs", options.jobs,
                 "Run N projects at once in separate processes (0: one per core; default 1)")
      ->type_name("N")
      ->check(CLI::NonNegativeNumber);
  app.add_flag("-q,--quiet", options.quiet,
               "Print no result lines and silence the engine's console echo; "
               "problems are still reported");

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Help and version end with status 0; every other parse error is a usage error.
    return app.exit(e) == 0 ? kExitOk : kExitUsage;
  }

  fs::path library;
  try {
    library = engineLibraryPath();
  } catch (const EngineLibraryError& e) {
    complain(e.what());
    return kExitUsage;
  }

  // Absolute before any run changes the current directory.
  std::vector<fs::path> projects;
  for (const std::string& arg : options.projects) {
    std::error_code ec;
    fs::path absolute = fs::absolute(arg, ec);
    projects.push_back(ec ? fs::path(arg) : absolute.lexically_normal());
  }

  return runBatch(projects, library,
                  RunSettings{.keepSideFiles = options.keepSideFiles, .quiet = options.quiet},
                  options.jobs);
}
