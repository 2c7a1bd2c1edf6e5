/*
 * Writes the averaged rock-tip load-settlement rows (top load and top movement) to the report, in
 * kN and metres or tons and inches.
 */
#include "settlement/rock_tip_report.h"

namespace korvan {

void reportRockTipCurve(RunContext& ctx, const SettlementState& st) {
  // Writes nothing once a t-z analysis has moved curveSet past the trend set.
  if (st.curveSet > 1) return;
  if (ctx.si()) {
    ctx.ch.report.write(record("(/,22X,'TOP  LOAD     TOP MOVEMENT        ',/,"
                               "22X,'   kN              M             ')"));
  } else {
    ctx.ch.report.write(record("(/,22X,'TOP  LOAD     TOP MOVEMENT     ',/,"
                               "22X,'   TONS             IN.       ')"));
  }
  for (const SettlementPoint& p : st.settlement[0]) {
    ctx.ch.report.write(record("(13X,2(E17.4))", {p.topLoad, p.topMovement}));
  }
}

}  // namespace korvan
