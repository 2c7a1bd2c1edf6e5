// Spreadsheet export: the workbook of an example run, written by
// the dialog, opens as a zip with the Legend, Page_k and Plot_k sheets, and
// its data cells equal the graph points (read back from the sheet XML).
#include <QCheckBox>
#include <QDesktopServices>
#include <QFile>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QXmlStreamReader>
#include <QtTest>

#include "app/main_window.h"
#include "app/window_wiring.h"
#include "results/spreadsheet_export.h"
#include "test_support.h"
#include "view_fixtures.h"

using namespace korvan::desk;
using namespace korvan::desk::ui;
using namespace korvan::desk::testing;
using korvan::desk::ui::testing::Child;

namespace {

// A workbook read back from its XML parts: sheet names in order with their
// part, and the cells of every worksheet ("A6" -> text or number text).
struct TReadWorkbook {
    // Names are in the order of the sheet elements in xl/workbook.xml, which is the tab order.
    QStringList SheetNames;
    QMap<QString, QString> SheetPart;  // name -> "xl/worksheets/sheet2.xml" or a chartsheet
    // Indexed by position in xl/sharedStrings.xml. A cell with t="s" holds such an index instead
    // of its text.
    QStringList SharedStrings;

    // Walks the sheet XML. Each <c> start records its reference and type, and the <v> that follows
    // is stored under that reference, so cells without a <v> are absent from the map.
    QMap<QString, QString> Cells(const QString& zip, const QString& sheet) const {
        QMap<QString, QString> cells;
        QXmlStreamReader x(UnzipEntry(zip, SheetPart.value(sheet)));
        QString ref, type;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("c")) {
                ref = x.attributes().value("r").toString();
                type = x.attributes().value("t").toString();
            } else if (x.isStartElement() && x.name() == QLatin1String("v")) {
                const QString v = x.readElementText();
                // For example, <c r="C3" t="s"><v>4</v></c> stores SharedStrings[4] under "C3". An
                // index past the end gives an empty string, and any other type keeps the raw text.
                cells[ref] = type == QLatin1String("s") ? SharedStrings.value(v.toInt()) : v;
            }
        }
        return cells;
    }
};

// Reads three parts in order. The relationship ids must be mapped before the workbook's sheet
// elements can be resolved to their parts.
TReadWorkbook ReadWorkbook(const QString& zip) {
    TReadWorkbook wb;
    QMap<QString, QString> targets;  // relationship id -> part
    {
        QXmlStreamReader x(UnzipEntry(zip, QStringLiteral("xl/_rels/workbook.xml.rels")));
        while (!x.atEnd())
            if (x.readNext() == QXmlStreamReader::StartElement && x.name() == QLatin1String("Relationship"))
                targets[x.attributes().value("Id").toString()] = "xl/" + x.attributes().value("Target").toString();
    }
    {
        QXmlStreamReader x(UnzipEntry(zip, QStringLiteral("xl/workbook.xml")));
        while (!x.atEnd())
            if (x.readNext() == QXmlStreamReader::StartElement && x.name() == QLatin1String("sheet")) {
                const QString name = x.attributes().value("name").toString();
                wb.SheetNames << name;
                for (const auto& a : x.attributes())
                    if (a.name() == QLatin1String("id")) wb.SheetPart[name] = targets.value(a.value().toString());
            }
    }
    {
        QXmlStreamReader x(UnzipEntry(zip, QStringLiteral("xl/sharedStrings.xml")));
        while (!x.atEnd())
            if (x.readNext() == QXmlStreamReader::StartElement && x.name() == QLatin1String("t"))
                wb.SharedStrings << x.readElementText();
    }
    return wb;
}

// Column numbers start at 1: Col(1) is "A", Col(3) is "C", and Col(600) is "WB" (23 × 26 + 2).
QString Col(int c) { return QString::fromStdString(ColumnLetters(c)); }

