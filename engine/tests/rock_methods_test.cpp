// Strong and weak rock sockets: formulas, charts and tables against values
// worked by hand from the methods' equations (each expected value says how).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "capacity/strong_rock.h"
#include "common/project_input.h"
#include "settlement/strong_rock_settlement.h"
#include "capacity/weak_rock.h"

namespace korvan {
namespace {

// ---- Strong rock: side and base of the capacity walk -----------------------

struct StrongSideCase {
  int type;
  double qur, qucon;  // psf
  bool compression;
  double fTsf;        // coefficient x strength term / 2000
};

// Test names and failure messages show the case, not its bytes.
void PrintTo(const StrongSideCase& c, std::ostream* os) {
  *os << "type " << c.type << ", qur " << c.qur << " psf, qucon " << c.qucon << " psf"
      << (c.compression ? ", compression" : ", uplift");
}

class StrongRockSideTable : public ::testing::TestWithParam<StrongSideCase> {};

TEST_P(StrongRockSideTable, UnitSideResistance) {
  const StrongSideCase& c = GetParam();
  const StrongRockSide s = strongRockSide(c.type, c.qur, c.qucon, c.compression);
  EXPECT_NEAR(s.coefficient * s.strengthTerm / 2000.0, c.fTsf, 5e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StrongRockSideTable,
    ::testing::Values(
        // q = min(20000, 500000) = 20000 <= 40320: 0.15 x 20000 / 2000.
        StrongSideCase{kStrongRockSideBase, 20000.0, 500000.0, true, 1.5},
        // 720000 psf = 5000 psi: 2.5 x sqrt(5000) x 144 / 2000 = 12.73.
        StrongSideCase{kStrongRockSideBase, 720000.0, 900000.0, true, 12.728},
        // Type 4 in compression above 1000 psi carries end bearing only.
        StrongSideCase{kStrongRock, 720000.0, 900000.0, true, 0.0},
        // ... but in uplift the side acts: same 12.73 tsf (before the
        // uplift factor the walk applies).
        StrongSideCase{kStrongRock, 720000.0, 900000.0, false, 12.728},
        // Type 4 with q = 100000 psf (694 psi): 2.5 sqrt(694.44) 144 / 2000 = 4.743.
        StrongSideCase{kStrongRock, 100000.0, 200000.0, true, 4.743},
        // The weaker concrete governs: q = 40320 exactly is still linear,
        // 0.15 x 40320 / 2000 = 3.024.
        StrongSideCase{kStrongRockSideBase, 600000.0, 40320.0, true, 3.024},
        // Missing (or negative) strengths give no side resistance.
        StrongSideCase{kStrongRockSideBase, 0.0, 500000.0, true, 0.0},
        StrongSideCase{kStrongRockSideBase, -30000.0, 500000.0, true, 0.0}));

TEST(StrongRockBase, CarriedByTypeFourOnlyAboveAThousandPsi) {
  EXPECT_FALSE(strongRockCarriesBase(kStrongRock, 100000.0, 200000.0));
  EXPECT_FALSE(strongRockCarriesBase(kStrongRock, 144000.0, 200000.0));
  EXPECT_TRUE(strongRockCarriesBase(kStrongRock, 144001.0, 200000.0));
  EXPECT_TRUE(strongRockCarriesBase(kStrongRockSideBase, 20000.0, 20000.0));
}

TEST(StrongRockBase, DiscontinuitiesReduceTheBearingFactor) {
  // s = 1 ft, delta = 0.01 ft, Ds = 4 ft: Ksp = (3 + 0.25) / (10 sqrt(4)) =
  // 0.1625; QB = 3 qu / 2000 x 0.7854 x 16 x 0.1625 with qu = 720000 psf:
  // 3 x 360 x 12.5664 x 0.1625 = 2205.4 tons.
  EXPECT_NEAR(strongRockBaseTons(720000.0, 1.0, 0.01, 4.0), 2205.40, 0.01);
  // Closed discontinuities (delta = 0), s = 2 ft, Ds = 3 ft, qu = 1440000:
  // Ksp = 3.6667 / 10 = 0.36667; 3 x 720 x 7.0686 x 0.36667 = 5598.3 tons.
  EXPECT_NEAR(strongRockBaseTons(1440000.0, 2.0, 0.0, 3.0), 5598.3, 0.1);
  // A spacing of 0 leaves the rule without a value: no base resistance.
  EXPECT_EQ(strongRockBaseTons(720000.0, 0.0, 0.01, 4.0), 0.0);
  EXPECT_EQ(strongRockBaseTons(720000.0, 1.0, 0.01, 0.0), 0.0);
}

// ---- Strong rock: socket settlement tables ----------------------------------

TEST(StrongRockModulusRatio, ByRqd) {
  EXPECT_NEAR(strongRockModulusRatio(85.0), 0.60, 1e-12);   // (0.47 + 0.73) / 2
  EXPECT_NEAR(strongRockModulusRatio(100.0), 1.0, 1e-12);
  EXPECT_NEAR(strongRockModulusRatio(0.0), 0.10, 1e-12);
  EXPECT_NEAR(strongRockModulusRatio(70.0), 0.20, 1e-12);
  EXPECT_NEAR(strongRockModulusRatio(97.5), 0.925, 1e-12);  // (0.85 + 1.00) / 2
}

struct InfluenceCase {
  double r, slenderness, factor;
};

void PrintTo(const InfluenceCase& c, std::ostream* os) {
  *os << "modulus ratio " << c.r << ", slenderness " << c.slenderness;
}

class StrongRockInfluenceTable : public ::testing::TestWithParam<InfluenceCase> {};

TEST_P(StrongRockInfluenceTable, ByModulusRatioAndSlenderness) {
  const InfluenceCase& c = GetParam();
  EXPECT_NEAR(strongRockInfluence(c.r, c.slenderness), c.factor, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StrongRockInfluenceTable,
    ::testing::Values(
        InfluenceCase{10.0, 20.0, 0.365},   // start of the second band: the table of 10
        InfluenceCase{9.9, 20.0, 0.385},    // below 10 a slender socket takes 0.385
        InfluenceCase{9.9, 30.0, 0.385},
        InfluenceCase{9.9, 4.5, 0.39},      // (0.395 + 0.385) / 2
        InfluenceCase{30.0, 1.0, 0.475},    // 0.5 - 20 x (0.5 - 0.45) / 40
        InfluenceCase{75.0, 3.0, 0.30625},  // I50 = 0.315, I100 = 0.2975: 0.315 - 25 x 0.0175 / 50
        InfluenceCase{2550.0, 20.0, 0.12},  // 0.155 - 2450 x 0.07 / 4900
        InfluenceCase{5000.0, 0.5, 0.75},   // the table of 5000: (1.1 + 0.4) / 2
        InfluenceCase{1e6, 25.0, 0.085}));

struct SideRatioCase {
  int type;
  bool upper;
  double s, ratio;
};

void PrintTo(const SideRatioCase& c, std::ostream* os) {
  *os << "type " << c.type << (c.upper ? ", upper" : ", lower") << ", s " << c.s;
}

class StrongRockSideRatioTable : public ::testing::TestWithParam<SideRatioCase> {};

TEST_P(StrongRockSideRatioTable, NormalizedSideCurves) {
  const SideRatioCase& c = GetParam();
  double ratio = -1.0;
  ASSERT_TRUE(strongRockSideRatio(c.type, c.upper, c.s, ratio));
  EXPECT_NEAR(ratio, c.ratio, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StrongRockSideRatioTable,
    ::testing::Values(SideRatioCase{kSand, false, 0.0005, 0.11},     // half of 0.22
                      SideRatioCase{kClay, false, 0.0015, 0.405},    // (0.29 + 0.52) / 2
                      SideRatioCase{kClayShale, true, 0.0065, 1.02},
                      SideRatioCase{kSand, true, 0.0015, 0.605},     // (0.45 + 0.76) / 2
                      SideRatioCase{kClay, true, 0.0195, 0.925},     // (0.93 + 0.92) / 2
                      SideRatioCase{kSand, false, 0.020, 0.90},      // at and beyond 0.020: the last value
                      SideRatioCase{kClay, false, 0.5, 0.75},
                      SideRatioCase{kClay, true, 0.03, 0.92}));

TEST(StrongRockSideRatio, OtherSoilsHaveNoCurve) {
  double ratio = 0.42;
  for (int type : {kStrongRock, kDecomposedRock, kWeakRock, kGravellySand, kGravel}) {
    EXPECT_FALSE(strongRockSideRatio(type, false, 0.003, ratio));
  }
  EXPECT_EQ(ratio, 0.42);
}

// ---- Weak rock: design charts ------------------------------------------------

TEST(WeakRockCharts, ConcretePressureFactor) {
  EXPECT_DOUBLE_EQ(weakRockChartM(6.89, 13.12), 0.96);
  EXPECT_DOUBLE_EQ(weakRockChartM(4.0, 26.25), 0.47);    // slump below the first point
  EXPECT_DOUBLE_EQ(weakRockChartM(6.0, 45.0), 0.35 + 0.3 * 1.0 / 1.89);  // zc beyond the last row
  EXPECT_DOUBLE_EQ(weakRockChartM(6.0, 0.0), 1.0);
  // zc = 22.5 ft, slump 7 in: on 13.12 ft 0.96 + 0.04 x 0.11/1.97, on
  // 26.25 ft 0.75 + 0.25 x 0.11/1.97, then 9.38/13.13 of the way: 0.820587.
  EXPECT_NEAR(weakRockChartM(7.0, 22.5), 0.820587, 1e-6);
}

TEST(WeakRockCharts, SideFactorOfSmoothSockets) {
  EXPECT_DOUBLE_EQ(weakRockChartAlpha(3.0, 20830.0), 0.3);
  EXPECT_DOUBLE_EQ(weakRockChartAlpha(0.5, 5000.0), 0.2);      // both below the chart
  EXPECT_DOUBLE_EQ(weakRockChartAlpha(9.0, 200000.0), 0.156);  // both beyond it
  // sigma_n/pa = 1.30901, qu = 42255.14: curve 1 0.107 - 0.028572 x 0.022,
  // curve 2 0.16 - 0.028572 x 0.02, then 0.30901 between: 0.122767.
  EXPECT_NEAR(weakRockChartAlpha(1.30901, 42255.14), 0.122767, 2e-6);
}

TEST(WeakRockCharts, RatioNOfSmoothSockets) {
  EXPECT_DOUBLE_EQ(weakRockChartN(1000.0, 24.0), 0.29);
  // From Em/sigma_n = 3000 upward the last curve: at qu/pa = 23.9104,
  // 0.24 - 0.99104 x 0.165 = 0.076478.
  EXPECT_NEAR(weakRockChartN(5130.9, 23.9104), 0.076478, 1e-6);
  EXPECT_DOUBLE_EQ(weakRockChartN(3000.0, 60.0), 0.0);
  // Em/sigma_n = 450 between the first two curves, qu/pa = 14: (0.5 + 0.48) / 2.
  EXPECT_NEAR(weakRockChartN(450.0, 14.0), 0.49, 1e-12);
}

TEST(WeakRockCharts, RockMassModulusAndJointing) {
  EXPECT_DOUBLE_EQ(weakRockModulusRatio(false, 100.0), 0.6);
  EXPECT_NEAR(weakRockJointFactor(0.6), 0.84, 1e-12);  // 0.8 + 0.1 x 0.2 / 0.5
  EXPECT_DOUBLE_EQ(weakRockModulusRatio(true, 10.0), 0.05);
  EXPECT_NEAR(weakRockModulusRatio(true, 60.0), 0.425, 1e-12);   // (0.15 + 0.7) / 2
  EXPECT_NEAR(weakRockModulusRatio(false, 30.5), 0.0675, 1e-12);  // 0.05 + 10.5/30 x 0.05
  EXPECT_DOUBLE_EQ(weakRockJointFactor(0.01), 0.3);
  EXPECT_DOUBLE_EQ(weakRockJointFactor(1.5), 1.0);
}

// ---- Weak rock: socket geometry and resistance -------------------------------

std::vector<AnalysisLayer> clayOverWeakRock() {
  std::vector<AnalysisLayer> layers(3);
  layers[1].type = kClay;
  layers[1].bottom = Feet(15.0);
  layers[2].type = kWeakRock;
  layers[2].top = Feet(15.0);
  layers[2].bottom = Feet(50.0);
  layers[2].socketDiameterFt = {3.0, 3.5};
  return layers;
}

TEST(WeakRockSocketGeometry, MeasuredFromTheTopOfRockToTheIncrement) {
  const std::vector<AnalysisLayer> layers = clayOverWeakRock();
  // 16 ft: 1 ft below the top of rock, less than the 3.5 ft diameter given
  // at the bottom of the socket layer.
  WeakRockSocket s = weakRockSocket(layers, 16.0, 30.0, 1.0);
  EXPECT_DOUBLE_EQ(s.topOfRock, 15.0);
  EXPECT_DOUBLE_EQ(s.length, 3.5);
  EXPECT_DOUBLE_EQ(s.toDesign, 15.0);
  EXPECT_DOUBLE_EQ(s.above, 26.5);
  s = weakRockSocket(layers, 42.0, 30.0, 1.0);
  EXPECT_DOUBLE_EQ(s.length, 27.0);
  // The socket diameter grows with the stem (scale 4/3): 3.5 x 4/3 = 4.667.
  s = weakRockSocket(layers, 17.0, 30.0, 4.0 / 3.0);
  EXPECT_NEAR(s.length, 3.5 * 4.0 / 3.0, 1e-12);
  // No rock in the profile: the socket is taken as 1 ft long.
  std::vector<AnalysisLayer> soil(2);
  soil[1].type = kClay;
  soil[1].bottom = Feet(30.0);
  s = weakRockSocket(soil, 20.0, 25.0, 1.0);
  EXPECT_DOUBLE_EQ(s.length, 1.0);
  EXPECT_DOUBLE_EQ(s.toDesign, 0.0);
}

TEST(WeakRockResistance, SmoothSocketTakesTheChartsAndTheInterfaceAngle) {
  // First increment of the weak rock of the weak-rock golden (16 ft): qu =
  // 42255.14 psf, slump 7 in, 30 degrees, RQD 70.5714 (closed joints), Ei =
  // 7302.857 tsf, D = 3.014286 ft, Ls = 3.5 ft, zc = 22.5 ft.
  WeakRockPoint p;
  p.interfaceCondition = 2;
  p.qu = 42255.14;
  p.slumpIn = 7.0;
  p.frictionDeg = 30.0;
  p.rqd = 70.5714;
  const double d = 3.0 + 0.5 / 35.0;
  const WeakRockSide s = weakRockSide(p, 7302.857, Tsf(259200.0), d, 3.5, 22.5, 0.05 * d);
  // sigma_n = 0.820587 x 150 x 22.5 = 2769.48 psf.
  EXPECT_NEAR(s.sigmaN, 2769.48, 0.01);
  // fa = 0.122767 x 42255.14 x 1 (tan 30 deg with pi = 3.1416 over 0.5773519)
  // x jointing 0.882286 (Em/Ei = 0.705714) = 4576.9 psf.
  EXPECT_NEAR(s.fa, 4576.9, 0.2);
  EXPECT_NEAR(s.em, 7302.857 * 0.705714, 0.01);
  // L/D = 1.161137, r = 1.077561, lambda = log10(259200 / 5153.73) =
  // 1.701515: Omega = 0.781821, Gamma = 0.508903.
  EXPECT_NEAR(s.omega, 0.781821, 2e-6);
  EXPECT_NEAR(s.gamma, 0.508903, 2e-6);
  // Base: bracket 0.074947, X = 626.23, 20.88 X (304.8 w)^0.67 = 169861 psf
  // is more than 2.5 qu = 105637.9, which governs.
  EXPECT_NEAR(weakRockUnitBase(p.qu, s, d, 3.5, 0.05 * d), 2.5 * p.qu, 1e-9);
}

TEST(WeakRockResistance, RoughSocketIgnoresTheSmoothCharts) {
  // First increment of the warnings golden (11 ft): rough, open joints,
  // qu = 30500 psf, RQD 30.5 (Em/Ei 0.0675, jointing 0.485), Ei = 727.2 tsf,
  // D = Ls = 1.5 ft (r = 1), zc = 11 ft, slump 6 in.
  WeakRockPoint p;
  p.interfaceCondition = 3;
  p.qu = 30500.0;
  p.slumpIn = 6.0;
  p.frictionDeg = 25.0;
  p.rqd = 30.5;
  const WeakRockSide s = weakRockSide(p, 727.2, Tsf(259200.0), 1.5, 1.5, 11.0, 0.075);
  // fa = 0.5 qu x 0.485 = 7396.25 psf; sigma_n = M(6 in, 11 ft) x 150 x 11 =
  // 0.792749 x 1650 = 1308.04 psf; n = sigma_n / qu = 0.042887.
  EXPECT_NEAR(s.fa, 7396.25, 1e-6);
  EXPECT_NEAR(s.n, 0.042887, 1e-6);
  // Omega = 0.70, Gamma = 0.50 (r = 1); theta = 2000 x 49.086 x 0.7 x 0.075 /
  // (3.1416 x 1.5 x 7396.25 x 0.5) = 0.29574 > n: fs = fa (n + (theta - n)
  // (1 - n) / (1 - 2n + theta)) = 1796.56 psf.
  EXPECT_NEAR(s.omega, 0.70, 1e-12);
  EXPECT_NEAR(s.gamma, 0.50, 1e-12);
  EXPECT_NEAR(s.fs, 1796.56, 0.05);
}

TEST(WeakRockResistance, NoBaseWithoutPositiveGamma) {
  // A long socket (L/D = 25, r = 5) in soft rock under a stiff shaft:
  // lambda = log10(259200 / 25.92) = 4, Gamma = 1.85 + 0.13 - 0.15 x 4 x 4 =
  // -0.42 <= 0: no base, and the side is fully mobilized (fs = fa).
  WeakRockPoint p;
  p.interfaceCondition = 1;
  p.qu = 20000.0;
  p.slumpIn = 7.0;
  p.rqd = 100.0;
  const WeakRockSide s = weakRockSide(p, 25.92, Tsf(259200.0), 2.0, 50.0, 30.0, 0.1);
  EXPECT_NEAR(s.gamma, -0.42, 1e-9);
  EXPECT_EQ(weakRockUnitBase(p.qu, s, 2.0, 50.0, 0.1), 0.0);
  EXPECT_DOUBLE_EQ(s.fs, s.fa);
  EXPECT_DOUBLE_EQ(s.fa, 0.5 * 20000.0);  // RQD 100 closed: Em/Ei = 1, jointing 1
}

TEST(WeakRockResistance, NoModulusNoStiffness) {
  WeakRockPoint p;
  p.interfaceCondition = 1;
  p.qu = 20000.0;
  p.slumpIn = 7.0;
  p.rqd = 80.0;
  const WeakRockSide s = weakRockSide(p, 0.0, Tsf(259200.0), 3.0, 10.0, 20.0, 0.15);
  EXPECT_FALSE(s.stiffness);
  EXPECT_EQ(s.fs, 0.0);
  EXPECT_EQ(weakRockUnitBase(p.qu, s, 3.0, 10.0, 0.15), 0.0);
}

}  // namespace
}  // namespace korvan
