// The project as the engine reads it from the project file, in the
// project's own units; it stays as read. Only the reader and the echo see
// it: toAnalysisInput (analysis/) makes the analysis input
// (common/analysis_input.h) from it, in internal units with the soil
// parameters completed and the layer bottoms rounded to whole feet.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/layer_parameters.h"
#include "common/soil_types.h"

namespace korvan {

struct Layer {
  int type = 0;        // soil type code; 0 for the surface placeholder
  double top = 0.0;    // depth of the layer top (bottom of the layer above)
  double bottom = 0.0; // depth of the layer bottom
  int line = 0;        // line of the project file that gives the bottom

  // Soils
  TopBottom unitWeight;   // total unit weight
  TopBottom phi;          // internal friction angle, degrees
  TopBottom delta;        // interface friction angle, degrees
  TopBottom blowCount;    // SPT N
  TopBottom cohesion;     // undrained shear strength
  TopBottom nc;           // end-bearing coefficient of clay and shale
  TopBottom coef;         // side coefficient: Ko, beta, exponent m (sand), alpha
  int sandMethod = 0;     // sand: 1 Ko, 2 beta, 3 Kulhawy and Chen
  TopBottom mExponent;    // sand, Kulhawy and Chen: preconsolidation stress exponent m

  // Rock (types 4, 6, 7) and decomposed rock (5)
  TopBottom rockStrength;      // uniaxial compressive strength of the rock
  TopBottom concreteStrength;  // uniaxial compressive strength of the concrete
  TopBottom spacing;           // spacing of discontinuities
  TopBottom thickness;         // thickness of discontinuities
  TopBottom socketDiameter;
  TopBottom rockModulus;       // elastic modulus of the intact rock / rock core
  TopBottom rqd;               // rock quality designation, percent
  TopBottom poisson;           // decomposed rock
  TopBottom youngModulus;      // decomposed rock
  std::array<int, 2> interfaceCondition{0, 0};  // weak rock, 1..4
  TopBottom slump;             // weak rock, concrete slump
  TopBottom interfaceFriction; // weak rock, degrees

  // Limits of unit side (fmax) and unit base (qmax) resistance; "no limit"
  // is stored as kNoLimit.
  TopBottom fmax;
  TopBottom qmax;
  double lrfdSide = 0.0;  // LRFD resistance factor, side friction
  double lrfdTip = 0.0;   // LRFD resistance factor, tip resistance
};

inline constexpr int kMaxLayers = 40;        // layers of a project file
inline constexpr int kMaxSettlements = 10;   // design-chart settlements

struct ProjectInput {
  std::string title;   // 72 characters
  int units = 1;       // 1 English, 2 SI
  bool si() const { return units == 2; }

  // Record 3
  int method = 1;      // 1 design load given, 2 shaft length given
  int kcycl = 1;       // 1 compression, 2 uplift
  double rcycl = 1.0;  // uplift reduction factor
  double pinc = 0.0;   // printing increment
  int imod = 0;        // 1: sand base reductions
  int nlrfd = 2;       // 1 LRFD, else factors of safety
  int ipent = 0;       // > 0: series of shaft lengths
  int ichart = 0;      // > 0: design charts
  int useElevation = 0;
  double valElevation = 0.0;
  int printTZCurves = 0;

  // Record 4
  double dstart = 0.0, dialim = 0.0, ratio = 0.0, belangl = 0.0;
  double topleng = 0.0, bs = 0.0, epile = 0.0;

  // Record 5
  int nl = 0;                // layers in the file
  double wtd = 0.0;          // water table depth
  double loadOrLength = 0.0; // LPD (method 1) or PD (method 2)
  double fst = 1.0, fsb = 1.0;

  // Records 6 to 8 (defaults applied while reading)
  double pdmin = 0.0, pdincr = 0.0, diamincr = 0.0;
  int npointpd = 0;
  std::vector<double> pdsett;

  // layers[0] is the surface placeholder of zero thickness; the file's layer
  // k is layers[k].
  std::vector<Layer> layers;

  std::vector<double> tzDepths;  // depths of additional t-z curves
};

}  // namespace korvan
