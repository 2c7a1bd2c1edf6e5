// korvan: runs the engine on project files from the command line, the way the
// desktop program runs it, and reports each run in one line.

#include <CLI/CLI.hpp>

#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "batch.h"
#include "engine_library.h"
#include "export_targets.h"
#include "pdf_output.h"
#include "platform/processes.h"
#include "project_run.h"
#include "results_output.h"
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

--json FILE writes the results of every project as one JSON document, in
the order of the projects (FILE "-": standard output; the summary lines then
go to standard error). --csv DIR writes one folder of CSV tables per project
below DIR, named after the project. Both read the plot data of the run, so
the numbers are those the graphs show; the reports and the other files are
written as usual. The document follows docs/results-schema-v1.json.

--pdf FILE writes the calculation package of the run as a PDF: title block,
input summary, the result graphs, the report and the runtime messages on
numbered pages. For several projects (or an existing folder) it names a
folder that gets PROJECT.pdf per project. A run that stops early (codes 2, 4,
7) gives a package with the stop message on its first page; codes 10 to 16
give none. No display is needed.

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
  std::string json;
  std::string csv;
  std::string pdf;
};

// The absolute path the system means by `arg`. ".." is resolved as the
// system resolves it, after the links before it: "link/../shaft.kv8d" is the
// project beside the link's target, not beside the link. A path without ".."
// keeps its links, so a linked project's outputs still go beside the link.
fs::path absolutePath(const std::string& arg) {
  std::error_code ec;
  const fs::path absolute = fs::absolute(arg, ec);
  if (ec) return fs::path(arg);
  bool up = false;
  for (const fs::path& part : absolute) up = up || part == "..";
  if (!up) return absolute.lexically_normal();
  const fs::path name = absolute.filename();
  const bool plainName = !name.empty() && name != "." && name != "..";
  const fs::path resolved = fs::weakly_canonical(plainName ? absolute.parent_path() : absolute, ec);
  if (ec) return absolute.lexically_normal();
  return plainName ? resolved / name : resolved;
}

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
      ->check(CLI::Validator(
          [](std::string& text) {
            // said plainly: the stock range check names the largest double
            const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
            return digits ? std::string() : "N must be a whole number, 0 or more; found \"" + text + "\"";
          },
          "N"));
  app.add_option("--json", options.json,
                 "Write the results of all projects as one JSON document to FILE (- for standard output)")
      ->type_name("FILE");
  app.add_option("--csv", options.csv, "Write the results of each project as CSV tables into a folder below DIR")
      ->type_name("DIR");
  app.add_option("--pdf", options.pdf,
                 "Write the calculation package (inputs, graphs, report) of each run as a PDF: FILE for one "
                 "project, a folder for several")
      ->type_name("FILE|DIR");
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
  for (const std::string& arg : options.projects) projects.push_back(absolutePath(arg));

  ExportRequest exports;
  if (!options.json.empty()) exports.json = options.json;
  if (!options.csv.empty()) exports.csvDirectory = absolutePath(options.csv);
  if (!options.pdf.empty()) exports.pdf = absolutePath(options.pdf);

  // Nothing is opened before the targets are known not to overwrite a
  // project, its outputs or each other: opening the JSON file empties it.
  ExportTargets targets;
  targets.csvDirectory = exports.csvDirectory;
  if (exports.csvDirectory) targets.csvFolders = csvFolders(projects, *exports.csvDirectory);
  if (exports.json && !exports.jsonToStdout()) targets.json = fs::absolute(*exports.json);
  if (exports.pdf) targets.pdfFiles = pdfFiles(projects, *exports.pdf);
  if (const std::string problem = exportTargetProblem(projects, targets); !problem.empty()) {
    complain(problem);
    return kExitUsage;
  }

  // Output places are checked before any run: a long batch must not end in
  // results that cannot be written.
  if (exports.csvDirectory) {
    std::error_code ec;
    fs::create_directories(*exports.csvDirectory, ec);
    if (ec || !fs::is_directory(*exports.csvDirectory)) {
      complain("cannot make the CSV folder " + exports.csvDirectory->string() +
               (ec ? ": " + ec.message() : std::string(": not a directory")));
      return kExitUsage;
    }
  }

  if (!options.pdf.empty()) {
    if (!platform::isExecutable(pdfProgram())) {
      complain("--pdf needs the program " + pdfProgram().string() +
               ", which draws the packages; it is built with the desktop program");
      return kExitUsage;
    }
    const std::string problem = pdfPlaceProblem(targets.pdfFiles);
    if (!problem.empty()) {
      complain(problem);
      return kExitUsage;
    }
  }
  // Opening the JSON file empties it: the last check, so that a refusal
  // for another reason leaves an earlier document as it was.
  std::optional<JsonDestination> json;
  try {
    if (exports.json) json.emplace(*exports.json);
  } catch (const std::exception& e) {
    complain(e.what());
    return kExitUsage;
  }

  std::vector<korvan::results::Json> entries;
  int status = runBatch(projects, library,
                        RunSettings{.keepSideFiles = options.keepSideFiles,
                                    .quiet = options.quiet,
                                    .stdoutForJson = exports.jsonToStdout()},
                        options.jobs, exports, json ? &entries : nullptr);
  if (json && !json->write(std::move(entries)) && status == kExitOk) status = kExitRunFailed;
  return status;
}
