// The input tables of the calculation package: on the package's own page
// (Letter, 0.75-inch margins, 300 dots per inch: 7 in = 2100 pixels across)
// every heading of every table of every example fits its column on the two
// lines the page plan gives it, and the columns fill the page's width. The
// LRFD example's layer table (then eight columns with two resistance
// factors) once gave "Max. side friction (lbs/ft^2)" three lines, the first
// cut off above the table, and "Layer" less than its own width. Numbers are
// never elided, and no soil type's name in the layer tables.
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "package_inputs.h"
#include "package_pdf/table_columns.h"
#include "project_file.h"
#include "test_support.h"

using namespace korvan::desk;
using namespace korvan::desk::ui::testing;

class PackageTablesTest : public QObject {
    Q_OBJECT

private slots:
    void headingsFitTheirColumns_data() {
        QTest::addColumn<QString>("example");
        QTest::newRow("English, ASD") << "sand_english.kv8d";
        QTest::newRow("SI, uplift") << "sand_si_uplift.kv8d";
        QTest::newRow("belled, LRFD") << "belled_sand_lrfd.kv8d";
    }

    void headingsFitTheirColumns() {
        QFETCH(QString, example);
        QTemporaryDir dir;
        QPdfWriter page(dir.filePath("page.pdf"));
        page.setResolution(300);
        page.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                       QMarginsF(0.75, 0.75, 0.75, 0.75), QPageLayout::Inch));
        const double width = page.pageLayout().paintRectPixels(300).width();
        QCOMPARE(width, 2100.0);
        const double pad = 6 * 300 / 72.0;  // 6 pt after each cell
        const TProgramData project = ReadVersion8(ExamplePath(example).toStdString());
        for (const TPackageTable& t : InputSummary(project)) {
            const std::vector<double> columns = pdf::TableColumnWidths(t, width, pad, &page);
            QCOMPARE(columns.size(), t.Headings.size());
            double sum = 0;
            for (std::size_t c = 0; c < columns.size(); ++c) {
                QVERIFY2(pdf::HeadingFits(t.Headings[c], columns[c], pad, &page),
                         qPrintable(QString::fromStdString(t.Caption + ": " + t.Headings[c])));
                sum += columns[c];
            }
            QVERIFY(std::abs(sum - width) < 1e-6);
            // numbers are never cut: a long name gives up its room first
            const QFontMetricsF cell(pdf::PackageSansFont(pdf::kTableFontPt, false), &page);
            for (const auto& row : t.Rows)
                for (std::size_t c = 0; c < row.size() && c < columns.size(); ++c) {
                    bool number = false;
                    QString::fromStdString(row[c]).toDouble(&number);
                    // the examples' soil types (sand, gravel) have short names: whole
                    // in their column, also beside the LRFD factors
                    if (number || t.Headings[c] == "Soil type")
                        QVERIFY2(cell.horizontalAdvance(QString::fromStdString(row[c])) + pad <= columns[c],
                                 qPrintable(QString::fromStdString(t.Caption + ": " + row[c])));
                }
        }
    }
};

QTEST_MAIN(PackageTablesTest)
#include "package_tables_qtest.moc"
