/*
 * Derives every file of a run from the project path by swapping its extension, turns those paths
 * into the lines of names.dat, checks a project before a run and tidies up after it. runFilesFor
 * fills RunFiles, and inNamesOrder fixes the order that engineNames, projectProblem and
 * namesFileText all rely on. sideFiles, removeFiles and countRuntimeMessages work on what the
 * engine left once it has returned.
 */
#include "run_protocol/run_files.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace korvan::hosts {

namespace fs = std::filesystem;

namespace {

// Works on a copy: "/a/shaft.kv8d" with ".kv8o" gives "/a/shaft.kv8o", and a path without an
// extension simply gains one.
fs::path withExtension(const fs::path& project, const char* extension) {
  fs::path p = project;
  p.replace_extension(extension);
  return p;
}

// Each byte goes through unsigned char because std::tolower is undefined for negative values other
// than EOF.
std::string lowerCase(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

std::vector<fs::path> RunFiles::inNamesOrder() const {
  return {project, report, plot, runtime, curveReport,
          qwListing, tzPlot, qwPlot, loadSettlementPlot};
}

RunFiles runFilesFor(const fs::path& project) {
  RunFiles f;
  f.project = project;
  f.report = withExtension(project, ".kv8o");
  f.plot = withExtension(project, ".kv8p");
  f.runtime = withExtension(project, ".kv8r");
  f.curveReport = withExtension(project, ".kv8z");
  f.qwListing = withExtension(project, ".kv8w");
  f.tzPlot = withExtension(project, ".kv8t");
  f.qwPlot = withExtension(project, ".kv8q");
  f.loadSettlementPlot = withExtension(project, ".kv8l");
  return f;
}

std::vector<std::string> engineNames(const RunFiles& files) {
  const std::vector<fs::path> paths = files.inNamesOrder();
  bool fits = true;
  // fits is decided over all nine paths, so the names come out either all full or all relative,
  // never mixed.
  for (const fs::path& p : paths) fits = fits && p.string().size() <= kMaxEnginePath;
  std::vector<std::string> names;
  for (const fs::path& p : paths) {
    // Relative form: "/a/shaft.kv8o" becomes "../../shaft.kv8o".
    names.push_back(fits ? p.string() : (fs::path(kFromWorkDirectory) / p.filename()).string());
  }
  return names;
}

std::string projectProblem(const fs::path& project) {
  const RunFiles files = runFilesFor(project);
  const std::vector<fs::path> paths = files.inNamesOrder();

  // The outputs share the base name; a project called like one of them would
  // be overwritten by the engine or deleted as a side file afterwards.
  const std::string extension = lowerCase(project.extension().string());
  // Starts after the project, whose own extension would always match. The lower-cased comparison
  // refuses "SHAFT.KV8O" just as it refuses "shaft.kv8o".
  for (auto it = paths.begin() + 1; it != paths.end(); ++it) {
    if (extension == it->extension().string()) {
      return "project file has the extension of an engine output (" + extension +
             "): " + project.string();
    }
  }
  for (const fs::path& path : paths) {
    if (path.string().find_first_of("\r\n") != std::string::npos) {
      return "project path contains a line break, which names.dat cannot hold: " +
             project.string();
    }
  }
  // Checked on the names engineNames chose, so only a name that is too long even in relative form
  // is refused. The limit in the message is 255 - 5 - 1 = 249 characters.
  for (const std::string& name : engineNames(files)) {
    if (name.size() > kMaxEnginePath) {
      return "file name longer than " + std::to_string(kMaxEnginePath - kFromWorkDirectory.size() - 1) +
             " characters, which the engine would cut: " + name;
    }
  }

  std::error_code ec;
  // ec is ignored: a status that cannot be read does not exist, so it is reported as not found.
  const fs::file_status status = fs::status(project, ec);
  if (!fs::exists(status)) return "project file not found: " + project.string();
  if (!fs::is_regular_file(status)) return "project is not a regular file: " + project.string();
  return {};
}

std::string namesFileText(const RunFiles& files) {
  std::string text(kVersionText);
  text += '\n';
  for (const std::string& name : engineNames(files)) {
    text += name;
    text += '\n';
  }
  return text;
}

void writeNamesFile(const RunFiles& files, const fs::path& directory) {
  const fs::path path = directory / kNamesFile;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  const std::string text = namesFileText(files);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Closing before the check makes a failed final flush count as a failure too.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::vector<fs::path> sideFiles(const RunFiles& files) {
  return {files.qwListing, files.tzPlot, files.qwPlot, files.loadSettlementPlot};
}

void removeFiles(const std::vector<fs::path>& paths) {
  for (const fs::path& p : paths) {
    std::error_code ec;
    fs::remove(p, ec);
  }
}

int countRuntimeMessages(const fs::path& runtime) {
  std::ifstream in(runtime, std::ios::binary);
  int count = 0;
  std::string line;
  // A runtime file that cannot be opened fails the first getline, so the count is 0.
  while (std::getline(in, line)) {
    if (line.find("ERROR") != std::string::npos || line.find("WARNING") != std::string::npos) {
      ++count;
    }
  }
  return count;
}

}  // namespace korvan::hosts
