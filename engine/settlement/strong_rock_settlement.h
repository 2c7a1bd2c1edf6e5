// Load-settlement of a shaft whose tip stands in strong rock: the socket is
// an elastic body in the rock mass (influence factor by the modulus ratio of
// concrete to rock mass and the socket's slenderness), capped by its
// ultimate capacity; the soil layers above the rock add their side transfer
// through normalized side curves, the lower bound for the first curve and
// the upper bound for the second.
#pragma once

#include "capacity/rock_socket_state.h"
#include "common/run_context.h"
#include "settlement/settlement_state.h"

namespace korvan {

// Em / Er of the rock mass by RQD (%), 0 to 100.
double strongRockModulusRatio(double rqd);

// Influence factor of a socket for the modulus ratio Ec / Em and the
// slenderness L / D.
double strongRockInfluence(double modulusRatio, double slenderness);

// Mobilized over ultimate side resistance of a soil layer above the rock at
// the movement ratio s = w / D; `upper` picks the upper-bound curves.
// Returns false for a type without a side curve (other than sand, clay and
// clay shale).
bool strongRockSideRatio(int type, bool upper, double s, double& ratio);

// Fills the averaged set with the two curves in report units (curve 1 in
// the top columns, curve 2 in the tip columns) and, for English projects,
// writes the report heading.
void computeStrongRockSettlement(RunContext& ctx, const CapacityState& cap, RockSocketState& rock,
                                 SettlementState& st);

}  // namespace korvan
