#include "capacity/depth_walk.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "capacity/cohesionless.h"
#include "capacity/cohesive.h"
#include "capacity/decomposed_rock.h"
#include "capacity/layer_values.h"
#include "capacity/rock_notes.h"
#include "capacity/strong_rock.h"
#include "capacity/weak_rock.h"
#include "common/result_codes.h"
#include "common/units.h"
#include "common/whole_numbers.h"

namespace korvan {
namespace {

constexpr double kMinUnitWeight = 50.0;    // pcf: below this the total unit weight is missing
constexpr double kSideLimitFloor = 5e-8;   // tsf: smaller limits are ignored
constexpr double kNegativeBaseLimit = -1e-6;
constexpr double kMissingStrength = 1e-5;  // psf: a smaller cu was not given

const char* const kUnitWeightError =
    "\n\n*********************ERROR**********************\n"
    "PLEASE INPUT THE TOTAL UNIT WEIGHT FOR THE SOIL.  THE PROGRAM\n"
    "WILL CONSIDER THE SUBMERGED UNIT WEIGHT INTERNALLY IF THE SOIL\n"
    "IS BELOW THE WATER TABLE WHICH SHOULD BE ENTERED BY THE USER\n\n\n";

const char* const kClayFromBlowCountWarning =
    "\n\n*********************WARNING**********************\n"
    "THE PREDICTED LOAD TRANSFER IN CLAY BASED ON THE N-VALUE\n"
    "FROM STANDARD PENETRATION TESTS IS NOT RECOMMENDED FOR\n"
    "THE FINAL DESIGN.  PLEASE INPUT THE UNDRAIDED SHEAR\n"
    "STRENGTH FOR CLAY LAYERS IN THE FINAL DESIGN.\n\n\n";

constexpr double kMinNc = 1e-9;          // a smaller Nc is not given at this depth
constexpr double kMinSocketPerimeter = 0.001;  // ft
constexpr double kQuarterPi = units::kQuarterPiSection;  // area of a rock socket over its diameter squared

const char* const kSandStrengthError =
    "\n\n*********************ERROR**********************\n"
    "PLEASE INPUT EITHER THE N-VALUE FROM STANDARD PENETRATION TESTS\n"
    "OR THE INTERNAL FRICTION ANGLE FOR SAND LAYERS\n\n\n";

// A depth in feet with one decimal, as wide as it needs, for messages.
std::string feetText(double v) {
  int width = 5;  // sign, a digit, the point, the decimal, and one for rounding up
  for (double a = std::fabs(v); a >= 10.0 && width < 400; a /= 10.0) ++width;
  std::string text = fmt::F(v, width, 1);
  return text.substr(text.find_first_not_of(' '));
}

// The profile is indexed by whole feet of tip depth. The message names the
// line of the layer the walk was in, and what a bell and the ignored bottom
// portion add below the depth walked.
int tipIndex(double tipDepth, double belowWalk, const AnalysisLayer& layer, std::size_t layerNumber) {
  const int idx = roundedInt(tipDepth);
  if (idx < 0 || idx >= kProfileSize) {
    std::string text = layer.line > 0 ? "line " + std::to_string(layer.line) + ": " : "";
    text += "the shaft tip would reach " + feetText(tipDepth) + " ft in layer " + std::to_string(layerNumber);
    if (belowWalk > 0.0) {
      text += " (" + feetText(belowWalk) + " ft of it for the bell and the ignored bottom portion)";
    }
    throw RunError(ResultCode::kBeyondTables,
                   text + ", deeper than the 503 ft the depth profile of the analysis holds. "
                          "Shorten the soil profile, the shaft or the bell.");
  }
  return idx;
}

// The stresses the first case's walk sees below the bottom of layer `li`:
// the bottoms are made whole feet layer by layer as the walk reaches them,
// so the layers below `li` still lie at their entered depths (the layer
// right below starting at the whole-foot bottom of `li`). Only the last
// increment of the layer holding the end of a fractional ignored top
// portion reaches below its bottom and reads them.
EffectiveStressTable stressBelowWalkedLayer(const std::vector<AnalysisLayer>& layers, std::size_t li,
                                            double waterTable) {
  std::vector<AnalysisLayer> asWalked = layers;
  for (std::size_t i = li + 1; i < asWalked.size(); ++i) {
    asWalked[i].bottom = asWalked[i].bottomAsEntered;
    asWalked[i].top = i == li + 1 ? layers[li].bottom : asWalked[i].topAsEntered;
  }
  EffectiveStressTable table;
  table.build(asWalked, waterTable);
  return table;
}

}  // namespace

void setShaftGeometry(const AnalysisInput& in, double D, ShaftGeometry& shaft) {
  constexpr double pi = units::kPiShaft;
  shaft.D = D;
  shaft.perimeter = pi * D;
  if (in.baseRatio == 0.0) {
    shaft.Db = D;
    shaft.Ab = pi / 4.0 * D * D;
    shaft.H = 0.0;
    shaft.Vu = 0.0;
  } else {
    shaft.Db = in.baseRatio * D;
    shaft.Ab = pi / 4.0 * shaft.Db * shaft.Db;
    const double toe = D <= 3.52 ? 0.25 : 0.5;  // straight toe below the bell, ft
    const double theta = in.bellAngleDeg / units::kDegreesPerRadian;
    shaft.H = (shaft.Db - D) / (2.0 * std::tan(theta)) + toe;
    const double Db = shaft.Db;
    shaft.Vu = (shaft.Ab * toe + pi * ((D * D + Db * Db) / 4.0 + D * Db / 4.0) * (shaft.H - toe) / 3.0) / 27.0;
  }
  shaft.n = truncatedInt(2.0 * shaft.Db);
  shaft.bs = std::round(in.ignoredBottom.value);  // whole feet, halves away from zero
}

void walkDepth(RunContext& ctx, CapacityState& st, RockSocketState& rock) {
  const AnalysisInput& in = ctx.in();
  ShaftGeometry& sh = st.shaft;
  DepthProfile& pr = st.profile;
  pr = DepthProfile{};
  st.layerSummary.assign(in.layers.size(), LayerSummary{});

  const double topLen = in.topLength.value;
  const bool uplift = in.uplift;
  const SideConditions cond{uplift, in.upliftFactor, in.baseRatio, in.waterTable.value};
  double qs = 0.0, qsLrfd = 0.0;
  // Nc of the last increment of each cohesive layer that had one.
  std::vector<double> workingNc(in.layers.size(), 0.0);

  for (std::size_t li = 0; li < in.layers.size(); ++li) {
    const AnalysisLayer& layer = in.layers[li];
    // A layer the walk gives no increment (above the ignored top portion,
    // or a seam whose bottom rounds to the foot of the layer above) keeps
    // its own depths and soil type for the t-z model, with no side
    // resistance; a walked layer overwrites these at its increments.
    LayerSummary& own = st.layerSummary[li];
    own.type = layer.type;
    own.lengthTop = layer.top.value;
    own.lengthBottom = layer.bottom.value;
    own.qsBottom = qs;
    own.tipBottom = layer.bottom.value + sh.H + sh.bs;
    // The walk starts at the layer top, or below the ignored top portion.
    const double s = std::max(layer.top.value, topLen);
    if (layer.bottom.value <= topLen) continue;
    const int m = truncatedInt(std::floor(layer.bottom.value) - std::floor(s));
    const double thickness = (layer.bottom - layer.top).value;
    std::optional<EffectiveStressTable> belowTable;
    if (st.caseNumber == 1 && s + m > layer.bottom.value) {
      belowTable = stressBelowWalkedLayer(in.layers, li, in.waterTable.value);
    }

    for (int k = 1; k <= m; ++k) {
      const double z = s + k;
      const double dz = z - layer.top.value;
      const double t = thickness > 0.0 ? dz / thickness : 0.0;
      const double tipDepth = z + sh.H + sh.bs;
      const int idx = tipIndex(tipDepth, sh.H + sh.bs, layer, li);

      LayerValues v = interpolateLayer(layer, t);
      if (layer.coefEstimated) v.coef = estimatedSideCoefficient(layer, v, z);
      const EffectiveStressTable& stress = belowTable && z > layer.bottom.value ? *belowTable : st.stress;
      const double sigma = stress.at(z);

      if ((layer.type == kSand || layer.type == kClay || layer.type == kClayShale ||
           layer.type == kDecomposedRock) && v.gamma < kMinUnitWeight) {
        ctx.ch.runtime.write(kUnitWeightError);
      }
      if (layer.type == kSand && v.n < 0.001 && v.phi / units::kDegreesPerRadian < 0.001) {
        ctx.ch.runtime.write(kSandStrengthError);
      }

      double f = 0.0;
      double qb = 0.0;
      double perimeter = sh.perimeter;
      bool rockBase = false;  // a strong-rock base, outside the averaging of soil bases
      if (isCohesionless(layer.type)) {
        if (v.coef > 0.0) {
          f = cohesionlessUnitSide(layer, v, z, sigma, st.stress.layerBottomUnitWeight(static_cast<int>(li)), cond);
        }
        qb = cohesionlessBase(v, z, sh.Db, sh.Ab, in.sandBaseReductions);
      } else if (isCohesive(layer.type)) {
        const CohesiveStrength strength = cohesiveSideStrength(layer.type, v);
        if (strength.fromBlowCount) ctx.ch.report.write(kClayFromBlowCountWarning);
        if (v.coef > 0.0) f = v.coef * upliftReduced(strength.c, cond) / units::kPsfPerTsf;
        if (v.nc > kMinNc) workingNc[li] = v.nc;
        const bool cuGiven = layer.cohesionPsf.top > kMissingStrength || layer.cohesionPsf.bottom > kMissingStrength;
        qb = cohesiveBase(layer.type, v, workingNc[li], cuGiven, z, sh.Db, sh.Ab);
      } else if (layer.type == kDecomposedRock) {
        // The intermediate geomaterial refers its stresses to the design
        // depth; with a design load that is the middle of the layer.
        if (!in.lengthGiven) st.designDepth = ((layer.top + layer.bottom) / 2.0).value + topLen;
        const double socket = v.socket * st.socketScale;
        const double sigmaMid = decomposedRockStress(in.layers, static_cast<int>(li), in.waterTable.value, stress, z,
                                                     st.designDepth, socket);
        const double baseDiameter = socket >= kMinSocketPerimeter ? socket : in.stemDiameter.value;
        const DecomposedRockResistance r = decomposedRockResistance(v.n, sigmaMid, baseDiameter);
        f = upliftReduced(r.frictionalStress, cond) / units::kPsfPerTsf;
        qb = r.baseTons;
        st.rockStrengthPsi = 0.0;
        if (units::kPiShaft * socket >= kMinSocketPerimeter) perimeter = units::kPiShaft * socket;
      } else if (isStrongRock(layer.type)) {
        const int index = static_cast<int>(li);
        const double qur = rockNonNegative(ctx, rock, index, v.rockStrength);
        const double qucon = rockNonNegative(ctx, rock, index, v.concreteStrength);
        if (!(std::min(qur, qucon) > 0.0)) {
          writeRockNote(ctx, rock, index, kNoteNoStrength,
                        "THE STRENGTH OF THE ROCK OR OF THE CONCRETE IS NOT GIVEN: THE SOCKET",
                        "CARRIES NO SIDE RESISTANCE, AND NO BASE RESISTANCE WITHOUT THE ROCK'S.");
        }
        const StrongRockSide side = strongRockSide(layer.type, qur, qucon, !uplift);
        f = side.coefficient * upliftReduced(side.strengthTerm, cond) / units::kPsfPerTsf;
        // The socket replaces the stem: its area and base points hold for
        // the rest of the case.
        const double socket = rockSocketDiameter(ctx, rock, index, v.socket, st.socketScale, sh.D);
        perimeter = units::kPiShaft * socket;
        sh.Ab = kQuarterPi * socket * socket;
        sh.n = truncatedInt(2.0 * socket);
        if (strongRockCarriesBase(layer.type, qur, qucon)) {
          if (!(v.spacing > 0.0)) {
            writeRockNote(ctx, rock, index, kNoteNoSpacing, "THE SPACING OF DISCONTINUITIES IS 0;",
                          "THE BASE RESISTANCE OF A TIP IN THIS LAYER IS TAKEN AS 0.");
          }
          qb = strongRockBaseTons(qur, v.spacing, v.jointThickness, socket);
        }
        rockBase = true;
        st.rockStrengthPsi = std::min(qur, qucon) / units::kPsfPerPsi;
      } else if (layer.type == kWeakRock) {
        // The socket refers to the design length; with a design load that
        // is the middle of the layer.
        if (!in.lengthGiven) st.designDepth = ((layer.top + layer.bottom) / 2.0).value + topLen;
        WeakRockScratch& weak = rock.weak;
        if (!weak.sideAboveRecorded) {
          weak.sideAbove = qs;
          weak.sideAboveRecorded = true;
        }
        const int index = static_cast<int>(li);
        const double socket = rockSocketDiameter(ctx, rock, index, v.socket, st.socketScale, sh.D);
        const WeakRockResistance r = weakRockResistance(ctx, st, rock, index, z, v, socket);
        f = upliftReduced(r.frictionalStress, cond) / units::kPsfPerTsf;
        qb = r.baseTons;
        perimeter = units::kPiShaft * socket;
        st.rockStrengthPsi = std::min(std::max(v.rockStrength, 0.0), std::max(v.concreteStrength, 0.0)) /
                             units::kPsfPerPsi;
      } else {
        throw RunError(ResultCode::kInternalFault, "soil type " + std::to_string(layer.type) + " has no method");
      }
      // The last increment of the layer holding the end of the ignored top
      // portion ends below the layer's bottom, where the parameters are
      // extrapolated; a strength or blow count run below 0 there gives no
      // resistance rather than a negative one.
      f = std::max(f, 0.0);
      qb = std::max(qb, 0.0);
      if (v.fmaxTsf > kSideLimitFloor) f = std::min(f, v.fmaxTsf);

      qs += f * perimeter;
      qsLrfd += layer.lrfdSide * f * perimeter;

      if (v.qmaxTsf < kNegativeBaseLimit) {
        qb = std::abs(v.qmaxTsf) * sh.Ab;
      } else {
        qb = std::min(qb, v.qmaxTsf * sh.Ab);
      }
      if (uplift) qb = 0.0;

      pr.qs[idx] = qs;
      pr.qsLrfd[idx] = qsLrfd;
      pr.f[idx] = f;
      pr.qb[idx] = qb;
      pr.baseValid[idx] = rockBase ? 0 : 1;
      pr.tip[idx] = tipDepth;
      pr.volume[idx] = (tipDepth - sh.H) * units::kPiShaft / 4.0 * sh.D * sh.D / 27.0 + sh.Vu;
      pr.lastTip = idx;

      LayerSummary& sum = st.layerSummary[li];
      if (k == 1) {
        sum.type = layer.type;
        sum.lengthTop = tipDepth - sh.H - sh.bs;
        sum.fTop = f;
      }
      if (k == m) {
        sum.lengthBottom = tipDepth - sh.H - sh.bs;
        sum.qsBottom = qs;
        sum.tipBottom = tipDepth;
        sum.fBottom = f;
      }
    }
  }

  const int b = truncatedInt(sh.bs + sh.H);
  if (pr.lastTip - b - sh.n - 1 < 0) {
    ctx.ch.runtime.write(record("(/7X,'INCREASE THE SOIL DEPTH TO GIVE ENOUGH LENGTH FOR'/"
                                "7X,'COMPUTING THE BASE RESISTANCE- AT LEAST TWO DIAMETER')"));
  }
}

}  // namespace korvan
