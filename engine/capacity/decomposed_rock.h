// Decomposed rock (cohesionless intermediate geomaterial): side resistance
// from a friction angle and a preconsolidation ratio derived from N, base
// resistance as a power law in N pa / sigma'.
#pragma once

#include <vector>

#include "capacity/effective_stress.h"
#include "common/analysis_input.h"

namespace korvan {

// Effective vertical stress (psf) at the middle of layer `index`, from the
// mean unit weights of the layers above and half of its own. Near the
// reference depth (within two socket diameters above it) the stress at the
// increment's depth z is used instead.
double decomposedRockStress(const std::vector<AnalysisLayer>& layers, int index, double waterTable,
                            const EffectiveStressTable& stress, double z, double referenceDepth,
                            double socketDiameter);

struct DecomposedRockResistance {
  double frictionalStress = 0.0;  // psf; the unit side resistance is this / 2000 tsf
  double baseTons = 0.0;
};

// Side and base of one increment for blow count n, effective stress sigma
// (psf) and base diameter baseDiameter (ft).
DecomposedRockResistance decomposedRockResistance(double n, double sigma, double baseDiameter);

// Preconsolidation ratio 0.2 pa N / sigma'.
double decomposedRockPreconsolidation(double n, double sigma);

}  // namespace korvan
