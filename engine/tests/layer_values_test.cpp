// Interpolation of a layer's parameters at a fraction of its thickness,
// against values worked by hand.
#include <gtest/gtest.h>

#include <ostream>

#include "capacity/layer_values.h"
#include "common/layer_parameters.h"

namespace korvan {
namespace {

struct LimitCase {
  double t;
  double qmaxTsf, fmaxTsf, gamma;
  const char* why;
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << "t " << c.t << ", " << c.why; }

class LayerLimits : public ::testing::TestWithParam<LimitCase> {};

// A layer whose top gives no limits (1e10) and whose bottom a fixed unit end
// bearing of 347000 psf (the negative limit) and a side limit of 4000 psf;
// its unit weight runs from 100 to 120 pcf.
TEST_P(LayerLimits, HoldWithinTheLayer) {
  const LimitCase& c = GetParam();
  AnalysisLayer layer;
  layer.qmaxPsf = {kNoLimit, -347000.0};
  layer.fmaxPsf = {kNoLimit, 4000.0};
  layer.unitWeightPcf = {100.0, 120.0};
  const LayerValues v = interpolateLayer(layer, c.t);
  EXPECT_DOUBLE_EQ(v.qmaxTsf, c.qmaxTsf) << c.why;
  EXPECT_DOUBLE_EQ(v.fmaxTsf, c.fmaxTsf) << c.why;
  EXPECT_DOUBLE_EQ(v.gamma, c.gamma) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayerLimits,
    ::testing::Values(
        LimitCase{1.0, -173.5, 2.0, 120.0, "at the bottom: -347000/2000 and 4000/2000 tsf"},
        LimitCase{0.5, (1e10 - 347000.0) / 2 / 2000, (1e10 + 4000.0) / 2 / 2000, 110.0,
                  "half way: the mean of the two ends, in tsf"},
        // An increment ending 0.36 ft below a 17-ft layer's bottom (an ignored
        // top portion of 1.36 ft): 1e10 extrapolated to -3.6e8 psf was a fixed
        // end bearing of 180000 tsf. The unit weight still extrapolates:
        // 100 + 20 x 17.36/17.
        LimitCase{17.36 / 17.0, -173.5, 2.0, 100.0 + 20.0 * 17.36 / 17.0,
                  "below the bottom: the limits of the bottom"}));

// Limits given at both ends extrapolate below the bottom like the other
// parameters: side limits of 2000 and 4000 psf at 17.36 ft of a 17-ft layer
// give 2000 + 2000 x 17.36/17 = 4042.353 psf; base limits of -300000 and
// -200000 psf give -300000 + 100000 x 17.36/17 = -197882.4 psf.
TEST(LayerLimits, GivenAtBothEndsExtrapolateBelowTheBottom) {
  AnalysisLayer layer;
  layer.fmaxPsf = {2000.0, 4000.0};
  layer.qmaxPsf = {-300000.0, -200000.0};
  const LayerValues v = interpolateLayer(layer, 17.36 / 17.0);
  EXPECT_NEAR(v.fmaxTsf, 4042.353 / 2000.0, 1e-6);
  EXPECT_NEAR(v.qmaxTsf, -197882.35 / 2000.0, 1e-4);
}

}  // namespace
}  // namespace korvan
