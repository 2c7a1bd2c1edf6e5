#include "capacity/layer_values.h"

#include "common/units.h"

namespace korvan {

LayerValues interpolateLayer(const Layer& layer, double t) {
  LayerValues v;
  v.n = layer.blowCount.at(t);
  v.phi = layer.phi.at(t);
  v.delta = layer.delta.at(t) / units::kDegreesPerRadian;
  v.c = layer.cohesion.at(t);
  v.nc = layer.nc.at(t);
  v.coef = layer.coef.at(t);
  v.m = layer.mExponent.at(t);
  v.gamma = layer.unitWeight.at(t);
  v.fmaxTsf = layer.fmax.at(t) / units::kPsfPerTsf;
  v.qmaxTsf = layer.qmax.at(t) / units::kPsfPerTsf;
  v.socket = layer.socketDiameter.at(t);
  v.rockStrength = layer.rockStrength.at(t);
  v.concreteStrength = layer.concreteStrength.at(t);
  v.spacing = layer.spacing.at(t);
  v.jointThickness = layer.thickness.at(t);
  v.rockModulus = layer.rockModulus.at(t);
  v.rqd = layer.rqd.at(t);
  v.slump = layer.slump.at(t);
  v.interfaceFriction = layer.interfaceFriction.at(t);
  return v;
}

}  // namespace korvan
