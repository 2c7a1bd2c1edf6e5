// The analysis input made from a project as read: the layer bottoms are
// rounded to whole feet once, the depths as entered kept beside them, and
// the estimates worked from the depths as entered.
#include "analysis/input_conversion.h"

#include <gtest/gtest.h>

#include <string>

#include "input/project_reader.h"
#include "run_fixture.h"

namespace korvan::test {
namespace {

// A 3-ft shaft of 30 ft (English units) through clay to 2.4 ft, sand to
// 10.5 ft and sand to 40 ft; water at 50 ft. The clay leaves its side
// coefficient and Nc to the program.
const char* const kThreeLayers =
    "Layer bottoms off the whole foot\n"
    "1\n"
    "2 1 1 1 0 2 0 0 0 0 0\n"
    "3 0 0 0 0 0 3600000\n"
    "3 50 30 2 2.5\n"
    "2 2.4\n"
    "0 122 0.0 2000 0 0 0 0.55 0.5\n"
    "0 125 0.0 3500 0 0 0 0.55 0.5\n"
    "0 0\n"
    "1 10.5\n"
    "0.0 115 32 0 12 0 0 0.55 0.5\n"
    "0.0 118 34 0 18 0 0 0.55 0.5\n"
    "2\n"
    "0.4 0.5\n"
    "1 40\n"
    "0.0 118 34 0 18 0 0 0.55 0.5\n"
    "0.0 118 34 0 18 0 0 0.55 0.5\n"
    "2\n"
    "0.4 0.5\n";

TEST(AnalysisInput, RoundsTheLayerBottomsOnceAndKeepsTheDepthsAsEntered) {
  const ProjectInput read = readProject(linesOf(kThreeLayers));
  const AnalysisInput in = toAnalysisInput(read);
  ASSERT_EQ(in.layers.size(), 4u);
  // floor(bottom + 0.5): 2.4 to 2, 10.5 to 11 (a half foot to the deeper
  // one), 40 stays; each layer starts at the rounded bottom above it.
  const double rounded[][2] = {{0.0, 0.0}, {0.0, 2.0}, {2.0, 11.0}, {11.0, 40.0}};
  const double entered[][2] = {{0.0, 0.0}, {0.0, 2.4}, {2.4, 10.5}, {10.5, 40.0}};
  for (std::size_t k = 0; k < in.layers.size(); ++k) {
    SCOPED_TRACE("layer " + std::to_string(k));
    EXPECT_EQ(in.layers[k].top, Feet(rounded[k][0]));
    EXPECT_EQ(in.layers[k].bottom, Feet(rounded[k][1]));
    EXPECT_EQ(in.layers[k].topAsEntered, Feet(entered[k][0]));
    EXPECT_EQ(in.layers[k].bottomAsEntered, Feet(entered[k][1]));
  }
  // The project as read keeps its depths.
  EXPECT_EQ(read.layers[1].bottom, 2.4);
  EXPECT_EQ(read.layers[2].top, 2.4);
  EXPECT_EQ(read.layers[2].bottom, 10.5);
}

TEST(AnalysisInput, EstimatesFromTheDepthsAsEntered) {
  const AnalysisInput in = toAnalysisInput(readProject(linesOf(kThreeLayers)));
  const AnalysisLayer& clay = in.layers[1];
  // Nc = 6 (1 + 0.2 z / D) for D = 3 ft: 6 at the top; 6 x 1.16 = 6.96 at
  // the bottom as entered, 2.4 ft (the rounded 2 ft would give 6.8).
  EXPECT_DOUBLE_EQ(clay.nc.top, 6.0);
  EXPECT_NEAR(clay.nc.bottom, 6.96, 1e-12);
  EXPECT_TRUE(clay.estNc[0] && clay.estNc[1]);
}

}  // namespace
}  // namespace korvan::test
