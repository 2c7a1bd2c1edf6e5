// The report table of a load-settlement curve computed for a tip in rock or
// decomposed rock (averaged set only).
#pragma once

#include "common/run_context.h"
#include "settlement/settlement_state.h"

namespace korvan {

// Written while no t-z analysis has run in the run yet; afterwards the
// rows reach the plot data in the three-set form only.
void reportRockTipCurve(RunContext& ctx, const SettlementState& st);

}  // namespace korvan
