#include "settlement/weak_rock_settlement.h"
#include "settlement/settlement_units.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "capacity/rock_notes.h"
#include "capacity/weak_rock.h"
#include "common/units.h"

namespace korvan {

using namespace settle;
namespace {

constexpr double kPi = units::kPiWeakRock;
constexpr double kQuarterPi = units::kQuarterPiSection;
// Section of a shaft of D ft in square inches: pi/4 (12 D)^2.
constexpr double kSectionSqInPerSqFt = 113.097595;
// Shortening in inches: 2000 lb/ton x 12 in/ft.
constexpr double kShorteningFactor = 24000.0;

}  // namespace

void computeWeakRockSettlement(RunContext& ctx, const CapacityState& cap, RockSocketState& rock,
                               SettlementState& st) {
  const AnalysisInput& in = ctx.in();
  const int tip = cap.tipLayer.layer;
  const AnalysisLayer& layer = in.layers[static_cast<std::size_t>(tip)];
  const double designLength = cap.designDepth;
  // The rock at the shaft's tip (values of the nearer end of the layer when
  // the design length lies outside it).
  const double thickness = (layer.bottom - layer.top).value;
  const double t = thickness > 0.0 ? std::clamp((designLength - layer.top.value) / thickness, 0.0, 1.0) : 0.0;
  const LayerValues v = interpolateLayer(layer, t);
  const double d = rockSocketDiameter(ctx, rock, tip, v.socket, cap.socketScale, cap.shaft.D);
  const WeakRockPoint p = weakRockPoint(ctx, rock, tip, v);
  const WeakRockSocket socket = weakRockSocket(in.layers, designLength, designLength, cap.socketScale);
  const double zc = std::min(kWeakRockMaxSocketMiddle, designLength - socket.length / 2.0);
  const double sideAbove = kPoundsPerTon * rock.weak.sideAbove;
  const double sideLimit = kPoundsPerTon * cap.tipLayer.qs;

  SettlementCurve& curve = st.settlement[0];
  curve = SettlementCurve{};
  std::array<double, kTipMovements> movement{};
  for (int k = 0; k < kTipMovements; ++k) {
    // Socket movement over its diameter: twelve steps growing by half from
    // 0.009 %, then 1.25, 2.5 and 5 %.
    static constexpr std::array<double, 3> kLast{0.0125, 0.025, 0.05};
    const double rho = k < 12 ? 0.00009 * std::pow(1.5, k) : kLast[static_cast<std::size_t>(k - 12)];
    const double w = rho * d;
    const double meanModulus = weakRockMeanModulus(ctx, rock, tip, v.rockModulus);
    const WeakRockSide side = weakRockSide(p, meanModulus, in.shaftModulus, d, socket.length, zc, w);
    const double qb = weakRockUnitBase(p.qu, side, d, socket.length, w);
    const double base = kQuarterPi * d * d * qb;
    const double sideLoad = std::min(sideAbove + kPi * d * socket.length * side.fs, sideLimit);
    curve[static_cast<std::size_t>(k)].topLoad = (sideLoad + base) / kPoundsPerTon;
    movement[static_cast<std::size_t>(k)] = w;
  }

  ctx.toReport(record("(//15X,'       LOAD SETTLEMENT RELATIONSHIP      ',/,"
                      "15X,'------------------------------------------   ')"));
  // Movement of the socket plus the elastic shortening of the shaft above it.
  const double above = std::max(0.0, socket.above);
  const double stiffness = toPsi(in.shaftModulus).value * kSectionSqInPerSqFt * d * d;
  for (int k = 0; k < kTipMovements; ++k) {
    SettlementPoint& pt = curve[static_cast<std::size_t>(k)];
    const double w = movement[static_cast<std::size_t>(k)];
    if (!(w > 0.0)) continue;
    const double shortening = stiffness > 0.0 ? kShorteningFactor * above * pt.topLoad / stiffness : 0.0;
    if (ctx.si()) {
      pt.topMovement = w / kFeetPerMetre + kMetresPerInch * shortening;
      pt.topLoad *= kKnPerTon;
    } else {
      pt.topMovement = w * 12.0 + shortening;
    }
  }
}

}  // namespace korvan
