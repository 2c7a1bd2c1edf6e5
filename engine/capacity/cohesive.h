// Clay and clay shale: side resistance by the alpha method on the undrained
// shear strength (taken from N where it is missing), base resistance Nc cu
// with a reduction for large bases, and completion of alpha and Nc.
#pragma once

#include "capacity/layer_values.h"
#include "common/analysis_input.h"

namespace korvan {

// Adhesion factor alpha from the undrained shear strength cu (psf).
double clayAlpha(double cu);

// Bearing factor Nc at depth z (ft) for the shaft diameter dstart (ft),
// capped for clay and for clay shale.
double cohesiveNc(int type, double z, double dstart);

// Completes a clay or shale layer before the analysis: alpha at top and
// bottom from cu, Nc from the depths, with their estimate marks.
void completeCohesive(AnalysisLayer& layer, double dstart);

// The undrained shear strength (psf) the side resistance works with at one
// increment: cu, or from N where cu is missing (clay: 200 N, shale: 2000 N / 53).
struct CohesiveStrength {
  double c = 0.0;
  bool fromBlowCount = false;  // clay strength taken from N: the report warns
};
CohesiveStrength cohesiveSideStrength(int type, const LayerValues& v);

// Base resistance (tons) of a tip at depth z, before the layer's limit.
// nc is the bearing factor to use; cuGiven says whether the layer has a
// strength at its top or bottom (else N / 10 tsf stands in for it).
double cohesiveBase(int type, const LayerValues& v, double nc, bool cuGiven, double z,
                    double baseDiameter, double baseArea);

}  // namespace korvan
