// The desktop program's run beside korvan runs in the same directory: the
// desktop's outputs are exactly those of a lone desktop run, and the korvan
// runs lose nothing.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <algorithm>
#include <memory>
#include <vector>

#include "app/run_controller.h"

using namespace korvan::desk::ui;

namespace {

// The same suffix list both reads the outputs and deletes the lone run's outputs, so any added
// suffix is covered by both steps.
const QStringList kKeptSuffixes{"kv8o", "kv8p", "kv8r", "kv8z"};

// A file's text without the line holding the run's date and time.
QString WithoutDateLine(const QString& path) {
    QFile f(path);
    // An unreadable file gives the text "(missing)", so an output that is absent in both runs
    // compares equal, and one absent in only one run differs.
    if (!f.open(QIODevice::ReadOnly)) return "(missing)";
    QString text;
    // Drops every line that holds both "Date:  " and "Time:  ", since that stamp differs from run
    // to run. Each kept line gets its '\n' back.
    for (const QString& line : QString::fromLatin1(f.readAll()).split('\n'))
        if (!(line.contains("Date:  ") && line.contains("Time:  "))) text += line + '\n';
    return text;
}

}  // namespace

class RunIsolationTest : public QObject {
    Q_OBJECT

    QStringList Outputs(const QDir& dir, const QString& stem) {
        QStringList texts;
        // The texts come in the order of kKeptSuffixes, so comparing two lists pairs the outputs
        // suffix by suffix.
        for (const QString& s : kKeptSuffixes) texts << WithoutDateLine(dir.filePath(stem + "." + s));
        return texts;
    }

private slots:
    void desktopRunBesideKorvanRuns() {
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QDir dir(scratch.path());
        QStringList others;
        for (const QFileInfo& fi : QDir(KORVAN_ENGINE_DATA_DIR).entryInfoList({"*.kv8d"}, QDir::Files)) {
            QVERIFY(QFile::copy(fi.absoluteFilePath(), dir.filePath(fi.fileName())));
            others << fi.fileName();
        }
        QVERIFY(others.size() >= 10);
        const QString desk = dir.filePath("clay_with_tz.kv8d");
        // QFile::copy does not overwrite, so this also checks that no copied data project already
        // uses the desktop's name.
        QVERIFY(QFile::copy(QString(KORVAN_ENGINE_DATA_DIR) + "/clay_belled_fs.kv8d", desk));

        TRunController run;
        run.SetLibraryDir(KORVAN_ENGINE_DIR);
        QCOMPARE(run.Run(desk, {}).outcome, TRunController::Outcome::Ran);
        const QStringList lone = Outputs(dir, "clay_with_tz");
        // Removing the lone outputs makes each later comparison read files written during the
        // concurrent round.
        for (const QString& s : kKeptSuffixes) QFile::remove(dir.filePath("clay_with_tz." + s));

        for (int round = 0; round < 2; ++round) {
            std::vector<std::unique_ptr<QProcess>> korvans;
            // at least 16 at once, and every project of the test data once
            const int runs = std::max(16, static_cast<int>(others.size()));
            for (int i = 0; i < runs; ++i) {
                auto p = std::make_unique<QProcess>();
                p->setWorkingDirectory(dir.path());
                p->start(KORVAN_CLI_EXE, {"--quiet", others[i % others.size()]});
                korvans.push_back(std::move(p));
            }
            // The korvan processes are only started here, so these three desktop runs overlap
            // them.
            for (int i = 0; i < 3; ++i) {
                const TRunController::Result r = run.Run(desk, {});
                QCOMPARE(r.outcome, TRunController::Outcome::Ran);
                QCOMPARE(r.Code, 0);
                QCOMPARE(Outputs(dir, "clay_with_tz"), lone);
            }
            for (auto& p : korvans) {
                QVERIFY(p->waitForFinished(60000));
                QCOMPARE(p->exitStatus(), QProcess::NormalExit);
                QVERIFY(p->exitCode() == 0 || p->exitCode() == 1);  // some projects stop early on purpose
            }
        }
        // completeBaseName strips ".kv8d", so "x.kv8d" must have left "x.kv8o".
        for (const QString& stem : others)
            QVERIFY2(QFile::exists(dir.filePath(QFileInfo(stem).completeBaseName() + ".kv8o")), qPrintable(stem));
        QVERIFY(!dir.exists(".korvan-runs"));
        QVERIFY(!dir.exists("names.dat"));
    }
};

QTEST_MAIN(RunIsolationTest)
#include "run_isolation_qtest.moc"
