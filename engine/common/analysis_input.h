// The project as the analysis works with it: made once from the project as
// read (analysis/input_conversion.h) and const from then on. Lengths are in
// feet, stresses in psf, unit weights in pcf, loads in tons, the moduli of
// rock and decomposed rock in tsf; a quantity that comes in more than one
// unit carries its unit in its type or its name. The soil parameters the
// engineer left out are completed, and the layer bottoms are rounded to
// whole feet for the depth walk; the depths as entered stay beside them for
// the echo.
#pragma once

#include <array>
#include <vector>

#include "common/layer_parameters.h"
#include "common/quantities.h"
#include "common/soil_types.h"

namespace korvan {

struct AnalysisLayer {
  int type = 0;  // soil type code; 0 for the surface placeholder
  int line = 0;  // line of the project file that gives the bottom, for messages

  // The walk steps by whole feet from whole-foot bottoms: each bottom
  // rounded (a half foot to the deeper one), the layer below starting there.
  Feet top;
  Feet bottom;
  // The same depths before the rounding, as the report's input section
  // prints them.
  Feet topAsEntered;
  Feet bottomAsEntered;

  // Soils
  TopBottom unitWeightPcf;  // total unit weight
  TopBottom phi;            // internal friction angle as entered, degrees
  TopBottom delta;          // friction angle of the analysis (from N where given), degrees
  TopBottom blowCount;      // SPT N
  TopBottom cohesionPsf;    // undrained shear strength
  TopBottom nc;             // end-bearing coefficient of clay and shale (completed)
  TopBottom coef;           // side coefficient: Ko, beta, alpha (completed)
  int sandMethod = 0;       // sand: 1 Ko, 2 beta, 3 Kulhawy and Chen
  TopBottom mExponent;      // sand, Kulhawy and Chen: preconsolidation stress exponent m

  // Rock (types 4, 6, 7) and decomposed rock (5)
  TopBottom rockStrengthPsf;      // uniaxial compressive strength of the rock
  TopBottom concreteStrengthPsf;  // uniaxial compressive strength of the concrete
  TopBottom spacingFt;            // spacing of discontinuities
  TopBottom thicknessFt;          // thickness of discontinuities
  TopBottom socketDiameterFt;
  TopBottom rockModulusTsf;       // elastic modulus of the intact rock / rock core
  TopBottom rqd;                  // rock quality designation, percent
  TopBottom poisson;              // decomposed rock
  TopBottom youngModulusTsf;      // decomposed rock
  std::array<int, 2> interfaceCondition{0, 0};  // weak rock, 1..4
  TopBottom slumpAsEntered;       // weak rock, concrete slump in in or m; the socket converts it
  TopBottom interfaceFriction;    // weak rock, degrees

  // Limits of unit side (fmax) and unit base (qmax) resistance; "no limit"
  // stays kNoLimit.
  TopBottom fmaxPsf;
  TopBottom qmaxPsf;
  double lrfdSide = 0.0;  // LRFD resistance factor, side friction
  double lrfdTip = 0.0;   // LRFD resistance factor, tip resistance

  // Estimate markers of the report's soil information ("(*)").
  std::array<bool, 2> estPhi{false, false};
  std::array<bool, 2> estCoef{false, false};
  std::array<bool, 2> estNc{false, false};
  bool coefEstimated = false;  // both side coefficients were missing
};

struct AnalysisInput {
  bool si = false;  // the project's unit system: the report prints in it

  // How the run goes.
  bool lengthGiven = false;        // a proposed shaft length, else a design load
  bool uplift = false;             // uplift, else compression
  double upliftFactor = 1.0;       // reduction of side resistance in uplift
  bool sandBaseReductions = false; // reductions of the base resistance of sand
  bool lrfd = false;               // LRFD resistance factors, else factors of safety
  bool lengthSeries = false;       // a series of shaft lengths
  bool designCharts = false;       // design charts over lengths and diameters
  // The pass over the design-chart settlements in the trend curve set: any
  // nonzero chart switch runs it, a negative one (no charts) over no
  // settlements.
  bool definedSettlementPass = false;
  bool printTzCurves = false;      // t-z curves at requested depths

  // Shaft and bell.
  Feet stemDiameter;          // first diameter of a series
  Feet lastDiameter;          // last diameter of a series, at least the first
  double baseRatio = 0.0;     // base / stem diameter; 0 for a straight shaft
  double bellAngleDeg = 0.0;  // angle of the bell from the vertical
  Feet topLength;             // top portion without side resistance
  Feet ignoredBottom;         // bottom portion without side resistance
  Tsf shaftModulus;           // Ec
  double shaftModulusAsEntered = 0.0;  // Ec in psi or kPa, as printed

  Feet waterTable;

  // The design load (tons) or the proposed shaft length.
  double designLoadTons = 0.0;
  Feet proposedLength;
  double fsSide = 1.0;  // factor of safety on side resistance
  double fsBase = 1.0;  // factor of safety on base resistance

  // Length series and design charts.
  Feet shortestLength;
  Feet lengthStep;
  Feet diameterStep;              // design charts
  std::vector<double> settlementsAsEntered;  // design-chart settlements in in or m; the chart pass converts them

  // layers[0] is the surface placeholder of zero thickness.
  std::vector<AnalysisLayer> layers;

  std::vector<Feet> tzDepths;  // depths of additional t-z curves
};

}  // namespace korvan
