// The state of one analysis run: the capacity side of the current case,
// the rock-socket notes and scratch values that both the capacity and the
// load-settlement methods keep, and what the load-settlement routines carry
// from case to case. Only the driver and the shaft pipeline hold it whole;
// each method is handed the parts it works on.
#pragma once

#include "capacity/capacity_state.h"
#include "capacity/listing_row_texts.h"
#include "capacity/rock_socket_state.h"
#include "settlement/settlement_state.h"

namespace korvan {

struct AnalysisState {
  CapacityState cap;
  RockSocketState rock;
  SettlementState set;
  ListingRowTexts listingRows;  // printed rows of the capacity listings, per diameter
};

}  // namespace korvan
