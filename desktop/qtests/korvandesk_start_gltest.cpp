// korvandesk starts on a (virtual) X display with an example project and
// stays up; it is then ended.
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include "test_support.h"

using namespace korvan::desk::ui::testing;

class KorvandeskStartTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithAnExample() {
        // The program is looked for in the build's KORVAN_ENGINE_DIR; a build without it skips the
        // test instead of failing it.
        const QString program = QDir(QString::fromUtf8(KORVAN_ENGINE_DIR)).filePath("korvandesk");
        if (!QFileInfo::exists(program)) QSKIP("korvandesk is not built");
        QTemporaryDir dir;
        const QString project = CopyExample(dir, "sand_english.kv8d");
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", dir.filePath("config"));  // settings of its own
        // Dropping the runner's QT_QPA_PLATFORM lets the program pick the display's own platform,
        // so it really starts on the X display.
        env.remove("QT_QPA_PLATFORM");
        p.setProcessEnvironment(env);
        // Merged channels let the readAll below report both output and errors when it stops too
        // soon.
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, {project});
        QVERIFY(p.waitForStarted(10000));
        QVERIFY2(!p.waitForFinished(4000), p.readAll().constData());  // still running
        QCOMPARE(p.state(), QProcess::Running);
        // Terminate asks it to end; kill is used only when it ignores that for five seconds.
        p.terminate();
        if (!p.waitForFinished(5000)) {
            p.kill();
            p.waitForFinished(5000);
        }
    }
};

// The test shows no widgets of its own, only a child process, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(KorvandeskStartTest)
#include "korvandesk_start_gltest.moc"
