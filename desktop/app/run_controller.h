#pragma once
// Run control: the numeric locale set to "C"
// for the run, names.dat in the project's directory, the engine library
// loaded with QLibrary from the program's own directory for the one call of
// IKORVAN(5) under the wait cursor, the side files deleted, the library
// freed and the locale restored. Saving before and the messages and result
// reading after the call are the main window's.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QLibrary;

namespace korvan::desk::ui {

inline const char* const kEngineLibraryFile = "libKorvan2017_DLL.so";
inline const char* const kEngineEntry = "IKORVAN";
inline const char* const kVersionText = "2017.8.5";

class TRunController {
public:
    enum class Outcome {
        Ran,            // the engine was called; see Code
        LibraryInUse,   // "Attempt to reinitialize DLL"
        LibraryFailed,  // "Attempt to initialize DLL failed"
        NamesNotWritten // names.dat could not be written
    };
    struct Result {
        Outcome outcome = Outcome::LibraryFailed;
        int Code = -1;
    };

    // The library directory defaults to the program's own directory.
    TRunController();
    ~TRunController();

    const QString& LibraryDir() const { return fLibraryDir; }
    void SetLibraryDir(const QString& dir) { fLibraryDir = dir; }
    QString LibraryPath() const;
    // A library object exists (only during a run).
    bool LibraryLoaded() const { return fLibrary != nullptr; }

    // The nine paths of names.dat lines 2 to 10 for a project file.
    static QStringList RunFilePaths(const QString& projectFile);
    // The text of names.dat: the version, then the nine paths (the bare file
    // names when a path is too long for the engine's 255-character lines).
    static QString NamesFileText(const QString& projectFile);
    // TZDIAM.DAT and the .kv8w, .kv8t, .kv8q and .kv8l files of a project.
    static QStringList SideFiles(const QString& projectFile);

    // Runs the project file (already saved). `completed` is called with the
    // engine's result while the library is still loaded and the locale is
    // still "C" (the main window announces completion and reads the plot
    // data there); then the side files go, the library is freed, names.dat
    // is deleted. The locale is restored in every case.
    Result Run(const QString& projectFile, const std::function<void(int)>& completed);

    // Numeric locale seen during the last run (for tests).
    const QString& LocaleDuringRun() const { return fLocaleDuringRun; }

private:
    QString fLibraryDir;
    std::unique_ptr<QLibrary> fLibrary;
    QString fLocaleDuringRun;
};

}  // namespace korvan::desk::ui
