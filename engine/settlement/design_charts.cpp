/*
 * Turns a shaft's trend load-settlement curve into loads at the engineer's chart settlements, then
 * writes the design charts of the whole length-diameter grid. tipMovementForSettlement reads the
 * tip movement for a settlement off the trend rows. runDefinedSettlementPass gives those movements
 * to the shaft's t-z model, carries them up the shaft, writes CHART.DAT records and a report
 * table, and leaves the loads in st.shaftChart. writeDesignCharts runs after the grid and needs
 * st.charts to hold the stored loads of every shaft.
 */
#include "settlement/design_charts.h"
#include "settlement/settlement_units.h"

#include <algorithm>
#include <vector>

#include "capacity/case_series.h"
#include "common/units.h"
#include "settlement/curve_listings.h"
#include "settlement/load_transfer.h"

namespace korvan {

using namespace settle;
namespace {

// The chart pass accepts a segment after this many unsettled repetitions.
constexpr int kChartIterations = 100;
// A tip movement at or below this gets a tip load of zero instead of a model lookup.
constexpr double kNoTipMovement = 1e-10;  // in
// Matches the 7F9.2 columns of a report block.
constexpr int kColumnsPerGroup = 7;

}  // namespace

// Below the first row the result is 0. Beyond the last row it extrapolates along the last two
// rows, or returns the last tip when they share a top movement. Otherwise it interpolates between
// rows i-1 and i. Example: tops 0.1 and 0.3 with tips 0.02 and 0.06 and s = 0.2 give 0.02 + 0.04 ×
// 0.1 / 0.2 = 0.04.
double tipMovementForSettlement(const SettlementCurve& trend, double s) {
  const int last = kTipMovements - 1;
  auto top = [&](int i) { return trend[i].topMovement; };
  auto tip = [&](int i) { return trend[i].tipMovement; };
  if (s < top(0)) return 0.0;
  if (s > top(last)) {
    const double span = top(last) - top(last - 1);
    return span != 0.0 ? tip(last) + (s - top(last)) * (tip(last) - tip(last - 1)) / span : tip(last);
  }
  // The search starts at row 1 and stops at the last row, so i - 1 and i + 1 stay inside the 15
  // rows.
  int i = 1;
  while (i < last && !(s <= top(i))) ++i;
  if (s == top(last) && i == last) return tip(i);
  // An exact hit on a row whose next row repeats the same top movement takes the mean of the two
  // tips.
  if (s == top(i)) return top(i + 1) == top(i) ? (tip(i) + tip(i + 1)) / 2.0 : tip(i);
  return tip(i - 1) + (tip(i) - tip(i - 1)) * (s - top(i - 1)) / (top(i) - top(i - 1));
}

void runDefinedSettlementPass(RunContext& ctx, const CapacityState& cap, SettlementState& st, const TzModel& model) {
  const AnalysisInput& in = ctx.in();
  const bool si = ctx.si();
  const TzInput& m = model.input();
  const int l = cap.lengthCounter - 1;
  const int d = cap.diameterCounter - 1;
  // Counters are 1-based. A shaft outside the grid writes nothing and leaves st.shaftChart as it
  // was.
  if (l >= kMaxLengthCases || d >= kMaxDiameterCases) return;
  ChartShaftLoads chart;
  chart.l = l;
  chart.d = d;
  chart.diameter = m.D;
  chart.length = m.L;
  const int nsett = static_cast<int>(in.settlementsAsEntered.size());
  constexpr double kQuarterPi = units::kQuarterPiSection;
  // The larger of base and stem diameter gives the area written in each record.
  const double baseArea = m.Db > m.D ? kQuarterPi * m.Db * m.Db : kQuarterPi * m.D * m.D;

  // Tip movements and loads at the chart settlements, then their passes.
  std::vector<double> wts, qts;
  for (int k = 0; k < nsett; ++k) {
    // The trend curve is in report units, so SI settlements come back in metres and are turned
    // into the model's inches.
    double wt = tipMovementForSettlement(st.settlement[0], in.settlementsAsEntered[k]);
    if (si) wt *= kInchesPerMetre;
    wts.push_back(wt);
    qts.push_back(wt > kNoTipMovement ? model.tipLoadAt(wt) : 0.0);
  }
  std::vector<TransferResult> results(static_cast<std::size_t>(nsett));
  // Uses a tighter iteration cap than the default 1000.
  transferLoads(model, wts.data(), qts.data(), nsett, results.data(), kChartIterations);

  static const RecordFormat kTopSegment("(3X,E10.3,3X,E10.3,3X,E10.3)");
  std::vector<SettlementPoint> rows;
  for (int k = 0; k < nsett; ++k) {
    if (k == 0) {
      // The header record is written once, before the first settlement's records.
      ctx.ch.chart.write(fmt::list({nsett, model.segments(), m.D, m.L, cap.diameterCounter, cap.lengthCounter}));
    }
    const TransferResult& r = results[static_cast<std::size_t>(k)];
    ctx.ch.chart.write(fmt::list({cap.diameterCounter, m.D, wts[k], baseArea}));
    ctx.ch.chart.write(kTopSegment({r.topMiddleDepth, r.topMeanLoad, r.topMiddleMovement}));
    // Only the first ten settlements fit; count is clamped to match.
    if (k < ChartShaftLoads::kSettlements) chart.load[static_cast<std::size_t>(k)] = r.topMeanLoad;
    rows.push_back(reportedPoint(r, si));
  }
  chart.count = std::min(nsett, ChartShaftLoads::kSettlements);
  st.shaftChart = chart;
  static const RecordFormat kHeading("(//8X,'RESULT FOR DEFINED SETTLEMENTS ')");
  writeLoadSettlementTable(ctx.ch.report, kHeading(), rows.data(),
                           static_cast<int>(rows.size()), si);
}

void writeDesignCharts(RunContext& ctx, const CapacityState& cap, const SettlementState& st, const CaseSeries& series) {
  const AnalysisInput& in = ctx.in();
  const bool si = ctx.si();
  const int nsett = static_cast<int>(in.settlementsAsEntered.size());
  const int ndiam = diameterCases(series);  // the diameters the case loop ran
  // Keeps at least one length row even when the counter is 0.
  const int nlen = std::clamp(cap.lengthCounter, 1, kMaxLengthCases);
  const DesignChartStore& c = st.charts;

  OutChannel& plot = ctx.ch.plot;
  plot.write(fmt::list({nsett, ndiam, nlen}));
  for (int k = 0; k < nsett; ++k) {
    plot.write(fmt::list({in.settlementsAsEntered[k]}));
    for (int d = 0; d < ndiam; ++d) {
      // Only the diameter is converted to metres for SI. Lengths and loads go out in inches and
      // pounds.
      plot.write(record("(F10.4)", {si ? c.diameter[d] * kMetresPerInch : c.diameter[d]}));
      for (int l = 0; l < nlen; ++l) plot.write(fmt::list({c.length[l], c.load(l, d, k)}));
    }
  }

  OutChannel& report = ctx.ch.report;
  static const RecordFormat kRow("(8F9.2)");
  // Stored inches and pounds become metres or feet and kN or tons. For example, a 36 in diameter
  // prints as 3.00 ft.
  const double length = si ? 1.0 / kInchesPerMetre : 1.0 / kInchesPerFoot;
  const double force = si ? 1.0 / kPoundsPerKnChart : 1.0 / kPoundsPerTon;
  report.write(record("(///5X,'DESIGN CHART CURVES',/,5X,'-------------------')"));
  for (int k = 0; k < nsett; ++k) {
    report.write(si ? record("(//5X,'- SETTLEMENT, ',F9.4,' M')", {in.settlementsAsEntered[k]})
                    : record("(//5X,'- SETTLEMENT, ',F9.3,' IN')", {in.settlementsAsEntered[k]}));
    // Ten diameters give blocks 0–6 and 7–9, each with its own heading.
    for (int first = 0; first < ndiam; first += kColumnsPerGroup) {
      const int last = std::min(ndiam, first + kColumnsPerGroup);
      std::vector<FmtArg> diameters;
      for (int d = first; d < last; ++d) diameters.push_back(c.diameter[d] * length);
      if (si) {
        report.write(record("(/,3X,'LENGTH',10X,'DIAMETER, M')"));
        report.write(record("(3X,'  (M) ',7F9.2)", diameters));
        report.write(record("(3X,'      ',10X,'TOP LOAD, KN')"));
      } else {
        report.write(record("(/,3X,'LENGTH',10X,'DIAMETER, FT')"));
        report.write(record("(3X,' (FT) ',7F9.2)", diameters));
        report.write(record("(3X,'      ',10X,'TOP LOAD, TONS')"));
      }
      for (int l = 0; l < nlen; ++l) {
        std::vector<FmtArg> row{c.length[l] * length};
        for (int d = first; d < last; ++d) row.push_back(c.load(l, d, k) * force);
        report.write(kRow(row));
      }
    }
  }
}

}  // namespace korvan
