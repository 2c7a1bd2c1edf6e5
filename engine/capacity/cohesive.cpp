#include "capacity/cohesive.h"

#include <algorithm>
#include <cmath>

#include "common/units.h"

namespace korvan {
namespace {

constexpr double kAtmosphere = 2116.8;  // psf
constexpr double kMissing = 1e-5;

// Adhesion factor against cu / pa: 0.55 up to 1.5 atmospheres, falling
// linearly to 0.4 at 2.5 atmospheres.
constexpr double kAlphaSoft = 0.55;
constexpr double kAlphaStiff = 0.4;
constexpr double kAlphaRatioLow = 1.5;
constexpr double kAlphaRatioHigh = 2.5;

// Nc = 6 (1 + 0.2 z / D), held to 9 in clay and 7 in clay shale.
constexpr double kNcBase = 6.0;
constexpr double kNcDepthFactor = 0.2;
constexpr double kNcMaxClay = 9.0;
constexpr double kNcMaxShale = 7.0;

constexpr double kClayStrengthPerBlow = 200.0;          // psf per blow
constexpr double kShaleStrengthPerBlow = 2000.0 / 53.0; // psf per blow
constexpr double kBaseStrengthPerBlow = 0.1;            // tsf per blow
constexpr double kMaxUnitBaseClay = 40.0;               // tsf

// Reduction of the base resistance of large bases in clay.
constexpr double kLargeBase = 6.25;  // ft

}  // namespace

double clayAlpha(double cu) {
  const double r = cu / kAtmosphere;
  if (r <= kAlphaRatioLow) return kAlphaSoft;
  if (r < kAlphaRatioHigh) return kAlphaSoft - 0.1 * (r - kAlphaRatioLow);
  return kAlphaStiff;
}

double cohesiveNc(int type, double z, double dstart) {
  const double nc = kNcBase * (1.0 + kNcDepthFactor * z / dstart);
  return std::min(nc, type == kClayShale ? kNcMaxShale : kNcMaxClay);
}

void completeCohesive(AnalysisLayer& layer, double dstart) {
  // The friction angle plays no part in the cohesive rules.
  layer.delta = {0.0, 0.0};
  if (layer.coef.top < kMissing && layer.coef.bottom < kMissing) {
    layer.coef = {clayAlpha(layer.cohesionPsf.top), clayAlpha(layer.cohesionPsf.bottom)};
    layer.estCoef = {true, true};
    layer.coefEstimated = true;
  }
  if (layer.nc.top < kMissing && layer.nc.bottom < kMissing) {
    layer.nc = {cohesiveNc(layer.type, layer.top.value, dstart), cohesiveNc(layer.type, layer.bottom.value, dstart)};
    layer.estNc = {true, true};
  }
}

CohesiveStrength cohesiveSideStrength(int type, const LayerValues& v) {
  if (v.c >= kMissing) return {v.c, false};
  if (type == kClayShale) return {kShaleStrengthPerBlow * v.n, false};
  return {kClayStrengthPerBlow * v.n, true};
}

double cohesiveBase(int type, const LayerValues& v, double nc, bool cuGiven, double z,
                    double baseDiameter, double baseArea) {
  const double cb = cuGiven ? v.c / units::kPsfPerTsf : v.n * kBaseStrengthPerBlow;
  double fr = 1.0;
  if (baseDiameter > kLargeBase) {
    const double a = std::min(0.0071 + 0.0021 * z / baseDiameter, 0.015);
    const double b = std::clamp(0.45 * std::sqrt(std::max(2.0 * cb, 0.0)), 0.5, 1.5);
    fr = std::min(1.0, 2.5 / (a * 12.0 * baseDiameter + 2.5 * b));
  }
  double q = nc * cb;
  if (type == kClay) q = std::min(q, kMaxUnitBaseClay);
  return q * baseArea * fr;
}

}  // namespace korvan
