// Series larger than the tables of a design-chart run stop at the tables'
// size with a note, and the charts hold what was computed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "run_fixture.h"

namespace korvan::test {
namespace {

namespace fs = std::filesystem;

TEST(TableLimits, DiameterSeriesStopsAtTwentyWithANote) {
  // Diameters 2 to 8 ft by 0.25 ft: (8 - 2) / 0.25 + 1 = 25 asked for.
  ScratchRun run(fs::path(KORVAN_TEST_DATA) / "chart_diameters_beyond_table.kv8d");
  ASSERT_EQ(run.run(), 0);
  EXPECT_NE(run.output("kv8r").find("NOTE: THE SERIES STOPS AT   1 SHAFT LENGTHS AND 20 DIAMETERS,"),
            std::string::npos);
  const std::string report = run.output("kv8o");
  EXPECT_NE(report.find("VARIATION DIAMETER :    20"), std::string::npos);
  EXPECT_EQ(report.find("VARIATION DIAMETER :    21"), std::string::npos);
  // The chart block of the plot data: 2 settlements, 20 diameters, 1 length.
  EXPECT_NE(run.output("kv8p").find("\n            2           20            1\n"), std::string::npos);
}

TEST(TableLimits, ChartLengthSeriesStopsAtOneHundredWithANote) {
  // Lengths 40 ft down to 6 x 3 = 18 ft by 0.1 ft: (40 - 18) / 0.1 + 1 = 221
  // asked for; the charts keep 100 lengths, and so does the series.
  ScratchRun run(fs::path(KORVAN_TEST_DATA) / "chart_lengths_beyond_table.kv8d");
  ASSERT_EQ(run.run(), 0);
  EXPECT_NE(run.output("kv8r").find("NOTE: THE SERIES STOPS AT 100 SHAFT LENGTHS AND  1 DIAMETERS,"),
            std::string::npos);
  const std::string report = run.output("kv8o");
  EXPECT_NE(report.find("VARIATION LENGTH   :   100"), std::string::npos);
  EXPECT_EQ(report.find("VARIATION LENGTH   :   101"), std::string::npos);
  // The chart block of the plot data: 1 settlement, 1 diameter, 100 lengths.
  EXPECT_NE(run.output("kv8p").find("\n            1            1          100\n"), std::string::npos);
}

// With a design load the record-5 value is no length to step down from. A
// weak-rock socket sets the design depth to its layer's middle,
// (15 + 50) / 2 = 32.5 ft, in every walk: stepping down from there by 3 ft
// towards the 20-ft minimum came back to 32.5 ft at the next shaft, and the
// run never ended. Such a project is refused.
TEST(TableLimits, ChartsWithADesignLoadAreRefused) {
  ScratchRun run(fs::path(KORVAN_TEST_DATA) / "fuzz" / "charts_design_load_weak_rock.kv8d");
  ASSERT_EQ(run.run(), 12);
  EXPECT_NE(run.output("kv8r").find("line 3: design charts (IChart) need a given shaft length (METHOD 2); this "
                                    "project gives a design load (METHOD 1)"),
            std::string::npos);
}

}  // namespace
}  // namespace korvan::test
