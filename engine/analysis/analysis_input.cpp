#include "analysis/analysis_input.h"

#include <algorithm>

#include "capacity/cohesionless.h"
#include "capacity/cohesive.h"
#include "capacity/si_conversion.h"
#include "common/quantities.h"

namespace korvan {

AnalysisInput toAnalysisInput(const ProjectInput& asRead) {
  AnalysisInput a;
  ProjectInput& in = a.project;
  in = asRead;
  // A diameter series ends at DSTART at least.
  in.dialim = std::max(in.dstart, in.dialim);
  if (in.si()) convertSiInput(in);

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
