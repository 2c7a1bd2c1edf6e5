// Process-wide settings that a run changes for its duration and restores on
// every way out: the numeric locale and the current directory. The engine
// opens its fixed-name files relative to the current directory, and files
// exchanged with it use "." as the decimal separator.
#pragma once

#include <clocale>
#include <filesystem>
#include <string>
#include <system_error>

namespace korvan::hosts {

// LC_NUMERIC is "C" while the object lives; the previous setting returns.
class NumericLocaleGuard {
 public:
  NumericLocaleGuard() {
    const char* current = std::setlocale(LC_NUMERIC, nullptr);
    previous_ = current != nullptr ? current : "C";
    std::setlocale(LC_NUMERIC, "C");
  }
  ~NumericLocaleGuard() { std::setlocale(LC_NUMERIC, previous_.c_str()); }
  NumericLocaleGuard(const NumericLocaleGuard&) = delete;
  NumericLocaleGuard& operator=(const NumericLocaleGuard&) = delete;

 private:
  std::string previous_;
};

// Makes a directory current and returns to the previous one afterwards.
// Throws std::filesystem::filesystem_error when `dir` cannot be entered.
class CurrentDirectoryGuard {
 public:
  explicit CurrentDirectoryGuard(const std::filesystem::path& dir)
      : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
  }
  ~CurrentDirectoryGuard() {
    std::error_code ec;
    std::filesystem::current_path(previous_, ec);
  }
  CurrentDirectoryGuard(const CurrentDirectoryGuard&) = delete;
  CurrentDirectoryGuard& operator=(const CurrentDirectoryGuard&) = delete;

 private:
  std::filesystem::path previous_;
};

}  // namespace korvan::hosts
