// Main window and run control: opening, saving, the save prompt,
// runs through the real engine library and without it, recent files,
// dropped files, the command line and the viewer.
#include <QDir>
#include <QLibraryInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <clocale>
#include <memory>

#include "app/main_window.h"
#include "app/settings.h"
#include "plot_data_reader.h"
#include "project_file.h"
#include "results/graph_window.h"
#include "run_report.h"
#include "soil_tables.h"
#include "test_support.h"
#include "widgets/grid_editor.h"
#include "widgets/run_report_dialog.h"
#include "word_reader.h"

using namespace korvan::desk;
using namespace korvan::desk::ui;
using namespace korvan::desk::ui::testing;

class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TRecordingPrompts> prompts;
    std::unique_ptr<QTemporaryDir> scratch;

    std::unique_ptr<TMainForm> MakeWindow(const QString& engineDir = EngineDir()) {
        TMainForm::Options o;
        o.SettingsFile = scratch->filePath("settings.ini");
        o.Prompts = prompts.get();
        o.EngineDir = engineDir;
        return std::make_unique<TMainForm>(o);
    }

    static void CompareGraph(const TGraphPlot& a, const TGraphPlot& b) {
        QCOMPARE(a.LineCount(), b.LineCount());
        for (int i = 0; i < a.LineCount(); ++i) {
            QCOMPARE(a.GetLines(i).Count(), b.GetLines(i).Count());
            QCOMPARE(a.GetLines(i).GetLineName(), b.GetLines(i).GetLineName());
            for (int j = 0; j < a.GetLines(i).Count(); ++j) {
                QCOMPARE(a.GetData(i, j).x, b.GetData(i, j).x);
                QCOMPARE(a.GetData(i, j).y, b.GetData(i, j).y);
            }
        }
    }

