#include "analysis/input_conversion.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "capacity/capacity_state.h"
#include "capacity/cohesionless.h"
#include "capacity/cohesive.h"
#include "capacity/effective_stress.h"
#include "analysis/si_conversion.h"

namespace korvan {

namespace {

constexpr Feet kDiameterStep{0.5};  // diameter series without design charts

// A layer in internal units (SI values already scaled into `L`); moduli
// entered in psi (English) or kPa (SI) become tsf.
AnalysisLayer analysisLayerOf(const Layer& L, bool si) {
  const auto toTsfAsEntered = [si](double modulus) {
    return si ? toTsf(Kpa(modulus)).value : toTsf(Psi(modulus)).value;
  };
  AnalysisLayer a;
  a.type = L.type;
  a.line = L.line;
  a.top = a.topAsEntered = Feet(L.top);
  a.bottom = a.bottomAsEntered = Feet(L.bottom);
  a.unitWeightPcf = L.unitWeight;
  a.phi = L.phi;
  a.delta = L.delta;
  a.blowCount = L.blowCount;
  a.cohesionPsf = L.cohesion;
  a.nc = L.nc;
  a.coef = L.coef;
  a.sandMethod = L.sandMethod;
  a.mExponent = L.mExponent;
  a.rockStrengthPsf = L.rockStrength;
  a.concreteStrengthPsf = L.concreteStrength;
  a.spacingFt = L.spacing;
  a.thicknessFt = L.thickness;
  a.socketDiameterFt = L.socketDiameter;
  a.rockModulusTsf = {toTsfAsEntered(L.rockModulus.top), toTsfAsEntered(L.rockModulus.bottom)};
  a.rqd = L.rqd;
  a.poisson = L.poisson;
  a.youngModulusTsf = {toTsfAsEntered(L.youngModulus.top), toTsfAsEntered(L.youngModulus.bottom)};
  a.interfaceCondition = L.interfaceCondition;
  a.slumpAsEntered = L.slump;
  a.interfaceFriction = L.interfaceFriction;
  a.fmaxPsf = L.fmax;
  a.qmaxPsf = L.qmax;
  a.lrfdSide = L.lrfdSide;
  a.lrfdTip = L.lrfdTip;
  return a;
}

// Rounds the layer bottoms to whole feet (a half foot to the deeper one),
// the layer below starting at the rounded bottom.
void roundLayerBottoms(std::vector<AnalysisLayer>& layers) {
  for (std::size_t li = 0; li < layers.size(); ++li) {
    const Feet rounded{std::floor(layers[li].bottom.value + 0.5)};
    if (rounded == layers[li].bottom) continue;
    layers[li].bottom = rounded;
    if (li + 1 < layers.size()) layers[li + 1].top = rounded;
  }
}

}  // namespace

AnalysisInput analysisInputOf(const ProjectInput& in) {
  AnalysisInput a;
  a.si = in.si();
  a.lengthGiven = in.method == 2;
  a.uplift = in.kcycl == 2;
  a.upliftFactor = in.rcycl;
  a.sandBaseReductions = in.imod == 1;
  a.lrfd = in.nlrfd == 1;
  a.lengthSeries = in.ipent > 0;
  a.designCharts = in.ichart > 0;
  a.definedSettlementPass = in.ichart != 0;
  a.printTzCurves = in.printTZCurves == 1;

  a.stemDiameter = Feet(in.dstart);
  // A diameter series ends at DSTART at least.
  a.lastDiameter = Feet(std::max(in.dstart, in.dialim));
  a.baseRatio = in.ratio;
  a.bellAngleDeg = in.belangl;
  a.topLength = Feet(in.topleng);
  a.ignoredBottom = Feet(in.bs);
  a.shaftModulus = in.si() ? toTsf(Kpa(in.epile)) : toTsf(Psi(in.epile));
  a.shaftModulusAsEntered = in.epile;
  a.waterTable = Feet(in.wtd);

  if (a.lengthGiven) {
    a.proposedLength = Feet(in.loadOrLength);
  } else {
    a.designLoadTons = in.loadOrLength;
  }
  a.fsSide = in.fst;
  a.fsBase = in.fsb;
  a.shortestLength = Feet(in.pdmin);
  a.lengthStep = Feet(in.pdincr);
  a.diameterStep = Feet(in.diamincr);
  a.settlementsAsEntered = in.pdsett;
  for (double depth : in.tzDepths) a.tzDepths.push_back(Feet(depth));

  for (const Layer& layer : in.layers) a.layers.push_back(analysisLayerOf(layer, a.si));
  return a;
}

AnalysisInput toAnalysisInput(const ProjectInput& asRead) {
  // A scratch copy takes the SI scaling; the project as read stays as it is.
  ProjectInput scaled = asRead;
  if (scaled.si()) convertSiInput(scaled);
  AnalysisInput a = analysisInputOf(scaled);

  // The estimates work on the depths as entered and their effective stress.
  EffectiveStressTable stress;
  stress.build(a.layers, a.waterTable.value);
  for (std::size_t k = 1; k < a.layers.size(); ++k) {
    AnalysisLayer& layer = a.layers[k];
    if (isCohesive(layer.type)) {
      completeCohesive(layer, a.stemDiameter.value);
    } else {
      completeCohesionless(layer, stress);
    }
  }
  roundLayerBottoms(a.layers);
  return a;
}

// Only the tables of the design charts bound the diameters of a series; the
// input ranges keep the others to a hundred or so.
CaseSeries caseSeriesOf(const AnalysisInput& in) {
  const bool charts = in.designCharts;
  return {in.stemDiameter, in.lastDiameter, charts ? in.diameterStep : kDiameterStep,
          charts ? kMaxDiameterCases : INT_MAX, in.shortestLength, in.lengthStep,
          in.lengthGiven ? in.proposedLength : Feet(0.0)};
}

}  // namespace korvan
