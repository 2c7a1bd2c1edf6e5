#include "analysis/plot_records.h"

namespace korvan {

void writeCasePlotRecords(RunContext& ctx, const CapacityState& cap, const SettlementState& st, int caseCount) {
  // Parsed once: a grid writes these records for every shaft.
  static const RecordFormat kFirstRow("(1X,E10.3,'   0.0   0.0  0.0 0.0  0.0  0.0 ')");
  static const RecordFormat kCapacityRow("(5(1X,E10.3)/2(1X,E10.3))");
  static const RecordFormat kSettlementRow("(4(1X,E10.3))");
  OutChannel& plot = ctx.ch.plot;
  const bool lrfd = ctx.in().lrfd;
  const int rows = static_cast<int>(cap.rows.size());
  plot.write(fmt::list({caseCount, rows + 2, st.curveSet}));
  plot.line("   0.0  0.0  0.0  0.0  0.0 0.0  0.0  ");
  const double firstLength = rows > 0 ? cap.rows.front().length : 0.0;
  plot.write(kFirstRow({firstLength}));
  for (const CapacityRow& r : cap.rows) {
    const double designSide = lrfd ? r.col6 : r.qs / ctx.in().fsSide;
    const double designTip = lrfd ? r.col7 : r.qb / cap.fsb;
    const double designTotal = lrfd ? r.last : r.col7;
    plot.write(kCapacityRow(
        {r.length, r.qs, r.qb, r.qu, designSide, designTip, designTotal}));
  }
  // Three curve sets after a t-z analysis, the averaged set alone after a
  // rock or decomposed-rock tip.
  const int sets = st.curveSet > 1 ? 3 : 1;
  for (int set = 0; set < sets; ++set) {
    for (const SettlementPoint& p : st.settlement[static_cast<std::size_t>(set)]) {
      plot.write(kSettlementRow({p.topLoad, p.topMovement, p.tipLoad, p.tipMovement}));
    }
  }
}

}  // namespace korvan