private slots:
    void init() {
        prompts = std::make_unique<TRecordingPrompts>();
        scratch = std::make_unique<QTemporaryDir>();
        QVERIFY(scratch->isValid());
    }
    void cleanup() {
        // runs and opens make the project's directory current: leave it first
        QDir::setCurrent(QDir::tempPath());
        prompts.reset();
        scratch.reset();
    }

    void namesFile() {
        const QString project = scratch->filePath("p.kv8d");
        const QStringList lines = TRunController::NamesFileText(project).split('\n');
        QCOMPARE(lines.size(), 11);  // version, nine paths, and the final line break
        QCOMPARE(lines[0], QString("2017.8.5"));
        QCOMPARE(lines[1], project);
        QCOMPARE(lines[2], scratch->filePath("p.kv8o"));
        QCOMPARE(lines[3], scratch->filePath("p.kv8p"));
        QCOMPARE(lines[9], scratch->filePath("p.kv8l"));
        // a directory too deep for the engine's lines: names relative to the
        // run's working directory, two levels below the project's
        const QString deep = scratch->filePath(QString(250, 'd') + "/p.kv8d");
        const QStringList relative = TRunController::NamesFileText(deep).split('\n');
        QCOMPARE(relative[1], QString("../../p.kv8d"));
        QCOMPARE(relative[9], QString("../../p.kv8l"));
        QCOMPARE(TRunController::SideFiles(project),
                 QStringList({scratch->filePath("p.kv8w"), scratch->filePath("p.kv8t"), scratch->filePath("p.kv8q"),
                              scratch->filePath("p.kv8l")}));
    }

    void displayName() {
        QCOMPARE(DisplayName("dir/sand.kv8d"), QString("Sand.kv8d"));
        QCOMPARE(DisplayName("dir/sand.KV8"), QString("Sand"));
        QCOMPARE(DisplayName("dir/x.kv8"), QString("x"));  // one character stays
        QCOMPARE(DisplayName("dir/NewKorvan.kv8d"), QString("NewKorvan.kv8d"));
        QCOMPARE(DisplayName("dir/z"), QString("z"));
        QCOMPARE(RecentCaption(0, "/data/p/x.kv8d", "/data/p"), QString("1 x.kv8d"));
        QCOMPARE(RecentCaption(9, "/data/q/x.kv8d", "/data/p"), QString("10 /data/q/x.kv8d"));
    }

    void recentList() {
        std::array<QString, kRecentFileCount> list{};
        QVERIFY(UpdateRecentList(list, "a"));
        QVERIFY(!UpdateRecentList(list, "a"));  // same first name: nothing
        QVERIFY(UpdateRecentList(list, "b"));
        QVERIFY(UpdateRecentList(list, "a"));  // moves to the front
        QCOMPARE(list[0], QString("a"));
        QCOMPARE(list[1], QString("b"));
        for (int i = 0; i < 10; ++i) UpdateRecentList(list, QString("f%1").arg(i));
        QCOMPARE(CountRecent(list), 10);
        QCOMPARE(list[0], QString("f9"));
        QCOMPARE(list[9], QString("f0"));  // a and b dropped
        QVERIFY(RemoveFromRecentList(list, "f5"));
        QCOMPARE(CountRecent(list), 9);
        QCOMPARE(list[4], QString("f4"));  // the later names moved up
        QCOMPARE(list[8], QString("f0"));
        QVERIFY(list[9].isEmpty());
        QVERIFY(!RemoveFromRecentList(list, "f5"));
    }

    // A recent file that is gone says so once and leaves the list.
    void missingRecentFileLeavesTheList() {
        const QString kept = CopyExample(*scratch, "sand_english.kv8d");
        const QString gone = scratch->filePath("gone.kv8d");
        {
            auto w = MakeWindow();
            w->UpdatePrevFile(kept);
            w->UpdatePrevFile(gone);
        }
        auto w = MakeWindow();
        w->FirstDisplay({});
        QCOMPARE(w->PrevFile()[0], gone);
        prompts->Clear();
        w->OpenRecent(0);
        QCOMPARE(prompts->Messages.size(), 1);
        QVERIFY2(prompts->Messages.front().contains("File not found"), qPrintable(prompts->Messages.front()));
        QCOMPARE(w->PrevFile()[0], kept);
        QCOMPARE(w->NumberPrevFile(), 1);
        // and stays out of the settings
        auto w2 = MakeWindow();
        w2->FirstDisplay({});
        QCOMPARE(w2->PrevFile()[0], kept);
        QVERIFY(w2->PrevFile()[1].isEmpty());
    }

    void newWindowStartsWithNewProject() {
        auto w = MakeWindow();
        w->FirstDisplay({});
        QCOMPARE(w->windowTitle(), QString("KORVAN 2017.8.5 - NewKorvan.kv8d"));
        QCOMPARE(QString::fromStdString(w->Project().FileName), QString(kDefaultProjectName));
        QVERIFY(!w->DataChanged());
        QVERIFY(!w->Actions().ViewOutput->isEnabled());
        QVERIFY(!w->Actions().BtnCombinedUltimate->isEnabled());
        // a bare main window: the views and data windows are not wired
        QVERIFY(!w->Actions().ViewShaftElevation->isEnabled());
        QVERIFY(!w->Actions().View3D->isEnabled());
        QVERIFY(!w->Actions().ExportExcel->isEnabled());
        QVERIFY(!w->Actions().Title->isEnabled());
        bool called = false;
        w->Wire(w->Actions().View3D, [&] { called = true; });
        QVERIFY(w->Actions().View3D->isEnabled());
        w->Actions().View3D->trigger();
        QVERIFY(called);
        // the soil-layer table's editor as an MDI child
        w->Actions().SoilLayers->trigger();
        QCOMPARE(w->MdiArea()->subWindowList().size(), 1);
        QVERIFY(w->TableEditors().FormOf(w->Project().Tables->D.get()));
        w->HideAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(w->MdiArea()->subWindowList().size(), 0);
    }

    // The Graphics menu as the graph catalogue lays it out: the 26 graph
    // entries in groups of 4, 4, 4, 4 and 10 closed by separators, then the
    // export. Labels as created, then as a new project shows them (initial
    // diameter; no design charts requested).
    void graphicsMenuFollowsTheCatalogue() {
        auto w = MakeWindow();
        w->FirstDisplay({});
        QMenu* graphics = nullptr;
        for (QAction* a : w->menuBar()->actions())
            if (a->text() == QStringLiteral("&Graphics")) graphics = a->menu();
        QVERIFY(graphics);
        QStringList layout;
        for (QAction* a : graphics->actions()) layout << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(layout.size(), 26 + 5 + 1);
        QCOMPARE(layout[0], QStringLiteral("Ultimate &Skin Friction vs Depth"));
        QCOMPARE(layout[3], QStringLiteral("C&ombined Plots vs Depth (initial diameter)"));
        for (int at : {4, 9, 14, 19, 30}) QCOMPARE(layout[at], QStringLiteral("-"));
        QCOMPARE(layout[18], QStringLiteral("Load Distribution (averaged, initial diameter)"));
        QCOMPARE(layout[21], QStringLiteral("Design Chart (0.25-inch movement) "));
        QCOMPARE(layout[31], QStringLiteral("&Export Plots to Excel"));

        w->UpdateGraphicsMenu();
        const auto& entries = w->GraphEntries();
        QCOMPARE(entries[3].Action->text(), QStringLiteral("C&ombined Plots vs Depth (Initial Diameter)"));
        QCOMPARE(entries[7].Action->text(), QStringLiteral("Combined Plots vs Depth (Initial Diameter)"));
        QCOMPARE(entries[11].Action->text(), QStringLiteral("Combined Plots of Load vs Settlement (Initial Diameter)"));
        for (int k = 16; k < 26; ++k) QVERIFY(!entries[static_cast<size_t>(k)].Action->isVisible());
        for (const auto& e : entries) QVERIFY(!e.Action->isEnabled());  // no results
        // each entry shows its own graph
        QCOMPARE(entries[3].Graph, &w->Graphs().pltCombine);
        QCOMPARE(entries[12].Graph, &w->Graphs().pltTz);
    }

    void runExampleThroughEngine() {
        const QString project = CopyExample(*scratch, "sand_english.kv8d");
        auto w = MakeWindow();
        w->FirstDisplay({project});
        QCOMPARE(w->windowTitle(), QString("KORVAN 2017.8.5 - sand_english.kv8d"));
        QCOMPARE(QDir::currentPath(), QFileInfo(project).absolutePath());
        QVERIFY(!w->ShowOutput());
        // a user locale other than "C" returns after the run (where one exists)
        std::setlocale(LC_NUMERIC, "C.UTF-8");
        const std::string localeBefore = std::setlocale(LC_NUMERIC, nullptr);

        w->Run();
        QVERIFY2(prompts->Messages.size() == 1, qPrintable(prompts->Messages.join(" | ")));
        QVERIFY(prompts->Messages[0].startsWith("Computations are completed"));
        QVERIFY(prompts->Messages[0].endsWith("Please, check output file for results or error messages."));
        QCOMPARE(w->RunControl().LocaleDuringRun(), QString("C"));
        QCOMPARE(std::string(std::setlocale(LC_NUMERIC, nullptr)), localeBefore);
        std::setlocale(LC_NUMERIC, "C");
        QVERIFY(!w->RunControl().LibraryLoaded());

        // outputs stay, side files and names.dat are gone
        const QDir dir(scratch->path());
        for (const char* f : {"sand_english.kv8o", "sand_english.kv8p", "sand_english.kv8r", "sand_english.kv8z"})
            QVERIFY2(dir.exists(f), f);
        for (const char* f : {"names.dat", "TZDIAM.DAT", "sand_english.kv8w", "sand_english.kv8t", "sand_english.kv8q",
                              "sand_english.kv8l"})
            QVERIFY2(!dir.exists(f), f);

        // the graphs hold the curves of the plot-data file
        QVERIFY(w->ShowOutput());
        const QString plot = dir.filePath("sand_english.kv8p");
        TWordReader header(plot.toStdString());
        const int N = header.ReadInteger(), P = header.ReadInteger();
        QVERIFY(N >= 1 && P >= 2);
        QCOMPARE(w->Graphs().pltSkin.LineCount(), N);
        QCOMPARE(w->Graphs().pltSkin.Count(), P);
        QCOMPARE(w->Graphs().pltAxial.Count(), 16);
        TProgramData reference = CreateFromFile(project.toStdString(), 1);
        TResultGraphs expected;
        QVERIFY(ReadPlotData(plot.toStdString(), reference, expected).OK);
        auto got = w->Graphs().All();
        auto want = expected.All();
        for (size_t k = 0; k < got.size(); ++k) CompareGraph(*got[k], *want[k]);
        QVERIFY(w->Graphs().pltSkin.GetData(0, P - 1).x > 0);

        // result commands
        QVERIFY(w->Actions().ViewOutput->isEnabled());
        QVERIFY(w->Actions().BtnCombinedUltimate->isEnabled());
        QVERIFY(w->Actions().BtnLoadSettlement->isEnabled());
        QCOMPARE(w->Actions().BtnTz->isEnabled(), w->ShowTzCurves());
        w->UpdateGraphicsMenu();
        QVERIFY(w->GraphEntries()[0].Action->isEnabled());
        QVERIFY(!w->GraphEntries()[16].Action->isVisible());  // no design charts
        w->UpdateComputationMenu();
        QVERIFY(w->Actions().EditOutput->isEnabled());
        QVERIFY(w->Actions().EditRunNotes->isEnabled());

        // a graph window from the menu
        w->GraphEntries()[0].Action->trigger();
        TPlotForm* form = w->GraphWindows().FormOf(w->Graphs().pltSkin);
        QVERIFY(form);
        QCOMPARE(w->MdiArea()->subWindowList().size(), 1);
        QCOMPARE(form->Legend()->isVisibleTo(form), true);

        // opening the project again reads the plot data of the last run
        auto w2 = MakeWindow();
        QVERIFY(w2->OpenFileName(project, 1));
        QVERIFY(w2->ShowOutput());
        CompareGraph(w2->Graphs().pltTotal, w->Graphs().pltTotal);
        QVERIFY(w2->Actions().ViewOutput->isEnabled());
    }

    void saveAsAndReopen() {
        const QString project = CopyExample(*scratch, "belled_sand_lrfd.kv8d");
        auto w = MakeWindow();
        QVERIFY(w->OpenFileName(project, 1));
        const QString copy = scratch->filePath("renamed.kv8d");
        prompts->SavePaths.push_back(copy);
        QVERIFY(w->SaveAs());
        QCOMPARE(prompts->SaveTitles.value(0), QString("Save Belled_sand_lrfd.kv8d As"));
        QCOMPARE(prompts->SaveInitialNames.value(0), QString("belled_sand_lrfd.kv8d"));
        QCOMPARE(w->windowTitle(), QString("KORVAN 2017.8.5 - renamed.kv8d"));
        QVERIFY(QFileInfo::exists(copy));
        QVERIFY(!w->DataChanged());
        // the settings were written
        QSettings s(scratch->filePath("settings.ini"), QSettings::IniFormat);
        // Save As puts the new name first in the recent files
        QCOMPARE(s.value("2017.8.5/File1").toString(), QFileInfo(copy).absoluteFilePath());
        QCOMPARE(s.value("2017.8.5/File2").toString(), QFileInfo(project).absoluteFilePath());

        auto w2 = MakeWindow();
        QVERIFY(w2->OpenFileName(copy, 1));
        QVERIFY(SameProject(w->Project(), w2->Project(), 1e-12));
        TProgramData original = CreateFromFile(project.toStdString(), 1);
        QVERIFY(SameProject(original, w2->Project(), 1e-12));

        // cancelled Save As: nothing written
        prompts->SavePaths.clear();
        QVERIFY(!w2->SaveAs());
        QVERIFY(!w2->FileSaved());
    }

    void changedProjectAsksBeforeClosing() {
        const QString project = CopyExample(*scratch, "sand_english.kv8d");
        auto w = MakeWindow();
        w->FirstDisplay({project});
        w->show();
        QVERIFY(!w->DataChanged());
        // an edit through the soil-layer table's editor
        w->ShowSoilLayerTable();
        TTableForm* editor = w->TableEditors().FormOf(w->Project().Tables->D.get());
        QVERIFY(editor);
        editor->Grid()->SetCellText(0, editor->GridColumn(kColBottomDepth), "2*11");
        QCOMPARE(w->Project().Tables->D->GetFloatValue(kColBottomDepth, 0), 22.0);
        QVERIFY(w->DataChanged());

        prompts->Answers.push_back(TUserPrompts::Answer::Cancel);
        QVERIFY(!w->close());
        QCOMPARE(prompts->Questions, QStringList{"Do you want to save any changes?"});
        QVERIFY(w->isVisible());

        // New asks the same; No drops the change
        prompts->Answers.push_back(TUserPrompts::Answer::No);
        w->New();
        QCOMPARE(prompts->Questions.size(), 2);
        QCOMPARE(QString::fromStdString(w->Project().FileName), QString(kDefaultProjectName));
        QVERIFY(!w->DataChanged());
        QVERIFY(w->close());  // unchanged: no question
        QCOMPARE(prompts->Questions.size(), 2);
        // the file kept its old depth
        QCOMPARE(CreateFromFile(project.toStdString(), 1).Tables->D->GetFloatValue(kColBottomDepth, 0), 20.0);
    }

    void yesSavesBeforeClosing() {
        const QString project = CopyExample(*scratch, "sand_english.kv8d");
        auto w = MakeWindow();
        QVERIFY(w->OpenFileName(project, 1));
        w->Project().Tables->D->SetFloatValue(kColBottomDepth, 0, 21.5);
        w->SetDataChanged(true);
        prompts->Answers.push_back(TUserPrompts::Answer::Yes);
        QVERIFY(w->close());
        QCOMPARE(CreateFromFile(project.toStdString(), 1).Tables->D->GetFloatValue(kColBottomDepth, 0), 21.5);
    }

    void missingEngineLeavesProjectUntouched() {
        const QString project = CopyExample(*scratch, "sand_si_uplift.kv8d");
        QTemporaryDir empty;
        auto w = MakeWindow(empty.path());
        QVERIFY(w->OpenFileName(project, 1));
        TProgramData before = CreateFromFile(project.toStdString(), 1);
        const std::string localeBefore = std::setlocale(LC_NUMERIC, nullptr);

        w->Run();
        QCOMPARE(prompts->Messages, QStringList{"Attempt to initialize DLL failed"});
        QCOMPARE(std::string(std::setlocale(LC_NUMERIC, nullptr)), localeBefore);
        QVERIFY(!w->RunControl().LibraryLoaded());
        QVERIFY(!w->ShowOutput());
        QVERIFY(!w->Actions().ViewOutput->isEnabled());
        QCOMPARE(w->Graphs().pltSkin.LineCount(), 0);
        const QDir dir(scratch->path());
        for (const char* f : {"sand_si_uplift.kv8o", "sand_si_uplift.kv8p", "sand_si_uplift.kv8r"}) QVERIFY(!dir.exists(f));
        QVERIFY(SameProject(before, w->Project(), 1e-12));
        QVERIFY(SameProject(before, CreateFromFile(project.toStdString(), 1), 1e-12));
        QVERIFY(!w->DataChanged());

        // a library file that is not a library, and one without IKORVAN
        QFile bad(empty.filePath(QStringLiteral(KORVAN_ENGINE_FILE_NAME)));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("not a library");
        bad.close();
        prompts->Clear();
        w->Run();
        QCOMPARE(prompts->Messages, QStringList{"Attempt to initialize DLL failed"});
        QFile::remove(bad.fileName());
        // a real library without the entry: Qt's own core library
        const QString other = QDir(QLibraryInfo::path(QLibraryInfo::LibrariesPath)).filePath("libQt6Core.so.6");
        if (QFileInfo::exists(other)) {
            QVERIFY(QFile::copy(other, bad.fileName()));
            prompts->Clear();
            w->Run();
            QCOMPARE(prompts->Messages, QStringList{"Attempt to initialize DLL failed"});
        }
        QVERIFY(!w->ShowOutput());
        QVERIFY(SameProject(before, w->Project(), 1e-12));
    }

    // A run that fails or stops early says why in one report: the code's
    // meaning and the runtime notes' messages, with the notes one button
    // away; codes 2 and 7 keep the graphs of what was computed.
    void runFailureSaysWhy_data() {
        QTest::addColumn<QString>("source");  // a project of the engine's test data, or an example
        QTest::addColumn<bool>("zeroDiameter");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("graphs");
        const QString engine = QString::fromUtf8(KORVAN_ENGINE_DATA_DIR) + "/";
        // a zero diameter is refused by the engine's line check (README: code 12)
        QTest::newRow("code12") << ExamplePath("sand_english.kv8d") << true << 12 << "ERROR: line" << false;
        // the engine's golden cases and their codes; codes 7 and 2 stop
        // before the plot data get a point (their expected .kv8p files)
        QTest::newRow("code7") << engine + "need_another_layer.kv8d" << false << 7 << "NEED ANOTHER SOIL LAYER" << false;
        QTest::newRow("code2") << engine + "strength_curve_stop.kv8d" << false << 2 << "" << false;
        // a complete run with warnings: the graphs and the warnings
        QTest::newRow("code0 warnings") << engine + "weak_rock_warnings.kv8d" << false << 0 << "WARNING: " << true;
    }
    void runFailureSaysWhy() {
        QFETCH(QString, source);
        QFETCH(bool, zeroDiameter);
        QFETCH(int, code);
        QFETCH(QString, message);
        QFETCH(bool, graphs);
        const QString project = scratch->filePath(QFileInfo(source).fileName());
        QVERIFY(QFile::copy(source, project));
        QFile::setPermissions(project, QFile::ReadOwner | QFile::WriteOwner);
        auto w = MakeWindow();
        QVERIFY(w->OpenFileName(project, 1));
        if (zeroDiameter) w->Project().DSTART = 0;
        prompts->Answers.push_back(TUserPrompts::Answer::Yes);  // run in spite of the pre-run check
        w->Run();
        QCOMPARE(prompts->Reports.size(), size_t{1});
        const TRunReport& r = prompts->Reports.front();
        QCOMPARE(r.Code, code);
        if (code != 0) QVERIFY2(QString::fromStdString(r.Heading).contains(QString::number(code)), r.Heading.c_str());
        if (!message.isEmpty()) {
            QVERIFY(!r.Messages.empty());
            QVERIFY2(QString::fromStdString(r.Messages.front()).startsWith(message), r.Messages.front().c_str());
        }
        QCOMPARE(w->ShowOutput(), graphs);
        QCOMPARE(w->Actions().BtnCombinedUltimate->isEnabled(), graphs);
        // the button opens the runtime notes in the viewer
        const std::function<void()> openNotes = prompts->ReportsOpenNotes.front();
        QVERIFY(openNotes);
        QVERIFY(QFileInfo::exists(w->ProjectFileWith("kv8r")));
        w->SetViewerSetting(QStringLiteral("true"));
        prompts->Clear();
        openNotes();
        QVERIFY(prompts->Messages.isEmpty());
    }

    // How a run ended is said once the run has let go of the project: no
    // run directory and no side file is left beside it while the message
    // is read (a korvan run of the same project waited for the lock until
    // the message was closed).
    void runEndIsSaidAfterTheRunLetGo_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("code");
        const QString engine = QString::fromUtf8(KORVAN_ENGINE_DATA_DIR) + "/";
        QTest::newRow("complete") << ExamplePath("sand_english.kv8d") << 0;
        QTest::newRow("code7") << engine + "need_another_layer.kv8d" << 7;
    }
    void runEndIsSaidAfterTheRunLetGo() {
        QFETCH(QString, source);
        QFETCH(int, code);
        class TLookingPrompts : public TRecordingPrompts {
        public:
            QDir Dir;
            QStringList Seen;  // the run's leftovers when a message came
            void Information(QWidget* w, const QString& text) override {
                Look();
                TRecordingPrompts::Information(w, text);
            }
            void RunReport(QWidget* w, const TRunReport& r, const std::function<void()>& notes) override {
                Look();
                TRecordingPrompts::RunReport(w, r, notes);
            }
            void Look() {
                Seen << Dir.entryList({".korvan-run-*", "*.kv8w", "*.kv8t", "*.kv8q", "*.kv8l", "names.dat"},
                                      QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            }
        } looking;
        looking.Dir = QDir(scratch->path());
        const QString project = scratch->filePath(QFileInfo(source).fileName());
        QVERIFY(QFile::copy(source, project));
        QFile::setPermissions(project, QFile::ReadOwner | QFile::WriteOwner);
        TMainForm::Options o;
        o.SettingsFile = scratch->filePath("settings.ini");
        o.Prompts = &looking;
        o.EngineDir = EngineDir();
        TMainForm w(o);
        QVERIFY(w.OpenFileName(project, 1));
        looking.Answers.push_back(TUserPrompts::Answer::Yes);
        w.Run();
        QCOMPARE(w.Actions().ExportPackage->isEnabled(), true);
        QCOMPARE(looking.Messages.size(), 1);
        if (code != 0) QCOMPARE(looking.Reports.front().Code, code);
        QCOMPARE(looking.Seen, QStringList{});
    }

    // The dialog itself: heading, the messages in a scrollable box, and the
    // button that opens the notes.
    void runReportDialog() {
        TRunReport r = MakeRunReport(7, "   *********** NEED ANOTHER SOIL LAYER ************\n", false);
        for (int i = 0; i < 60; ++i) r.Messages.push_back("WARNING: line " + std::to_string(i));
        int opened = 0;
        TRunReportDialog dlg(r, [&opened] { ++opened; });
        dlg.show();
        QVERIFY(Child<QLabel>(dlg, "heading")->text().contains("No shaft length in the soil profile"));
        auto* box = Child<QPlainTextEdit>(dlg, "messages");
        QVERIFY(box->toPlainText().startsWith("NEED ANOTHER SOIL LAYER\n\nWARNING: line 0"));
        QVERIFY(box->isReadOnly());
        QVERIFY(box->verticalScrollBar()->maximum() > 0);  // sixty messages scroll
        QTest::mouseClick(Child<QPushButton>(dlg, "openNotes"), Qt::LeftButton);
        QCOMPARE(opened, 1);
    }

    void olderFormatRunsAfterSaveAs() {
        const QString old = scratch->filePath("gen2012.kvd");
        QVERIFY(QFile::copy(QDir(QString::fromUtf8(KORVAN_EXAMPLES_DIR)).filePath("../desktop/tests/data/gen2012.kvd"), old));
        auto w = MakeWindow();
        QVERIFY(w->OpenFileName(old, 2));
        // Save As cancelled: no run (the pre-run check is answered Yes)
        prompts->Answers.push_back(TUserPrompts::Answer::Yes);
        w->Run();
        QCOMPARE(prompts->SaveTitles.size(), 1);
        QVERIFY(prompts->Messages.isEmpty());
        // a new name: saved in the current format, then run
        const QString renamed = scratch->filePath("gen2012.kv8d");
        prompts->SavePaths.push_back(renamed);
        prompts->Answers.push_back(TUserPrompts::Answer::Yes);
        w->Run();
        QCOMPARE(prompts->SaveTitles.size(), 2);
        QCOMPARE(prompts->SaveInitialNames.last(), QString("gen2012.kv8d"));
        QCOMPARE(QString::fromStdString(w->Project().FileName), renamed);
        // the engine ran (whatever it thinks of the project)
        QVERIFY(prompts->Messages.value(0).startsWith("Computations are completed"));
        QVERIFY(QFileInfo::exists(scratch->filePath("gen2012.kv8r")));
        QVERIFY(QFileInfo::exists(old));
        QCOMPARE(w->Project().Yesnewversion, 1);
    }

    // Each generation through each way of opening: the ones that do not
    // choose a generation let the file tell it (record 3), the Open dialog's
    // own filter and "All Files" read it as well.
    void generationsThroughEveryPath_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("units");      // line 2 of the fixture
        QTest::addColumn<double>("diameter");  // first value of line 4
        const struct {
            const char* file;
            int filter;
            int units;
            double diameter;
        } files[] = {{"current_english.kv8d", 1, 1, 3}, {"gen2012.kvd", 2, 1, 2.5}, {"gen60.kvd", 3, 2, 1}};
        for (const auto& f : files)
            for (const char* way : {"commandLine", "drop", "recent", "ownFilter", "allFiles"})
                QTest::newRow(qPrintable(QString("%1 %2").arg(f.file, way)))
                    << QString(f.file) << QString(way) << f.units << f.diameter;
    }
    void generationsThroughEveryPath() {
        QFETCH(QString, file);
        QFETCH(QString, path);
        QFETCH(int, units);
        QFETCH(double, diameter);
        const QString copy = scratch->filePath(file);
        QVERIFY(QFile::copy(FixturePath(file), copy));
        auto w = MakeWindow();
        if (path == "commandLine") {
            w->FirstDisplay({copy});
        } else {
            w->FirstDisplay({});
            if (path == "drop") {
                w->OpenDroppedFiles({copy});
            } else if (path == "recent") {
                w->UpdatePrevFile(copy);
                w->OpenRecent(0);
            } else {
                const int filter = path == "allFiles" ? 4 : file.endsWith(".kv8d") ? 1 : file == "gen2012.kvd" ? 2 : 3;
                prompts->OpenPaths.push_back({copy, filter});
                w->Open();
            }
        }
        QVERIFY2(prompts->Messages.isEmpty(), qPrintable(prompts->Messages.join(" | ")));
        QCOMPARE(QString::fromStdString(w->Project().FileName), copy);
        QCOMPARE(w->Project().Units(), units);
        QCOMPARE(w->Project().DSTART, diameter);
    }

    // A generation chosen in the Open dialog that the file does not fit is
    // refused, naming the file and line 3; the open project stays.
    void chosenGenerationThatDoesNotFitIsRefused() {
        const QString copy = scratch->filePath("gen60.kvd");
        QVERIFY(QFile::copy(FixturePath("gen60.kvd"), copy));
        auto w = MakeWindow();
        w->FirstDisplay({});
        prompts->OpenPaths.push_back({copy, 2});  // "KORVAN 2012(*.kvd)"
        w->Open();
        QCOMPARE(prompts->Messages.size(), 1);
        QVERIFY(prompts->Messages[0].contains(copy));
        QVERIFY(prompts->Messages[0].contains("line 3"));
        QVERIFY(prompts->Messages[0].contains("KORVAN 6.0"));
        QCOMPARE(QString::fromStdString(w->Project().FileName), QString(kDefaultProjectName));
    }

    // Older generations are read, never written: open, run and save
    // propose the .kv8d beside, the .kvd keeps its bytes and the .kv8d
    // reopens to the same project.
    void olderGenerationSavedBesideNeverOver_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("2012") << "gen2012.kvd";
        QTest::newRow("6.0") << "gen60.kvd";
    }
    void olderGenerationSavedBesideNeverOver() {
        QFETCH(QString, file);
        const QString old = scratch->filePath(file);
        QVERIFY(QFile::copy(FixturePath(file), old));
        const QByteArray before = ReadAll(old);
        auto w = MakeWindow();
        w->FirstDisplay({old});
        const QString proposal = QFileInfo(file).completeBaseName() + ".kv8d";
        // the user types the old name: refused, nothing written
        prompts->SavePaths.push_back(old);
        QVERIFY(!w->Save());
        QCOMPARE(prompts->SaveInitialNames.last(), proposal);
        QVERIFY(prompts->Messages.value(0).contains("never written"));
        QCOMPARE(ReadAll(old), before);
        // the proposal: the run saves there and runs
        prompts->Clear();
        prompts->Answers.push_back(TUserPrompts::Answer::Yes);  // run in spite of the pre-run check
        prompts->SavePaths.push_back(scratch->filePath(proposal));
        w->Run();
        QCOMPARE(prompts->SaveInitialNames.last(), proposal);
        QCOMPARE(ReadAll(old), before);
        TProgramData saved = CreateFromFile(scratch->filePath(proposal).toStdString(), 0);
        saved.ID2 = w->Project().ID2;  // not in the project file: the plot data set it
        QVERIFY(SameProject(saved, w->Project(), 1e-12));
        QCOMPARE(w->PrevFile()[0], scratch->filePath(proposal));
    }

    // Help opens the rendered manuals through the hook given to the window
    // (the desktop's browser in the program); without them it says where
    // they were looked for.
    void helpOpensTheManuals_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("page");  // below the program's parent directory; empty: none there
        QTest::newRow("manual build tree") << "UsersManual" << "docs/html/manual/index.html";
        QTest::newRow("technical installed") << "TechnicalManual" << "share/doc/korvan/html/technical/index.html";
        QTest::newRow("manual missing") << "UsersManual" << "";
    }
    void helpOpensTheManuals() {
        QFETCH(QString, entry);
        QFETCH(QString, page);
        QVERIFY(QDir(scratch->path()).mkpath("bin"));
        if (!page.isEmpty()) {
            QVERIFY(QDir(scratch->path()).mkpath(QFileInfo(page).path()));
            QFile f(scratch->filePath(page));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QList<QUrl> opened;
        TMainForm::Options o;
        o.SettingsFile = scratch->filePath("settings.ini");
        o.Prompts = prompts.get();
        o.ProgramDir = scratch->filePath("bin");
        o.OpenUrl = [&opened](const QUrl& url) {
            opened << url;
            return true;
        };
        TMainForm w(o);
        (entry == "UsersManual" ? w.Actions().UsersManual : w.Actions().TechnicalManual)->trigger();
        if (page.isEmpty()) {
            QVERIFY(opened.isEmpty());
            QCOMPARE(prompts->Messages.size(), 1);
            QVERIFY(prompts->Messages[0].contains("user's manual was not found"));
            QVERIFY(prompts->Messages[0].contains(QDir::toNativeSeparators(scratch->filePath("docs/html/manual/index.html"))));
            return;
        }
        QCOMPARE(opened.size(), 1);
        QVERIFY(prompts->Messages.isEmpty());
        QCOMPARE(QFileInfo(opened[0].toLocalFile()).canonicalFilePath(), QFileInfo(scratch->filePath(page)).canonicalFilePath());
    }

    // File > Open Example lists the bundled examples (here the source
    // tree's) and opens the one chosen; a new window hints at it.
    void openExample() {
        auto w = MakeWindow();
        w->FirstDisplay({});
        QVERIFY(w->statusBar()->currentMessage().contains("open an example"));
        QMenu* menu = w->Actions().OpenExample;
        emit menu->aboutToShow();
        QStringList names;
        for (QAction* a : menu->actions()) names << a->text();
        QVERIFY2(names.contains("sand_english.kv8d"), qPrintable(names.join(", ")));
        for (QAction* a : menu->actions())
            if (a->text() == "sand_english.kv8d") a->trigger();
        QCOMPARE(QFileInfo(QString::fromStdString(w->Project().FileName)).fileName(), QString("sand_english.kv8d"));
        QVERIFY(w->Project().DSTART > 0);
    }

    void missingCommandLineFileIsSaid() {
        auto w = MakeWindow();
        w->FirstDisplay({scratch->filePath("nowhere.kv8d")});
        QCOMPARE(prompts->Messages.size(), 1);
        QVERIFY(prompts->Messages[0].contains(QDir::toNativeSeparators(scratch->filePath("nowhere.kv8d"))));
        QVERIFY(prompts->Messages[0].contains("does not exist"));
        QCOMPARE(QString::fromStdString(w->Project().FileName), QString(kDefaultProjectName));
    }

    // The pre-run check answered No: back to the data, nothing saved or run.
    void preRunCheckStopsTheRun() {
        const QString project = CopyExample(*scratch, "sand_english.kv8d");
        auto w = MakeWindow();
        QVERIFY(w->OpenFileName(project, 0));
        const QByteArray before = ReadAll(project);
        w->Project().DSTART = 0;
        prompts->Answers.push_back(TUserPrompts::Answer::No);
        w->Run();
        QCOMPARE(prompts->Questions.size(), 1);
        QVERIFY(prompts->Questions[0].startsWith("The project is not ready to run:"));
        QVERIFY(prompts->Reports.empty());
        QCOMPARE(ReadAll(project), before);
        QVERIFY(!QFileInfo::exists(scratch->filePath("sand_english.kv8r")));
    }

    // The caption marks unsaved changes; the Window menu tiles, closes all,
    // and lists a graph under its own title, not the pointer's coordinates.
    void windowHandling() {
        const QString project = CopyExample(*scratch, "sand_english.kv8d");
        auto w = MakeWindow();
        w->FirstDisplay({project});
        QCOMPARE(w->windowTitle(), QString("KORVAN 2017.8.5 - sand_english.kv8d"));
        w->MarkChanged();
        QCOMPARE(w->windowTitle(), QString("KORVAN 2017.8.5 - sand_english.kv8d*"));
        QVERIFY(w->Save());
        QCOMPARE(w->windowTitle(), QString("KORVAN 2017.8.5 - sand_english.kv8d"));

        prompts->Answers.push_back(TUserPrompts::Answer::Yes);
        w->Run();
        w->ShowGraph(w->Graphs().pltSkin);
        w->ShowGraph(w->Graphs().pltTotal);
        QCOMPARE(w->MdiArea()->subWindowList().size(), 2);
        auto* plot = qobject_cast<TPlotForm*>(w->MdiArea()->subWindowList().front()->widget());
        QVERIFY(plot);
        // as ShowPosition titles it while the mouse moves over the graph
        plot->setWindowTitle(plot->BaseTitle() + " X: 1 Y: 2");
        QVERIFY(w->MdiArea()->subWindowList().front()->windowTitle().contains(" X: "));
        w->UpdateWindowMenu();
        QStringList entries;
        for (QAction* a : w->menuBar()->actions())
            if (a->text() == "&Window")
                for (QAction* e : a->menu()->actions())
                    if (e->isVisible()) entries << e->text();
        QVERIFY2(entries.contains("&Tile") && entries.contains("Close A&ll"), qPrintable(entries.join(", ")));
        QVERIFY2(entries.contains(plot->BaseTitle()), qPrintable(entries.join(", ")));
        for (const QString& e : entries) QVERIFY2(!e.contains(" X: "), qPrintable(e));
        w->Actions().Tile->trigger();
        w->Actions().CloseAll->trigger();
        QTRY_COMPARE(w->MdiArea()->subWindowList().size(), 0);
    }

    // The mark after a legend entry is explained where a user looks: the
    // status bar says it while a graph is the active window, and no longer
    // once a graph is not.
    void activeGraphExplainsItsLegendMark() {
        const QString project = CopyExample(*scratch, "sand_english.kv8d");
        auto w = MakeWindow();
        w->FirstDisplay({project});
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        prompts->Answers.push_back(TUserPrompts::Answer::Yes);
        w->Run();
        w->ShowGraph(w->Graphs().pltSkin);
        QTRY_VERIFY(w->statusBar()->currentMessage().contains("\"*\" marks a curve that is drawn"));
        w->Actions().CloseAll->trigger();
        QTRY_VERIFY(w->statusBar()->currentMessage().isEmpty());
    }

    void untitledRunWithCancelledSaveDoesNotRun() {
        auto w = MakeWindow();
        w->FirstDisplay({});
        // the new project's defaults are listed before the run
        prompts->Answers.push_back(TUserPrompts::Answer::Yes);
        w->Run();  // Save As cancelled by the script
        QCOMPARE(prompts->Questions.size(), 1);
        QVERIFY(prompts->Questions[0].contains("shaft diameter is 0"));
        QCOMPARE(prompts->SaveTitles.size(), 1);
        QVERIFY(prompts->Messages.isEmpty());
        QVERIFY(!w->ShowOutput());
        QVERIFY(!QFileInfo::exists(QDir::current().filePath("names.dat")) ||
                QFileInfo(QDir::current().filePath("names.dat")).lastModified().secsTo(QDateTime::currentDateTime()) > 5);
    }

    void commandLineAndRecentFiles() {
        CopyExample(*scratch, "sand_english.kv8d");
        const QString other = CopyExample(*scratch, "belled_sand_lrfd.kv8d");
        auto w = MakeWindow();
        // no extension: ".kv8d" appended
        w->FirstDisplay({scratch->filePath("sand_english")});
        QCOMPARE(QFileInfo(QString::fromStdString(w->Project().FileName)).fileName(), QString("sand_english.kv8d"));
        QCOMPARE(w->NumberPrevFile(), 1);
        // another extension: a new project
        auto w2 = MakeWindow();
        QFile::copy(other, scratch->filePath("x.txt"));
        w2->FirstDisplay({scratch->filePath("x.txt")});
        QCOMPARE(QString::fromStdString(w2->Project().FileName), QString(kDefaultProjectName));
        QCOMPARE(w2->NumberPrevFile(), 1);  // read from the settings

        // opening the same file twice leaves the list
        QVERIFY(w->OpenFileName(other, 1));
        QVERIFY(w->OpenFileName(other, 1));
        QCOMPARE(w->NumberPrevFile(), 2);
        QCOMPARE(w->PrevFile()[0], QFileInfo(other).absoluteFilePath());
        w->UpdateFileMenu();
        QVERIFY(w->Actions().Recent[1]->isVisible());
        QVERIFY(!w->Actions().Recent[2]->isVisible());
        QCOMPARE(w->Actions().Recent[0]->text(), QString("1 belled_sand_lrfd.kv8d"));
        w->OpenRecent(1);
        QCOMPARE(QFileInfo(QString::fromStdString(w->Project().FileName)).fileName(), QString("sand_english.kv8d"));
        QCOMPARE(w->PrevFile()[0], scratch->filePath("sand_english.kv8d"));
    }

    void droppedFileOpens() {
        const QString project = CopyExample(*scratch, "belled_sand_lrfd.kv8d");
        auto w = MakeWindow();
        w->FirstDisplay({});
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(project)});
        // the drop goes to the widget that accepted the drag
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w.get(), &drop);
        QCOMPARE(QString::fromStdString(w->Project().FileName), QFileInfo(project).absoluteFilePath());
        QCOMPARE(w->Project().NLRFD, 1);
        QVERIFY(w->Project().Tables->D->GetColumn(kColLrfdSide).Visible);
    }

    void unitsAndDesignMethod() {
        const QString project = CopyExample(*scratch, "sand_english.kv8d");
        auto w = MakeWindow();
        QVERIFY(w->OpenFileName(project, 1));
        const double depth = w->Project().Tables->D->GetFloatValue(kColBottomDepth, 0);
        w->Actions().SI->trigger();
        QCOMPARE(w->Project().Units(), 2);
        QVERIFY(qAbs(w->Project().Tables->D->GetFloatValue(kColBottomDepth, 0) - depth * 0.3048) < 1e-9);
        QVERIFY(w->DataChanged());
        w->UpdateDataMenu();
        QVERIFY(w->Actions().SI->isChecked());
        w->Actions().LRFD->trigger();
        QCOMPARE(w->Project().NLRFD, 1);
        QVERIFY(w->Project().Tables->D->GetColumn(kColLrfdEnd).Visible);
        QVERIFY(QString::fromStdString(w->Project().Tables->D->Comments).contains("LRFD Resistance Factors"));
        w->Actions().ASD->trigger();
        QVERIFY(!w->Project().Tables->D->GetColumn(kColLrfdEnd).Visible);
    }

    void viewerCommand() {
        auto w = MakeWindow();
        w->FirstDisplay({});
        QCOMPARE(w->ViewerCommand(), QString("xdg-open"));
        const QString out = scratch->filePath("viewer.out");
        const QString script = scratch->filePath("viewer.sh");
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/viewer.out\"\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        w->SetViewerSetting(script);
        const QString target = scratch->filePath("a report.kv8o");
        w->OpenInViewer(target);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(out) && !ReadAll(out).isEmpty(), 5000);
        QCOMPARE(QString::fromLocal8Bit(ReadAll(out)), target);
        QVERIFY(prompts->Messages.isEmpty());
        w->SetViewerSetting(scratch->filePath("no-such-viewer"));
        w->OpenInViewer(target);
        QCOMPARE(prompts->Messages.size(), 1);
        // the message names the command and where to set it
        QVERIFY(prompts->Messages[0].contains(scratch->filePath("no-such-viewer")));
        QVERIFY(prompts->Messages[0].contains("Data > Control Options"));
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_qtest.moc"
