// The results export read from plot data and runtime files made by hand, so
// that every expected number can be read off the file. The whole-run checks
// against reports are results_export_test.py in cli/tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "program_data.h"
#include "results_export/project_results.h"
#include "results_export/results_csv.h"
#include "results_export/runtime_messages.h"
#include "results_export/results_json.h"
#include "soil_tables.h"

namespace fs = std::filesystem;
using namespace korvan;
using korvan::results::RuntimeMessage;

namespace {

// --- runtime messages -----------------------------------------------------

struct MessageCase {
  const char* name;
  const char* runtime;
  std::vector<RuntimeMessage> expected;
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

class RuntimeMessages : public ::testing::TestWithParam<MessageCase> {};

TEST_P(RuntimeMessages, EachHeadingWithItsText) {
  const auto got = results::parseRuntimeMessages(GetParam().runtime);
  ASSERT_EQ(got.size(), GetParam().expected.size());
  for (std::size_t k = 0; k < got.size(); ++k) {
    EXPECT_EQ(got[k].error, GetParam().expected[k].error) << k;
    EXPECT_EQ(got[k].text, GetParam().expected[k].text) << k;
  }
}

// The block forms are those the engine writes to the runtime file.
INSTANTIATE_TEST_SUITE_P(
    Forms, RuntimeMessages,
    ::testing::Values(
        MessageCase{"CaseNotesAreNoMessages",
                    "\n     - CASE ANALYZED      :     1\n      DIAMETER OF STEM          =    3.000  FT.\n",
                    {}},
        MessageCase{"ErrorBlock",
                    "\n*********************ERROR**********************\n"
                    "Line 5 of the project file: a number was expected\n\n",
                    {{true, "Line 5 of the project file: a number was expected"}}},
        MessageCase{"WarningUnderARuleOverTwoLines",
                    "                     WARNING MESSAGE                \n"
                    "   ------------------------------------------------------------\n"
                    "                         Ec/Em =   5280.53\n"
                    "     Ec/Em SHOULD BE GREATER THAN 10.0 AND LESS THAN 500.0\n\n\n",
                    {{false, "Ec/Em =   5280.53\nEc/Em SHOULD BE GREATER THAN 10.0 AND LESS THAN 500.0"}}},
        MessageCase{"HeadingThatEndsTheFileIsItsOwnText",
                    "text before\n\n   **** WARNING ****",
                    {{false, "**** WARNING ****"}}},
        MessageCase{"HeadingRightAfterAMessageStartsTheNext",
                    "*****WARNING*****\nfirst\n*****ERROR*****\nsecond\n",
                    {{false, "first"}, {true, "second"}}},
        MessageCase{"LowerCaseWordsAreText", "a warning in lower case\nerror too\n", {}},
        MessageCase{"CarriageReturnsAreTrimmed", "**ERROR**\r\nbad value\r\n\r\n", {{true, "bad value"}}},
        // the stop of a design-load search is told by the result code
        MessageCase{"NeedAnotherLayerIsNoMessage",
                    "      DIAMETER OF BASE          =    2.000  FT.\n\n"
                    "   *********** NEED ANOTHER SOIL LAYER ************\n",
                    {}},
        // repeats stay: the export lists the file as it is
        MessageCase{"RepeatedWarningListedTwice",
                    "..........WARNING..........\nTOO HIGH\n\n..........WARNING..........\nTOO HIGH\n",
                    {{false, "TOO HIGH"}, {false, "TOO HIGH"}}}),
    [](const ::testing::TestParamInfo<MessageCase>& info) { return std::string(info.param.name); });

// --- plot data ------------------------------------------------------------

// The desktop core's fixture (desktop/tests/data/two_cases.kv8p): header
// 2 4 3; case 1 of four rows, the last two "5 10 20 30 5 8 13" and
// "10 25 40 65 12 16 28"; case 2 of three rows, the last "5 15 0 15 7 0 7";
// settlement points j = 1..15 of case 1: averaged (10j, 0.01j, 5j, 0.005j),
// upper (12j, 0.008j, 6j, 0.004j), lower (8j, 0.012j, 4j, 0.006j); case 2
// averaged (11j, 0.011j, 5j, 0.005j); two charts (0.1 and 0.25 in) of the
// diameters 36 and 42 in; one additional t-z curve at 12.5 ft; two Q-w
// curves (3 and 3.5 ft). The project: English, elevations from 100 ft, LRFD,
// design charts from 3 ft by 0.5 ft, additional t-z depths.
desk::TProgramData FixtureProject() {
  desk::TProgramData p;
  p.UseElevation = 1;
  p.ValElevation = 100;
  p.IChart = 1;
  p.DSTART = 3;
  p.DIAMINCR = 0.5;
  p.PrintTZCurves = 1;
  p.NLRFD = 1;
  p.METHOD = 2;
  p.PD = 10;
  p.Tables->D->SetRowCount(2);
  p.Tables->D->SetFloatValue(desk::kColBottomDepth, 0, 10);
  p.Tables->D->SetFloatValue(desk::kColBottomDepth, 1, 40);
  return p;
}

const fs::path kFixture = fs::path(KORVAN_DESKTOP_TEST_DATA) / "two_cases.kv8p";

TEST(ResultsFromPlotData, CapacityRowsWithoutLeadingRowsOrPadding) {
  auto p = FixtureProject();
  const auto r = results::resultsFromPlotData(p, kFixture, 0);
  ASSERT_TRUE(r.problem.empty()) << r.problem;
  ASSERT_EQ(r.cases.size(), 2u);
  const std::vector<std::string> names = {"LENGTH", "QS", "QB", "QU", "LRFD QS", "LRFD QB", "LRFD QU"};
  ASSERT_EQ(r.capacityColumns.size(), names.size());
  for (std::size_t k = 0; k < names.size(); ++k) EXPECT_EQ(r.capacityColumns[k].name, names[k]);
  // elevations are turned back into lengths: 100 - (100 - 5) = 5
  EXPECT_EQ(r.cases[0].capacityRows,
            (std::vector<std::vector<double>>{{5, 10, 20, 30, 5, 8, 13}, {10, 25, 40, 65, 12, 16, 28}}));
  // case 2 has three rows: one capacity row, the graph's padding left out
  EXPECT_EQ(r.cases[1].capacityRows, (std::vector<std::vector<double>>{{5, 15, 0, 15, 7, 0, 7}}));
  // design charts step the diameter by DIAMINCR from DSTART
  EXPECT_EQ(r.cases[0].stemDiameter, 3.0);
  EXPECT_EQ(r.cases[1].stemDiameter, 3.5);
}

TEST(ResultsFromPlotData, SettlementCurvesKeepTipLoadAndMovement) {
  auto p = FixtureProject();
  const auto r = results::resultsFromPlotData(p, kFixture, 0);
  ASSERT_EQ(r.cases.size(), 2u);
  const auto& c1 = r.cases[0];
  ASSERT_EQ(c1.averaged.size(), 15u);
  ASSERT_EQ(c1.upperBound.size(), 15u);
  ASSERT_EQ(c1.lowerBound.size(), 15u);
  EXPECT_FALSE(c1.rockTip);  // curve set 3: the t-z method
  for (int j = 1; j <= 15; ++j) {
    const auto& a = c1.averaged[static_cast<std::size_t>(j - 1)];
    EXPECT_DOUBLE_EQ(a.topLoad, 10.0 * j);
    EXPECT_DOUBLE_EQ(a.topMovement, 0.01 * j);
    EXPECT_DOUBLE_EQ(a.tipLoad, 5.0 * j);
    EXPECT_DOUBLE_EQ(a.tipMovement, 0.005 * j);
    EXPECT_DOUBLE_EQ(c1.upperBound[static_cast<std::size_t>(j - 1)].tipLoad, 6.0 * j);
    EXPECT_DOUBLE_EQ(c1.lowerBound[static_cast<std::size_t>(j - 1)].tipMovement, 0.006 * j);
  }
  EXPECT_DOUBLE_EQ(r.cases[1].averaged[0].topLoad, 11.0);
}

TEST(ResultsFromPlotData, ChartsAndCurvesCarryTheirNumbers) {
  auto p = FixtureProject();
  const auto r = results::resultsFromPlotData(p, kFixture, 0);
  ASSERT_EQ(r.designCharts.size(), 2u);
  EXPECT_DOUBLE_EQ(r.designCharts[0].settlement, 0.1);
  EXPECT_DOUBLE_EQ(r.designCharts[1].settlement, 0.25);
  ASSERT_EQ(r.designCharts[0].curves.size(), 2u);
  // English chart diameters are written in inches: 36 in = 3 ft, 42 in = 3.5 ft
  EXPECT_DOUBLE_EQ(r.designCharts[0].curves[0].name, 3.0);
  EXPECT_DOUBLE_EQ(r.designCharts[0].curves[1].name, 3.5);
  ASSERT_EQ(r.additionalTzCurves.size(), 1u);
  EXPECT_DOUBLE_EQ(r.additionalTzCurves[0].name, 12.5);
  ASSERT_EQ(r.qwCurves.size(), 2u);
  EXPECT_DOUBLE_EQ(r.qwCurves[0].name, 3.0);
  EXPECT_DOUBLE_EQ(r.qwCurves[1].name, 3.5);
  EXPECT_EQ(r.loadDistribution.size(), 15u);
  // load-distribution curve k belongs to tip movement k of the first case's
  // averaged curve: 0.005 k in the fixture
  const auto j = results::projectJson(r);
  ASSERT_EQ(j["load_distribution"].size(), 15u);
  EXPECT_EQ(j["load_distribution"][2]["tip_movement_number"], 3);
  EXPECT_DOUBLE_EQ(j["load_distribution"][2]["tip_movement"].get<double>(), 0.015);
  // curves are written by columns of equal length
  EXPECT_EQ(j["design_charts"][0]["curves"][1]["length"].size(), j["design_charts"][0]["curves"][1]["capacity"].size());
  EXPECT_EQ(j["cases"][0]["capacity_table"]["LRFD QU"], (std::vector<double>{13, 28}));
}

// After an early stop the engine appends its side files where the next case
// would have been; a header that does not repeat the case count is no case.
TEST(ResultsFromPlotData, EarlyStopKeepsTheCasesWrittenBeforeIt) {
  const fs::path plot = fs::temp_directory_path() / "korvan_results_early_stop.kv8p";
  {
    std::ofstream out(plot);
    out << "2 3 1\n0 0 0 0 0 0 0\n1 0 0 0 0 0 0\n5 10 20 30 5 8 13\n";
    for (int j = 1; j <= 15; ++j) out << 10 * j << " " << 0.01 * j << " 0 0\n";
    // a t-z side block in place of case 2's header "2 P 1"
    out << "15 1 1\n3.00 10\n";
  }
  auto p = FixtureProject();
  p.IChart = 0;
  p.PrintTZCurves = 0;
  const auto r = results::resultsFromPlotData(p, plot, 2);
  fs::remove(plot);
  ASSERT_EQ(r.cases.size(), 1u);
  EXPECT_TRUE(r.cases[0].rockTip);  // curve set 1: averaged only
  EXPECT_TRUE(r.cases[0].upperBound.empty());
  EXPECT_EQ(r.cases[0].capacityRows.size(), 1u);
  EXPECT_TRUE(r.problem.empty());  // code 2 promises only what was written before the stop
}

TEST(ResultsFromPlotData, FailedRunHasNoTables) {
  auto p = FixtureProject();
  for (int code : {1, 10, 11, 12, 13, 15, 16}) {
    const auto r = results::resultsFromPlotData(p, kFixture, code);
    EXPECT_FALSE(r.tables) << code;
    EXPECT_TRUE(r.cases.empty()) << code;
    EXPECT_FALSE(results::projectJson(r).contains("cases")) << code;
  }
}

TEST(ResultsFromPlotData, UnitsAndColumnsFollowTheProject) {
  auto p = FixtureProject();
  p.NLRFD = 2;
  p.KCYCL = 2;
  p.SetUnits(2);
  const auto r = results::resultsFromPlotData(p, kFixture, 0);
  EXPECT_EQ(r.units.force, "kN");
  EXPECT_EQ(r.units.length, "m");
  EXPECT_EQ(r.units.movement, "m");
  std::vector<std::string> names;
  for (const auto& c : r.capacityColumns) names.push_back(c.name);
  EXPECT_EQ(names, (std::vector<std::string>{"LENGTH", "QS", "WT", "QU", "QBD", "QDN"}));
  // QBD = QS + design tip; in uplift the design tip is WT itself (QS 10, WT 20)
  EXPECT_DOUBLE_EQ(r.cases[0].capacityRows[0][4], 10 + 20);
}

// --- text of the CSV files -------------------------------------------------

// A title as the project file holds it (any bytes) and the field that
// summary.csv must carry: valid UTF-8, quoted when it holds a comma, quote or
// line break. The replacements follow the Unicode Standard's recommended
// practice (chapter 3, "U+FFFD Substitution of Maximal Subparts"), worked by
// hand: a byte that cannot start a sequence, or the valid beginning of a
// sequence cut short, becomes one U+FFFD (EF BF BD).
struct CsvTitle {
  const char* name;
  std::string title;
  std::string field;
};

void PrintTo(const CsvTitle& c, std::ostream* os) { *os << c.name; }

class CsvText : public ::testing::TestWithParam<CsvTitle> {};

TEST_P(CsvText, TitleIsValidUtf8AndQuoted) {
  const fs::path folder = fs::temp_directory_path() / ("korvan-csv-text-" + std::string(GetParam().name));
  results::ProjectResults r;
  r.projectFile = "shaft.kv8d";
  r.resultCode = 0;
  r.projectRead = true;
  r.title = GetParam().title;
  results::writeCsvTables(r, folder);

  std::ifstream in(folder / "summary.csv", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const std::string summary = text.str();
  const std::string row = "\r\ntitle," + GetParam().field + "\r\n";
  EXPECT_NE(summary.find(row), std::string::npos) << summary;
  std::error_code ec;
  fs::remove_all(folder, ec);
}

const std::string kFffd = "\xEF\xBF\xBD";

INSTANTIATE_TEST_SUITE_P(
    Titles, CsvText,
    ::testing::Values(
        CsvTitle{"PlainAsItIs", "Sand, 3 ft", "\"Sand, 3 ft\""},
        CsvTitle{"QuotesDoubled", "a \"b\" c", "\"a \"\"b\"\" c\""},
        CsvTitle{"ValidUtf8Kept", "\xC3\x9C \xE6\xA1\xA9 \xF0\x9F\x98\x80", "\xC3\x9C \xE6\xA1\xA9 \xF0\x9F\x98\x80"},
        CsvTitle{"ByteThatStartsNothing", "a\xFF" "b", "a" + kFffd + "b"},
        CsvTitle{"LeadWithoutItsContinuation", "\xC3(", kFffd + "("},
        CsvTitle{"SequenceCutShortIsOne", "\xE2\x82 x", kFffd + " x"},
        CsvTitle{"SequenceCutByTheEnd", "x\xF0\x9F\x98", "x" + kFffd},
        CsvTitle{"OverlongFormIsTwo", "\xC0\xAF", kFffd + kFffd},
        CsvTitle{"SurrogateIsThree", "\xED\xA0\x80", kFffd + kFffd + kFffd},
        CsvTitle{"AboveTheLastCodePointIsFour", "\xF4\x90\x80\x80", kFffd + kFffd + kFffd + kFffd},
        CsvTitle{"ReplacedThenQuoted", "\xFF,", "\"" + kFffd + ",\""}),
    [](const ::testing::TestParamInfo<CsvTitle>& info) { return std::string(info.param.name); });

// A CSV folder written again for a run that made fewer tables (here a run
// that failed and has none): the tables of the earlier run are gone, since
// the folder holds a table only when the run made it; files that are not
// the writer's own stay.
TEST(CsvFolder, TablesOfAnEarlierRunDoNotOutliveIt) {
  const fs::path folder = fs::temp_directory_path() / "korvan-csv-rewritten";
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directories(folder);
  for (const char* stale : {"capacity.csv", "load_settlement.csv", "tz_curves.csv", "additional_tz_curves.csv",
                            "qw_curves.csv", "load_distribution.csv", "design_charts.csv", "notes.txt"}) {
    std::ofstream(folder / stale) << "from an earlier run\n";
  }
  results::ProjectResults r;
  r.projectFile = "shaft.kv8d";
  r.resultCode = 12;

  results::writeCsvTables(r, folder);

  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"messages.csv", "notes.txt", "summary.csv"}));
  fs::remove_all(folder, ec);
}

}  // namespace
