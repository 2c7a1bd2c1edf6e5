#include "analysis/analysis_input.h"

#include <algorithm>
#include <climits>

#include "capacity/cohesionless.h"
#include "capacity/capacity_state.h"
#include "capacity/cohesive.h"
#include "capacity/si_conversion.h"
#include "common/quantities.h"

namespace korvan {

namespace {

constexpr Feet kDiameterStep{0.5};  // diameter series without design charts

// Only the tables of the design charts bound the diameters of a series; the
// input ranges keep the others to a hundred or so.
CaseSeries caseSeriesOf(const ProjectInput& in) {
  const bool charts = in.ichart > 0;
  return {Feet(in.dstart), Feet(in.dialim), charts ? Feet(in.diamincr) : kDiameterStep,
          charts ? kMaxDiameterCases : INT_MAX, Feet(in.pdmin), Feet(in.pdincr),
          Feet(in.method == 2 ? in.loadOrLength : 0.0)};
}

}  // namespace

AnalysisInput toAnalysisInput(const ProjectInput& asRead) {
  AnalysisInput a;
  ProjectInput& in = a.project;
  in = asRead;
  // A diameter series ends at DSTART at least.
  in.dialim = std::max(in.dstart, in.dialim);
  if (in.si()) convertSiInput(in);

  a.shaft = {Feet(in.dstart), Feet(in.topleng), Feet(in.wtd)};
  a.series = caseSeriesOf(in);

  a.stress.build(in.layers, in.wtd);
  for (std::size_t k = 1; k < in.layers.size(); ++k) {
    Layer& layer = in.layers[k];
    if (isCohesive(layer.type)) {
      completeCohesive(layer, in.dstart);
    } else {
      completeCohesionless(layer, a.stress);
    }
  }

  // Moduli are entered in psi (English) or kPa (SI); the methods take tsf.
  const auto toTsfAsEntered = [si = in.si()](double modulus) {
    return si ? toTsf(Kpa(modulus)) : toTsf(Psi(modulus));
  };
  a.shaftModulus = toTsfAsEntered(in.epile);
  for (Layer& layer : in.layers) {
    for (TopBottom* modulus : {&layer.rockModulus, &layer.youngModulus}) {
      modulus->top = toTsfAsEntered(modulus->top).value;
      modulus->bottom = toTsfAsEntered(modulus->bottom).value;
    }
  }
  return a;
}

}  // namespace korvan
