// korvan: runs the engine on project files from the command line, the way the
// desktop program runs it, and reports each run in one line.

#include <fcntl.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine_library.h"
#include "run_files.h"

namespace fs = std::filesystem;
using namespace korvan::cli;

namespace {

constexpr int kExitOk = 0;
constexpr int kExitRunFailed = 1;
constexpr int kExitUsage = 2;

constexpr const char* kHelpFooter = R"(
Each project is run in turn, in the project's own directory. For every run
korvan writes names.dat there, loads libKorvan2017_DLL.so from korvan's own
directory, calls the engine, unloads it and deletes names.dat, TZDIAM.DAT and
the side files .kv8w, .kv8t, .kv8q and .kv8l. The report (.kv8o), plot data
(.kv8p), runtime file (.kv8r) and curve report (.kv8z) remain.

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

void complain(const std::string& message) { std::cerr << "korvan: " << message << std::endl; }

// Makes a directory current for the engine's relatively named files and
// returns to the previous one afterwards.
class CurrentDirectory {
 public:
  explicit CurrentDirectory(const fs::path& dir) : previous_(fs::current_path()) {
    fs::current_path(dir);
  }
  ~CurrentDirectory() {
    std::error_code ec;
    fs::current_path(previous_, ec);
  }
  CurrentDirectory(const CurrentDirectory&) = delete;
  CurrentDirectory& operator=(const CurrentDirectory&) = delete;

 private:
  fs::path previous_;
};

// Sends the engine's console echo to /dev/null while it lasts. The engine
// writes progress to the console, which only means noise to a quiet caller.
class SilencedConsole {
 public:
  SilencedConsole() {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null < 0) return;
    savedOut_ = ::dup(STDOUT_FILENO);
    savedErr_ = ::dup(STDERR_FILENO);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
    ::close(null);
  }
  ~SilencedConsole() {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    restore(savedOut_, STDOUT_FILENO);
    restore(savedErr_, STDERR_FILENO);
  }
  SilencedConsole(const SilencedConsole&) = delete;
  SilencedConsole& operator=(const SilencedConsole&) = delete;

 private:
  static void restore(int saved, int fd) {
    if (saved < 0) return;
    ::dup2(saved, fd);
    ::close(saved);
  }
  int savedOut_ = -1;
  int savedErr_ = -1;
};

struct Options {
  std::vector<std::string> projects;
  bool keepSideFiles = false;
  bool quiet = false;
};

enum class Outcome { kResultZero, kResultNonzero, kNotRun, kNoEngine };

Outcome runProject(const fs::path& project, const fs::path& library, const Options& options) {
  if (const std::string problem = projectProblem(project); !problem.empty()) {
    complain(problem);
    return Outcome::kNotRun;
  }
  const RunFiles files = runFilesFor(project);

  std::optional<EngineLibrary> engine;
  try {
    engine.emplace(library);
  } catch (const EngineLibraryError& e) {
    complain(e.what());
    return Outcome::kNoEngine;
  }

  try {
    writeNamesFile(files);
  } catch (const std::exception& e) {
    complain(e.what());
    return Outcome::kNotRun;
  }

  std::int32_t result = 0;
  try {
    CurrentDirectory inProject(project.parent_path());
    std::cout.flush();  // keep earlier lines ahead of the engine's console echo
    std::optional<SilencedConsole> silence;
    if (options.quiet) silence.emplace();
    result = engine->call(kRunRequest);
  } catch (const fs::filesystem_error& e) {
    complain("cannot change to the project's directory: " + std::string(e.what()));
    removeFiles({namesFilePath(files)});
    return Outcome::kNotRun;
  }
  engine.reset();

  removeFiles({namesFilePath(files)});
  if (!options.keepSideFiles) removeFiles(sideFiles(files));

  if (!options.quiet) {
    std::cout << "result " << result << ", messages " << countRuntimeMessages(files.runtime)
              << ", report " << files.report.string() << std::endl;
  }
  return result == 0 ? Outcome::kResultZero : Outcome::kResultNonzero;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"korvan " + std::string(kVersionText) +
               ": runs the drilled-shaft analysis engine on project files."};
  app.footer(kHelpFooter);
  app.set_version_flag("--version", "korvan " + std::string(kVersionText));

  Options options;
  app.name("korvan");
  app.add_option("PROJECT.kv8d", options.projects, "Project files to run, in this order")
      ->type_name("")
      ->required();
  app.add_flag("--keep-side-files", options.keepSideFiles,
               "Keep TZDIAM.DAT and the .kv8w, .kv8t, .kv8q, .kv8l side files for inspection");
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

  int status = kExitOk;
  for (const fs::path& project : projects) {
    switch (runProject(project, library, options)) {
      case Outcome::kResultZero:
        break;
      case Outcome::kResultNonzero:
      case Outcome::kNotRun:
        status = kExitRunFailed;
        break;
      case Outcome::kNoEngine:
        return kExitUsage;
    }
  }
  return status;
}
