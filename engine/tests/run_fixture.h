// Runs the engine on a project in a scratch directory, as a host does:
// names.dat with the nine file names, the project's directory current.
#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/run_settings.h"

namespace korvan::test {

// A fixed moment for the time-and-date block: 5 March 2021, 09:07:03.
std::tm fixedTime();

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& text);
// The lines of a project text, as the engine's entry hands them to the reader.
std::vector<std::string> linesOf(const std::string& text);

class ScratchRun {
 public:
  // Copies the project into a new scratch directory under its base name.
  explicit ScratchRun(const std::filesystem::path& project);
  ~ScratchRun();

  // Runs IKORVAN's work with the fixed time; names.dat holds names relative
  // to the scratch directory so that the outputs do not depend on it.
  int run(std::optional<RunSettings> settings = std::nullopt);
  std::string output(const std::string& extension) const;
  const std::filesystem::path& dir() const { return dir_; }
  const std::string& base() const { return base_; }
  void writeNames() const;

 private:
  std::filesystem::path dir_;
  std::string base_;
};

}  // namespace korvan::test
