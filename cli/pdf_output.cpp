#include "pdf_output.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>

#include "engine_library.h"
#include "package_plan.h"

extern char** environ;

namespace korvan::cli {

namespace fs = std::filesystem;

fs::path pdfProgram() { return executableDirectory() / "korvan-pdf"; }

std::vector<fs::path> pdfFiles(const std::vector<fs::path>& projects, const fs::path& target) {
  std::error_code ec;
  if (projects.size() == 1 && !fs::is_directory(target, ec)) return {target};
  std::vector<fs::path> files;
  std::map<std::string, int> seen;
  for (const fs::path& project : projects) {
    std::string name = project.stem().string();
    if (name.empty()) name = "project";
    const int n = ++seen[name];
    files.push_back(target / ((n == 1 ? name : name + "-" + std::to_string(n)) + ".pdf"));
  }
  return files;
}

std::string pdfPlaceProblem(const std::vector<fs::path>& files) {
  for (const fs::path& file : files) {
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder)) {
      return "cannot make the PDF folder " + folder.string() + (ec ? ": " + ec.message() : ": not a directory");
    }
    if (::access(folder.c_str(), W_OK) != 0)
      return "cannot write the PDF file " + file.string() + ": " + std::strerror(errno);
    if (fs::is_directory(file, ec)) return "cannot write the PDF file " + file.string() + ": it is a directory";
    if (fs::exists(file, ec) && ::access(file.c_str(), W_OK) != 0)
      return "cannot write the PDF file " + file.string() + ": " + std::strerror(errno);
  }
  return {};
}

void writePackage(const fs::path& program, const fs::path& project, RunReport& report, const fs::path& pdf) {
  if (!report.code) return;  // not run: the problem was said already
  if (const auto reason = desk::NoPackageReason(*report.code)) {
    // the nonzero code already counts in the exit status
    complain("no calculation package for " + project.string() + ": " + *reason);
    return;
  }
  const std::string code = std::to_string(*report.code);
  std::vector<std::string> args = {program.string(), code, project.string(), pdf.string()};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // The package's text goes to korvan's own streams (a worker's capture).
  std::fflush(nullptr);
  pid_t pid = 0;
  const int started = ::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
  int status = 0;
  if (started != 0) {
    complain("cannot start " + program.string() + " for the calculation package of " + project.string() + ": " +
             std::strerror(started));
  } else {
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
    if (WIFSIGNALED(status))
      complain("the calculation package of " + project.string() + " ended abnormally (signal " +
               std::to_string(WTERMSIG(status)) + ")");
    // korvan-pdf said why on stderr
  }
  report.outcome = Outcome::kOutputFailed;
}

}  // namespace korvan::cli
