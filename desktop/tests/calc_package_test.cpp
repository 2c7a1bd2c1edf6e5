// The calculation package's pages without Qt: the report's pagination
// (rows never split, headings carried over), the flow of the input tables,
// which runs give a package, the page plan, and the input summary of the
// two examples.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../fuzz/reader_checks.h"
#include "graph_catalogue.h"
#include "package_inputs.h"
#include "package_plan.h"
#include "project_file.h"
#include "report_pages.h"

namespace korvan::desk {
namespace {

using Lines = std::vector<std::string>;

Lines PageLines(const std::vector<TReportPage>& pages, std::size_t k) { return pages.at(k).Lines; }

struct NumericRowCase {
    const char* Line;
    bool Numeric;
};

void PrintTo(const NumericRowCase& c, std::ostream* os) { *os << ::testing::PrintToString(std::string(c.Line)); }

class NumericRowTest : public ::testing::TestWithParam<NumericRowCase> {};

TEST_P(NumericRowTest, TellsTableRowsFromText) { EXPECT_EQ(IsNumericRow(GetParam().Line), GetParam().Numeric); }

// Lines as the report prints them: a capacity row, a load-settlement row in
// E format, the units line of a heading, a layer heading, a blank line.
INSTANTIATE_TEST_SUITE_P(ReportLines, NumericRowTest,
                         ::testing::Values(NumericRowCase{"      1.0      0.3      9.2      9.4     36.00", true},
                                           NumericRowCase{"       0.5848E-01      0.1908E-04      0.1407E-02", true},
                                           NumericRowCase{"      (FT)   (CU.YDS) (TONS)   (TONS)", false},
                                           NumericRowCase{"     LAYER NO  1----SAND", false},
                                           NumericRowCase{"     QS     = ULTIMATE SIDE RESISTANCE;", false},
                                           NumericRowCase{"   ", false}, NumericRowCase{"", false}));

struct PaginationCase {
    const char* Name;
    const char* Text;
    int LinesPerPage;
    int Columns;
    std::vector<Lines> Pages;
};

void PrintTo(const PaginationCase& c, std::ostream* os) { *os << c.Name; }

class PaginationTest : public ::testing::TestWithParam<PaginationCase> {};

TEST_P(PaginationTest, PagesAsWorkedByHand) {
    const PaginationCase& c = GetParam();
    const std::vector<TReportPage> pages = PaginateReport(c.Text, c.LinesPerPage, c.Columns);
    ASSERT_EQ(pages.size(), c.Pages.size());
    for (std::size_t k = 0; k < pages.size(); ++k) EXPECT_EQ(PageLines(pages, k), c.Pages[k]) << "page " << k + 1;
}

// Each expected paging worked by hand from the rules: a page holds
// LinesPerPage lines; a heading (text lines right above a table's first
// row) travels with that row; a row that starts a new page gets the heading
// again; a wrapped line stays on one page; blank lines do not open a page.
INSTANTIATE_TEST_SUITE_P(
    Rules, PaginationTest,
    ::testing::Values(
        PaginationCase{"PlainTextFillsPages", "a\nb\nc\nd\ne\nf\ng\nh\ni\nj\n", 4, 80,
                       {{"a", "b", "c", "d"}, {"e", "f", "g", "h"}, {"i", "j"}}},
        // intro + blank take 2 lines; heading + first row (3) do not fit in
        // the 2 left, so they open page 2 with the next row; the last row
        // opens page 3 under the repeated heading.
        PaginationCase{"HeadingStaysWithRowsAndRepeats", "intro\n\nLENGTH QS\n(FT) (TONS)\n1.0 0.3\n2.0 1.0\n3.0 2.3\n",
                       4, 80,
                       {{"intro", ""},
                        {"LENGTH QS", "(FT) (TONS)", "1.0 0.3", "2.0 1.0"},
                        {"LENGTH QS", "(FT) (TONS)", "3.0 2.3"}}},
        // 25 characters at 10 columns: 3 pieces; after 2 lines only 2 are
        // left on the page, so the line moves whole to page 2.
        PaginationCase{"WrappedLineIsNotSplit", "x\ny\nabcdefghijklmnopqrstuvwxy\n", 4, 10,
                       {{"x", "y"}, {"abcdefghij", "klmnopqrst", "uvwxy"}}},
        PaginationCase{"FormFeedStartsAPage", "a\n\fb\n", 10, 80, {{"a"}, {"b"}}},
        PaginationCase{"CarriageReturnsAndTrailingBlanksGo", "a  \r\nb\r\n", 10, 80, {{"a", "b"}}},
        PaginationCase{"BlankLineDoesNotOpenAPage", "a\nb\n\nc\n", 2, 80, {{"a", "b"}, {"c"}}},
        // columns are characters: "Café Ørsted" is 11 characters in 13
        // bytes, one line at 11 columns; at 5 columns 5 + 5 + 1, never cut
        // inside the two-byte é (C3 A9) or Ø (C3 98)
        PaginationCase{"Utf8ColumnsAreCharacters", "Caf\xC3\xA9 \xC3\x98rsted\n", 10, 11,
                       {{"Caf\xC3\xA9 \xC3\x98rsted"}}},
        PaginationCase{"Utf8WrapsBetweenCharacters", "Caf\xC3\xA9 \xC3\x98rsted\n", 10, 5,
                       {{"Caf\xC3\xA9 ", "\xC3\x98rste", "d"}}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(FlowTables, RowsNeverSplitAndTablesContinue) {
    // Table 0 has 3 rows, table 1 has 10. First page: 8 lines, then 10.
    // A slice takes caption (1) + headings (2) + its rows + a gap (1).
    // Table 0: 3 + 3 + 1 = 7 lines, 1 left. Table 1 needs 5 to start (head,
    // a row, gap): new page, 10 - 4 = 6 rows fit; the other 4 continue on a
    // third page.
    std::vector<TPackageTable> tables(2);
    tables[0].Headings = {"a"};
    tables[0].Rows.assign(3, {"x"});
    tables[1].Headings = {"a"};
    tables[1].Rows.assign(10, {"x"});
    const auto pages = FlowTables(tables, 8, 10);
    ASSERT_EQ(pages.size(), 3u);
    ASSERT_EQ(pages[0].size(), 1u);
    EXPECT_EQ(pages[0][0].Table, 0);
    EXPECT_EQ(pages[0][0].RowCount, 3);
    ASSERT_EQ(pages[1].size(), 1u);
    EXPECT_EQ(pages[1][0].Table, 1);
    EXPECT_EQ(pages[1][0].FirstRow, 0);
    EXPECT_EQ(pages[1][0].RowCount, 6);
    EXPECT_FALSE(pages[1][0].Continued);
    ASSERT_EQ(pages[2].size(), 1u);
    EXPECT_EQ(pages[2][0].FirstRow, 6);
    EXPECT_EQ(pages[2][0].RowCount, 4);
    EXPECT_TRUE(pages[2][0].Continued);
}

TEST(NoPackageReason, OnlyCompleteAndEarlyStoppedRunsGiveAPackage) {
    // 0 complete; 2, 4 and 7 stopped with results written before the stop.
    for (int code : {0, 2, 4, 7}) EXPECT_FALSE(NoPackageReason(code).has_value()) << code;
    for (int code : {1, 10, 11, 12, 13, 14, 15, 16}) {
        const auto reason = NoPackageReason(code);
        ASSERT_TRUE(reason.has_value()) << code;
        EXPECT_NE(reason->find("code " + std::to_string(code)), std::string::npos) << *reason;
    }
    EXPECT_TRUE(StopMessage(0).empty());
    EXPECT_NE(StopMessage(7).find("code 7"), std::string::npos);
}

TEST(PlanPackage, PagesInOrderAndCounted) {
    // Inputs: 3 pages (the flow above); 2 graphs; a report of 130 one-line
    // rows of text at 60 lines a page: 60 + 60 + 10, 3 pages; 5 message
    // lines: 1 page. 3 + 2 + 3 + 1 = 9 pages.
    std::vector<TPackageTable> tables(2);
    tables[0].Headings = {"a"};
    tables[0].Rows.assign(3, {"x"});
    tables[1].Headings = {"a"};
    tables[1].Rows.assign(10, {"x"});
    std::string report;
    for (int i = 0; i < 130; ++i) report += "line " + std::to_string(i) + " of the report\n";
    TPageBudget budget;
    budget.TitleBlockLines = 2;
    budget.TableLines = 10;
    budget.TextLines = 60;
    budget.TextColumns = 100;
    const std::vector<const TGraphInfo*> graphs = {&GraphCatalogue()[0], &GraphCatalogue()[1]};
    const TPackagePlan plan = PlanPackage(tables, graphs, report, "m1\nm2\nm3\nm4\nm5\n", budget);
    using K = TPageKind;
    const std::vector<K> kinds = {K::Title,  K::Inputs, K::Inputs, K::Graph,   K::Graph,
                                  K::Report, K::Report, K::Report, K::Messages};
    ASSERT_EQ(plan.Pages.size(), kinds.size());
    for (std::size_t k = 0; k < kinds.size(); ++k) EXPECT_EQ(plan.Pages[k].Kind, kinds[k]) << "page " << k + 1;
    EXPECT_EQ(plan.ReportPages.back().Lines.size(), 10u);
    EXPECT_EQ(PageNumberText(3, 9), "page 3 of 9");
}

TEST(RunDate, FromTheReportsDateLine) {
    // the line as the report prints it (examples' expected reports, line 20)
    EXPECT_EQ(RunDateOfReport("x\n               Date:  March 05, 2021     Time:  09:07:03\ny\n"),
              "March 05, 2021 09:07:03");
    EXPECT_EQ(RunDateOfReport("no date here\n"), "");
}

// A cell of a table by caption and first cell.
std::vector<std::string> RowOf(const std::vector<TPackageTable>& tables, const std::string& captionStart,
                               const std::string& first) {
    for (const TPackageTable& t : tables)
        if (t.Caption.rfind(captionStart, 0) == 0)
            for (const auto& row : t.Rows)
                if (!row.empty() && row[0] == first) return row;
    return {};
}

// Numbers of the input tables: whole numbers as entered, others to six
// significant digits (as printf's %g), with a decimal point under any locale
// (the desktop and korvan-pdf run under the user's, the report beside them
// prints points).
TEST(InputSummary, NumbersWithADecimalPointUnderAnyLocale) {
    const std::vector<std::pair<double, std::string>> cases = {
        {2.5, "2.5"}, {4000000, "4000000"}, {-12, "-12"}, {0.000123456789, "0.000123457"},
        {1.5e13, "1.5e+13"}, {1.0 / 3.0, "0.333333"}};
    for (const auto& [v, text] : cases) EXPECT_EQ(InputNumber(v), text) << v;
    fuzz::TCommaLocale comma;
    for (const auto& [v, text] : cases) EXPECT_EQ(InputNumber(v), text) << v << " under a decimal-comma locale";
}

TEST(InputSummary, EnglishExampleAsItsReportEchoesIt) {
    // Values as the engine's report of examples/sand_english.kv8d echoes
    // them: PROPOSED DEPTH 40.0 FT, WATER TABLE DEPTH 15.0 FT, FS 2.00 and
    // 2.50, MINIMUM SHAFT DIAMETER 3.000 FT, Ec 0.400E+07 LB/SQ IN; layer 1
    // sand with unit weight 115 / 118 and blow counts 10 / 18; layer 2
    // gravelly sand below 20 ft down to 60 ft.
    TProgramData p = CreateFromFile(std::string(KORVAN_EXAMPLES_DIR) + "/sand_english.kv8d", 0);
    const auto tables = InputSummary(p);
    EXPECT_EQ(RowOf(tables, "Drilled shaft", "Proposed shaft length"), (Lines{"Proposed shaft length", "40", "ft"}));
    EXPECT_EQ(RowOf(tables, "Drilled shaft", "Minimum shaft diameter, B"),
              (Lines{"Minimum shaft diameter, B", "3", "ft"}));
    EXPECT_EQ(RowOf(tables, "Drilled shaft", "Modulus of elasticity of the shaft"),
              (Lines{"Modulus of elasticity of the shaft", "4000000", "lbs/in^2"}));
    EXPECT_EQ(RowOf(tables, "Water table", "Depth of water table"), (Lines{"Depth of water table", "15", "ft"}));
    EXPECT_EQ(RowOf(tables, "Water table", "Factor of safety on the ultimate side friction")[1], "2");
    EXPECT_EQ(RowOf(tables, "Water table", "Factor of safety on the ultimate base capacity")[1], "2.5");
    const auto layer2 = RowOf(tables, "Soil layers", "2");
    ASSERT_GE(layer2.size(), 6u);
    EXPECT_EQ(layer2[1], "gravelly sand (Rollins et al)");
    EXPECT_EQ(layer2[2], "20");
    EXPECT_EQ(layer2[3], "60");
    // its limits are left at 0, which the program reads as none
    EXPECT_EQ(layer2[4], "no limit");
    EXPECT_EQ(layer2[5], "no limit");
    // a maximum diameter of 0 is the minimum alone (MAXIMUM SHAFT DIAMETER
    // 3.000 FT in the report); a ratio of 0 is a straight shaft
    EXPECT_EQ(RowOf(tables, "Drilled shaft", "Maximum shaft diameter, B"),
              (Lines{"Maximum shaft diameter, B", "3", "ft"}));
    EXPECT_EQ(RowOf(tables, "Drilled shaft", "Ratio of base to shaft diameter, Bb/B")[1], "0 (no bell)");
    EXPECT_EQ(RowOf(tables, "Layer 1: sand", "1. Total Unit Weight"),
              (Lines{"1. Total Unit Weight", "lbs/ft^3", "115", "118"}));
    EXPECT_EQ(RowOf(tables, "Layer 1: sand", "5. Blow Counts from SPT"),
              (Lines{"5. Blow Counts from SPT", "", "10", "18"}));
    const TTitleBlock title = TitleBlock(p, "sand_english.kv8d", "March 05, 2021 09:07:03", "2017.8.5");
    EXPECT_EQ(title[0].second, "Sand profile - 3 ft straight shaft, proposed length 40 ft");
    EXPECT_EQ(title[4].second, "English (ft, tons)");
    EXPECT_EQ(title[5].second, "ASD");
}

// Lists of values get a row each, never joined into one cell that the
// page would cut: the t-z depths of engine/tests/data/tz_depths.kv8d (its
// last records: 4 depths, 0, 10, 22.5 and 34 ft) and the chart settlements
// of charts_english.kv8d (its record 8: 0.25, 0.5 and 1.0 in).
TEST(InputSummary, ListsOfValuesOneARow) {
    const TProgramData tz = CreateFromFile(std::string(KORVAN_ENGINE_DATA_DIR) + "/tz_depths.kv8d", 0);
    const auto tables = InputSummary(tz);
    const TPackageTable* depths = nullptr;
    for (const TPackageTable& t : tables)
        if (t.Caption == "Additional t-z curves") depths = &t;
    ASSERT_NE(depths, nullptr);
    EXPECT_EQ(depths->Headings, (Lines{"Curve", "Depth (ft)"}));
    EXPECT_EQ(depths->Rows, (std::vector<Lines>{{"1", "0"}, {"2", "10"}, {"3", "22.5"}, {"4", "34"}}));

    const TProgramData charts = CreateFromFile(std::string(KORVAN_ENGINE_DATA_DIR) + "/charts_english.kv8d", 0);
    std::vector<Lines> settlements;
    for (const TPackageTable& t : InputSummary(charts))
        if (t.Caption == "Analysis controls") {
            bool in = false;
            for (const Lines& row : t.Rows) {
                if (row[0] == "Chart settlements") in = true;
                else if (!row[0].empty()) in = false;
                if (in) settlements.push_back(row);
            }
        }
    EXPECT_EQ(settlements, (std::vector<Lines>{{"Chart settlements", "0.25", "in"}, {"", "0.5", "in"}, {"", "1", "in"}}));
}

// The LRFD resistance factors in a table of their own, the layer table
// keeping its six columns. examples/belled_sand_lrfd.kv8d: each layer's
// last two parameter values of its second line (LRS, LRB) are 0.55 and 0.5
// for the two sand layers and 0.6 and 0.55 for the gravel.
TEST(InputSummary, LrfdFactorsInATableOfTheirOwn) {
    const TProgramData p = CreateFromFile(std::string(KORVAN_EXAMPLES_DIR) + "/belled_sand_lrfd.kv8d", 0);
    const auto tables = InputSummary(p);
    ASSERT_GE(tables.size(), 3u);
    EXPECT_EQ(tables[1].Caption, "Soil layers");
    EXPECT_EQ(tables[1].Headings.size(), 6u);
    // layer 2 limits its side friction to 2000 lb/ft^2 and nothing else;
    // the bell ratio of 2.4 stands as entered
    EXPECT_EQ(tables[1].Rows[1][4], "2000");
    EXPECT_EQ(tables[1].Rows[1][5], "no limit");
    EXPECT_EQ(RowOf(tables, "Drilled shaft", "Ratio of base to shaft diameter, Bb/B")[1], "2.4");
    EXPECT_EQ(tables[2].Caption, "LRFD resistance factors");
    EXPECT_EQ(tables[2].Headings, (Lines{"Layer", "Soil type", "Side friction", "End bearing"}));
    EXPECT_EQ(tables[2].Rows, (std::vector<Lines>{{"1", "sand (FHWA Spec.)", "0.55", "0.5"},
                                                  {"2", "sand (FHWA Spec.)", "0.55", "0.5"},
                                                  {"3", "gravel (Rollins et al)", "0.6", "0.55"}}));
    // an ASD project has no such table
    const TProgramData asd = CreateFromFile(std::string(KORVAN_EXAMPLES_DIR) + "/sand_english.kv8d", 0);
    for (const TPackageTable& t : InputSummary(asd)) EXPECT_NE(t.Caption, "LRFD resistance factors");
}

TEST(InputSummary, SiUpliftExampleAsItsReportEchoesIt) {
    // examples/sand_si_uplift.kv8d's report: PROPOSED DEPTH 12.0 M,
    // REDUCTION FACTOR ... UPLIFT FRICTION = 0.750, WATER TABLE DEPTH 3.2 M.
    TProgramData p = CreateFromFile(std::string(KORVAN_EXAMPLES_DIR) + "/sand_si_uplift.kv8d", 0);
    const auto tables = InputSummary(p);
    EXPECT_EQ(RowOf(tables, "Drilled shaft", "Proposed shaft length"), (Lines{"Proposed shaft length", "12", "m"}));
    EXPECT_EQ(RowOf(tables, "Drilled shaft", "Loading")[1], "uplift");
    EXPECT_EQ(RowOf(tables, "Drilled shaft", "Reduction factor for uplift loading")[1], "0.75");
    EXPECT_EQ(RowOf(tables, "Water table", "Depth of water table"), (Lines{"Depth of water table", "3.2", "m"}));
    EXPECT_EQ(TitleBlock(p, "x", "", "2017.8.5")[4].second, "SI (m, kN)");
    EXPECT_EQ(TitleBlock(p, "x", "", "2017.8.5")[2].second, "not stated in the report");
}

}  // namespace
}  // namespace korvan::desk
