#include "pdf_output.h"

#include "engine_library.h"
#include "output_names.h"
#include "package_plan.h"
#include "platform/processes.h"

namespace korvan::cli {

namespace fs = std::filesystem;

fs::path pdfProgram() { return executableDirectory() / "korvan-pdf"; }

std::vector<fs::path> pdfFiles(const std::vector<fs::path>& projects, const fs::path& target) {
  std::error_code ec;
  if (projects.size() == 1 && !fs::is_directory(target, ec)) return {target};
  std::vector<fs::path> files;
  for (const std::string& name : outputNames(projects)) files.push_back(target / (name + ".pdf"));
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
    if (fs::is_directory(file, ec)) return "cannot write the PDF file " + file.string() + ": it is a directory";
    if (const std::string why = platform::writeProblem(file); !why.empty())
      return "cannot write the PDF file " + file.string() + ": " + why;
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
  // korvan-pdf writes the pages as it draws them: into a hidden file beside
  // the package, renamed once whole, so that a package stopped half-way is
  // never found under the package's name.
  const fs::path partial = pdf.parent_path() / ("." + pdf.filename().string() + "." +
                                                std::to_string(platform::currentProcess()) + ".partial");
  // The package's text goes to korvan's own streams (a worker's capture).
  std::string error;
  const auto end = platform::runProgram(
      {program.string(), std::to_string(*report.code), project.string(), partial.string()}, error);
  std::error_code ec;
  if (!end) {
    complain("cannot start " + program.string() + " for the calculation package of " + project.string() + ": " +
             error);
  } else if (!end->signalled && end->exitStatus == 0) {
    fs::rename(partial, pdf, ec);
    if (!ec) return;
    complain("cannot write the PDF file " + pdf.string() + ": " + ec.message());
  } else if (end->signalled) {
    complain("the calculation package of " + project.string() + " ended abnormally (signal " +
             std::to_string(end->signal) + ")");
  }
  // otherwise korvan-pdf said why on stderr
  fs::remove(partial, ec);
  report.outcome = Outcome::kOutputFailed;
}

}  // namespace korvan::cli
