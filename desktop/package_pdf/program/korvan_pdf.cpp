// korvan-pdf: writes the calculation package of a finished run as a PDF.
// korvan starts it for --pdf, so that korvan itself never loads Qt: a
// study of thousands of runs keeps korvan's quick start, and only the runs
// that ask for a package pay for Qt's. Runs without a display (Qt's
// offscreen platform).
//
//   korvan-pdf CODE PROJECT.kv8d OUT.pdf
//
// CODE is the engine's result code of the run whose files lie beside the
// project. Exit status: 0 written, 1 the run gives no package (codes 10 to
// 16), 2 usage, or the project or PDF file cannot be read or written.
#include <QString>
#include <QtGlobal>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "package_pdf/package_writer.h"
#include "package_plan.h"
#include "run_protocol/run_files.h"

namespace {

// Qt's notes about the environment of a program without a desktop session
// (no XDG_RUNTIME_DIR, for one) say nothing about the package; its
// critical messages still reach stderr.
void QuietNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg) return;
    std::cerr << "korvan-pdf: " << message.toStdString() << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    using namespace korvan::desk;
    qInstallMessageHandler(QuietNotes);
    if (argc != 4) {
        std::cerr << "usage: korvan-pdf CODE PROJECT.kv8d OUT.pdf\n";
        return 2;
    }
    int code = 0;
    const std::string_view codeText(argv[1]);
    const auto [end, ec] = std::from_chars(codeText.data(), codeText.data() + codeText.size(), code);
    if (ec != std::errc() || end != codeText.data() + codeText.size()) {
        std::cerr << "korvan-pdf: the result code must be a whole number, found \"" << codeText << "\"\n";
        return 2;
    }
    const std::filesystem::path project = std::filesystem::absolute(argv[2]);
    if (const auto reason = NoPackageReason(code)) {
        std::cerr << "korvan-pdf: no calculation package for " << project.string() << ": " << *reason << "\n";
        return 1;
    }
    const korvan::hosts::RunFiles files = korvan::hosts::runFilesFor(project);
    const pdf::TPackageSource source{project, files.report, files.plot, files.runtime, code,
                                     std::string(korvan::hosts::kVersionText)};
    const std::filesystem::path out = argv[3];
    const pdf::TPackageOutcome outcome =
        pdf::WithGuiApplication([&] { return pdf::WriteCalculationPackage(source, out); });
    if (!outcome.Written) {
        std::cerr << "korvan-pdf: no calculation package for " << project.string() << ": " << outcome.Message << "\n";
        return 2;
    }
    return 0;
}
