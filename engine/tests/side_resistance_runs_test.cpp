// Whole runs whose parameters run out within a layer: the side resistance
// of a shaft never falls as the shaft grows.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "run_fixture.h"

namespace korvan::test {
namespace {

namespace fs = std::filesystem;

struct CapacityPoint {
  double length, qs;
};

// The computed capacity rows of the plot data: the lines of five values
// (LENGTH, QS, QB, QU and the fifth column); the t-z and load-settlement
// rows hold four values or fewer.
std::vector<CapacityPoint> capacityPoints(const std::string& plotData) {
  std::vector<CapacityPoint> points;
  std::istringstream lines(plotData);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::vector<double> values;
    for (double v; words >> v;) values.push_back(v);
    if (values.size() == 5 && words.eof()) points.push_back({values[0], values[1]});
  }
  return points;
}

// A clay layer from 1 to 3 ft whose blow count falls from 10 to 0 and
// which holds the end of a 1.9-ft ignored top portion: its last increment
// ends at 3.9 ft, below its bottom, where the blow count extrapolates to
// 10 - 10 x 2.9/2 = -4.5, a negative undrained strength. That increment
// took some 2 tons off the side resistance of every longer shaft.
TEST(SideResistanceRuns, NeverFallsAsTheShaftGrows) {
  ScratchRun run(fs::path(KORVAN_TEST_DATA) / "clay_blow_count_runs_out.kv8d");
  ASSERT_EQ(run.run(), 0);
  const std::vector<CapacityPoint> points = capacityPoints(run.output("kv8p"));
  ASSERT_GT(points.size(), 10u);
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (points[i].length <= points[i - 1].length) continue;  // the next case starts
    EXPECT_GE(points[i].qs, points[i - 1].qs) << "from " << points[i - 1].length << " to " << points[i].length
                                               << " ft";
  }
}

}  // namespace
}  // namespace korvan::test
