#include "settlement/load_settlement.h"

namespace korvan {
namespace {
constexpr int kPointsPerCurve = 15;
}

// The t-z analysis is not part of this engine version yet: the case gets an
// averaged curve of zero points, so that the plot-data file keeps its
// layout, and a note in the runtime file says so.
void computeCaseSettlement(RunContext& ctx, AnalysisState& st) {
  ctx.ch.runtime.write(
      "\n NOTE: LOAD-SETTLEMENT CURVES ARE NOT COMPUTED BY THIS ENGINE VERSION.\n\n");
  st.curveSet = 1;
  st.settlementRows.assign(kPointsPerCurve, {0.0, 0.0, 0.0, 0.0});
}

}  // namespace korvan
