// Sand, gravelly sand and gravel: side resistance by the Ko, beta and
// Kulhawy-Chen procedures, base resistance from SPT N or the friction angle,
// and completion of missing parameters.
#pragma once

#include "capacity/effective_stress.h"
#include "capacity/layer_values.h"
#include "capacity/side_conditions.h"
#include "common/analysis_input.h"

namespace korvan {

// Beta coefficient rules at depth z (ft).
double sandBeta(double z, double n);      // O'Neill and Reese, reduced for N < 15
double gravellySandBeta(double z);        // Rollins et al., gravelly sand
double gravelBeta(double z);              // Rollins et al., gravel

// Completes a cohesionless layer before the analysis: interface angle from
// the blow count and missing side coefficients, with their estimate marks.
void completeCohesionless(AnalysisLayer& layer, const EffectiveStressTable& stress);

// The side coefficient of an estimated layer at depth z of the walk.
double estimatedSideCoefficient(const AnalysisLayer& layer, const LayerValues& v, double z);

// Unit side resistance (tsf) of the increment ending at depth z, before the
// layer's limit. sigma is the effective vertical stress at z (psf) and
// gammaBottom the layer's unit weight at its bottom (pcf).
double cohesionlessUnitSide(const AnalysisLayer& layer, const LayerValues& v, double z, double sigma,
                            double gammaBottom, const SideConditions& cond);

// Base resistance (tons) of a tip at depth z, before the layer's limit.
double cohesionlessBase(const LayerValues& v, double z, double baseDiameter, double baseArea,
                        bool applyReductions);

}  // namespace korvan
