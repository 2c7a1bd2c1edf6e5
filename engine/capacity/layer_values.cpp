#include "capacity/layer_values.h"

#include <algorithm>

#include "common/units.h"

namespace korvan {

namespace {

// A limit of unit side or base resistance at t. The walk's last increment of
// a layer can end below the layer's bottom (by the fraction of an ignored
// top portion), where parameters are extrapolated. A limit with "no limit"
// (kNoLimit, 1e10) at one end would extrapolate there to billions of the
// other sign, a fixed end bearing no rock carries: below the bottom such a
// limit is the bottom's. Limits given at both ends extrapolate like every
// other parameter.
double limitAt(const TopBottom& limit, double t) {
  const bool open = limit.top == kNoLimit || limit.bottom == kNoLimit;
  return limit.at(open ? std::min(t, 1.0) : t);
}

}  // namespace

LayerValues interpolateLayer(const AnalysisLayer& layer, double t) {
  LayerValues v;
  v.n = layer.blowCount.at(t);
  v.phi = layer.phi.at(t);
  v.delta = layer.delta.at(t) / units::kDegreesPerRadian;
  v.c = layer.cohesionPsf.at(t);
  v.nc = layer.nc.at(t);
  v.coef = layer.coef.at(t);
  v.m = layer.mExponent.at(t);
  v.gamma = layer.unitWeightPcf.at(t);
  v.fmaxTsf = limitAt(layer.fmaxPsf, t) / units::kPsfPerTsf;
  v.qmaxTsf = limitAt(layer.qmaxPsf, t) / units::kPsfPerTsf;
  v.socket = layer.socketDiameterFt.at(t);
  v.rockStrength = layer.rockStrengthPsf.at(t);
  v.concreteStrength = layer.concreteStrengthPsf.at(t);
  v.spacing = layer.spacingFt.at(t);
  v.jointThickness = layer.thicknessFt.at(t);
  v.rockModulus = layer.rockModulusTsf.at(t);
  v.rqd = layer.rqd.at(t);
  v.slump = layer.slumpAsEntered.at(t);
  v.interfaceFriction = layer.interfaceFriction.at(t);
  return v;
}

}  // namespace korvan
