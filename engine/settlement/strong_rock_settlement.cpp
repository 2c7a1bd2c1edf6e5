#include "settlement/strong_rock_settlement.h"
#include "settlement/settlement_units.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "capacity/rock_notes.h"
#include "common/units.h"

namespace korvan {

using namespace settle;
namespace {

constexpr double kQuarterPi = units::kQuarterPiSection;
constexpr double kNoSide = 1e-20;        // tons: a smaller side resistance counts as none
constexpr int kMaxRepetitions = 100;     // per layer of the walk up the shaft

// Socket movement over socket diameter at the 15 points of the curves.
constexpr std::array<double, kTipMovements> kMovementRatio{
    0.00018,   0.00027,   0.000405,  0.0006075, 0.00091125, 0.001366875, 0.0020503, 0.0030755,
    0.0046132, 0.0069198, 0.0103797, 0.0155696, 0.025,      0.05,        0.1};

// Rock-mass modulus over intact-rock modulus by RQD (%).
constexpr std::array<double, 12> kRqd{0.0, 10.0, 20.0, 30.0, 40.0, 50.0, 60.0, 70.0, 80.0, 90.0, 95.0, 100.0};
constexpr std::array<double, 12> kModulusRatio{0.10, 0.105, 0.11, 0.12, 0.13, 0.14, 0.17, 0.20, 0.47, 0.73, 0.85, 1.00};

// Influence factor of the socket by L/D, one table per modulus ratio
// Ec/Em of 10, 50, 100 and 5000.
constexpr std::array<double, 10> kSlenderness{0.0, 1.0, 2.0, 4.0, 5.0, 6.0, 8.0, 10.0, 12.0, 20.0};
constexpr std::array<double, 10> kInfluence10{1.1, 0.5, 0.44, 0.395, 0.385, 0.375, 0.373, 0.37, 0.367, 0.365};
constexpr std::array<double, 10> kInfluence50{1.1, 0.45, 0.35, 0.28, 0.26, 0.24, 0.23, 0.215, 0.205, 0.2};
constexpr std::array<double, 10> kInfluence100{1.1, 0.43, 0.34, 0.255, 0.235, 0.21, 0.19, 0.18, 0.16, 0.155};
constexpr std::array<double, 10> kInfluence5000{1.1, 0.4, 0.33, 0.23, 0.21, 0.19, 0.16, 0.13, 0.11, 0.085};
// Below a modulus ratio of 10 a slender socket (L/D of 20 or more) takes
// this factor.
constexpr double kInfluenceStiffSlender = 0.385;

// Normalized side curves of the soil above the rock: mobilized over
// ultimate side resistance at s = w/D = 0, 0.001, ... 0.020.
constexpr double kSideStep = 0.001;
constexpr std::array<double, 21> kSandLower{0,    0.22, 0.40, 0.54, 0.67, 0.74, 0.82, 0.87, 0.90, 0.92, 0.93,
                                            0.93, 0.93, 0.93, 0.92, 0.92, 0.92, 0.91, 0.91, 0.90, 0.90};
constexpr std::array<double, 21> kClayLower{0,    0.29, 0.52, 0.70, 0.78, 0.84, 0.87, 0.89, 0.89, 0.88, 0.87,
                                            0.86, 0.85, 0.84, 0.83, 0.82, 0.80, 0.78, 0.77, 0.76, 0.75};
constexpr std::array<double, 21> kSandUpper{0,    0.45, 0.76, 0.90, 0.95, 0.98, 1.00, 1.00, 1.00, 1.00, 1.00,
                                            1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00};
constexpr std::array<double, 21> kClayUpper{0,    0.74, 0.92, 0.97, 1.00, 1.01, 1.02, 1.02, 1.02, 1.01, 1.01,
                                            1.00, 1.00, 0.99, 0.98, 0.97, 0.96, 0.95, 0.94, 0.93, 0.92};

double interpolate(std::span<const double> xs, std::span<const double> ys, double x) {
  if (x <= xs.front()) return ys.front();
  if (x >= xs.back()) return ys.back();
  std::size_t i = 1;
  while (xs[i] <= x) ++i;
  return ys[i - 1] + (ys[i] - ys[i - 1]) * (x - xs[i - 1]) / (xs[i] - xs[i - 1]);
}

struct Point {
  double load = 0.0;      // tons
  double movement = 0.0;  // ft
};

// The socket and the profile above it, in feet and tons.
struct Profile {
  std::vector<double> z;   // bottom depth of each layer; the tip for the tip layer
  std::vector<double> qs;  // accumulated side resistance at each bottom
  std::vector<int> type;
  int tip = 0;
  int sockets = 0;         // layers of type 4 to 9 down to the tip
  double topOfRock = 0.0;
  double length = 0.0;     // socket length
  double modulus = 0.0;    // mean intact-rock modulus over the socket, tsf
  double rqd = 0.0;        // mean RQD over the socket
};

Profile profileOf(const AnalysisInput& in, const CapacityState& cap) {
  Profile p;
  p.tip = cap.tipLayer.layer;
  const std::size_t n = static_cast<std::size_t>(p.tip) + 1;
  p.z.assign(n, 0.0);
  p.qs.assign(n, 0.0);
  p.type.assign(n, 0);
  for (std::size_t i = 1; i < n; ++i) {
    p.type[i] = in.layers[i].type;
    if (i + 1 < n) {
      p.z[i] = in.layers[i].bottom.value;
      // A layer the walk did not enter ends with the side resistance above it.
      const LayerSummary& s = cap.layerSummary[i];
      p.qs[i] = s.type != 0 ? s.qsBottom : p.qs[i - 1];
    } else {
      p.z[i] = cap.tipLayer.length;
      p.qs[i] = cap.tipLayer.qs;
    }
  }
  double modulusSum = 0.0, rqdSum = 0.0;
  for (std::size_t i = 1; i < n; ++i) {
    if (p.type[i] <= kClayShale) continue;
    const AnalysisLayer& L = in.layers[i];
    const double h = p.z[i] - p.z[i - 1];
    ++p.sockets;
    modulusSum += (L.rockModulusTsf.top + L.rockModulusTsf.bottom) / 2.0 * h;
    rqdSum += (L.rqd.top + L.rqd.bottom) / 2.0 * h;
  }
  p.topOfRock = p.z[static_cast<std::size_t>(p.tip - p.sockets)];
  p.length = p.z[static_cast<std::size_t>(p.tip)] - p.topOfRock;
  if (p.length > 0.0) {
    p.modulus = modulusSum / p.length;
    p.rqd = rqdSum / p.length;
  } else {
    // A shaft resting on the top of the rock: the means over a socket of
    // no length are those of the rock at the tip.
    const AnalysisLayer& L = in.layers[static_cast<std::size_t>(p.tip)];
    p.modulus = (L.rockModulusTsf.top + L.rockModulusTsf.bottom) / 2.0;
    p.rqd = (L.rqd.top + L.rqd.bottom) / 2.0;
    p.length = 0.0;
  }
  return p;
}

// Side ratio of layer type `type` at movement ratio s for curve c (0 lower,
// 1 upper); a layer without a side curve keeps the ratio last looked up.
double sideRatio(int type, int c, double s, double& remembered) {
  double ratio = 0.0;
  if (strongRockSideRatio(type, c == 1, s, ratio)) remembered = ratio;
  return remembered;
}

}  // namespace

double strongRockModulusRatio(double rqd) { return interpolate(kRqd, kModulusRatio, rqd); }

double strongRockInfluence(double r, double slenderness) {
  const double i10 = interpolate(kSlenderness, kInfluence10, slenderness);
  const double i50 = interpolate(kSlenderness, kInfluence50, slenderness);
  const double i100 = interpolate(kSlenderness, kInfluence100, slenderness);
  const double i5000 = interpolate(kSlenderness, kInfluence5000, slenderness);
  if (r < 10.0) return slenderness >= kSlenderness.back() ? kInfluenceStiffSlender : i10;
  if (r < 50.0) return i10 - (r - 10.0) * (i10 - i50) / 40.0;
  if (r < 100.0) return i50 - (r - 50.0) * (i50 - i100) / 50.0;
  if (r < 5000.0) return i100 - (r - 100.0) * (i100 - i5000) / 4900.0;
  return i5000;
}

bool strongRockSideRatio(int type, bool upper, double s, double& ratio) {
  const std::array<double, 21>* curve = nullptr;
  if (type == kSand) curve = upper ? &kSandUpper : &kSandLower;
  if (isCohesive(type)) curve = upper ? &kClayUpper : &kClayLower;
  if (curve == nullptr) return false;
  const std::size_t last = curve->size() - 1;
  if (s >= last * kSideStep) {
    ratio = curve->back();
  } else if (!(s > 0.0)) {
    ratio = 0.0;
  } else {
    const std::size_t i = std::min(last, static_cast<std::size_t>(s / kSideStep) + 1);
    const double s0 = static_cast<double>(i - 1) * kSideStep;
    ratio = (*curve)[i - 1] + ((*curve)[i] - (*curve)[i - 1]) * (s - s0) / kSideStep;
  }
  return true;
}

void computeStrongRockSettlement(RunContext& ctx, const CapacityState& cap, RockSocketState& rock,
                                 SettlementState& st) {
  const AnalysisInput& in = ctx.in();
  const Profile p = profileOf(in, cap);
  const AnalysisLayer& tipLayer = in.layers[static_cast<std::size_t>(p.tip)];
  const double D = cap.shaft.D;
  const double ec = in.shaftModulus.value;  // tsf
  const double qb = cap.rowsEnglish.empty() ? 0.0 : cap.rowsEnglish.back().qb;
  const double ultimate = p.qs[static_cast<std::size_t>(p.tip)] - p.qs[static_cast<std::size_t>(p.tip - p.sockets)] + qb;
  const double ds = rockSocketDiameter(ctx, rock, p.tip, tipLayer.socketDiameterFt.top, cap.socketScale, cap.shaft.D);
  const double rqd = rockRqd(ctx, rock, p.tip, p.rqd);
  const double em = rqd >= 100.0 ? p.modulus : p.modulus * strongRockModulusRatio(rqd);

  if (!in.si) {
    ctx.toReport(record("(//15X,'       LOAD SETTLEMENT RELATIONSHIP      ',/,"
                        "15X,'------------------------------------------   ')"));
  }
  SettlementCurve& curve = st.settlement[0];
  curve = SettlementCurve{};
  st.lastBottomRatio = {};
  st.lastTopRatio = {};
  if (!(em > 0.0)) {
    writeRockNote(ctx, rock, p.tip, kNoteNoModulus, "NO ELASTIC MODULUS OF THE INTACT ROCK IS GIVEN;",
                  "THE LOAD-SETTLEMENT CURVE OF A TIP IN THIS LAYER IS LEFT AT ZERO.");
    return;
  }
  const double influence = strongRockInfluence(ec / em, p.length / ds);
  const double sMax = std::max(0.0, ultimate * influence / (em * ds * ds));
  const double socketArea = kQuarterPi * ds * ds;
  const double stemStiffness = kQuarterPi * D * D * ec * D;

  bool settled = true;
  for (int c = 0; c < 2; ++c) {
    for (int k = 0; k < kTipMovements; ++k) {
      const double s = std::min(sMax, kMovementRatio[static_cast<std::size_t>(k)]);
      const double ps = em * ds * ds * s / influence;
      // Shortening of the socket and of the shaft above the rock under the
      // socket load, and the movement of the rock.
      const double w0 = ps * p.length / (socketArea * ec) + s * ds + ps * p.topOfRock / (socketArea * ec);
      Point point{ps, w0};
      if (p.tip != 1) {
        double load = ps;
        double sb = w0 / D;
        for (int i = p.tip - p.sockets; i >= 0; --i) {
          const std::size_t u = static_cast<std::size_t>(i);
          double side = i == 0 ? p.qs[0] : p.qs[u] - p.qs[u - 1];
          if (side < kNoSide) side = 0.0;
          const double t = i == 0 ? p.z[0] : p.z[u] - p.z[u - 1];
          const double rb = sideRatio(p.type[u], c, sb, st.lastBottomRatio[static_cast<std::size_t>(c)]);
          double top = load + rb * side;
          const double tolerance = 0.1 * rb * side;
          double st_ = 0.0, next = top;
          for (int rep = 0;; ++rep) {
            st_ = sb + top * t / stemStiffness;
            const double rt = sideRatio(p.type[u], c, st_, st.lastTopRatio[static_cast<std::size_t>(c)]);
            next = load + 0.5 * (rb + rt) * side;
            if (!(std::abs(next - top) > tolerance && side > kNoSide)) break;
            if (rep + 1 >= kMaxRepetitions) {
              settled = false;
              break;
            }
            top = next;
          }
          load = next;
          sb = st_;
        }
        point = {load, sb * D};
      }
      SettlementPoint& row = curve[static_cast<std::size_t>(k)];
      if (c == 0) {
        row.topLoad = point.load;
        row.topMovement = point.movement;
      } else {
        row.tipLoad = point.load;
        row.tipMovement = point.movement;
      }
    }
  }
  if (!settled) {
    ctx.ch.runtime.write(record("(/1X,'NOTE: THE SIDE TRANSFER ABOVE THE ROCK SOCKET OF CASE',I4,"
                                "' DID NOT SETTLE WITHIN',I4/7X,'REPETITIONS IN A LAYER; THE LAST ESTIMATE IS USED.')",
                                {cap.caseNumber, kMaxRepetitions}));
  }
  for (SettlementPoint& row : curve) {
    if (!(row.topMovement > 0.0)) continue;
    if (ctx.si()) {
      row.topMovement /= kFeetPerMetre;
      row.tipMovement /= kFeetPerMetre;
      row.topLoad *= kKnPerTon;
      row.tipLoad *= kKnPerTon;
    } else {
      row.topMovement *= 12.0;
      row.tipMovement *= 12.0;
    }
  }
}

}  // namespace korvan
