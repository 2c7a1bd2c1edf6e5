/*
 * Converts a project read in SI to the engine's internal English units, in place, by multiplying
 * each length, force, stress and unit-weight field by its factor from units. Moduli are not
 * touched. Top and bottom pairs are scaled together, and limits left at kNoLimit keep that marker.
 */
#include "analysis/si_conversion.h"

#include "common/units.h"

namespace korvan {
namespace {

void scale(TopBottom& v, double factor) {
  v.top *= factor;
  v.bottom *= factor;
}

// A limit entered as "no limit" stays "no limit".
void scaleLimit(TopBottom& v, double factor) {
  if (v.top != kNoLimit) v.top *= factor;
  if (v.bottom != kNoLimit) v.bottom *= factor;
}

}  // namespace

void convertSiInput(ProjectInput& in) {
  using namespace units;
  for (double* length : {&in.pinc, &in.dstart, &in.dialim, &in.topleng, &in.bs, &in.wtd,
                         &in.pdmin, &in.pdincr, &in.diamincr}) {
    *length *= kLength;
  }
  // loadOrLength holds a length when method is 2 and a force otherwise, so its factor is chosen by
  // the method.
  in.loadOrLength *= in.method == 2 ? kLength : kForce;
  for (double& depth : in.tzDepths) depth *= kLength;

  for (Layer& layer : in.layers) {
    layer.top *= kLength;
    layer.bottom *= kLength;
    scale(layer.unitWeight, kUnitWeight);
    scale(layer.cohesion, kStress);
    scale(layer.rockStrength, kStress);
    scale(layer.concreteStrength, kStress);
    scale(layer.spacing, kLength);
    scale(layer.thickness, kLength);
    scale(layer.socketDiameter, kLength);
    scaleLimit(layer.fmax, kStress);
    scaleLimit(layer.qmax, kStress);
  }
}

}  // namespace korvan
