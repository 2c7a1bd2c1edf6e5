// The files and folders that --json, --csv and --pdf name, checked against
// the batch's projects and against each other before anything is opened:
// a results file must never overwrite a project or what its run writes, and
// two options must not write into one place.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace korvan::cli {

struct ExportTargets {
  std::optional<std::filesystem::path> json;          // a file (not standard output)
  std::optional<std::filesystem::path> csvDirectory;  // the folder of the CSV folders
  std::vector<std::filesystem::path> csvFolders;      // one below it per project
  std::vector<std::filesystem::path> pdfFiles;        // the packages, one per project
};

// Empty when the targets are safe to write; otherwise the reason, naming the
// file and what it collides with.
std::string exportTargetProblem(const std::vector<std::filesystem::path>& projects, const ExportTargets& targets);

}  // namespace korvan::cli
