// Load-settlement of a shaft whose tip stands in decomposed rock: a
// closed-form elastic solution for the socket (compressible shaft in an
// elastic medium) up to the side capacity, then the base mobilizes.
#pragma once

#include "common/run_context.h"
#include "settlement/settlement_state.h"

namespace korvan {

struct DecomposedRockSocket {
  double sideLb = 0.0;        // side capacity Qs, lb
  double baseTons = 0.0;      // base capacity QB
  double modulusPsf = 0.0;    // modulus of the geomaterial E
  double rho = 1.0;           // mean over bottom modulus
  double length = 0.0;        // socket length, ft
  double baseDiameter = 0.0;  // ft
  double shaftModulusPsf = 0.0;
  double sigma = 0.0;         // effective stress, psf
  double n = 0.0;             // blow count
};

// The 15 points (top load in tons, top movement in ft) of the socket; the
// tip columns are left at 0. Returns false when the socket's geometry or
// moduli leave the solution undefined.
bool decomposedRockCurve(const DecomposedRockSocket& socket, SettlementCurve& curve);

// Fills the averaged curve of the case in report units and writes the
// report heading.
void computeDecomposedRockSettlement(RunContext& ctx, const CapacityState& cap, SettlementState& st);

}  // namespace korvan
