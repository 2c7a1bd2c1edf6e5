// Formulas of the cohesionless soils and the shaft geometry, against values
// worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "capacity/cohesionless.h"
#include "capacity/depth_walk.h"
#include "capacity/effective_stress.h"
#include "capacity/friction_angle_chart.h"

namespace korvan {
namespace {

struct ChartCase {
  double n, sigmaPsi, phi;
  const char* why;
};

// Failure messages show the case, not its bytes.
void PrintTo(const ChartCase& c, std::ostream* os) { *os << "N " << c.n << ", " << c.why; }

class FrictionAngleChart : public ::testing::TestWithParam<ChartCase> {};

TEST_P(FrictionAngleChart, ReadsTheCurvesAsWorkedByHand) {
  const ChartCase& c = GetParam();
  EXPECT_NEAR(frictionAngleFromN(c.n, c.sigmaPsi * 144.0), c.phi, 1e-9) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrictionAngleChart,
    ::testing::Values(
        ChartCase{30, 30, 37.5, "between 20 and 40 psi: 39 - 10*(39-36)/20"},
        ChartCase{4, 30, 20.0, "between 20 and 40 psi, N <= 6: 5 N"},
        ChartCase{8, 30, 31.0, "between 20 and 40 psi, 6 < N < 10: 30 + 0.5 (N - 6)"},
        ChartCase{60, 30, 42.5, "between 20 and 40 psi, N > 55: 40 + 10*(45-40)/20"},
        ChartCase{8, 50, 24.0, "above 40 psi, N <= 10: 3 N"},
        ChartCase{32, 50, 36.0, "above 40 psi: the 40 psi curve between 30 and 35"},
        ChartCase{95, 50, 45.0, "above 40 psi, N > 90"},
        ChartCase{1, 0, 16.0, "0 psi curve runs to (0, 0): half of 32 at N = 1"},
        ChartCase{3, 10, 31.5, "p <= 20, N < 6: 33 - (10/20)(33 - 30)"},
        ChartCase{10, 10, 35.0, "p <= 20, 6 <= N <= 20: 38 - 10 (38 - 32)/20"},
        ChartCase{30, 10, 42.0, "p <= 20, 20 < N <= 55: 39 + 10 (45 - 39)/20"},
        ChartCase{70, 10, 45.0, "p <= 20, N > 55"},
        ChartCase{0, 10, 0.0, "no blow count, no angle"}));

TEST(BetaRules, MatchHandValues) {
  EXPECT_NEAR(sandBeta(25.0, 10.0), 0.55, 1e-12);           // (1.5 - 0.675) * 10/15
  EXPECT_NEAR(sandBeta(0.0, 30.0), 1.2, 1e-12);             // 1.5 held to 1.2
  EXPECT_NEAR(sandBeta(100.0, 30.0), 0.25, 1e-12);          // 1.5 - 1.35 = 0.15 held to 0.25
  EXPECT_NEAR(gravelBeta(0.0), 3.0, 1e-12);                 // 3.4 held to 3.0
  EXPECT_NEAR(gravelBeta(100.0), 3.4 * std::exp(-2.5908), 1e-12);  // 0.255
  // 2.0 - 0.15 (6.096)^0.75 = 2.0 - 0.15 * exp(0.75 * 1.80763) = 2.0 - 0.15 * 3.8796
  EXPECT_NEAR(gravellySandBeta(20.0), 1.41806, 1e-4);
}

TEST(CohesionlessBase, BlowCountRuleAndReductions) {
  LayerValues v;
  v.n = 60;
  EXPECT_NEAR(cohesionlessBase(v, 50, 3.0, 1.0, false), 30.0, 1e-12);   // ceiling 30 tsf
  v.n = 40;
  EXPECT_NEAR(cohesionlessBase(v, 50, 3.0, 1.0, false), 24.0, 1e-12);   // 0.6 N
  // A 6 ft base: 24 * 50 / 72, deep enough for no shallow reduction.
  EXPECT_NEAR(cohesionlessBase(v, 100, 6.0, 1.0, true), 24.0 * 50.0 / 72.0, 1e-12);
  // A tip at 20 ft under a 3 ft base: 24 * 20 / 30.
  EXPECT_NEAR(cohesionlessBase(v, 20, 3.0, 1.0, true), 16.0, 1e-12);
}

TEST(CohesionlessBase, FrictionAngleRuleWithoutBlowCount) {
  LayerValues v;
  v.phi = 30.0;
  // The token base of a loose sand escapes the large-base reduction, not the
  // shallow-tip one: 1e-5 at 100 ft, 1e-5 * 50/60 at 50 ft under a 6 ft base.
  EXPECT_DOUBLE_EQ(cohesionlessBase(v, 100, 6.0, 2.0, true), 1e-5);
  EXPECT_DOUBLE_EQ(cohesionlessBase(v, 50, 6.0, 2.0, true), 1e-5 * 50.0 / 60.0);
  v.phi = 33.0;
  EXPECT_NEAR(cohesionlessBase(v, 50, 3.0, 2.0, false), 2.667 * 3 * 2.0, 1e-12);
  v.phi = 38.0;
  EXPECT_NEAR(cohesionlessBase(v, 50, 3.0, 2.0, false), (16 + 5.6) * 2.0, 1e-12);
  v.phi = 42.0;
  EXPECT_NEAR(cohesionlessBase(v, 50, 3.0, 2.0, false), 60.0, 1e-12);
}

struct SideCase {
  int type, method;
  double coef, phi, deltaRad, sigma, gammaBottom, z, expectedTsf;
  const char* why;
};

void PrintTo(const SideCase& c, std::ostream* os) { *os << c.why; }

class CohesionlessSide : public ::testing::TestWithParam<SideCase> {};

// Effective stresses that come out negative (a layer's first foot far
// lighter than its bottom in the beta method's mid-increment stress, or
// unit weights below that of water under the water table at 15 ft) give
// no side resistance rather than a pull on the shaft.
TEST_P(CohesionlessSide, IsNeverNegative) {
  const SideCase& c = GetParam();
  AnalysisLayer layer;
  layer.type = c.type;
  layer.sandMethod = c.method;
  LayerValues v;
  v.coef = c.coef;
  v.phi = c.phi;
  v.delta = c.deltaRad;
  v.n = 10.0;
  const SideConditions cond{false, 1.0, 0.0, 15.0};
  EXPECT_NEAR(cohesionlessUnitSide(layer, v, c.z, c.sigma, c.gammaBottom, cond), c.expectedTsf, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CohesionlessSide,
    ::testing::Values(
        SideCase{kSand, kBetaMethod, 0.5, 30, 0.5, 1000, 120, 10, 0.235,
                 "beta, dry: 0.5 (1000 - 120/2) / 2000"},
        // Unit weight 0 at the top rising to 118 pcf over 20 ft: the first
        // slice weighs 118/20 = 5.9 pcf, and 5.9 - 118/2 < 0.
        SideCase{kSand, kBetaMethod, 0.5, 30, 0.5, 5.9, 118, 1, 0.0,
                 "beta, mid-increment stress 5.9 - 59 below 0"},
        SideCase{kGravel, kBetaMethod, 1.0, 0, 0, -312.0, 0, 20, 0.0,
                 "gravel: five submerged feet of 0 pcf, -312 - (0 - 62.4)/2 = -280.8 psf"},
        SideCase{kSand, kKoMethod, 0.8, 30, 0.5, -312.0, 0, 20, 0.0,
                 "Ko: five submerged feet of 0 pcf, -312 psf"},
        SideCase{kSand, kKulhawyChen, 0.25, 30, 0.5, -312.0, 0, 20, 0.0,
                 "Kulhawy-Chen: -312 psf"}));

// Two layers, water table inside the first: 100 pcf over 10 ft then 120 pcf.
TEST(EffectiveStress, AccumulatesAboveAndBelowTheWaterTable) {
  std::vector<AnalysisLayer> layers(3);
  layers[1].top = Feet(0);
  layers[1].bottom = Feet(10);
  layers[1].unitWeightPcf = {100, 100};
  layers[2].top = Feet(10);
  layers[2].bottom = Feet(20);
  layers[2].unitWeightPcf = {110, 120};
  EffectiveStressTable t;
  t.build(layers, 6.0);
  EXPECT_NEAR(t.at(6.0), 600.0, 1e-9);                 // 6 slices above the water
  EXPECT_NEAR(t.at(10.0), 600.0 + 4 * 37.6, 1e-9);     // 4 submerged slices of 100 - 62.4
  EXPECT_NEAR(t.at(7.5), 600.0 + 1.5 * 37.6, 1e-9);    // linear between entries
  // First slice of layer 2 weighs 110 + 1 * 10/10 = 111 pcf.
  EXPECT_NEAR(t.at(11.0), 750.4 + 111 - 62.4, 1e-9);
  EXPECT_NEAR(t.at(0.5), 50.0, 1e-9);                  // extrapolated above the first entry
  EXPECT_EQ(t.at(20.5), 0.0);                          // below the deepest layer
  EXPECT_EQ(t.layerBottomUnitWeight(2), 120.0);
}

TEST(ShaftGeometry, BellHeightAndUnderreamVolume) {
  AnalysisInput in;
  in.baseRatio = 2.4;
  in.bellAngleDeg = 30;
  in.ignoredBottom = Feet(1.5);
  ShaftGeometry g;
  setShaftGeometry(in, 2.5, g);
  // Db = 6; H = 3.5 / (2 tan(30/57.29)) + 0.25 toe
  EXPECT_NEAR(g.Db, 6.0, 1e-12);
  EXPECT_NEAR(g.H, 3.5 / (2 * std::tan(30 / 57.29)) + 0.25, 1e-12);
  EXPECT_NEAR(g.H, 3.281, 5e-4);
  // Vu = [28.278 * 0.25 + 3.142 * (42.25/4 + 15/4) * (H - 0.25) / 3] / 27 = 1.944 cu.yd
  EXPECT_NEAR(g.Vu, 1.944, 5e-4);
  EXPECT_EQ(g.n, 12);
  EXPECT_EQ(g.bs, 2.0);  // halves away from zero

  in.baseRatio = 0;
  setShaftGeometry(in, 4.0, g);
  EXPECT_EQ(g.Db, 4.0);
  EXPECT_EQ(g.H, 0.0);
  EXPECT_EQ(g.Vu, 0.0);
  EXPECT_NEAR(g.Ab, 3.142 * 4.0, 1e-12);
}

}  // namespace
}  // namespace korvan
