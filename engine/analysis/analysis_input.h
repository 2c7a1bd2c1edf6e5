// The project as the analysis uses it, made once from the project as read:
// in internal units, with the soil parameters the engineer left out
// estimated, and the effective-stress table of its layers.
#pragma once

#include "capacity/capacity_state.h"
#include "capacity/case_series.h"
#include "capacity/effective_stress.h"
#include "common/project_input.h"
#include "common/quantities.h"

namespace korvan {

struct AnalysisInput {
  // Lengths in ft, stresses in psf, unit weights in pcf, loads in tons, the
  // moduli of rock and decomposed rock in tsf (the unit system stays
  // recorded for the report); missing soil parameters completed.
  ProjectInput project;
  EffectiveStressTable stress;     // of the layers as entered
  Tsf shaftModulus;                // Ec
  RunInput shaft;                  // stem diameter, top length, water table
  CaseSeries series;               // diameters and lengths of the cases
};

// Pure: the project as read is left as it is. The layer bottoms keep their
// depths; the case loop rounds them to whole feet after the echo.
AnalysisInput toAnalysisInput(const ProjectInput& asRead);

}  // namespace korvan
