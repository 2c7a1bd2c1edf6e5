/*
 * Computes the load-settlement curve of a shaft whose tip lies in decomposed rock, by a
 * closed-form socket solution. computeDecomposedRockSettlement gathers the socket's values from
 * the tip layer, interpolated at the tip depth, from the layer above and from the capacity state.
 * decomposedRockCurve turns these into 15 points of the averaged set, with loads in tons and
 * movements in feet. The caller then converts them to report units. A curve that cannot be
 * computed is left at zero, with a note on the runtime channel.
 */
#include "settlement/decomposed_rock_settlement.h"
#include "settlement/settlement_units.h"

#include <cmath>

#include "capacity/decomposed_rock.h"
#include "capacity/layer_values.h"
#include "common/units.h"

namespace korvan {

using namespace settle;
namespace {

// Limits below which a value counts as not given.
constexpr double kMinModulus = 0.001;   // tsf: a smaller modulus was not given
constexpr double kMinSocket = 0.001;    // ft
constexpr double kMinLength = 0.0001;   // ft
// Young's modulus of the geomaterial from N: 22 pa N^0.82 (psf).
constexpr double kModulusPerBlow = 46545.4;
// Shear modulus G = E / 2.6 (Poisson's ratio 0.3): lambda = Ec / G.
constexpr double kShaftStiffnessFactor = 2.6;
constexpr double kBaseFactor = units::kQuarterPiSection * 2.1459;
// 3 pi / 2 and 4 pi to the digits of the closed-form side solution.
constexpr double kThreeHalvesPi = 4.7124;
constexpr double kFourPi = 12.5664;

}  // namespace

// The curve is cleared first. A false return can still leave points written before the finiteness
// check, which the caller clears.
bool decomposedRockCurve(const DecomposedRockSocket& s, SettlementCurve& curve) {
  curve = SettlementCurve{};
  const double E = s.modulusPsf;
  const double Bb = s.baseDiameter;
  // The negated comparisons reject NaN as well as zero and negative values.
  if (!(E > 0.0) || !(Bb > 0.0) || !(s.length > 0.0) || !(s.shaftModulusPsf > 0.0)) return false;
  const double slender = s.length / Bb;
  const double lambda = kShaftStiffnessFactor * s.shaftModulusPsf / E;
  // With rho 1 and length/diameter 5: 2*5*(2.5*1.25+0.25) = 33.75, so zeta = ln 33.75 ≈ 3.52. An
  // argument of 1 or less gives zeta ≤ 0 and is rejected.
  const double zeta = std::log(2.0 * slender * (2.5 * (1.5 * s.rho - 0.25) + 0.25));
  if (!(zeta > 0.0)) return false;
  const double muL = 2.0 * slender * std::sqrt(2.0 / (zeta * lambda));
  const double th = std::tanh(muL);
  // Head flexibility of the compressible socket; 5.6, 26.666666 and 2.1 are
  // the coefficients of the published closed-form solution.
  const double K = 5.6 * (1.0 + 8.0 * slender * th / (kThreeHalvesPi * lambda * muL)) /
                   (26.666666 + kFourPi * slender * s.rho * th / (zeta * muL));
  const double denominator = 1.0 - K / (2.1 * std::cosh(muL));
  // A non-positive denominator would make the head load infinite or negative.
  if (!(denominator > 0.0)) return false;

  // Pt is the head load at which the side is fully mobilised, and wt its movement. E is in psf and
  // Bb in ft, so wt comes out in feet.
  const double Pt = s.sideLb / denominator;
  const double wt = K * Pt / E / Bb;
  // Points 0 to 9 step the load to Pt in ten equal parts, in tons.
  for (int k = 1; k <= 10; ++k) curve[k - 1] = {k * Pt / 10.0 / kPoundsPerTon, k * wt / 10.0, 0.0, 0.0};

  // Beyond the side capacity the base takes the rest; 0.84 and 0.4 (the
  // base modulus over E) are the published solution's coefficients.
  const double Pr = s.sideLb + kPoundsPerTon * s.baseTons - Pt;
  const double wr = 0.84 * Pr / Bb / (0.4 * E);
  // Points 10 to 13 carry the load from Pt to the full side and base capacity in four steps.
  for (int k = 1; k <= 4; ++k) {
    curve[9 + k] = {(Pt + k * Pr / 4.0) / kPoundsPerTon, wt + k * wr / 4.0, 0.0, 0.0};
  }
  // The last point repeats the final load at 1.2 times the total movement.
  curve[14] = {curve[13].topLoad, 1.2 * (wt + wr), 0.0, 0.0};
  // Any NaN or infinite point rejects the whole curve.
  for (const SettlementPoint& p : curve) {
    if (!std::isfinite(p.topLoad) || !std::isfinite(p.topMovement)) return false;
  }
  return true;
}

void computeDecomposedRockSettlement(RunContext& ctx, const CapacityState& cap, SettlementState& st) {
  const AnalysisInput& in = ctx.in();
  const int t = cap.tipLayer.layer;
  const AnalysisLayer& layer = in.layers[static_cast<std::size_t>(t)];
  const AnalysisLayer& above = in.layers[static_cast<std::size_t>(t - 1)];
  const double zt = cap.tipLayer.length;
  const double thickness = (layer.bottom - layer.top).value;
  // The tip's fraction of the layer thickness; a layer of zero thickness uses its top values.
  const LayerValues v = interpolateLayer(layer, thickness > 0.0 ? (zt - layer.top.value) / thickness : 0.0);

  DecomposedRockSocket s;
  const double socket = v.socket * cap.socketScale;
  // A socket shorter than 0.001 ft falls back to the stem diameter.
  s.baseDiameter = socket >= kMinSocket ? socket : in.stemDiameter.value;
  s.sigma = decomposedRockStress(in.layers, t, in.waterTable.value, cap.stress, zt, cap.designDepth, socket);
  s.n = v.n;
  if (layer.youngModulusTsf.bottom > kMinModulus) {
    s.modulusPsf = layer.youngModulusTsf.bottom * units::kPsfPerTsf;
    // rho is the mean modulus over the bottom one: top 100 and bottom 200 tsf give 150/200 = 0.75.
    s.rho = (layer.youngModulusTsf.top + layer.youngModulusTsf.bottom) / 2.0 / layer.youngModulusTsf.bottom;
  } else {
    // Without a given modulus, E comes from the interpolated N, and rho comes from the blow
    // counts, or is 1 when the bottom count is zero.
    s.modulusPsf = kModulusPerBlow * std::pow(std::max(v.n, 0.0), 0.82);
    s.rho = layer.blowCount.bottom > 0.0 ? layer.blowCount.top / layer.blowCount.bottom : 1.0;
  }
  const double fromAbove = cap.designDepth - above.top.value;
  // Length runs from the top of the layer above to the design depth; below 0.0001 ft the layer's
  // bottom depth is used.
  s.length = fromAbove >= kMinLength ? fromAbove : layer.bottom.value;
  s.shaftModulusPsf = toPsf(in.shaftModulus).value;
  s.sideLb = cap.tipLayer.qs * kPoundsPerTon;
  // The base resistance is zero unless both N and the stress are positive.
  s.baseTons = s.n > 0.0 && s.sigma > 0.0
                   ? kBaseFactor * s.baseDiameter * s.baseDiameter * s.sigma *
                         std::pow(decomposedRockPreconsolidation(s.n, s.sigma), 0.8) / kPoundsPerTon
                   : 0.0;

  ctx.toReport(record("(//15X,'       LOAD SETTLEMENT RELATIONSHIP      ',/,"
                      "15X,'------------------------------------------   ')"));
  SettlementCurve& curve = st.settlement[0];
  if (!decomposedRockCurve(s, curve)) {
    curve = SettlementCurve{};
    ctx.ch.runtime.write(
        "\n NOTE: THE LOAD-SETTLEMENT CURVE OF THE DECOMPOSED ROCK AT THE TIP CANNOT BE\n"
        "       COMPUTED: GIVE ITS ELASTIC MODULUS OR N-VALUE, THE SHAFT MODULUS AND A\n"
        "       SOCKET LENGTH GREATER THAN 0. THE CURVE IS LEFT AT ZERO.\n");
    return;
  }
  for (SettlementPoint& p : curve) {
    // Points with no positive movement are left unconverted.
    if (!(p.topMovement > 0.0)) continue;
    if (ctx.si()) {
      // SI: feet to metres and tons to kN. Otherwise feet become inches and loads stay in tons.
      p.topMovement /= kFeetPerMetre;
      p.topLoad *= kKnPerTon;
    } else {
      p.topMovement *= 12.0;
    }
  }
}

}  // namespace korvan
