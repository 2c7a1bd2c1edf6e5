/*
 * Turns run reports into the results export. It names CSV folders with outputNames and builds one
 * JSON object per project, either from the run's files or from korvan's reason. JsonDestination
 * writes the whole document to a file or, for "-", to standard output, and closes a file
 * destination after writing.
 */
#include "results_output.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <stdexcept>

#include "output_names.h"
#include "results_export/project_results.h"
#include "results_export/results_csv.h"
#include "results_export/results_json.h"
#include "run_protocol/run_files.h"

namespace korvan::cli {

namespace fs = std::filesystem;

std::vector<fs::path> csvFolders(const std::vector<fs::path>& projects, const fs::path& directory) {
  std::vector<fs::path> folders;
  for (const std::string& name : outputNames(projects)) folders.push_back(directory / name);
  return folders;
}

results::Json exportProject(const fs::path& project, RunReport& report, const fs::path& csvFolder) {
  results::ProjectResults collected;
  if (report.code) {
    const hosts::RunFiles files = hosts::runFilesFor(project);
    // With a result code, the results are read from the run's plot and runtime files. Without one,
    // only the path, "not run" and korvan's reason are kept.
    collected = results::collectResults(project, files.plot, files.runtime, *report.code);
  } else {
    collected.projectFile = project;
    collected.resultMeaning = "not run";
    collected.problem = report.problem;
  }
  // An empty folder means no CSV was asked for. A CSV failure turns the outcome into
  // kOutputFailed, but the JSON is still returned.
  if (!csvFolder.empty()) {
    try {
      results::writeCsvTables(collected, csvFolder);
    } catch (const results::CsvWriteError& e) {
      complain(std::string(e.what()) + " (CSV results of " + project.string() + ")");
      report.outcome = Outcome::kOutputFailed;
    }
  }
  return results::projectJson(collected);
}

results::Json skippedProject(const fs::path& project, const std::string& reason) {
  return results::notRunJson(project.string(), reason);
}

JsonDestination::JsonDestination(const std::string& target) : target_(target) {
  if (target_ == "-") return;
  file_.open(target_, std::ios::binary | std::ios::trunc);
  if (!file_) {
    // errno from the failed open gives the reason. Throwing here means no destination exists for a
    // path that could not be opened.
    throw std::runtime_error("cannot write the JSON results to " + target_ + ": " + std::strerror(errno));
  }
}

bool JsonDestination::write(std::vector<results::Json> projects) {
  const results::Json doc = results::documentJson(std::move(projects), std::string(hosts::kVersionText));
  std::ostream& out = target_ == "-" ? std::cout : static_cast<std::ostream&>(file_);
  nlohmann::detail::serializer<results::Json> serializer(nlohmann::detail::output_adapter<char>(out), ' ',
                                                         nlohmann::ordered_json::error_handler_t::replace);
  serializer.dump(doc, false, false, 0);
  out << '\n';
  out.flush();
  if (target_ != "-") file_.close();
  // The stream is checked after the flush and the close, so a failed write or close is reported
  // rather than lost.
  if (!out || (target_ != "-" && !file_)) {
    complain("cannot write the JSON results to " + (target_ == "-" ? std::string("standard output") : target_));
    return false;
  }
  return true;
}

}  // namespace korvan::cli
