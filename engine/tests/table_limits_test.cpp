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

}  // namespace
}  // namespace korvan::test
