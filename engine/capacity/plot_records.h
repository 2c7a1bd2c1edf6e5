// The plot-data records of one case: header, leading rows, one point row per
// capacity-table row, and the load-settlement rows.
#pragma once

#include "capacity/analysis_state.h"
#include "common/run_context.h"

namespace korvan {

void writeCasePlotRecords(RunContext& ctx, const AnalysisState& st, int caseCount);

}  // namespace korvan
