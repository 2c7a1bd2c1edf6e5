#include "app/run_controller.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QSaveFile>
#include <clocale>
#include <cstdint>
#include <string>

namespace korvan::desk::ui {

namespace {

// LC_NUMERIC is "C" while the object lives; the previous setting returns.
class TNumericLocaleGuard {
public:
    TNumericLocaleGuard() {
        const char* current = std::setlocale(LC_NUMERIC, nullptr);
        fPrevious = current ? current : "C";
        std::setlocale(LC_NUMERIC, "C");
    }
    ~TNumericLocaleGuard() { std::setlocale(LC_NUMERIC, fPrevious.c_str()); }
    TNumericLocaleGuard(const TNumericLocaleGuard&) = delete;
    TNumericLocaleGuard& operator=(const TNumericLocaleGuard&) = delete;

private:
    std::string fPrevious;
};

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

QString WithSuffix(const QString& projectFile, const char* suffix) {
    QFileInfo fi(projectFile);
    return fi.dir().filePath(fi.completeBaseName() + "." + suffix);
}

}  // namespace

TRunController::TRunController() : fLibraryDir(QCoreApplication::applicationDirPath()) {}

TRunController::~TRunController() = default;

QString TRunController::LibraryPath() const { return QDir(fLibraryDir).filePath(kEngineLibraryFile); }

QStringList TRunController::RunFilePaths(const QString& projectFile) {
    const QString project = QFileInfo(projectFile).absoluteFilePath();
    QStringList paths{project};
    for (const char* ext : {"kv8o", "kv8p", "kv8r", "kv8z", "kv8w", "kv8t", "kv8q", "kv8l"})
        paths << WithSuffix(project, ext);
    return paths;
}

QString TRunController::NamesFileText(const QString& projectFile) {
    QStringList paths = RunFilePaths(projectFile);
    // The engine takes at most 255 characters a line. The run makes the
    // project's directory current, so the bare names serve when a full path
    // is longer.
    bool fits = true;
    for (const QString& p : paths) fits = fits && p.toLocal8Bit().size() <= 255;
    if (!fits)
        for (QString& p : paths) p = QFileInfo(p).fileName();
    QString text = QString::fromLatin1(kVersionText) + "\n";
    for (const QString& p : paths) text += p + "\n";
    return text;
}

QStringList TRunController::SideFiles(const QString& projectFile) {
    const QString project = QFileInfo(projectFile).absoluteFilePath();
    QStringList files{QFileInfo(project).dir().filePath("TZDIAM.DAT")};
    for (const char* ext : {"kv8w", "kv8t", "kv8q", "kv8l"}) files << WithSuffix(project, ext);
    return files;
}

TRunController::Result TRunController::Run(const QString& projectFile, const std::function<void(int)>& completed) {
    Result result;
    TNumericLocaleGuard locale;  // step 3; restored on every way out (step 14)
    fLocaleDuringRun = QString::fromLatin1(std::setlocale(LC_NUMERIC, nullptr));

    const QString project = QFileInfo(projectFile).absoluteFilePath();
    const QDir dir = QFileInfo(project).dir();
    QDir::setCurrent(dir.absolutePath());  // step 4

    const QString namesPath = dir.filePath("names.dat");  // step 5
    {
        QFile names(namesPath);
        if (!names.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            names.write(NamesFileText(project).toLocal8Bit()) < 0) {
            result.outcome = Outcome::NamesNotWritten;
            return result;
        }
    }

    if (fLibrary) {  // step 6
        result.outcome = Outcome::LibraryInUse;
        return result;
    }

    // Step 7: only the file in the library directory, never a search.
    fLibrary = std::make_unique<QLibrary>(LibraryPath());
    using Entry = int32_t (*)(int32_t);
    Entry entry = nullptr;
    if (QFileInfo::exists(LibraryPath()) && fLibrary->load())
        entry = reinterpret_cast<Entry>(fLibrary->resolve(kEngineEntry));
    if (!entry) {
        if (fLibrary->isLoaded()) fLibrary->unload();
        fLibrary.reset();
        result.outcome = Outcome::LibraryFailed;
        return result;
    }

    int code;
    {
        TWaitCursor wait;  // step 8
        code = entry(5);
    }
    result.outcome = Outcome::Ran;
    result.Code = code;
    if (completed) completed(code);  // steps 9 to 11

    for (const QString& f : SideFiles(project)) QFile::remove(f);  // step 12
    fLibrary->unload();  // step 13
    fLibrary.reset();
    QFile::remove(namesPath);
    return result;
}

}  // namespace korvan::desk::ui
