// The plot data of a run read back through the desktop's own plot-data
// reader, as korvandesk and korvan --json read it: the case count of the
// header must be the number of cases the run writes, or the graphs are lost.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "graph_model.h"
#include "plot_data_reader.h"
#include "program_data.h"
#include "project_file.h"
#include "../run_fixture.h"

namespace korvan::test {
namespace {

namespace fs = std::filesystem;

// A sand over a gravelly sand (the layers of the example project, in the
// units of the project) below the given records 2 to 6.
std::string sandProject(const std::string& units, const std::string& record3, const std::string& record4,
                        const std::string& record5, const std::string& series) {
  const std::string layers =
      units == "2" ? "1 6 \r\n0.0 18 32 0 10 0 0 0.55 0.5 \r\n0.0 18.5 34 0 18 0 0 0.55 0.5 \r\n2 \r\n0 0 \r\n"
                     "8 20 \r\n19 30 0 0 0 0.55 0.5 \r\n19.6 40 0 0 0 0.55 0.5 \r\n"
                   : "1 20 \r\n0.0 115 32 0 10 0 0 0.55 0.5 \r\n0.0 118 34 0 18 0 0 0.55 0.5 \r\n2 \r\n0 0 \r\n"
                     "8 60 \r\n120 30 0 0 0 0.55 0.5 \r\n125 40 0 0 0 0.55 0.5 \r\n";
  return "Plot data read back\r\n" + units + " \r\n" + record3 + "\r\n" + record4 + "\r\n" + record5 + "\r\n" +
         series + layers;
}

struct SeriesCase {
  const char* name;
  std::string project;
  int cases;  // the cases the case loop runs, worked by hand below
};

// Failure messages show the case, not its bytes.
void PrintTo(const SeriesCase& c, std::ostream* os) { *os << c.name; }

class SeriesReadBack : public ::testing::TestWithParam<SeriesCase> {};

TEST_P(SeriesReadBack, HeaderCountsTheCasesTheLoopRuns) {
  const SeriesCase& c = GetParam();
  const fs::path source = fs::temp_directory_path() / ("korvan_series_" + std::to_string(::getpid()) + ".kv8d");
  writeFile(source, c.project);
  ScratchRun run(source);
  fs::remove(source);
  ASSERT_EQ(run.run(), 0) << run.output("kv8r");

  desk::TProgramData project = desk::ReadVersion8((run.dir() / (run.base() + ".kv8d")).string());
  desk::TResultGraphs graphs;
  desk::TPlotDetails details;
  const desk::TPlotReadResult read =
      desk::ReadPlotData((run.dir() / (run.base() + ".kv8p")).string(), project, graphs, &details);
  EXPECT_TRUE(read.OK) << read.Detail;
  ASSERT_FALSE(details.caseCounts.empty());
  EXPECT_EQ(details.caseCounts.front(), c.cases);
  EXPECT_EQ(static_cast<int>(details.caseRows.size()), c.cases);
  EXPECT_TRUE(read.showtzcurves);  // read past every case into the t-z curves
}

INSTANTIATE_TEST_SUITE_P(
    EndNearAStep, SeriesReadBack,
    ::testing::Values(
        // SI diameters 0.9 to 1.2 m, stepped by 0.5 ft: 0.9 m = 0.9 x 3.2808
        // = 2.95272 ft and 1.2 m = 3.93696 ft; the loop runs 2.95272,
        // 3.45272 and 3.95272 ft, the last since 3.95272 < 3.93696 + 0.02
        // = 3.95696: 3 cases (the old header said whole part of
        // (0.98424 x 2 + 0.001) + 1 = 2).
        SeriesCase{"SiDiameters", sandProject("2", "2 1 1 0.3 1 2 0 0 0 0 0", "0.9 1.2 0 0 0 0 27600000",
                                              "2 4.5 12 2 2.5", ""),
                   3},
        // English diameters 2 to 3.49 ft: 2, 2.5, 3 and 3.5 ft, since
        // 3.5 < 3.49 + 0.02 = 3.51: 4 cases (old header: whole part of
        // (1.49 x 2 + 0.001) + 1 = 3).
        SeriesCase{"EnglishDiameters", sandProject("1", "2 1 1 1 1 2 0 0 0 0 0", "2 3.49 0 0 0 0 4000000",
                                                   "2 15 40 2 2.5", ""),
                   4},
        // English lengths 40 ft down by 5 ft to 30.01 ft: 40, 35 and 30 ft,
        // since 30 > 30.01 - 0.02 = 29.99: 3 cases (old header: whole part
        // of ((40 - 30.01) / 5 + 0.001) + 1 = whole part of 1.999 + 1 = 2).
        SeriesCase{"EnglishLengths", sandProject("1", "2 1 1 1 1 2 1 0 0 0 0", "3 0 0 0 0 0 4000000",
                                                 "2 15 40 2 2.5", "30.01 5\r\n"),
                   3},
        // SI lengths 12 m down by 1 m to 9.99 m, in metres as read: 12, 11,
        // 10 m = 39.3696, 36.0888, 32.808 ft against 9.99 m = 32.775 ft less
        // 0.02 ft = 32.755 ft: 3 cases; the old rule gives whole part of
        // ((39.3696 - 32.775) / 3.2808 + 0.001) + 1 = whole part of 2.011 + 1
        // = 3 as well: an SI series away from the tolerance, for contrast.
        SeriesCase{"SiLengths", sandProject("2", "2 1 1 0.3 1 2 1 0 0 0 0", "0.9 0 0 0 0 0 27600000",
                                            "2 4.5 12 2 2.5", "9.99 1\r\n"),
                   3}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs a project and reads its plot data back.
struct ReadBack {
  int code = -1;
  desk::TPlotReadResult read;
  desk::TResultGraphs graphs;
  desk::TPlotDetails details;
  std::string report, runtime;
};

// The graphs cannot be moved: the caller owns the result.
void runAndRead(const std::string& text, const char* tag, ReadBack& r) {
  const fs::path source =
      fs::temp_directory_path() / ("korvan_" + std::string(tag) + "_" + std::to_string(::getpid()) + ".kv8d");
  writeFile(source, text);
  ScratchRun run(source);
  fs::remove(source);
  r.code = run.run();
  r.report = run.output("kv8o");
  r.runtime = run.output("kv8r");
  desk::TProgramData project = desk::ReadVersion8((run.dir() / (run.base() + ".kv8d")).string());
  r.read = desk::ReadPlotData((run.dir() / (run.base() + ".kv8p")).string(), project, r.graphs, &r.details);
}

const std::string kSandTop = "0.0 115 32 0 10 0 0 0.55 0.5 \r\n";
const std::string kSandBottom = "0.0 118 34 0 18 0 0 0.55 0.5 \r\n";
std::string sand(const std::string& bottom) {
  return "1 " + bottom + " \r\n" + kSandTop + kSandBottom + "2 \r\n0 0 \r\n";
}
std::string clay(const std::string& bottom) {
  return "2 " + bottom + " \r\n0 120 0.0 2000 0 0 0 0.55 0.5 \r\n0 120 0.0 2500 0 0 0 0.55 0.5 \r\n0 0 \r\n";
}
std::string shaft30(const std::string& record4, const std::string& layers, int count) {
  return "Layers without increments\r\n1 \r\n2 1 1 1 0 2 0 0 0 0 0\r\n" + record4 + "\r\n" + std::to_string(count) +
         " 50 30 2 2.5\r\n" + layers;
}

// The depths (ft, as the plot data prints them, 2 decimals) of the trend
// t-z curves, five per layer of the t-z model. The model takes each layer's
// depths in inches, widens a layer of no thickness to 0.1 in and puts each
// top on the bottom above; the curves lie at top + 12.01 in (the first
// layer: at its top), (top + mid) / 2, mid, (mid + bottom - 0.01) / 2 and
// bottom - 0.01 in. The surface placeholder, 0 to 0.1 in, gives 0, 0.025,
// 0.05, 0.07 and 0.09 in: 0.00, 0.00, 0.00, 0.01, 0.01 ft.
void expectDepths(const std::vector<double>& depths, const std::vector<double>& expected) {
  ASSERT_EQ(depths.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(depths[i], expected[i], 0.0051) << "t-z curve " << i + 1;
}

// A layer wholly within the ignored top portion: TOPLEN 12 ft over a sand
// 0-10 ft and a sand 10-40 ft, shaft 30 ft. The first sand keeps 0 to
// 120 in (top on the placeholder's 0.1 in): 12.11, 30.075, 60.05, 90.02,
// 119.99 in = 1.01, 2.51, 5.00, 7.50, 10.00 ft. The second sand, walked
// from 13 ft to the tip at 30 ft, lies from 120 to 360 in: 132.01, 180,
// 240, 299.995, 359.99 in = 11.00, 15.00, 20.00, 25.00, 30.00 ft. (With
// the stale zeros the first sand lay at 0.1 in and the second spread from
// 0.1 in: 1.01, 7.50, 15.00 ... ft.)
TEST(LayersWithoutIncrements, ALayerAboveTheIgnoredTopKeepsItsDepths) {
  ReadBack r;
  runAndRead(shaft30("3 0 0 0 12 0 4000000", sand("10") + sand("40"), 2), "toplen", r);
  ASSERT_EQ(r.code, 0) << r.runtime;
  EXPECT_TRUE(r.read.OK) << r.read.Detail;
  expectDepths(r.details.tzDepths, {0.00, 0.00, 0.00, 0.01, 0.01, 1.01, 2.51, 5.00, 7.50, 10.00, 11.00, 15.00,
                                    20.00, 25.00, 30.00});
}

// A sand seam 20-20.4 ft whose bottom rounds to 20 ft, the bottom of the
// sand above, between a sand 0-20 ft and a clay 20.4-40 ft (top 20 ft after
// rounding); shaft 30 ft. Sand 0.1 to 240 in: 12.11, 60.075, 120.05,
// 180.02, 239.99 in = 1.01, 5.01, 10.00, 15.00, 20.00 ft. The seam keeps
// 240 in, widened to 240.1: 252.01, 240.025, 240.05, 240.07, 240.09 in =
// 21.00, 20.00, 20.00, 20.01, 20.01 ft. The clay, 240.1 to 360 in (the
// tip): 252.11, 270.075, 300.05, 330.02, 359.99 in = 21.01, 22.51, 25.00,
// 27.50, 30.00 ft. (With the stale zeros the clay's curves spread from
// 0.1 in and the seam got the clay curves of type 0.)
TEST(LayersWithoutIncrements, ASeamKeepsItsDepthsAndTheLayerBelowStaysInPlace) {
  ReadBack r;
  runAndRead(shaft30("3 0 0 0 0 0 4000000", sand("20") + sand("20.4") + clay("40"), 3), "seam", r);
  ASSERT_EQ(r.code, 0) << r.runtime;
  EXPECT_TRUE(r.read.OK) << r.read.Detail;
  expectDepths(r.details.tzDepths, {0.00,  0.00,  0.00,  0.01,  0.01,  1.01,  5.01,  10.00, 15.00, 20.00,
                                    21.00, 20.00, 20.00, 20.01, 20.01, 21.01, 22.51, 25.00, 27.50, 30.00});
}

// A 0.3-ft seam at 40.1-40.4 ft, the last layer, under a 30-ft shaft in a
// clay 0-40.1 ft. Both bottoms round to 40 ft. With the stale zeros the seam
// lay at the bottom of the clay (cut at the 30-ft tip, 360 in) and its first
// curve at 372.01 in, beyond the strength curve, which ended there: code 2
// ("THE VALUE OF X = 0.372E+03"), no load-settlement tables. With its own
// depths (40 ft = 480 in) the strength curve reaches 480 in, the seam's
// curves lie at 372.01 to 479.99 in within it, and the run ends.
TEST(LayersWithoutIncrements, ASeamBelowTheTipNoLongerStopsTheRun) {
  ReadBack r;
  runAndRead(shaft30("3 0 0 0 0 0 4000000", clay("40.1") + sand("40.4"), 2), "deep", r);
  ASSERT_EQ(r.code, 0) << r.runtime;
  EXPECT_TRUE(r.read.OK) << r.read.Detail;
  EXPECT_TRUE(r.read.showloadcurves);
  EXPECT_NE(r.report.find("AXIAL LOAD VS SETTLEMENT"), std::string::npos);
}

// Runs that stop (codes 2 and 7) before the plot records of their first
// case. Their plot data holds no case; the side files (additional t-z
// curves, Q-w counts) are not appended, since a reader would take their
// counts for cases: the desktop's reader finds nothing to show and says so
// with its own message, rather than graphs read from the wrong numbers.
struct StopCase {
  const char* name;
  const char* project;  // in the test data
  int code;
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class StoppedRuns : public ::testing::TestWithParam<StopCase> {};

TEST_P(StoppedRuns, PlotDataHoldsNoMisreadableSections) {
  const StopCase& c = GetParam();
  ScratchRun run(fs::path(KORVAN_TEST_DATA) / c.project);
  ASSERT_EQ(run.run(), c.code);
  EXPECT_EQ(run.output("kv8p"), "");
  desk::TProgramData project = desk::ReadVersion8((run.dir() / (run.base() + ".kv8d")).string());
  desk::TResultGraphs graphs;
  desk::TPlotDetails details;
  const desk::TPlotReadResult read =
      desk::ReadPlotData((run.dir() / (run.base() + ".kv8p")).string(), project, graphs, &details);
  EXPECT_FALSE(read.OK);
  EXPECT_EQ(read.Message, "An error occured in running the main program.");
  EXPECT_TRUE(details.caseRows.empty());
  EXPECT_FALSE(read.showtzcurves);
}

INSTANTIATE_TEST_SUITE_P(Stops, StoppedRuns,
                         ::testing::Values(StopCase{"AdditionalTzDepthBeyondTheStrengthCurve",
                                                    "strength_curve_stop.kv8d", 2},
                                           StopCase{"NeedAnotherLayer", "need_another_layer.kv8d", 7}),
                         [](const auto& info) { return std::string(info.param.name); });

// The additional t-z curve at 45 ft = 540 in lies beyond the strength curve,
// which ends at the 30-ft tip (360 in, one clay layer cut at the tip).
// After the warning (code 2) the load-settlement routine is still called
// once: it writes its opening lines and returns at its first strength-curve
// lookup. So the report holds the heading after the warnings, TZDIAM.DAT
// the one diameter of the first length, TZDATA.DAT the note alone, and the
// curve report the once-per-run heading and the shaft lines (3 ft, 30 ft).
TEST(StoppedByAnAdditionalTzDepth, TheLoadSettlementRoutineStillWritesItsOpeningLines) {
  ScratchRun run(fs::path(KORVAN_TEST_DATA) / "strength_curve_stop.kv8d");
  ASSERT_EQ(run.run(), 2);
  const std::string report = run.output("kv8o");
  const std::size_t warning = report.rfind("THE VALUE OF X = 0.540E+03 IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE 1");
  ASSERT_NE(warning, std::string::npos);
  EXPECT_NE(report.find("     AXIAL LOAD VS SETTLEMENT CURVES\n     -------------------------------", warning),
            std::string::npos);
  ASSERT_TRUE(fs::exists(run.dir() / "TZDIAM.DAT"));
  EXPECT_EQ(readFile(run.dir() / "TZDIAM.DAT"), "            1\n");
  ASSERT_TRUE(fs::exists(run.dir() / "TZDATA.DAT"));
  EXPECT_EQ(readFile(run.dir() / "TZDATA.DAT"),
            "     NOTE: TZ CURVE DATA ARE AVAILABLE FOR SAND AND CLAY LAYERS ONLY.\n\n\n");
  const std::string curves = run.output("kv8z");
  EXPECT_NE(curves.find("        TZ CURVE DATA\n        -------------"), std::string::npos);
  EXPECT_NE(curves.find("        SHAFT DIAMETER           =    3.0000  FT\n"
                        "        SHAFT LENGTH             =   30.0000  FT"),
            std::string::npos);
}

}  // namespace
}  // namespace korvan::test
