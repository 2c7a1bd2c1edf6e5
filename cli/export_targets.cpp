#include "export_targets.h"

#include <system_error>
#include <utility>

#include "run_protocol/run_files.h"

namespace korvan::cli {

namespace fs = std::filesystem;

namespace {

// One spelling per file: symbolic links and "..", resolved as far as the
// path exists, so that a target reached another way still matches.
fs::path resolved(const fs::path& p) {
  std::error_code ec;
  fs::path r = fs::weakly_canonical(fs::absolute(p, ec), ec);
  return ec ? fs::absolute(p, ec).lexically_normal() : r;
}

struct Named {
  fs::path path;
  std::string what;
};

}  // namespace

std::string exportTargetProblem(const std::vector<fs::path>& projects, const ExportTargets& targets) {
  // What the runs read and write: each project (also where a link leads),
  // the outputs beside it.
  std::vector<Named> guarded;
  for (const fs::path& project : projects) {
    guarded.push_back({resolved(project), "the project " + project.string()});
    for (const fs::path& output : hosts::runFilesFor(project).inNamesOrder()) {
      guarded.push_back({resolved(output), "an output of the run of " + project.string()});
    }
  }

  std::vector<Named> wanted;
  if (targets.json) wanted.push_back({resolved(*targets.json), "--json"});
  if (targets.csvDirectory) wanted.push_back({resolved(*targets.csvDirectory), "--csv"});
  for (const fs::path& folder : targets.csvFolders) wanted.push_back({resolved(folder), "--csv"});
  for (const fs::path& pdf : targets.pdfFiles) wanted.push_back({resolved(pdf), "--pdf"});

  for (std::size_t i = 0; i < wanted.size(); ++i) {
    for (const Named& g : guarded) {
      if (wanted[i].path == g.path) {
        return "will not write the " + wanted[i].what + " results to " + wanted[i].path.string() + ": it is " +
               g.what;
      }
    }
    for (std::size_t k = 0; k < i; ++k) {
      if (wanted[i].path == wanted[k].path && wanted[i].what != wanted[k].what) {
        return wanted[k].what + " and " + wanted[i].what + " name the same place: " + wanted[i].path.string();
      }
    }
  }
  return {};
}

}  // namespace korvan::cli
