/*
 * Gives tests a fixed clock, text and file helpers, and a scratch directory for each engine run. A
 * ScratchRun copies the project in under its base name with the kv8d extension and writes
 * names.dat. It switches the current directory there for runEngine, then restores it. Outputs are
 * read back by extension until the destructor deletes the directory.
 */
#include "run_fixture.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "entry/engine_run.h"

namespace korvan::test {

namespace fs = std::filesystem;

std::tm fixedTime() {
  std::tm tm{};
  tm.tm_year = 2021 - 1900;
  // tm_mon counts from zero, so 2 is March.
  tm.tm_mon = 2;
  tm.tm_mday = 5;
  tm.tm_hour = 9;
  tm.tm_min = 7;
  tm.tm_sec = 3;
  return tm;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // getline drops each newline, so "a\nb\n" gives {"a", "b"} with no empty last line.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string readFile(const fs::path& path) {
  // Binary mode keeps the bytes as written, so byte-for-byte comparisons hold.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

ScratchRun::ScratchRun(const fs::path& project) : base_(project.stem().string()) {
  // The process id plus a per-process counter keep the directories of parallel test processes, and
  // of several runs in one process, apart.
  static std::atomic<int> counter{0};
  dir_ = fs::temp_directory_path() /
         ("korvan_run_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  // Clears a leftover directory of the same name.
  fs::remove_all(dir_);
  fs::create_directories(dir_);
  if (fs::exists(project)) fs::copy_file(project, dir_ / (base_ + ".kv8d"));
}

ScratchRun::~ScratchRun() {
  // The error_code overload stops a failed removal from throwing out of the destructor.
  std::error_code ec;
  fs::remove_all(dir_, ec);
}

void ScratchRun::writeNames() const {
  std::string names = "2017.8.5\n";
  for (const char* ext : {"kv8d", "kv8o", "kv8p", "kv8r", "kv8z", "kv8w", "kv8t", "kv8q", "kv8l"}) {
    names += base_ + "." + ext + "\n";
  }
  writeFile(dir_ / "names.dat", names);
}

int ScratchRun::run(std::optional<RunSettings> settings) {
  writeNames();
  const fs::path previous = fs::current_path();
  fs::current_path(dir_);
  const int code = codeNumber(runEngine(5, fixedTime(), settings));
  fs::current_path(previous);
  return code;
}

std::string ScratchRun::output(const std::string& extension) const {
  return readFile(dir_ / (base_ + "." + extension));
}

}  // namespace korvan::test
