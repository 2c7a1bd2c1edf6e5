// Design charts: the load each shaft of the length-diameter grid carries at
// the engineer's settlements, from its trend load-settlement curve, and the
// charts of load against length per diameter that follow from them.
#pragma once

#include "capacity/case_series.h"
#include "common/run_context.h"
#include "settlement/settlement_state.h"
#include "settlement/tz_model.h"

namespace korvan {

// Tip movement (report units) that gives the top movement s, read off the
// trend curve's 15 rows (top movements in report units).
double tipMovementForSettlement(const SettlementCurve& trend, double s);

// After the trend set of a shaft: the load transfer at each chart
// settlement, its report table, CHART.DAT records and the chart loads.
void runDefinedSettlementPass(RunContext& ctx, const CapacityState& cap, SettlementState& st, const TzModel& model);

// After the grid: the charts to the plot data and the report, for the
// diameters of the series the case loop ran.
void writeDesignCharts(RunContext& ctx, const CapacityState& cap, const SettlementState& st, const CaseSeries& series);

}  // namespace korvan
