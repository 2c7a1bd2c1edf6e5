// File > Export Calculation Package (PDF): offered only after a run, writes
// the chosen file and opens it in the viewer; and the desktop's package of a
// run is the same document as korvan's (--pdf, drawn by korvan-pdf) of that
// run: every page's text (pdftotext) and every rendered page (pdftoppm)
// equal; only the creation metadata may differ.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>

#include "app/main_window.h"
#include "test_support.h"

using namespace korvan::desk;
using namespace korvan::desk::ui;
using namespace korvan::desk::ui::testing;

namespace {

QString Output(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(120000) || p.exitCode() != 0) qFatal("%s failed", qPrintable(program));
    return QString::fromUtf8(p.readAllStandardOutput());
}

int Pages(const QString& pdf) {
    const QString info = Output("pdfinfo", {pdf});
    for (const QString& line : info.split('\n'))
        if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
    return -1;
}

QByteArray RenderedPage(const QString& pdf, int page, const QString& base) {
    Output("pdftoppm", {"-png", "-r", "40", "-f", QString::number(page), "-l", QString::number(page), "-singlefile",
                        pdf, base});
    return ReadAll(base + ".png");
}

}  // namespace

class CalcPackageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TRecordingPrompts> prompts;
    std::unique_ptr<QTemporaryDir> scratch;
    QList<QUrl> opened;

    std::unique_ptr<TMainForm> MakeWindow() {
        TMainForm::Options o;
        o.SettingsFile = scratch->filePath("settings.ini");
        o.Prompts = prompts.get();
        o.EngineDir = EngineDir();
        o.OpenUrl = [this](const QUrl& url) {
            opened << url;
            return true;
        };
        return std::make_unique<TMainForm>(o);
    }

private slots:
    void init() {
        prompts = std::make_unique<TRecordingPrompts>();
        scratch = std::make_unique<QTemporaryDir>();
        opened.clear();
    }

    void exportIsOfferedAfterARunOnly() {
        const QString project = CopyExample(*scratch, "sand_english.kv8d");
        auto w = MakeWindow();
        w->FirstDisplay({project});
        QVERIFY(!w->Actions().ExportPackage->isEnabled());
        w->Run();
        QVERIFY(w->Actions().ExportPackage->isEnabled());
        // a cancelled dialog writes nothing and opens nothing
        w->Actions().ExportPackage->trigger();
        QCOMPARE(prompts->SaveInitialNames.value(0), QStringLiteral("sand_english.pdf"));
        QVERIFY(opened.isEmpty());
    }

    // A package shows one run's inputs and results together: after a change
    // to the project, saved or not, it is refused until the next run (the
    // inputs would come from the changed file, the results from the run).
    void changeAfterTheRunAsksForANewRun() {
        const QString project = CopyExample(*scratch, "sand_english.kv8d");
        const QString pdf = scratch->filePath("package.pdf");
        auto w = MakeWindow();
        w->FirstDisplay({project});
        w->Run();
        w->Project().DSTART = 3.5;
        w->MarkChanged();
        QVERIFY(w->Save());
        prompts->Messages.clear();
        prompts->SavePaths.push_back(pdf);
        w->Actions().ExportPackage->trigger();
        QVERIFY(!QFileInfo::exists(pdf));
        QCOMPARE(prompts->Messages,
                 QStringList{"The project has changed since its last run. Run it again to export a calculation "
                             "package of its present data."});
        QVERIFY(opened.isEmpty());

        w->Run();
        prompts->SavePaths.clear();
        prompts->SavePaths.push_back(pdf);
        w->Actions().ExportPackage->trigger();
        QVERIFY(QFileInfo::exists(pdf));
    }

    void desktopAndKorvanMakeTheSameDocument() {
        const QString project = CopyExample(*scratch, "sand_english.kv8d");
        const QString desk = scratch->filePath("desk.pdf");
        auto w = MakeWindow();
        w->FirstDisplay({project});
        w->Run();
        prompts->SavePaths.push_back(desk);
        w->Actions().ExportPackage->trigger();
        QVERIFY2(QFileInfo::exists(desk), qPrintable(prompts->Messages.join(" | ")));
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(desk)});

        // korvan's package of the same run: korvan --pdf hands the run's
        // files to korvan-pdf, which is run here on the desktop's run (a
        // second run would state another time in its report)
        const QString cli = scratch->filePath("cli.pdf");
        QProcess korvanPdf;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        korvanPdf.setProcessEnvironment(env);
        korvanPdf.start(QFileInfo(QString::fromUtf8(KORVAN_CLI_EXE)).dir().filePath("korvan-pdf"), {"0", project, cli});
        QVERIFY(korvanPdf.waitForFinished(120000));
        QCOMPARE(korvanPdf.exitCode(), 0);

        const int n = Pages(desk);
        QVERIFY(n > 10);
        QCOMPARE(Pages(cli), n);
        for (int k = 1; k <= n; ++k) {
            const QStringList range = {"-layout", "-f", QString::number(k), "-l", QString::number(k)};
            QCOMPARE(Output("pdftotext", range + QStringList{desk, "-"}),
                     Output("pdftotext", range + QStringList{cli, "-"}));
            const QByteArray a = RenderedPage(desk, k, scratch->filePath("d"));
            const QByteArray b = RenderedPage(cli, k, scratch->filePath("c"));
            QVERIFY(!a.isEmpty());
            QVERIFY2(a == b, qPrintable(QStringLiteral("page %1 renders differently").arg(k)));
        }
    }
};

QTEST_MAIN(CalcPackageTest)
#include "calc_package_qtest.moc"
