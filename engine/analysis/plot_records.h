// The plot-data records of one case: header, leading rows, one point row per
// capacity-table row, and the load-settlement rows.
#pragma once

#include "capacity/capacity_state.h"
#include "common/run_context.h"
#include "settlement/settlement_state.h"

namespace korvan {

void writeCasePlotRecords(RunContext& ctx, const CapacityState& cap, const SettlementState& st, int caseCount);

}  // namespace korvan
