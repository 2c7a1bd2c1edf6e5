// The case series in feet: the diameters and design depths the case loop
// runs, counted with the same steps the plot-data header counts them with.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "capacity/case_series.h"
#include "common/units.h"

namespace korvan {
namespace {

struct DiameterCase {
  const char* name;
  double first, last, step;  // ft
  int limit;
  int expected;
};

void PrintTo(const DiameterCase& c, std::ostream* os) { *os << c.name; }

class DiameterSeries : public ::testing::TestWithParam<DiameterCase> {};

TEST_P(DiameterSeries, CountsTheDiametersTheLoopRuns) {
  const DiameterCase& c = GetParam();
  const CaseSeries series{Feet(c.first), Feet(c.last), Feet(c.step), c.limit, Feet(0.0), Feet(0.0), Feet(0.0)};
  EXPECT_EQ(diameterCases(series), c.expected);
}

// Hand counts. 0.9 to 1.2 m by 0.5 ft: 0.9 x 3.2808 = 2.95272 ft, 1.2 x
// 3.2808 = 3.93696 ft; the third diameter 3.95272 ft lies within 0.02 ft of
// the end (3.95696), so the loop runs 3 cases.
INSTANTIATE_TEST_SUITE_P(
    InFeet, DiameterSeries,
    ::testing::Values(DiameterCase{"TwoToThreeAndAHalfByHalves", 2.0, 3.5, 0.5, 20, 4},  // 2, 2.5, 3, 3.5
                      DiameterCase{"OneDiameter", 3.0, 3.0, 0.5, INT_MAX, 1},
                      DiameterCase{"EndJustPastAStep", 2.0, 3.01, 0.5, INT_MAX, 3},    // 3.5 > 3.03
                      DiameterCase{"SiEndNearAStep", 0.9 * units::kLength, 1.2 * units::kLength, 0.5, 20, 3},
                      DiameterCase{"ChartTablesBoundTheSeries", 2.0, 20.0, 0.5, 20, 20}),  // 37 unbounded
    [](const ::testing::TestParamInfo<DiameterCase>& info) { return std::string(info.param.name); });

struct LengthCase {
  const char* name;
  double depth, shortest, step;  // ft
  int expected;
};

void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.name; }

class LengthSeries : public ::testing::TestWithParam<LengthCase> {};

TEST_P(LengthSeries, CountsTheDesignDepthsTheLoopRuns) {
  const LengthCase& c = GetParam();
  const CaseSeries series{Feet(3.0), Feet(3.0), Feet(0.5), 20, Feet(c.shortest), Feet(c.step), Feet(c.depth)};
  EXPECT_EQ(lengthCases(Feet(c.depth), series, 100), c.expected);
}

// Hand counts: 40, 35, 30; 30 lies within 0.02 ft above 30.01 but not
// above 30.03 - 0.02 = 30.01.
INSTANTIATE_TEST_SUITE_P(
    InFeet, LengthSeries,
    ::testing::Values(LengthCase{"FortyDownToThirtyByFive", 40.0, 30.0, 5.0, 3},
                      LengthCase{"EndWithinTheTolerance", 40.0, 30.01, 5.0, 3},
                      LengthCase{"EndBeyondTheTolerance", 40.0, 30.03, 5.0, 2}),
    [](const ::testing::TestParamInfo<LengthCase>& info) { return std::string(info.param.name); });

TEST(CaseSeries, StepsByFeet) {
  // 2.5 + 0.5 = 3.0 ft, within the end 3.0; from the end there is no next.
  EXPECT_EQ(nextDiameter(Feet(2.5), Feet(3.0), Feet(0.5)), Feet(3.0));
  EXPECT_FALSE(nextDiameter(Feet(3.0), Feet(3.0), Feet(0.5)).has_value());
  // 35 - 5 = 30 ft, the shortest; 30 - 5 = 25 lies below it.
  EXPECT_EQ(nextLength(Feet(35.0), Feet(30.0), Feet(5.0)), Feet(30.0));
  EXPECT_FALSE(nextLength(Feet(30.0), Feet(30.0), Feet(5.0)).has_value());
}

}  // namespace
}  // namespace korvan
