/*
 * Runs the engine once per Run call. It loads the engine library found under the library directory
 * with QLibrary, resolves the entry point by the protocol's name, and hands the call to
 * hosts::runInSession along with the caller's completion callback. fLibrary doubles as the busy
 * flag: it is set for the length of a run and reset on every return path, so Run called again
 * before the first returns reports LibraryInUse. LibraryPath, NamesFileText and SideFiles turn
 * QString paths into absolute, locally encoded std::filesystem paths for the protocol helpers and
 * convert the answers back.
 */
#include "app/run_controller.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <clocale>
#include <exception>
#include <filesystem>
#include <cstdint>
#include <string>

#include "run_protocol/engine_location.h"
#include "run_protocol/run_files.h"
#include "run_protocol/run_session.h"

namespace korvan::desk::ui {

namespace {

// Scoped wait cursor, set only when the application object is a QApplication, since a core-only
// application has no cursor. The destructor restores only what was set, which keeps the override
// stack balanced.
class TWaitCursor {
public:
    TWaitCursor() {
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            fSet = true;
        }
    }
    ~TWaitCursor() {
        if (fSet) QApplication::restoreOverrideCursor();
    }

private:
    bool fSet = false;
};

// QFileInfo resolves a relative path against the current directory before it is encoded in the
// file system's local 8-bit encoding.
std::filesystem::path LocalPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(QFileInfo(path).absoluteFilePath()).toStdString());
}

QString FromLocalPath(const std::filesystem::path& path) { return QFile::decodeName(path.c_str()); }

}  // namespace

TRunController::TRunController() : fLibraryDir(QCoreApplication::applicationDirPath()) {}

TRunController::~TRunController() = default;

QString TRunController::LibraryPath() const {
    return FromLocalPath(hosts::findEngineLibrary(LocalPath(fLibraryDir)));
}

QString TRunController::NamesFileText(const QString& projectFile) {
    return QFile::decodeName(hosts::namesFileText(hosts::runFilesFor(LocalPath(projectFile))).c_str());
}

QStringList TRunController::SideFiles(const QString& projectFile) {
    QStringList files;
    for (const auto& f : hosts::sideFiles(hosts::runFilesFor(LocalPath(projectFile)))) files << FromLocalPath(f);
    return files;
}

TRunController::Result TRunController::Run(const QString& projectFile, const std::function<void(int)>& completed) {
    Result result;
    // A live library object means a run has not yet returned, so refusing here keeps exactly one
    // load and unload per run.
    if (fLibrary) {
        result.outcome = Outcome::LibraryInUse;
        return result;
    }

    // Only the file in the library directory, never a search.
    fLibrary = std::make_unique<QLibrary>(LibraryPath());
    using Entry = int32_t (*)(int32_t);
    Entry entry = nullptr;
    if (QFileInfo::exists(LibraryPath()) && fLibrary->load())
        entry = reinterpret_cast<Entry>(fLibrary->resolve(std::string(hosts::kEngineEntryName).c_str()));
    // A missing file, a failed load and a missing entry all end the same way: the library is
    // unloaded if it was loaded, the object is dropped so LibraryLoaded is false again, and the
    // outcome is LibraryFailed.
    if (!entry) {
        if (fLibrary->isLoaded()) fLibrary->unload();
        fLibrary.reset();
        result.outcome = Outcome::LibraryFailed;
        return result;
    }

    // The run protocol shared with korvan: a private working directory with
    // names.dat, the project locked against a concurrent run, LC_NUMERIC "C"
    // around the call and the completion, the side files deleted afterwards.
    try {
        result.Code = hosts::runInSession(
            hosts::runFilesFor(LocalPath(projectFile)), hosts::RunOptions{},
            [&] {
                // Read inside the session's call, so it records the numeric locale the session set
                // rather than the program's own.
                fLocaleDuringRun = QString::fromLatin1(std::setlocale(LC_NUMERIC, nullptr));
                TWaitCursor wait;
                return entry(5);
            },
            [&](int32_t code) {
                if (completed) completed(code);
            });
        result.outcome = Outcome::Ran;
    } catch (const std::exception&) {
        result.outcome = Outcome::NamesNotWritten;
    }
    // Unloading comes only after runInSession has returned, so completed ran while the library was
    // still loaded.
    fLibrary->unload();
    fLibrary.reset();
    return result;
}

}  // namespace korvan::desk::ui
