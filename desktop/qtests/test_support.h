#pragma once
// Test doubles and helpers of the desktop widget tests: prompts that record
// every message and answer from a script instead of a modal loop, scratch
// copies of the examples, the engine's directory.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <utility>
#include <vector>

#include "widgets/user_prompts.h"

namespace korvan::desk::ui::testing {

// Given to a widget (Attach, or the main window's options), it answers for
// that widget and every widget inside it.
class TRecordingPrompts : public TUserPrompts {
public:
    void Attach(QWidget* widget) { SetPrompts(widget, this); }

    void Information(QWidget*, const QString& text) override { Messages << text; }
    Answer Confirm(QWidget*, const QString& text) override {
        Questions << text;
        if (Answers.empty()) return Answer::Cancel;
        const Answer a = Answers.front();
        Answers.pop_front();
        return a;
    }
    bool OpenFile(QWidget*, const QString&, const QString&, QString& path, int& filterIndex) override {
        if (OpenPaths.empty()) return false;
        std::tie(path, filterIndex) = OpenPaths.front();
        OpenPaths.pop_front();
        return !path.isEmpty();
    }
    bool SaveFile(QWidget*, const QString& title, const QString&, const QString& initialName, const QString&,
                  const QString&, QString& path) override {
        SaveTitles << title;
        SaveInitialNames << initialName;
        if (SavePaths.empty()) return false;  // Cancel
        path = SavePaths.front();
        SavePaths.pop_front();
        return !path.isEmpty();
    }
    // A scripted filter index (1-based) for the next filtered save; none: 0.
    bool SaveFileFiltered(QWidget* parent, const QString& title, const QString& dir, const QString& initialName,
                          const QString& filters, const QString& defaultSuffix, QString& path,
                          int& filterIndex) override {
        SaveFilters << filters;
        filterIndex = 0;
        if (!SaveFilterIndexes.empty()) {
            filterIndex = SaveFilterIndexes.front();
            SaveFilterIndexes.pop_front();
        }
        return SaveFile(parent, title, dir, initialName, filters, defaultSuffix, path);
    }
    // The report is kept whole; its heading is also a message, so that a
    // test of what a run said reads one list.
    void RunReport(QWidget*, const TRunReport& report, const std::function<void()>& openNotes) override {
        Reports.push_back(report);
        ReportsOpenNotes.push_back(openNotes);
        Messages << QString::fromStdString(report.Heading);
    }
    void Clear() {
        Reports.clear();
        ReportsOpenNotes.clear();
        Messages.clear();
        Questions.clear();
        SaveTitles.clear();
        SaveInitialNames.clear();
    }

    QStringList Messages;
    QStringList Questions;
    QStringList SaveTitles;
    QStringList SaveInitialNames;
    std::deque<Answer> Answers;
    std::deque<QString> SavePaths;
    std::deque<std::pair<QString, int>> OpenPaths;
    std::vector<TRunReport> Reports;
    QStringList SaveFilters;
    std::deque<int> SaveFilterIndexes;
    std::vector<std::function<void()>> ReportsOpenNotes;
};

// The child of `parent` with the object name `name`; a missing one fails the
// test at once.
template <class T>
T* Child(const QObject& parent, const char* name) {
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    if (!child) qFatal("no child named %s", name);
    return child;
}

// The engine library's directory: KORVAN_ENGINE_DIR from the environment,
// else the build's.
inline QString EngineDir() {
    const QByteArray env = qgetenv("KORVAN_ENGINE_DIR");
    return env.isEmpty() ? QString::fromUtf8(KORVAN_ENGINE_DIR) : QString::fromLocal8Bit(env);
}

// A fixture of the desktop core's tests (older generations among them).
inline QString FixturePath(const QString& name) {
    return QDir(QString::fromUtf8(KORVAN_EXAMPLES_DIR)).filePath("../desktop/tests/data/" + name);
}

inline QString ExamplePath(const QString& name) { return QDir(QString::fromUtf8(KORVAN_EXAMPLES_DIR)).filePath(name); }

// A copy of an example in a scratch directory.
inline QString CopyExample(const QTemporaryDir& dir, const QString& name, const QString& as = {}) {
    const QString to = dir.filePath(as.isEmpty() ? name : as);
    QFile::remove(to);
    QFile::copy(ExamplePath(name), to);
    QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return to;
}

inline QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace korvan::desk::ui::testing
