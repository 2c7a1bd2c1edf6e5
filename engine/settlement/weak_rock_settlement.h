// Load-settlement of a shaft whose tip stands in a weak-rock socket: the
// socket's side and base mobilized at each movement by the weak-rock
// method of the capacity walk, plus the elastic shortening of the shaft
// above the socket.
#pragma once

#include "capacity/capacity_state.h"
#include "capacity/rock_socket_state.h"
#include "common/run_context.h"
#include "settlement/settlement_state.h"

namespace korvan {

// The curve goes into the averaged set in report units, with the report
// heading.
void computeWeakRockSettlement(RunContext& ctx, const CapacityState& cap, RockSocketState& rock,
                               SettlementState& st);

}  // namespace korvan
