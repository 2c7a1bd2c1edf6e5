#pragma once
// Run control: the engine library loaded with QLibrary from the program's
// own directory for the one call of IKORVAN(5) under the wait cursor, inside
// the run protocol that korvan follows too (a private working directory with
// names.dat, the numeric locale "C", the side files deleted afterwards), and
// the library freed. Saving before and the messages and result reading after
// the call are the main window's.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QLibrary;

namespace korvan::desk::ui {

inline const char* const kVersionText = KORVAN_VERSION_TEXT;

class TRunController {
public:
    enum class Outcome {
        Ran,            // the engine was called; see Code
        LibraryInUse,   // "Attempt to reinitialize DLL"
        LibraryFailed,  // "Attempt to initialize DLL failed"
        NamesNotWritten // the working directory or names.dat could not be written
    };
    struct Result {
        Outcome outcome = Outcome::LibraryFailed;
        int Code = -1;
    };

    // The library directory defaults to the program's own directory; the
    // library is found there or in the installation's private library
    // directory relative to it.
    TRunController();
    ~TRunController();

    const QString& LibraryDir() const { return fLibraryDir; }
    void SetLibraryDir(const QString& dir) { fLibraryDir = dir; }
    QString LibraryPath() const;
    // A library object exists (only during a run).
    bool LibraryLoaded() const { return fLibrary != nullptr; }

    // The text of names.dat: the version, then the nine paths (relative to
    // the run's working directory when a path is too long for the engine's
    // 255-character lines).
    static QString NamesFileText(const QString& projectFile);
    // The .kv8w, .kv8t, .kv8q and .kv8l files of a project.
    static QStringList SideFiles(const QString& projectFile);

    // Runs the project file (already saved). `completed` is called with the
    // engine's result while the library is still loaded and the locale is
    // still "C" (the main window announces completion and reads the plot
    // data there); then the side files and the working directory go and the
    // library is freed. The locale is restored in every case.
    Result Run(const QString& projectFile, const std::function<void(int)>& completed);

    // Numeric locale seen during the last run (for tests).
    const QString& LocaleDuringRun() const { return fLocaleDuringRun; }

private:
    QString fLibraryDir;
    std::unique_ptr<QLibrary> fLibrary;
    QString fLocaleDuringRun;
};

}  // namespace korvan::desk::ui
