// Clay, clay shale and decomposed rock formulas against values worked by
// hand from the methods' equations.
#include <gtest/gtest.h>

#include <cmath>

#include "capacity/cohesive.h"
#include "capacity/decomposed_rock.h"

namespace korvan {
namespace {

TEST(ClayAlpha, FallsFromPointFiftyFiveToPointFour) {
  EXPECT_DOUBLE_EQ(clayAlpha(2000.0), 0.55);           // r = 0.94
  EXPECT_NEAR(clayAlpha(4233.6), 0.5, 1e-12);         // r = 2.0: 0.55 - 0.1 * 0.5
  EXPECT_DOUBLE_EQ(clayAlpha(5500.0), 0.4);            // r = 2.6
  EXPECT_DOUBLE_EQ(clayAlpha(0.0), 0.55);              // no strength: the soft value
}

TEST(ClayBearingFactor, GrowsWithDepthUpToTheCap) {
  EXPECT_DOUBLE_EQ(cohesiveNc(kClay, 10.0, 2.0), 9.0);       // 6 (1 + 1) = 12, held to 9
  EXPECT_DOUBLE_EQ(cohesiveNc(kClayShale, 10.0, 2.0), 7.0);  // held to 7
  EXPECT_DOUBLE_EQ(cohesiveNc(kClay, 2.5, 5.0), 6.6);        // 6 (1 + 0.1)
}

TEST(CohesiveCompletion, FillsAlphaAndNcAndMarksThem) {
  AnalysisLayer clay;
  clay.type = kClay;
  clay.top = Feet(5.0);
  clay.bottom = Feet(20.0);
  clay.cohesionPsf = {2000.0, 4233.6};
  completeCohesive(clay, 3.0);
  EXPECT_DOUBLE_EQ(clay.coef.top, 0.55);
  EXPECT_NEAR(clay.coef.bottom, 0.5, 1e-12);
  EXPECT_DOUBLE_EQ(clay.nc.top, 8.0);   // 6 (1 + 0.2 * 5 / 3)
  EXPECT_DOUBLE_EQ(clay.nc.bottom, 9.0);
  EXPECT_TRUE(clay.estCoef[0] && clay.estCoef[1] && clay.estNc[0] && clay.estNc[1]);

  AnalysisLayer given = clay;
  given.coef = {0.7, 0.6};
  given.nc = {7.5, 0.0};
  given.estCoef = given.estNc = {false, false};
  completeCohesive(given, 3.0);
  EXPECT_DOUBLE_EQ(given.coef.top, 0.7);
  EXPECT_DOUBLE_EQ(given.nc.bottom, 0.0);  // one end given: nothing completed
  EXPECT_FALSE(given.estCoef[0] || given.estNc[0]);
}

TEST(CohesiveSideStrength, FallsBackOnTheBlowCount) {
  LayerValues v;
  v.n = 10.0;
  const CohesiveStrength clay = cohesiveSideStrength(kClay, v);
  EXPECT_DOUBLE_EQ(clay.c, 2000.0);  // 200 N
  EXPECT_TRUE(clay.fromBlowCount);
  v.n = 53.0;
  const CohesiveStrength shale = cohesiveSideStrength(kClayShale, v);
  EXPECT_NEAR(shale.c, 2000.0, 1e-9);  // 2000 N / 53, without a warning
  EXPECT_FALSE(shale.fromBlowCount);
  v.c = 1500.0;
  EXPECT_DOUBLE_EQ(cohesiveSideStrength(kClay, v).c, 1500.0);
}

struct BaseCase {
  int type;
  double cu, nc, Db, z;
  bool cuGiven;
  double n;
  double expectedTsf;  // QB / Ab
  const char* why;
};

// Failure messages show the case, not its bytes.
void PrintTo(const BaseCase& c, std::ostream* os) { *os << c.why; }

class CohesiveBase : public ::testing::TestWithParam<BaseCase> {};

TEST_P(CohesiveBase, UnitBaseAsWorkedByHand) {
  const BaseCase& c = GetParam();
  LayerValues v;
  v.c = c.cu;
  v.n = c.n;
  const double area = 0.7854 * c.Db * c.Db;
  EXPECT_NEAR(cohesiveBase(c.type, v, c.nc, c.cuGiven, c.z, c.Db, area) / area, c.expectedTsf, 1e-5) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CohesiveBase,
    ::testing::Values(
        BaseCase{kClay, 2000.0, 9.0, 3.0, 20.0, true, 0.0, 9.0, "9 x 1 tsf"},
        BaseCase{kClay, 10000.0, 9.0, 3.0, 20.0, true, 0.0, 40.0, "45 tsf held to 40"},
        BaseCase{kClayShale, 10000.0, 9.0, 3.0, 20.0, true, 0.0, 45.0, "shale has no ceiling"},
        BaseCase{kClay, 0.0, 9.0, 3.0, 20.0, false, 12.0, 10.8, "no cu: N / 10 = 1.2 tsf"},
        // 7-ft bell at 30 ft: a = 0.015 (0.0161 capped), b = 0.45 sqrt(2) = 0.636396,
        // Fr = 2.5 / (0.015 * 84 + 2.5 b) = 0.876889
        BaseCase{kClay, 2000.0, 9.0, 7.0, 30.0, true, 0.0, 9.0 * 0.8768892, "large base reduction"}));

TEST(DecomposedRock, FrictionAngleAndPreconsolidationFromN) {
  // N = 30 at one atmosphere: phi' = atan((30 / 32.5)^0.34) = 44.22 deg, R = 6.0;
  // s = (1 - sin phi') R^sin phi' tan(0.75 phi') sigma' = 1459.65 psf;
  // QB = 0.7854 * 2.1459 sigma' R^0.8 B^2 / 2000 = 67.280 tons for B = 3 ft.
  EXPECT_NEAR(decomposedRockPreconsolidation(30.0, 2115.7), 6.0, 1e-9);
  const DecomposedRockResistance r = decomposedRockResistance(30.0, 2115.7, 3.0);
  EXPECT_NEAR(r.frictionalStress, 1459.653, 1e-2);
  EXPECT_NEAR(r.baseTons, 67.2803, 1e-3);
  const DecomposedRockResistance none = decomposedRockResistance(0.0, 2115.7, 3.0);
  EXPECT_EQ(none.frictionalStress, 0.0);
  EXPECT_EQ(none.baseTons, 0.0);
}

TEST(DecomposedRock, MidLayerStressFromTheLayersAbove) {
  std::vector<AnalysisLayer> layers(3);
  layers[1].top = Feet(0.0);
  layers[1].bottom = Feet(10.0);
  layers[1].unitWeightPcf = {110.0, 120.0};
  layers[2].top = Feet(10.0);
  layers[2].bottom = Feet(30.0);
  layers[2].unitWeightPcf = {125.0, 135.0};
  EffectiveStressTable table;
  table.build(layers, 100.0);
  // 115 * 10 + 130 / 2 * 20 = 2450 psf; middle at 20 ft, water at 12 ft:
  // u = 62.4 * 8 = 499.2 psf.
  EXPECT_NEAR(decomposedRockStress(layers, 2, 12.0, table, 29.0, 10.0, 3.0), 2450.0 - 499.2, 1e-9);
  // Within two socket diameters below the reference depth the stress at z is used.
  EXPECT_NEAR(decomposedRockStress(layers, 2, 12.0, table, 15.0, 10.0, 3.0), table.at(15.0), 1e-9);
}

}  // namespace
}  // namespace korvan
