/*
 * Computes the side stress and base resistance of a weak-rock socket at one increment of the depth
 * walk. weakRockResistance drives the steps: it cleans the layer's inputs into a WeakRockPoint,
 * folds the rock modulus into the case's running mean, and locates the socket from the top of
 * rock. It then reads the design charts for the fluid concrete pressure, the side factor alpha,
 * the slip limit n and the mass modulus ratio. Warnings go to the runtime file on every call, and
 * to the rock message file only while their flag in rock.weak.warned is unset.
 */
#include "capacity/weak_rock.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "capacity/rock_notes.h"
#include "common/units.h"

namespace korvan {

namespace {

// Normalizes the wall pressure for chart alpha and the rock strength for chart n.
constexpr double kAtmosphere = 2115.7;         // psf
constexpr double kPi = units::kPiWeakRock;
// Chart alpha holds for a 30-degree interface; a smooth socket's side stress is scaled by tan(phi)
// / tan 30.
constexpr double kTan30 = 0.5773519;
constexpr double kMaxSocketMiddle = kWeakRockMaxSocketMiddle;
// A 3 ft socket is thus evaluated at 0.15 ft of movement.
constexpr double kReferenceMovement = 0.05;    // times the socket diameter
// A slump entered in metres in an SI run becomes inches: 0.2 m gives about 7.87 in.
constexpr double kSlumpInchesPerMetre = 1000.0 / 25.4;
constexpr double kQuarterPi = units::kQuarterPiSection;
constexpr double kPoundsPerTon = units::kPoundsPerTon;

// ---- Design charts ---------------------------------------------------------

// Chart M: factor of the fluid concrete pressure. Curves by the depth of the
// socket's middle zc (ft), along each curve by the slump (in).
constexpr std::array<double, 4> kChartMDepth{0.0, 13.12, 26.25, 39.37};
// Each row of kChartM is one depth curve over these three slumps. A slump of 6 in at zc 13.12 ft
// gives 0.52 + 0.44 * (1 / 1.89) = about 0.753.
constexpr std::array<double, 3> kChartMSlump{5.0, 6.89, 8.86};
constexpr std::array<std::array<double, 3>, 4> kChartM{{
    {1.0, 1.0, 1.0},
    {0.52, 0.96, 1.0},
    {0.47, 0.75, 1.0},
    {0.35, 0.65, 0.9},
}};

// Chart alpha: side-resistance factor of smooth sockets. Rows by qu (psf),
// columns (the curves) by sigma_n / pa.
constexpr std::array<double, 6> kChartAlphaStrength{10415.0, 20830.0, 41660.0, 62490.0, 83320.0, 104150.0};
// Chart alpha is stored by strength rows, so one stress-ratio curve is a column taken out by
// column().
constexpr std::array<double, 7> kChartAlphaStress{1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0};
constexpr std::array<std::array<double, 7>, 6> kChartAlpha{{
    {0.2, 0.34, 0.45, 0.5, 0.5, 0.5, 0.5},
    {0.145, 0.235, 0.3, 0.36, 0.4, 0.44, 0.47},
    {0.107, 0.16, 0.208, 0.245, 0.26, 0.275, 0.29},
    {0.085, 0.14, 0.16, 0.185, 0.21, 0.22, 0.225},
    {0.07, 0.118, 0.14, 0.155, 0.16, 0.168, 0.172},
    {0.066, 0.1, 0.122, 0.14, 0.15, 0.153, 0.156},
}};

// Chart n of smooth sockets. Rows by qu / pa, columns (the curves) by
// Em / sigma_n.
constexpr std::array<double, 6> kChartNStrength{5.0, 14.0, 24.0, 28.0, 36.0, 48.0};
// As with chart alpha, each Em / sigma_n curve is a column of kChartN.
constexpr std::array<double, 7> kChartNModulus{400.0, 500.0, 600.0, 1000.0, 1500.0, 2000.0, 3000.0};
constexpr std::array<std::array<double, 7>, 6> kChartN{{
    {0.5, 0.5, 0.5, 0.46, 0.42, 0.405, 0.4},
    {0.5, 0.48, 0.45, 0.38, 0.35, 0.375, 0.24},
    {0.472, 0.42, 0.375, 0.29, 0.255, 0.145, 0.075},
    {0.458, 0.4, 0.345, 0.26, 0.22, 0.11, 0.0},
    {0.43, 0.36, 0.29, 0.18, 0.15, 0.04, 0.0},
    {0.4, 0.3, 0.21, 0.08, 0.05, 0.018, 0.0},
}};

// Em / Ei of the rock mass by RQD (%).
constexpr std::array<double, 4> kRqd{20.0, 50.0, 70.0, 100.0};
// At 60 percent RQD, closed joints give 0.425 and open joints give 0.2.
constexpr std::array<double, 4> kModulusRatioClosed{0.05, 0.15, 0.7, 1.0};
constexpr std::array<double, 4> kModulusRatioOpen{0.05, 0.1, 0.3, 0.6};

// Jointing factor of the side resistance by Em / Ei.
constexpr std::array<double, 6> kJointModulusRatio{0.02, 0.05, 0.1, 0.3, 0.5, 1.0};
// The resulting factor multiplies the side stress of rough and smooth sockets alike.
constexpr std::array<double, 6> kJointFactor{0.3, 0.45, 0.55, 0.7, 0.8, 1.0};

// Linear between the points, the edge values outside.
double interpolate(std::span<const double> xs, std::span<const double> ys, double x) {
  // xs must ascend; values at or beyond either end take the end value, with no extrapolation.
  if (x <= xs.front()) return ys.front();
  if (x >= xs.back()) return ys.back();
  // The loop needs no bound: x lies below xs.back(), so some xs[i] exceeds it.
  std::size_t i = 1;
  while (xs[i] <= x) ++i;
  const double t = (x - xs[i - 1]) / (xs[i] - xs[i - 1]);
  return ys[i - 1] + (ys[i] - ys[i - 1]) * t;
}

// A family of curves: the curve argument picks (and interpolates between)
// curves, the point argument runs along a curve.
template <typename Curve>
double curveFamily(std::span<const double> curveArgs, double curveArg, const Curve& onCurve) {
  // A curve argument at or beyond either end uses that end's curve alone.
  if (curveArg <= curveArgs.front()) return onCurve(0);
  const std::size_t last = curveArgs.size() - 1;
  if (curveArg >= curveArgs[last]) return onCurve(last);
  // j ends on the last curve argument at or below curveArg; it cannot run off the end because
  // curveArg is below the last argument.
  std::size_t j = 0;
  while (curveArgs[j + 1] <= curveArg) ++j;
  const double a = onCurve(j);
  // An exact hit on a curve skips evaluating the next curve.
  if (curveArg == curveArgs[j]) return a;
  const double b = onCurve(j + 1);
  return a + (b - a) * (curveArg - curveArgs[j]) / (curveArgs[j + 1] - curveArgs[j]);
}

// Copies column c of a row-major table so that it can be read as one curve.
template <std::size_t R, std::size_t C>
std::array<double, R> column(const std::array<std::array<double, C>, R>& table, std::size_t c) {
  std::array<double, R> out{};
  for (std::size_t r = 0; r < R; ++r) out[r] = table[r][c];
  return out;
}

// Condition 1 is rough with closed joints, 2 smooth and closed, 3 rough and open, and any other
// value smooth and open.
bool roughInterface(int condition) { return condition == 1 || condition == 3; }
bool closedJoints(int condition) { return condition == 1 || condition == 2; }
bool rockLayer(int type) { return type == kWeakRock || type == kStrongRockSideBase; }

}  // namespace

// Each missing or out-of-range input writes its note and continues with the replacement value.
WeakRockPoint weakRockPoint(RunContext& ctx, RockSocketState& rock, int layer, const LayerValues& v) {
  const AnalysisLayer& L = ctx.in().layers[static_cast<std::size_t>(layer)];
  WeakRockPoint p;
  // Only the layer's first interface condition is read.
  p.interfaceCondition = L.interfaceCondition[0];
  p.qu = rockNonNegative(ctx, rock, layer, v.rockStrength);
  // A strength of 0 is kept: the side stress and the base then come to 0 further on.
  if (!(p.qu > 0.0)) {
    writeRockNote(ctx, rock, layer, kNoteNoStrength, "NO COMPRESSIVE STRENGTH OF THE ROCK IS GIVEN;",
                  "THE SOCKET CARRIES NO SIDE AND NO BASE RESISTANCE IN IT.");
  }
  p.slumpIn = ctx.si() ? v.slump * kSlumpInchesPerMetre : v.slump;
  p.frictionDeg = v.interfaceFriction;
  // A rough interface needs no friction angle. A smooth one without it gets 0, and tan 0 makes its
  // side stress 0.
  if (!roughInterface(p.interfaceCondition) && !(p.frictionDeg > 0.0)) {
    writeRockNote(ctx, rock, layer, kNoteNoFriction, "NO INTERFACE FRICTION ANGLE IS GIVEN FOR ITS SMOOTH SOCKET;",
                  "THE SOCKET CARRIES NO SIDE RESISTANCE IN IT.");
    p.frictionDeg = 0.0;
  }
  p.rqd = rockRqd(ctx, rock, layer, v.rqd);
  return p;
}

// The mean runs over every evaluation of the case in turn, so the modulus used at an increment
// depends on the evaluations before it. Moduli of 2000 and then 4000 tsf give means of 2000 and
// then 3000. Negative moduli count as 0 in the mean.
double weakRockMeanModulus(RunContext& ctx, RockSocketState& rock, int layer, double modulus) {
  WeakRockScratch& w = rock.weak;
  ++w.evaluations;
  w.modulusSum += rockNonNegative(ctx, rock, layer, modulus);
  const double mean = w.modulusSum / w.evaluations;
  // This fires only while the mean is still 0, that is, while every modulus evaluated so far was
  // missing.
  if (!(mean > 0.0)) {
    writeRockNote(ctx, rock, layer, kNoteNoModulus, "NO ELASTIC MODULUS OF THE INTACT ROCK IS GIVEN; THE SOCKET",
                  "MOBILIZES NO SIDE RESISTANCE BY ITS MOVEMENT AND NO BASE RESISTANCE.");
  }
  return mean;
}

namespace {

// The runtime file gets the text on every call; the message file gets it only the first time its
// flag is set.
void warn(RunContext& ctx, RockSocketState& rock, int which, const std::string& text) {
  ctx.ch.runtime.write(text);
  bool& warned = rock.weak.warned[static_cast<std::size_t>(which)];
  if (!warned) ctx.ch.rockMsg.write(text);
  warned = true;
}

void writeWarnings(RunContext& ctx, RockSocketState& rock, Tsf shaftModulus, const WeakRockSocket& socket,
                   const WeakRockSide& side, double d) {
  const double ecTsf = shaftModulus.value;
  // Both ratios are in socket diameters. The warning prints the length to the design depth when
  // that length is too short, and otherwise the slenderness. For example, 3 ft to the design depth
  // in a 2 ft socket gives 1.5.
  const double toDesign = socket.toDesign / d;
  const double slenderness = socket.length / d;
  if (toDesign <= 2.0 || slenderness > 20.0) {
    warn(ctx, rock, 0,
         record("('                     WARNING MESSAGE                ',/,"
                "'   ------------------------------------------------------------',/,"
                "'                SOCKET LENGTH/SOCKET DIAMETER = ',F9.2,/,"
                "'     L/D SHOULD BE GREATER THAN 2.0 AND LESS THAN 20.0',//)",
                {toDesign <= 2.0 ? toDesign : slenderness}));
  }
  // Ec / Em is checked only when the stiffness terms were formed.
  if (side.stiffness) {
    const double ratio = ecTsf / side.em;
    if (ratio < 10.0 || ratio > 500.0) {
      warn(ctx, rock, 1,
           record("('                     WARNING MESSAGE                ',/,"
                  "'   ------------------------------------------------------------',/,"
                  "'                         Ec/Em = ',F9.2,/,"
                  "'     Ec/Em SHOULD BE GREATER THAN 10.0 AND LESS THAN 500.0',//)",
                  {ratio}));
    }
  }
  if (d < 1.64) {
    warn(ctx, rock, 2,
         record("('                     WARNING MESSAGE                ',/,"
                "'   ------------------------------------------------------------',/,"
                "'                         Diameter (FT) = ',F9.2,/,"
                "'     SOCKET DIAMETER SHOULD BE GREATER THAN 0.5 m or 1.64 ft',/,"
                "'     AND LESS THAN 1.53 m or 5 ft.',//)",
                {d}));
  }
}

}  // namespace

// The depth picks the curve and the slump runs along it; at zc 0 the factor is 1 for every slump.
double weakRockChartM(double slumpIn, double zc) {
  return curveFamily(kChartMDepth, zc, [&](std::size_t j) { return interpolate(kChartMSlump, kChartM[j], slumpIn); });
}

double weakRockChartAlpha(double normalStressRatio, double qu) {
  return curveFamily(kChartAlphaStress, normalStressRatio, [&](std::size_t j) {
    return interpolate(kChartAlphaStrength, column(kChartAlpha, j), qu);
  });
}

double weakRockChartN(double modulusRatio, double strengthRatio) {
  // From Em / sigma_n = 3000 on, the last curve.
  return curveFamily(kChartNModulus, modulusRatio, [&](std::size_t j) {
    return interpolate(kChartNStrength, column(kChartN, j), strengthRatio);
  });
}

double weakRockModulusRatio(bool closed, double rqd) {
  return interpolate(kRqd, closed ? kModulusRatioClosed : kModulusRatioOpen, rqd);
}

double weakRockJointFactor(double modulusRatio) {
  return interpolate(kJointModulusRatio, kJointFactor, modulusRatio);
}

// The top of rock is the top of the first weak or strong rock layer. The socket runs from there to
// the given depth, but it is never shorter than the scaled bottom socket diameter of the first
// rock layer reaching that depth. For example, top 20 ft, depth 23 ft and a 4 ft socket at scale 1
// give a length of 4 ft.
WeakRockSocket weakRockSocket(const std::vector<AnalysisLayer>& layers, double depth, double designLength, double scale) {
  WeakRockSocket s;
  std::size_t first = 0;
  // Layer 0 is skipped, and the loop stops at the first rock layer.
  for (std::size_t i = 1; i < layers.size() && first == 0; ++i) {
    if (rockLayer(layers[i].type)) first = i;
  }
  if (first > 0) {
    s.topOfRock = layers[first].top.value;
    for (std::size_t i = first; i < layers.size(); ++i) {
      if (rockLayer(layers[i].type) && layers[i].bottom.value >= depth) {
        s.length = std::max(layers[i].socketDiameterFt.bottom * scale, depth - s.topOfRock);
        s.toDesign = designLength - s.topOfRock;
        break;
      }
    }
  }
  // A socket needs a length: without one the socket is taken as 1 ft long.
  if (!(s.length > 0.0)) s.length = 1.0;
  // The shaft length above the socket: a design length of 40 ft and a socket of 8 ft give 32 ft.
  s.above = designLength - s.length;
  return s;
}

WeakRockSide weakRockSide(const WeakRockPoint& p, double meanModulus, Tsf shaftModulus, double diameter,
                          double socketLength, double zc, double movement) {
  const double ecTsf = shaftModulus.value;
  WeakRockSide s;
  // A negative middle depth becomes 0 and gives no wall pressure.
  const double z = std::clamp(zc, 0.0, kMaxSocketMiddle);
  // Fluid concrete pressure on the socket wall: chart M factor times the concrete unit weight
  // times the depth.
  s.sigmaN = weakRockChartM(p.slumpIn, z) * units::kConcreteUnitWeight * z;
  const bool rough = roughInterface(p.interfaceCondition);
  if (rough) {
    s.fa = 0.5 * p.qu;
  } else {
    const double alpha = weakRockChartAlpha(s.sigmaN / kAtmosphere, p.qu);
    // For example, alpha 0.2 with qu 10415 psf and phi 30 degrees gives about 2083 psf.
    s.fa = alpha * p.qu * std::tan(p.frictionDeg * kPi / 180.0) / kTan30;
  }
  const double ratio = weakRockModulusRatio(closedJoints(p.interfaceCondition), p.rqd);
  s.fa *= weakRockJointFactor(ratio);
  // Em, the mass modulus, stays in tsf like the mean modulus of the intact rock.
  s.em = meanModulus * ratio;
  if (rough) {
    s.n = p.qu > 0.0 ? s.sigmaN / p.qu : 0.0;
  } else {
    // Without a wall pressure the modulus ratio lies beyond the last curve.
    const double modulusRatio = s.sigmaN > 0.0 ? units::kPsfPerTsf * s.em / s.sigmaN : kChartNModulus.back();
    s.n = weakRockChartN(modulusRatio, p.qu / kAtmosphere);
  }
  // Slip cannot start beyond the full side resistance.
  s.n = std::clamp(s.n, 0.0, 1.0);

  // Without these four inputs, stiffness stays false and weakRockUnitBase gives 0.
  if (!(s.em > 0.0) || !(ecTsf > 0.0) || !(diameter > 0.0) || !(socketLength > 0.0)) return s;
  s.stiffness = true;
  // For L / D 4 and Ec / Em 100, r = 2 and lambda = 2 give omega = 2.28 - 0.44 - 0.1 = 1.74 and
  // gamma = 0.74 + 0.13 - 0.3 = 0.57.
  const double r = std::sqrt(socketLength / diameter);
  const double lambda = std::log10(ecTsf / s.em);
  s.omega = 1.14 * r - 0.44 - 0.05 * (r - 1.0) * lambda;
  s.gamma = 0.37 * r + 0.13 - 0.15 * (r - 1.0) * lambda;
  if (!(s.fa > 0.0)) return s;
  if (!(s.gamma > 0.0)) {
    // The socket's compliance vanishes: the side is fully mobilized.
    s.fs = s.fa;
    return s;
  }
  // The normalized movement of the socket, held at 0 or above.
  const double theta =
      std::max(0.0, units::kPsfPerTsf * s.em * s.omega * movement / (kPi * socketLength * s.fa * s.gamma));
  // Up to n, the side stress grows linearly with theta; beyond it, it approaches fa. With n 0.5
  // and theta 1, fs = fa * (0.5 + 0.25 / 1) = 0.75 fa.
  if (theta <= s.n) {
    s.fs = s.fa * theta;
  } else {
    s.fs = s.fa * (s.n + (theta - s.n) * (1.0 - s.n) / (1.0 - 2.0 * s.n + theta));
  }
  return s;
}

double weakRockUnitBase(double qu, const WeakRockSide& side, double diameter, double socketLength,
                        double movement) {
  // Without the stiffness terms, or with no strength or movement, the base is 0.
  if (!side.stiffness || !(side.gamma > 0.0) || !(qu > 0.0) || !(movement > 0.0)) return 0.0;
  // The published base equation works in SI with the movement in mm
  // (304.8 per ft); its coefficients are kept as they are printed there.
  const double slender = socketLength / diameter;
  const double r = std::sqrt(slender);
  const double bracket = 200.0 * (1.0 + slender) * (r - side.omega) / (957.5597 * socketLength * side.gamma);
  // A socket stiffer than the rock below it leaves the base unloaded.
  if (!(bracket > 0.0)) return 0.0;
  const double x = 2.0 * side.em * 0.641592 * slender * std::pow(bracket, 0.67) / (1.0 + slender);
  // The unit base resistance never exceeds 2.5 qu.
  return std::min(2.5 * qu, 20.88 * x * std::pow(304.8 * movement, 0.67));
}

WeakRockResistance weakRockResistance(RunContext& ctx, const CapacityState& cap, RockSocketState& rock, int layer,
                                      double z, const LayerValues& v, double ds) {
  // The point is cleaned first, and the mean modulus is then updated on every call, before the
  // socket is located.
  const WeakRockPoint p = weakRockPoint(ctx, rock, layer, v);
  const double meanModulus = weakRockMeanModulus(ctx, rock, layer, v.rockModulus);
  const WeakRockSocket socket = weakRockSocket(ctx.in().layers, z, cap.designDepth, cap.socketScale);
  // The socket's middle lies halfway between the top of rock and the design depth, held to
  // kMaxSocketMiddle.
  const double zc = std::min(kMaxSocketMiddle, (cap.designDepth + socket.topOfRock) / 2.0);
  const double movement = kReferenceMovement * ds;
  const WeakRockSide side = weakRockSide(p, meanModulus, ctx.in().shaftModulus, ds, socket.length, zc, movement);
  writeWarnings(ctx, rock, ctx.in().shaftModulus, socket, side, ds);

  WeakRockResistance r;
  const double qb = weakRockUnitBase(p.qu, side, ds, socket.length, movement);
  r.baseTons = kQuarterPi * ds * ds * qb / kPoundsPerTon;
  // A rough socket uses the side stress mobilized by its movement, while a smooth socket uses the
  // full side stress fa.
  r.frictionalStress = roughInterface(p.interfaceCondition) ? side.fs : side.fa;
  return r;
}

}  // namespace korvan
