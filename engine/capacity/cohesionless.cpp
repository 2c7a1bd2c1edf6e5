#include "capacity/cohesionless.h"

#include <algorithm>
#include <cmath>

#include "capacity/friction_angle_chart.h"
#include "common/units.h"

namespace korvan {
namespace {

constexpr double kMissing = 1e-5;          // a coefficient below this was not given
constexpr double kKoDefault = 0.25;
constexpr double kMinCoefficient = 0.25;
constexpr double kMaxSandBeta = 1.2;
constexpr double kMaxGravellySandBeta = 1.8;
constexpr double kMaxGravelBeta = 3.0;
constexpr double kMaxUnitSideSand = 2.1;   // tsf, beta method in sand and gravelly sand
constexpr double kAtmosphere = 2115.7;     // psf
constexpr double kMaxUnitBase = 30.0;      // tsf
constexpr double kTipFromN = 0.6;          // tsf per blow
constexpr double kNoBase = 1e-5;           // tons: a loose sand carries no base

bool isSand(const AnalysisLayer& layer) { return layer.type == kSand; }
double rad(double degrees) { return degrees / units::kDegreesPerRadian; }

}  // namespace

double sandBeta(double z, double n) {
  double beta = 1.5 - 0.135 * std::sqrt(std::max(z, 0.0));
  if (n > 0.0 && n < 15.0) beta *= n / 15.0;
  return std::clamp(beta, kMinCoefficient, kMaxSandBeta);
}

double gravellySandBeta(double z) {
  const double beta = 2.0 - 0.15 * std::pow(0.3048 * std::max(z, 0.0), 0.75);
  return std::clamp(beta, kMinCoefficient, kMaxGravellySandBeta);
}

double gravelBeta(double z) {
  return std::clamp(3.4 * std::exp(-0.025908 * z), kMinCoefficient, kMaxGravelBeta);
}

void completeCohesionless(AnalysisLayer& layer, const EffectiveStressTable& stress) {
  if (isSand(layer)) {
    const bool fromN = layer.sandMethod != kKulhawyChen &&
                       (layer.blowCount.top > 0.0 || layer.blowCount.bottom > 0.0);
    if (fromN) {
      layer.delta.top = frictionAngleFromN(layer.blowCount.top, stress.at(layer.top.value));
      layer.delta.bottom = frictionAngleFromN(layer.blowCount.bottom, stress.at(layer.bottom.value));
      layer.estPhi = {true, true};
    } else {
      layer.delta = layer.phi;
    }
    if (layer.sandMethod == kKulhawyChen) layer.mExponent = layer.coef;
  }

  if (layer.coef.top >= kMissing || layer.coef.bottom >= kMissing) return;
  layer.coefEstimated = true;
  switch (layer.type) {
    case kSand:
      layer.estCoef = {true, true};
      if (layer.sandMethod == kBetaMethod) {
        layer.coef.top = sandBeta(layer.top.value, layer.blowCount.top);
        layer.coef.bottom = sandBeta(layer.bottom.value, layer.blowCount.bottom);
      } else {
        // Ko method, and the gate of the Kulhawy-Chen method, whose exponent
        // m keeps its input value.
        layer.coef = {kKoDefault, kKoDefault};
      }
      break;
    case kGravellySand:
      layer.coef = {gravellySandBeta(layer.top.value), gravellySandBeta(layer.bottom.value)};
      break;
    case kGravel:
      layer.coef = {gravelBeta(layer.top.value), gravelBeta(layer.bottom.value)};
      break;
    default:
      break;
  }
}

double estimatedSideCoefficient(const AnalysisLayer& layer, const LayerValues& v, double z) {
  if (layer.type == kSand && layer.sandMethod == kBetaMethod) return sandBeta(z, v.n);
  if (layer.type == kGravellySand) return gravellySandBeta(z);
  if (layer.type == kGravel) return gravelBeta(z);
  return std::clamp(v.coef, kMinCoefficient, kMaxSandBeta);
}

namespace {

double unitSideOfProcedure(const AnalysisLayer& layer, const LayerValues& v, double z, double sigma,
                           double gammaBottom, const SideConditions& cond) {
  const bool betaMethod = layer.type != kSand || layer.sandMethod == kBetaMethod;
  if (betaMethod) {
    // Effective stress at the middle of the one-foot increment.
    const double slice = z <= cond.waterTable ? gammaBottom : gammaBottom - units::kWaterUnitWeight;
    double f = v.coef * (sigma - slice / 2.0) / units::kPsfPerTsf;
    if (cond.uplift) f *= cond.upliftFactor;
    if (layer.type != kGravel) f = std::min(f, kMaxUnitSideSand);
    return f;
  }

  // Frictional stress on the shaft; a missing friction angle is read off
  // the chart from N.
  double phi = v.phi;
  double s = sigma * std::tan(v.delta) + v.c;
  if (v.phi <= kMissing) {
    phi = frictionAngleFromN(v.n, sigma);
    s = sigma * std::tan(rad(phi)) + v.c;
  }
  s = upliftReduced(s, cond);

  if (layer.sandMethod == kKulhawyChen) {
    const double sinPhi = std::sin(rad(phi));
    const double passive = std::pow(std::tan(rad(45.0 + phi / 2.0)), 2);
    double k = passive;
    if (sigma > 0.0) {
      const double ocr = std::max(1.0, 0.47 * kAtmosphere * std::pow(std::max(v.n, 0.0), v.m) / sigma);
      k = std::min((1.0 - sinPhi) * std::pow(ocr, sinPhi), passive);
    }
    return k * s / units::kPsfPerTsf;
  }
  return v.coef * s / units::kPsfPerTsf;  // Ko method
}

}  // namespace

double cohesionlessUnitSide(const AnalysisLayer& layer, const LayerValues& v, double z, double sigma,
                            double gammaBottom, const SideConditions& cond) {
  // Unit weights lighter than water below the water table, or a first foot
  // much lighter than the layer's bottom in the beta method's mid-increment
  // stress, leave a negative effective stress: the soil then grips the
  // shaft with nothing, it never pulls it along.
  return std::max(unitSideOfProcedure(layer, v, z, sigma, gammaBottom, cond), 0.0);
}

double cohesionlessBase(const LayerValues& v, double z, double baseDiameter, double baseArea,
                        bool applyReductions) {
  double qb = 0.0;
  bool reducible = true;
  if (v.n > 0.0) {
    qb = std::min(kTipFromN * v.n, kMaxUnitBase) * baseArea;
  } else if (v.phi <= 30.0) {
    qb = kNoBase;
    reducible = false;
  } else if (v.phi <= 36.0) {
    qb = 2.667 * (v.phi - 30.0) * baseArea;
  } else if (v.phi <= 41.0) {
    qb = (16.0 + 2.8 * (v.phi - 36.0)) * baseArea;
  } else {
    qb = kMaxUnitBase * baseArea;
  }
  if (applyReductions) {
    if (reducible && baseDiameter > 4.17) qb = qb * 50.0 / (12.0 * baseDiameter);
    if (z < 10.0 * baseDiameter) qb = qb * z / (10.0 * baseDiameter);
  }
  return qb;
}

}  // namespace korvan