// Receives the file URLs that the program hands to the desktop.
class TUrlRecorder : public QObject {
    Q_OBJECT
public:
    // URLs are appended in the order they are opened, so a test can check both the count and the
    // order.
    QList<QUrl> Urls;
public slots:
    // The slot name must match the "open" passed to QDesktopServices::setUrlHandler.
    void open(const QUrl& url) { Urls << url; }
};

}  // namespace

class SpreadsheetExportTest : public QObject {
    Q_OBJECT
private slots:
    void ExampleWorkbookHoldsTheGraphPoints() {
        auto ex = LoadExample(QStringLiteral("sand_english.kv8d"), true);
        QCOMPARE(ex->EngineExit, 0);
        QVERIFY(ex->Read.OK);
        const TResultsState state = ex->State();
        // The predicate decides which graph numbers the dialog offers.
        TDlgExport dlg(ex->Graphs, [&](int n) { return GraphicsEntryEnabled(n, ex->Project, ex->Graphs, state); });

        QString opened, message;
        const QString path = ex->Dir.filePath(QStringLiteral("plots"));  // ".xlsx" is appended
        // These hooks replace the file chooser, the desktop's opening of the file and the message
        // boxes. An error message fails the test through QVERIFY2.
        dlg.ChooseFile = [&] { return path; };
        dlg.OpenFile = [&](const QUrl& url) { opened = url.toLocalFile(); };
        dlg.Inform = [&](const QString& text, bool error) {
            QVERIFY2(!error, qPrintable(text));
            message = text;
        };
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));

        // the offered graphs are those of the enabled Graphics entries
        QVERIFY(dlg.nplotst > 3);
        QCOMPARE(Child<QListWidget>(dlg, "CheckListBoxPlots")->count(), dlg.nplotst);
        // indices maps each list row to its graph number. The first row offered is graph 1.
        QCOMPARE(dlg.indices.front(), 1);
        QCOMPARE(Child<QListWidget>(dlg, "CheckListBoxPlots")->item(0)->text(), QStringLiteral("Ultimate Skin Friction vs Depth"));
        QVERIFY(Child<QPushButton>(dlg, "BtnGenerate")->isEnabled());
        // With nothing checked, Generate is disabled, so at least one checked graph is needed.
        Child<QPushButton>(dlg, "BtnUnselectAll")->click();
        QVERIFY(!Child<QPushButton>(dlg, "BtnGenerate")->isEnabled());

        // export three graphs: pltSkin (1), pltCombine (7), pltAxial (9)
        int chosen = 0;
        std::vector<const TGraphPlot*> graphs;
        // Checks the rows for graphs 1, 7 and 9. graphs keeps list order, which is the order of
        // Page_1 to Page_3 below.
        for (int i = 0; i < Child<QListWidget>(dlg, "CheckListBoxPlots")->count(); ++i) {
            const int n = dlg.indices[static_cast<size_t>(i)];
            if (n == 1 || n == 7 || n == 9) {
                Child<QListWidget>(dlg, "CheckListBoxPlots")->item(i)->setCheckState(Qt::Checked);
                graphs.push_back(GraphByNumber(ex->Graphs, n));
                ++chosen;
            }
        }
        QCOMPARE(chosen, 3);
        QVERIFY(Child<QPushButton>(dlg, "BtnGenerate")->isEnabled());
        Child<QPushButton>(dlg, "BtnGenerate")->click();

        const QString xlsx = path + QStringLiteral(".xlsx");
        QCOMPARE(opened, QFileInfo(xlsx).absoluteFilePath());
        QVERIFY(message.startsWith(QStringLiteral("Export to Excel Completed")));
        // more255 stays false because no exported chart exceeds 255 series.
        QVERIFY(!dlg.more255);
        QFile f(xlsx);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // "PK" is the signature that starts a zip file.
        QVERIFY(f.read(2) == "PK");  // a zip
        f.close();

        const TReadWorkbook wb = ReadWorkbook(xlsx);
        // Legend comes first, followed by a Page_k data sheet and a Plot_k chartsheet for each
        // exported graph.
        QCOMPARE(wb.SheetNames, (QStringList{"Legend", "Page_1", "Plot_1", "Page_2", "Plot_2", "Page_3", "Plot_3"}));
        QVERIFY(wb.SheetPart.value("Plot_2").startsWith("xl/chartsheets/"));
        QVERIFY(wb.SheetPart.value("Page_2").startsWith("xl/worksheets/"));

        // Legend
        const auto legend = wb.Cells(xlsx, "Legend");
        QCOMPARE(legend.value("B2"), QStringLiteral("     N    "));
        QCOMPARE(legend.value("F2"), QStringLiteral("          Status          "));
        // Legend rows 3 to 5 describe the three graphs, so B5 holds the number of the third one.
        QCOMPARE(legend.value("B5"), QStringLiteral("3"));
        QCOMPARE(legend.value("C3"), QStringLiteral("Ultimate Skin Friction vs Depth"));
        QCOMPARE(legend.value("C4"), QStringLiteral("Combined Plots vs Depth (ultimate)"));
        QCOMPARE(legend.value("D4"), QStringLiteral("Page_2"));
        QCOMPARE(legend.value("E4"), QStringLiteral("Plot_2"));
        QCOMPARE(legend.value("F5"), QStringLiteral("Complete"));
        const QByteArray legendXml = UnzipEntry(xlsx, wb.SheetPart.value("Legend"));
        // The legend links each graph to cell A1 of its data sheet through a hyperlink location.
        QVERIFY(legendXml.contains("location=\"Page_2!A1\""));

        // data sheets: titles, curve names and every point
        for (int k = 1; k <= 3; ++k) {
            const TGraphPlot& g = *graphs[static_cast<size_t>(k - 1)];
            const QString page = QStringLiteral("Page_%1").arg(k);
            const auto cells = wb.Cells(xlsx, page);
            QCOMPARE(cells.value("A1"), QString::fromStdString(g.fCaption));
            QCOMPARE(cells.value("A2"), QStringLiteral("X"));
            QCOMPARE(cells.value("B2"), QString::fromStdString(g.fXCaption + " (" + g.XUnitsText() + ")"));
            QCOMPARE(cells.value("A3"), QStringLiteral("Y"));
            QCOMPARE(cells.value("B3"), QString::fromStdString(g.fYCaption + " (" + g.YUnitsText() + ")"));
            QCOMPARE(cells.value("G1"), QStringLiteral("Legend"));
            QVERIFY(g.LineCount() > 0);
            int points = 0;
            for (int c = 0; c < g.LineCount(); ++c) {
                const TLine& line = g.GetLines(c);
                QCOMPARE(cells.value(Col(2 * c + 1) + "4"), QString::fromStdString(line.GetLineName()));
                QCOMPARE(cells.value(Col(2 * c + 1) + "5"), QStringLiteral("X"));
                QCOMPARE(cells.value(Col(2 * c + 2) + "5"), QStringLiteral("Y"));
                for (int j = 0; j < line.Count(); ++j) {
                    const QString row = QString::number(6 + j);
                    bool okx = false, oky = false;
                    const double x = cells.value(Col(2 * c + 1) + row).toDouble(&okx);
                    const double y = cells.value(Col(2 * c + 2) + row).toDouble(&oky);
                    QVERIFY2(okx && oky, qPrintable(page + " " + Col(2 * c + 1) + row));
                    // the file holds 15 or more significant digits
                    QVERIFY(qAbs(x - line.fData[static_cast<size_t>(j)].x) <= 1e-14 * qMax(1.0, qAbs(x)));
                    QVERIFY(qAbs(y - line.fData[static_cast<size_t>(j)].y) <= 1e-14 * qMax(1.0, qAbs(y)));
                    ++points;
                }
                // The cell after the last point must be empty unless this curve has fewer points
                // than the graph's Count.
                QVERIFY(!cells.contains(Col(2 * c + 1) + QString::number(6 + line.Count())) ||
                        line.Count() < g.Count());
            }
            QVERIFY(points > 10);
        }
        // pltCombine's three curves
        QCOMPARE(wb.Cells(xlsx, "Page_2").value("C4"), QStringLiteral("  Tip Resistance"));

        // the chart of Page_2: XY scatter, three series over rows 6 .. 5 + m,
        // the value axis reversed (a depth graph: x axis on top), no title
        const QByteArray chart = UnzipEntry(xlsx, QStringLiteral("xl/charts/chart2.xml"));
        QVERIFY(chart.contains("<c:scatterChart>"));
        QCOMPARE(chart.count("<c:ser>"), 3);
        const int m = ex->Graphs.pltCombine.Count();
        // The series ranges run from row 6 to 5 + m. Column C is the X of curve 1 and column F is
        // the Y of curve 2.
        QVERIFY(chart.contains(QStringLiteral("Page_2!$C$6:$C$%1").arg(5 + m).toUtf8()));
        QVERIFY(chart.contains(QStringLiteral("Page_2!$F$6:$F$%1").arg(5 + m).toUtf8()));
        QVERIFY(chart.contains("<c:orientation val=\"maxMin\"/>"));
        QVERIFY(chart.contains("Depth (ft)"));
        QVERIFY(!chart.contains("<c:autoTitleDeleted val=\"0\"/>"));
    }

    // Graphics > Export Plots to Excel in the main window: the dialog offers
    // the enabled Graphics entries, asks for the file through the program's
    // save dialog and hands the written workbook to the desktop.
    void MainWindowEntryExports() {
        auto ex = LoadExample(QStringLiteral("sand_english.kv8d"), true);
        korvan::desk::ui::testing::TRecordingPrompts prompts;
        TUrlRecorder recorder;
        // File URLs handed to QDesktopServices go to recorder.open until the handler is unset
        // after the export.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
        TMainForm::Options o;
        o.SettingsFile = ex->Dir.filePath(QStringLiteral("settings.ini"));
        o.Prompts = &prompts;
        TMainForm w(o);
        WireSpreadsheetExport(w);
        QVERIFY(w.OpenFileName(ex->ProjectFile, 1));
        w.UpdateGraphicsMenu();
        QVERIFY(w.Actions().ExportExcel->isEnabled());
        const QString xlsx = ex->Dir.filePath(QStringLiteral("all.xlsx"));
        // Queued as the answer to the program's save dialog.
        prompts.SavePaths.push_back(xlsx);
        int offered = -1;
        // trigger() blocks in the modal dialog's event loop. This zero-delay timer runs inside
        // that loop, generates the workbook and then closes the dialog.
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<TDlgExport*>(QApplication::activeModalWidget());
            QVERIFY(dlg);
            offered = dlg->nplotst;
            Child<QPushButton>(*dlg, "BtnGenerate")->click();
            Child<QPushButton>(*dlg, "BtnClose")->click();
        });
        w.Actions().ExportExcel->trigger();
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        // every enabled graph entry (the design charts and the additional
        // t-z curves of this project are not)
        int enabled = 0;
        // Adding the bool counts the enabled Graphics entries.
        for (const auto& e : w.GraphEntries()) enabled += e.Action->isEnabled();
        QCOMPARE(offered, enabled);
        // The suggested name is the project file's base name with .xlsx.
        QCOMPARE(prompts.SaveInitialNames, QStringList{QStringLiteral("sand_english.xlsx")});
        QCOMPARE(recorder.Urls.size(), 1);
        QCOMPARE(recorder.Urls.front().toLocalFile(), xlsx);
        QVERIFY(prompts.Messages.size() == 1 && prompts.Messages.front().startsWith(QStringLiteral("Export to Excel Completed")));
        const TReadWorkbook wb = ReadWorkbook(xlsx);
        // One Legend sheet plus a Page and a Plot sheet for each enabled graph.
        QCOMPARE(wb.SheetNames.size(), 1 + 2 * enabled);
        QCOMPARE(wb.SheetNames.last(), QStringLiteral("Plot_%1").arg(enabled));
    }

    void NoResultsNothingOffered() {
        TResultGraphs graphs;
        TProgramData project;
        TDlgExport dlg(graphs, [&](int n) { return GraphicsEntryEnabled(n, project, graphs, TResultsState{}); });
        dlg.Refill();
        QCOMPARE(Child<QListWidget>(dlg, "CheckListBoxPlots")->count(), 0);
        QVERIFY(!Child<QPushButton>(dlg, "BtnGenerate")->isEnabled());
        bool asked = false;
        dlg.ChooseFile = [&] {
            asked = true;
            return QString();
        };
        // With no graphs, GenerateExcelFile fails before ChooseFile is ever called.
        QVERIFY(!dlg.GenerateExcelFile());
        QVERIFY(!asked);
    }

    void MarkersOffAndTheSeriesLimit() {
        TResultGraphs graphs;
        TGraphPlot& g = graphs.pltTz;
        // 300 curves of 2 points each; only point 1 of each curve is set, so row 7 holds (0.5c,
        // 2c).
        g.SetLineCount(300);
        g.SetCount(2);
        for (int c = 0; c < 300; ++c) g.GetData(c, 1) = {0.5 * c, 2.0 * c};
        // Only graph 13 is enabled, and it is the only one offered.
        TDlgExport dlg(graphs, [](int n) { return n == 13; });
        dlg.Refill();
        QCOMPARE(dlg.nplotst, 1);
        // With CheckBox1 cleared, the series are written with no markers (symbol "none").
        Child<QCheckBox>(dlg, "CheckBox1")->setChecked(false);
        QTemporaryDir dir;
        QString message;
        dlg.ChooseFile = [&] { return dir.filePath("many.xlsx"); };
        dlg.OpenFile = [](const QUrl&) {};
        dlg.Inform = [&](const QString& text, bool) { message = text; };
        QVERIFY(dlg.GenerateExcelFile());
        QVERIFY(dlg.more255);
        QVERIFY(message.contains(QStringLiteral("Some plots show only 255 series")));
        const QString xlsx = dir.filePath("many.xlsx");
        const QByteArray chart = UnzipEntry(xlsx, QStringLiteral("xl/charts/chart1.xml"));
        // The chart keeps 255 series even though 300 curves were written to the sheet.
        QCOMPARE(chart.count("<c:ser>"), 255);
        QVERIFY(chart.contains("<c:symbol val=\"none\"/>"));
        QVERIFY(!chart.contains("<c:orientation val=\"maxMin\"/>"));  // t-z curves: x axis at the bottom
        const auto cells = ReadWorkbook(xlsx).Cells(xlsx, "Page_1");
        // Curve 300 (c = 299) takes columns 599 and 600, which are WA and WB: y = 2 × 299 = 598
        // and x = 0.5 × 299 = 149.5.
        QCOMPARE(cells.value("WB7"), QStringLiteral("598"));  // y of curve 300, column 600 = 23 x 26 + 2
        QCOMPARE(cells.value("WA7"), QStringLiteral("149.5"));
    }

    void UnwritableFileIsReported() {
        TResultGraphs graphs;
        graphs.pltSkin.SetLineCount(1);
        graphs.pltSkin.SetCount(2);
        TDlgExport dlg(graphs, [](int n) { return n == 1; });
        dlg.Refill();
        bool opened = false, error = false;
        // A path in a directory that does not exist cannot be written.
        dlg.ChooseFile = [] { return QStringLiteral("/nonexistent-dir/x.xlsx"); };
        dlg.OpenFile = [&](const QUrl&) { opened = true; };
        dlg.Inform = [&](const QString&, bool e) { error = e; };
        // A failed write returns false, does not open any file and reports through Inform with
        // error set.
        QVERIFY(!dlg.GenerateExcelFile());
        QVERIFY(!opened);
        QVERIFY(error);
    }
};

QTEST_MAIN(SpreadsheetExportTest)
#include "spreadsheet_export_qtest.moc"
