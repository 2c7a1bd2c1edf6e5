// The t-z method: normalized curves, tip movements, the strength curve and
// the load carried up a shaft, against values worked by hand.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "common/project_input.h"
#include "settlement/decomposed_rock_settlement.h"
#include "settlement/load_transfer.h"
#include "settlement/normalized_curves.h"
#include "settlement/tz_model.h"

namespace korvan {
namespace {

TEST(TipMovements, LastThreeFollowTheStemDiameter) {
  const auto wide = tipMovements(60.0);
  EXPECT_DOUBLE_EQ(wide[12], 0.6);
  EXPECT_DOUBLE_EQ(wide[13], 1.5);
  EXPECT_DOUBLE_EQ(wide[14], 3.0);
  const auto narrow = tipMovements(24.0);
  EXPECT_DOUBLE_EQ(narrow[12], 0.625);    // 0.24 is below 0.5
  EXPECT_DOUBLE_EQ(narrow[13], 0.78125);  // 1.25 x 0.625, since 0.6 is smaller
  EXPECT_DOUBLE_EQ(narrow[14], 1.2);
  EXPECT_DOUBLE_EQ(narrow[0], 0.00001);
  EXPECT_DOUBLE_EQ(narrow[11], 0.5);
}

TEST(NormalizedCurves, ScaleByDiameterAndResistance) {
  const TransferCurve upper = clayTzCurve(kUpperSet, 10.0, 36.0);
  EXPECT_DOUBLE_EQ(upper[5].x, 0.006 * 36.0);
  EXPECT_DOUBLE_EQ(upper[5].y, 10.2);  // rises above fs before softening
  EXPECT_DOUBLE_EQ(upper[9].y, 9.2);
  const TransferCurve sandBase = sandQwCurve(kTrendSet, 1000.0, 48.0);
  EXPECT_DOUBLE_EQ(sandBase[9].x, 4.8);
  EXPECT_DOUBLE_EQ(sandBase[9].y, 1460.0);
  // Between points and beyond the last one.
  EXPECT_DOUBLE_EQ(readCurve(sandBase, 0.12), 0.175 / 2.0 * 1000.0);
  EXPECT_DOUBLE_EQ(readCurve(sandBase, 100.0), 1460.0);
}

// A 12-in shaft, 120 in long, in one sand layer (12 to 120 in) with 10 psi
// of side resistance at every increment; base resistance 1000 lb.
TzInput sandShaft(double ec, double fs) {
  TzInput in;
  in.layers = {{0.0, 0.0, 0, 0.0, 0.0}, {12.0, 120.0, kSand, fs, fs}};
  in.D = in.Db = 12.0;
  in.L = 120.0;
  in.Ec = ec;
  in.QB = 1000.0;
  for (int k = 1; k <= 10; ++k) in.sideTable.push_back({12.0 * k, fs});
  return in;
}

TEST(TzModel, FiveCurvesPerLayerAtTheirDepths) {
  TzModel model;
  StrengthCurveExtentError error;
  ASSERT_TRUE(model.build(sandShaft(1e12, 10.0), kTrendSet, error));
  const auto& c = model.curves();
  ASSERT_EQ(c.size(), 10u);
  // The surface layer is widened to 0.1 in: 0, 0.025, 0.05, 0.07, 0.09.
  EXPECT_DOUBLE_EQ(c[0].depth, 0.0);
  EXPECT_DOUBLE_EQ(c[0].fs, 0.0);
  EXPECT_DOUBLE_EQ(c[4].depth, 0.09);
  EXPECT_NEAR(c[4].fs, 0.075, 1e-12);  // side table between (0, 0) and (12, 10)
  // The sand layer starts at the surface layer's bottom: 12.11, 30.075,
  // 60.05, 90.02, 119.99.
  EXPECT_NEAR(c[5].depth, 12.11, 1e-12);
  EXPECT_NEAR(c[6].depth, 30.075, 1e-12);
  EXPECT_NEAR(c[9].depth, 119.99, 1e-12);
  EXPECT_EQ(c[9].type, kSand);
  EXPECT_DOUBLE_EQ(c[9].fs, 10.0);
}

TEST(LoadTransfer, RigidShaftMobilizesTheCurvesAtTheTipMovement) {
  TzModel model;
  StrengthCurveExtentError error;
  ASSERT_TRUE(model.build(sandShaft(1e12, 10.0), kTrendSet, error));
  // wt = 0.5 in: w/D = 0.041667 on the sand t-z trend, between 0.016 (0.96)
  // and 0.1 (0.95): ratio 0.956944, t = 9.56944 psi below 12.11 in. The top
  // segment (middle at 6 in) reads between curve 5 (0.835 x 0.075, cohesive
  // shape for the surface layer) and curve 6: t = 4.736943 psi. Tip: w/B =
  // 0.041667 on the sand base trend, 0.88 + 0.1667 x 0.135 = 0.9025 -> 902.5 lb.
  // Top load 902.5 + 3.1416 x 12 x 12 (9 x 9.56944 + 4.736943) = 42007.57 lb.
  const TransferResult r = transferLoad(model, 0.5, model.tipLoadAt(0.5));
  EXPECT_NEAR(r.tipLoad, 902.5, 1e-9);
  EXPECT_NEAR(r.topLoad, 42007.57, 0.05);
  EXPECT_NEAR(r.topMovement, 0.5, 1e-4);
}

TEST(LoadTransfer, ShaftWithoutSideResistanceShortensUnderTheTipLoad) {
  TzModel model;
  StrengthCurveExtentError error;
  TzInput in = sandShaft(1000.0, 0.0);
  in.QB = 10000.0;
  ASSERT_TRUE(model.build(in, kTrendSet, error));
  // Tip load 0.9025 x 10000 = 9025 lb carried unchanged; shortening
  // 9025 x 120 / (1000 x 0.7854 x 144) = 9.575800 in.
  int segments = 0;
  const TransferResult r = transferLoad(model, 0.5, model.tipLoadAt(0.5), [&](const SegmentResult& s) {
    ++segments;
    EXPECT_NEAR(s.meanLoad, 9025.0, 1e-9);
  });
  EXPECT_EQ(segments, 10);
  EXPECT_NEAR(r.topLoad, 9025.0, 1e-9);
  EXPECT_NEAR(r.topMovement, 0.5 + 9.5758, 1e-4);
}

TEST(TzModel, BellStiffensTheShaftOverItsHeight) {
  TzInput in = sandShaft(1000.0, 10.0);
  in.Db = 24.0;
  in.hb = 24.0;
  TzModel model;
  StrengthCurveExtentError error;
  ASSERT_TRUE(model.build(in, kTrendSet, error));
  EXPECT_DOUBLE_EQ(model.stiffnessAt(90.0), 1000.0 * 0.7854 * 144.0);
  EXPECT_DOUBLE_EQ(model.stiffnessAt(108.0), 1000.0 * 0.7854 * (144.0 + 576.0) / 2.0);
  EXPECT_DOUBLE_EQ(model.stiffnessAt(120.0), 1000.0 * 0.7854 * 576.0);
}

TEST(TzModel, ClayProfileUnderABellReachesTheTip) {
  // The walk's last increment lies above a belled tip; the strength curve
  // is carried down to the tip instead of ending the analysis.
  TzInput in = sandShaft(3.6e6, 10.0);
  in.layers[1].type = kClay;
  in.L = 150.0;
  TzModel model;
  StrengthCurveExtentError error;
  EXPECT_TRUE(model.build(in, kTrendSet, error));
}

TEST(TzModel, CurveBelowTheStrengthCurveStopsWithCodeTwo) {
  // A deepest layer that the walk never reached keeps no depths: its first
  // curve lies 12.01 in below the layer above and past the strength curve.
  TzInput in = sandShaft(3.6e6, 10.0);
  in.layers.push_back({0.0, 0.0, 0, 0.0, 0.0});
  TzModel model;
  StrengthCurveExtentError error;
  EXPECT_FALSE(model.build(in, kTrendSet, error));
  EXPECT_EQ(codeNumber(error.code), 2);
  EXPECT_NEAR(error.depth, 132.01, 1e-9);
}

TEST(TzModel, CohesiveTipBelowTheStrengthCurveStopsWithCodeFour) {
  TzInput in;
  in.layers = {{0.0, 0.0, kClay, 0.0, 0.0}};
  in.D = in.Db = 12.0;
  in.L = 120.0;
  in.Ec = 3.6e6;
  TzModel model;
  StrengthCurveExtentError error;
  EXPECT_FALSE(model.build(in, kTrendSet, error));
  EXPECT_EQ(codeNumber(error.code), 4);
  EXPECT_DOUBLE_EQ(error.depth, 120.0);
}

TEST(TzModel, BaseCurveFollowsTheDeepestLayer) {
  // Tip in clay, gravel below: the cohesionless base curve.
  TzInput in = sandShaft(3.6e6, 10.0);
  in.layers[1].type = kClay;
  in.layers.push_back({132.0, 240.0, kGravel, 10.0, 10.0});
  TzModel model;
  StrengthCurveExtentError error;
  ASSERT_TRUE(model.build(in, kTrendSet, error));
  EXPECT_DOUBLE_EQ(model.baseCurve()[9].y, 1460.0);
  in.layers.back().type = kClay;
  ASSERT_TRUE(model.build(in, kTrendSet, error));
  EXPECT_DOUBLE_EQ(model.baseCurve()[9].y, 991.0);
}

// A model switched to another curve set must be the model built for that
// set: clay over sand (both curve shapes, a Q-w curve by the deepest
// layer), every point and every segment compared bit for bit.
TEST(TzModel, SwitchedCurveSetEqualsAFreshBuild) {
  TzInput in = sandShaft(3.6e6, 10.0);
  in.layers[1].type = kClay;
  in.layers.push_back({120.0, 240.0, kSand, 12.0, 14.0});
  in.L = 240.0;
  for (int k = 11; k <= 20; ++k) in.sideTable.push_back({12.0 * k, 13.0});
  StrengthCurveExtentError error;
  TzModel switched;
  EXPECT_FALSE(switched.useCurveSet(kUpperSet));  // nothing built yet
  ASSERT_TRUE(switched.build(in, kTrendSet, error));
  for (int set : {kUpperSet, kLowerSet}) {
    SCOPED_TRACE(set);
    ASSERT_TRUE(switched.useCurveSet(set));
    TzModel fresh;
    ASSERT_TRUE(fresh.build(in, set, error));
    ASSERT_EQ(switched.curves().size(), fresh.curves().size());
    for (std::size_t j = 0; j < fresh.curves().size(); ++j) {
      const TzCurve& a = switched.curves()[j];
      const TzCurve& b = fresh.curves()[j];
      EXPECT_EQ(a.depth, b.depth);
      EXPECT_EQ(a.fs, b.fs);
      EXPECT_EQ(a.sandShape, b.sandShape);
      for (int p = 0; p < kCurvePoints; ++p) {
        EXPECT_EQ(a.points[p].x, b.points[p].x);
        EXPECT_EQ(a.points[p].y, b.points[p].y);
      }
    }
    for (int p = 0; p < kCurvePoints; ++p) EXPECT_EQ(switched.baseCurve()[p].y, fresh.baseCurve()[p].y);
    ASSERT_EQ(switched.segmentSites().size(), fresh.segmentSites().size());
    for (std::size_t s = 0; s < fresh.segmentSites().size(); ++s) {
      EXPECT_EQ(switched.segmentSites()[s].stiffness, fresh.segmentSites()[s].stiffness);
      EXPECT_EQ(switched.segmentSites()[s].upper, fresh.segmentSites()[s].upper);
    }
    // The curve sets differ at all (else the comparison shows nothing).
    TzModel trend;
    ASSERT_TRUE(trend.build(in, kTrendSet, error));
    EXPECT_NE(trend.curves()[7].points[3].y, fresh.curves()[7].points[3].y);
  }
}

TEST(DecomposedRockCurve, ElasticSocketThenBase) {
  // Socket 15 ft long, 3 ft base, E = 500 tsf = 1.0e6 psf, rho = 1,
  // Ec = 518400 tsf, side capacity 100 tons, base 50 tons. Worked by hand:
  // lambda = 2.6 Ec / E = 2695.68, zeta = ln(10 x 3.375) = 3.51898,
  // muL = 10 sqrt(2 / (zeta lambda)) = 0.145202, K = 0.126528,
  // Pt = 200000 / (1 - K / (2.1 cosh muL)) = 212680.4 lb, wt = K Pt / E / Bb
  // = 0.0089700 ft; Pr = 200000 + 100000 - Pt, wr = 0.84 Pr / Bb / (0.4 E).
  DecomposedRockSocket s;
  s.sideLb = 200000.0;
  s.baseTons = 50.0;
  s.modulusPsf = 1.0e6;
  s.rho = 1.0;
  s.length = 15.0;
  s.baseDiameter = 3.0;
  s.shaftModulusPsf = 518400.0 * 2000.0;
  SettlementCurve c;
  ASSERT_TRUE(decomposedRockCurve(s, c));
  EXPECT_NEAR(c[0].topLoad, 10.634019, 1e-5);
  EXPECT_NEAR(c[9].topLoad, 106.34019, 1e-4);
  EXPECT_NEAR(c[9].topMovement, 0.0089700, 1e-7);
  EXPECT_NEAR(c[13].topLoad, 150.0, 1e-9);  // side and base in full
  EXPECT_NEAR(c[13].topMovement * 12.0, 0.841125, 1e-5);
  EXPECT_DOUBLE_EQ(c[14].topLoad, c[13].topLoad);
  EXPECT_NEAR(c[14].topMovement, 1.2 * c[13].topMovement, 1e-15);
  EXPECT_EQ(c[14].tipLoad, 0.0);

  s.modulusPsf = 0.0;  // no modulus and no N: no curve
  EXPECT_FALSE(decomposedRockCurve(s, c));
}


// The fifteen tip movements of a model's shaft, their tip loads, and the
// passes of all of them run side by side.
struct SideBySide {
  std::array<double, kTipMovements> movements{};
  std::array<double, kTipMovements> loads{};
  std::array<TransferResult, kTipMovements> results{};
};

SideBySide runSideBySide(const TzModel& model) {
  SideBySide s;
  const auto movements = tipMovements(model.input().D);
  for (int k = 0; k < kTipMovements; ++k) {
    s.movements[k] = movements[k];
    s.loads[k] = model.tipLoadAt(movements[k]);
  }
  transferLoads(model, s.movements.data(), s.loads.data(), kTipMovements, s.results.data());
  return s;
}

TEST(LoadTransfer, PassesSideBySideEqualPassesOneByOne) {
  TzInput in = sandShaft(3.6e6, 10.0);
  in.Db = 24.0;
  in.hb = 18.0;
  TzModel model;
  StrengthCurveExtentError error;
  ASSERT_TRUE(model.build(in, kLowerSet, error));
  SideBySide batch = runSideBySide(model);
  for (int k = 0; k < kTipMovements; ++k) {
    const TransferResult single = transferLoad(model, batch.movements[k], batch.loads[k]);
    EXPECT_EQ(batch.results[k].topLoad, single.topLoad) << k;
    EXPECT_EQ(batch.results[k].topMovement, single.topMovement) << k;
    EXPECT_EQ(batch.results[k].converged, single.converged) << k;
  }
  // A bound of one repetition leaves the same unconverged estimate too.
  transferLoads(model, batch.movements.data(), batch.loads.data(), kTipMovements, batch.results.data(), 1);
  const TransferResult single = transferLoad(model, batch.movements[14], batch.loads[14], {}, 1);
  EXPECT_EQ(batch.results[14].topMovement, single.topMovement);
}


// The iteration of one pass as the method states it, one step after the
// other until the middle movement settles within 0.00001 in: the reference
// for the passes that accept a step early because the next one could not
// change it (movements beyond the last point of the curves).
TransferResult referencePass(const TzModel& model, double wt, double qt) {
  const TzInput& in = model.input();
  const double h = in.L / model.segments();
  const double perimeterLength = 3.1416 * in.D * h;
  double qb = qt, wb = wt;
  TransferResult r;
  r.tipLoad = qt;
  r.tipMovement = wt;
  for (const SegmentSite& site : model.segmentSites()) {
    const SegmentCurves c = model.curvesOf(site);
    double wm = wb, t = 0.0, top = qb, middle = wb;
    for (int step = 0; step < kMaxTransferIterations; ++step) {
      t = 0.0;
      if (c.read != SegmentRead::Inert) {
        t = readCurve(*c.upper, wm);
        if (c.read != SegmentRead::One) {
          const double ta = readCurve(*c.lower, wm);
          t = ta + c.offset * (t - ta) / c.span;
        }
      }
      top = qb + perimeterLength * t;
      middle = wb + (h / 4.0) * (qb + (qb + top) / 2.0) / site.stiffness;
      if (std::abs(middle - wm) <= 0.00001) break;
      wm = middle;
    }
    const double meanLoad = qb + perimeterLength * t / 2.0;
    wb += h * meanLoad / site.stiffness;
    qb = top;
  }
  r.topLoad = qb;
  r.topMovement = wb;
  return r;
}

// A soft clay shaft whose large tip movements lie beyond the last point of
// the clay curves (0.02 D = 0.72 in; the last three movements are 0.9, 1.125
// and 1.8 in for D = 36 in), and a sand shaft below them: every pass equals
// the reference to the last bit.
TEST(LoadTransfer, PassesEqualTheStepByStepIteration) {
  for (const int type : {kClay, kSand}) {
    TzInput in;
    in.layers = {{0.0, 0.0, 0, 0.0, 0.0}, {12.0, 480.0, type, 4.0, 9.0}};
    in.D = in.Db = 36.0;
    in.L = 480.0;
    in.Ec = 3.6e6;
    in.QB = 60000.0;
    for (int k = 1; k <= 40; ++k) in.sideTable.push_back({12.0 * k, 4.0 + 0.125 * k});
    for (const int curveSet : {kTrendSet, kUpperSet, kLowerSet}) {
      SCOPED_TRACE(testing::Message() << "type " << type << " set " << curveSet);
      TzModel model;
      StrengthCurveExtentError error;
      ASSERT_TRUE(model.build(in, curveSet, error));
      const SideBySide batch = runSideBySide(model);
      for (int k = 0; k < kTipMovements; ++k) {
        const TransferResult expected = referencePass(model, batch.movements[k], batch.loads[k]);
        EXPECT_EQ(batch.results[k].topLoad, expected.topLoad) << k;
        EXPECT_EQ(batch.results[k].topMovement, expected.topMovement) << k;
        EXPECT_TRUE(batch.results[k].converged) << k;
      }
    }
  }
}

}  // namespace
}  // namespace korvan
