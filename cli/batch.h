// A batch of projects: one after another in this process, or several at once
// in child processes (-j), with the summary lines in input order either way.
#pragma once

#include <filesystem>
#include <vector>

#include "project_run.h"
#include "results_output.h"

namespace korvan::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitRunFailed = 1;
inline constexpr int kExitUsage = 2;

// Runs the projects (absolute paths) with at most `jobs` at a time and
// returns korvan's exit status. When `exports` asks for results, each
// project's CSV folder is written by the process that ran it and its JSON
// entry lands in `entries`, in input order (every project has one, also
// those that did not run).
int runBatch(const std::vector<std::filesystem::path>& projects,
             const std::filesystem::path& library, const RunSettings& settings, int jobs,
             const ExportRequest& exports = {}, std::vector<results::Json>* entries = nullptr);

// The number of parallel runs that -j 0 means: the machine's cores.
int defaultJobCount();

}  // namespace korvan::cli
