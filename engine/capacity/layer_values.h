// A layer's parameters interpolated at one increment of the depth walk.
#pragma once

#include "common/analysis_input.h"

namespace korvan {

struct LayerValues {
  double n = 0.0;         // SPT blow count
  double phi = 0.0;       // input friction angle, degrees
  double delta = 0.0;     // interface angle, radians
  double c = 0.0;         // undrained shear strength, psf
  double nc = 0.0;        // bearing factor
  double coef = 0.0;      // side coefficient (completed where estimated)
  double m = 0.0;         // Kulhawy and Chen exponent
  double gamma = 0.0;     // total unit weight, pcf
  double fmaxTsf = 0.0;   // limit of unit side resistance
  double qmaxTsf = 0.0;   // limit of unit base resistance
  double socket = 0.0;    // socket diameter of rock and decomposed rock, ft
  // Rock
  double rockStrength = 0.0;      // uniaxial compressive strength of the rock, psf
  double concreteStrength = 0.0;  // uniaxial compressive strength of the concrete, psf
  double spacing = 0.0;           // spacing of discontinuities, ft
  double jointThickness = 0.0;    // thickness of individual discontinuities, ft
  double rockModulus = 0.0;       // elastic modulus of the intact rock, tsf
  double rqd = 0.0;               // rock quality designation, percent
  double slump = 0.0;             // concrete slump, as entered (in or m)
  double interfaceFriction = 0.0; // weak rock, degrees
};

// Interpolates at fraction t (0 top, 1 bottom) of the layer thickness.
LayerValues interpolateLayer(const AnalysisLayer& layer, double t);

}  // namespace korvan
