#pragma once
// The calculation package of a run as a PDF: the title block and the input
// summary, the result graphs (drawn by the graphs' one painter), the text
// report and the runtime messages, on numbered Letter pages with a header.
// Everything is read from the run's files, so korvan and korvandesk make
// the same document of the same run. Needs a QGuiApplication; WithGuiApplication
// provides one (offscreen) for a program that has none.
#include <filesystem>
#include <functional>
#include <string>

namespace korvan::desk::pdf {

// The run whose package is made: the project file, the engine's result code
// and the files the run wrote beside it.
struct TPackageSource {
    std::filesystem::path Project;
    std::filesystem::path Report;   // .kv8o
    std::filesystem::path Plot;     // .kv8p
    std::filesystem::path Runtime;  // .kv8r
    int Code = 0;
    std::string ProgramVersion;
};

struct TPackageOutcome {
    bool Written = false;
    std::string Message;  // why nothing was written
    int Pages = 0;
};

// Writes the package to `pdf`. A code of 10 to 16 (or 1) writes nothing and
// says why; so does a project file that cannot be read or a PDF file that
// cannot be written (the message names the file).
TPackageOutcome WriteCalculationPackage(const TPackageSource& source, const std::filesystem::path& pdf);

// Runs `work` with a QGuiApplication: the program's own when there is one,
// else one made for the call on the offscreen platform (no display needed)
// and gone when `work` returns, so that no Qt state outlives it (korvan's
// worker processes are forked).
TPackageOutcome WithGuiApplication(const std::function<TPackageOutcome()>& work);

}  // namespace korvan::desk::pdf
