#pragma once
// Fixtures of the view tests (side view, 3D view, spreadsheet export): an
// example project run by the engine through the korvan runner in a scratch
// directory, its plot data read into the graphs; and reading one entry of a
// zip file through the unzip tool.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "graph_model.h"
#include "plot_data_reader.h"
#include "program_data.h"
#include "project_file.h"
#include "spreadsheet_layout.h"

namespace korvan::desk::testing {

struct TExampleRun {
    QTemporaryDir Dir;
    QString ProjectFile;
    TProgramData Project;
    TResultGraphs Graphs;
    TPlotReadResult Read;
    int EngineExit = -1;

    // The Graphics-menu state after the run, as the main window keeps it.
    TResultsState State() const {
        TResultsState s;
        s.ShowOutput = Read.OK;
        s.PlotFileExists = QFile::exists(PlotFile());
        s.showtzcurves = Read.showtzcurves;
        s.showloadcurves = Read.showloadcurves;
        return s;
    }
    QString PlotFile() const { return ProjectFile.left(ProjectFile.lastIndexOf('.')) + QStringLiteral(".kv8p"); }
};

// Copies examples/<name> into a scratch directory; with `run`, analyses it
// with the korvan runner beside the engine library and reads the plot data.
inline std::unique_ptr<TExampleRun> LoadExample(const QString& name, bool run) {
    auto r = std::make_unique<TExampleRun>();
    r->ProjectFile = QDir(r->Dir.path()).filePath(name);
    QFile::copy(QStringLiteral(KORVAN_EXAMPLES_DIR "/") + name, r->ProjectFile);
    if (run) {
        // started in the scratch directory: an earlier test may have left the
        // process in a directory that is gone
        QProcess p;
        p.setWorkingDirectory(r->Dir.path());
        p.start(QStringLiteral(KORVAN_ENGINE_DIR "/korvan"), {QStringLiteral("--quiet"), r->ProjectFile});
        if (p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit) r->EngineExit = p.exitCode();
    }
    r->Project = ReadVersion8(r->ProjectFile.toStdString());
    if (run) r->Read = ReadPlotData(r->PlotFile().toStdString(), r->Project, r->Graphs);
    return r;
}

// The bytes of one entry of a zip file (empty when it is missing).
inline QByteArray UnzipEntry(const QString& zip, const QString& entry) {
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, entry});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return p.readAllStandardOutput();
}

}  // namespace korvan::desk::testing
