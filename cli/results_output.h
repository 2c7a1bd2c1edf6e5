// korvan's structured results beside the engine's files: the JSON document
// (--json FILE, "-" for standard output) and a CSV folder per project
// (--csv DIR).
#pragma once


#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "project_run.h"
#include "results_export/results_json.h"

namespace korvan::cli {

struct ExportRequest {
  std::optional<std::string> json;  // a file, or "-" for standard output
  std::optional<std::filesystem::path> csvDirectory;
  // The calculation packages: a file (one project) or a folder (--pdf).
  std::optional<std::filesystem::path> pdf;

  bool any() const { return json.has_value() || csvDirectory.has_value(); }
  bool jsonToStdout() const { return json && *json == "-"; }
};

// The CSV folder of each project below `directory`: its base name, with "-2",
// "-3" ... for a name that came before in the batch (see outputNames).
std::vector<std::filesystem::path> csvFolders(const std::vector<std::filesystem::path>& projects,
                                              const std::filesystem::path& directory);

// The results of one finished (or refused) run: writes its CSV folder when
// `csvFolder` is not empty and returns its JSON entry. A CSV folder that
// cannot be written is reported on stderr and turns the outcome into
// kOutputFailed.
results::Json exportProject(const std::filesystem::path& project, RunReport& report,
                             const std::filesystem::path& csvFolder);

// The entry of a project that never ran in this batch.
results::Json skippedProject(const std::filesystem::path& project, const std::string& reason);

// Where the JSON document goes; opened before any run so that a file that
// cannot be written stops korvan before the work, not after it.
class JsonDestination {
 public:
  // Throws std::runtime_error with the reason when the file cannot be opened.
  explicit JsonDestination(const std::string& target);
  // Writes the document of the given entries; false (after a message on
  // stderr) when it could not be written completely.
  bool write(std::vector<results::Json> projects);

 private:
  std::string target_;
  std::ofstream file_;
};

}  // namespace korvan::cli
