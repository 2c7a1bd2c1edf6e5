// Conversions of computed reals to int saturate instead of overflowing:
// base points of a 3.6e14-ft base, 2 x 3.6e14 = 7.2e14, once overflowed an
// int (undefined behaviour); the reader's ranges keep such values out, and
// these conversions hold should one ever escape them.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "common/whole_numbers.h"

namespace korvan {
namespace {

TEST(WholeNumbers, SaturateAtTheLimitsOfInt) {
  EXPECT_EQ(truncatedInt(2.0 * 3.6e14), INT_MAX);
  EXPECT_EQ(truncatedInt(-1e300), INT_MIN);
  EXPECT_EQ(truncatedInt(std::numeric_limits<double>::infinity()), INT_MAX);
  EXPECT_EQ(truncatedInt(std::nan("")), 0);
  EXPECT_EQ(roundedInt(4.0e9), INT_MAX);
  EXPECT_EQ(floorInt(-3.0e9), INT_MIN);
}

TEST(WholeNumbers, KeepTheRuleOfEachConversionInRange) {
  EXPECT_EQ(truncatedInt(7.9), 7);    // base points: 2 x 3.95 ft
  EXPECT_EQ(truncatedInt(-7.9), -7);  // toward zero
  EXPECT_EQ(roundedInt(29.5), 30);    // tip index: halves away from zero
  EXPECT_EQ(roundedInt(-29.5), -30);
  EXPECT_EQ(roundedInt(29.49), 29);
  EXPECT_EQ(floorInt(-0.5), -1);      // whole feet of a layer
  EXPECT_EQ(floorInt(40.3), 40);
}

}  // namespace
}  // namespace korvan
