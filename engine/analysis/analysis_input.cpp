#include "analysis/analysis_input.h"

#include <algorithm>

#include "capacity/cohesionless.h"
#include "capacity/cohesive.h"
#include "capacity/si_conversion.h"
#include "common/units.h"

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
  const double toTsf = (in.si() ? units::kStress : units::kPsfPerPsi) / units::kPsfPerTsf;
  a.shaftModulusTsf = in.epile * toTsf;
  for (Layer& layer : in.layers) {
    for (TopBottom* modulus : {&layer.rockModulus, &layer.youngModulus}) {
      modulus->top *= toTsf;
      modulus->bottom *= toTsf;
    }
  }
  return a;
}

}  // namespace korvan
