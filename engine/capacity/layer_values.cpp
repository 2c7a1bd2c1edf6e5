#include "capacity/layer_values.h"

#include <algorithm>

#include "common/units.h"

namespace korvan {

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
  // The walk's last increment of a layer can end below the layer's bottom
  // (by the fraction of an ignored top portion); the limits there are the
  // bottom's, for a limit of 1e10 ("no limit") at one end extrapolates to
  // billions of the other sign, a fixed end bearing no rock carries.
  const double withinLayer = std::clamp(t, 0.0, 1.0);
  v.fmaxTsf = layer.fmaxPsf.at(withinLayer) / units::kPsfPerTsf;
  v.qmaxTsf = layer.qmaxPsf.at(withinLayer) / units::kPsfPerTsf;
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
