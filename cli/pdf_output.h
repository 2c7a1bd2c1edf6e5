// korvan --pdf: the calculation package of each run (report, input summary
// and graphs in one PDF), a file for one project or a folder for a batch.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "project_run.h"

namespace korvan::cli {

// The program that draws the packages, korvan-pdf beside korvan (built with
// the desktop program, which it shares the graph painter with); korvan
// never loads Qt itself.
std::filesystem::path pdfProgram();

// The PDF of each project: `target` itself for a lone project unless it is
// an existing folder; otherwise `target` is a folder holding NAME.pdf per
// project ("NAME-2.pdf" for a name that came before in the batch; see outputNames).
std::vector<std::filesystem::path> pdfFiles(const std::vector<std::filesystem::path>& projects,
                                            const std::filesystem::path& target);

// Checks before any run that the packages can be written there (the folder
// is made when needed); the reason when they cannot, else empty.
std::string pdfPlaceProblem(const std::vector<std::filesystem::path>& files);

// Writes the package of a finished run with `program`. A run that gives no
// package (codes 10 to 16) or a file that cannot be written is said on
// stderr; the latter turns the outcome into kOutputFailed.
void writePackage(const std::filesystem::path& program, const std::filesystem::path& project, RunReport& report,
                  const std::filesystem::path& pdf);

}  // namespace korvan::cli
