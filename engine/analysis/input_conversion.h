// The analysis input made from the project as read, and the case series of
// the run made from the analysis input.
#pragma once

#include "capacity/case_series.h"
#include "common/analysis_input.h"
#include "common/project_input.h"

namespace korvan {

// Pure: the project as read is left as it is. SI values are converted to
// the internal units, the moduli to tsf, the missing soil parameters
// estimated (from the layer depths as entered, with the effective stress
// of those depths), and the layer bottoms then rounded to whole feet.
AnalysisInput toAnalysisInput(const ProjectInput& asRead);

// The values of a project whose lengths, stresses and unit weights are
// already in internal units taken over as they are, the moduli (psi or kPa)
// turned into tsf: no estimates, no rounding. toAnalysisInput builds on it.
AnalysisInput analysisInputOf(const ProjectInput& internalUnits);

// The diameters and lengths of the run's cases.
CaseSeries caseSeriesOf(const AnalysisInput& in);

}  // namespace korvan
