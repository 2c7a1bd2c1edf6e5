#include "settlement/case_settlement.h"

#include "settlement/additional_tz_curves.h"
#include "settlement/curve_listings.h"
#include "settlement/decomposed_rock_settlement.h"
#include "settlement/load_settlement.h"
#include "settlement/rock_tip_report.h"
#include "settlement/strong_rock_settlement.h"
#include "settlement/tz_input.h"
#include "settlement/weak_rock_socket.h"

namespace korvan {
namespace {
constexpr int kCurvesPerLayer = 5;
}

void computeCaseSettlement(RunContext& ctx, AnalysisState& st) {
  if (st.rows.empty()) {
    // No shaft length of this case has a capacity row: nothing to load.
    st.settlement = {};
    ctx.ch.runtime.write(record("(/1X,'NOTE: CASE',I4,' HAS NO SHAFT LENGTH IN ITS CAPACITY TABLE;',"
                                "/7X,'ITS LOAD-SETTLEMENT CURVES ARE LEFT AT ZERO.')",
                                {st.caseNumber}));
    return;
  }
  const int tipType = st.tipLayer.type;
  if (tipType >= kStrongRock && tipType <= kStrongRockSideBase) {
    // A rock tip fills the averaged set only; the other two sets must not
    // show the curves of an earlier shaft of the run.
    st.settlement[1] = SettlementCurve{};
    st.settlement[2] = SettlementCurve{};
    if (tipType == kDecomposedRock) {
      computeDecomposedRockSettlement(ctx, st);
    } else if (tipType == kWeakRock) {
      computeWeakRockSettlement(ctx, st);
    } else {
      computeStrongRockSettlement(ctx, st);
    }
    reportRockTipCurve(ctx, st);
    return;
  }
  if (st.caseNumber == 1) {
    if (ctx.in.printTZCurves == 1 && !ctx.in.tzDepths.empty()) {
      ctx.ch.report.write(record("(///5X,'ADDITIONAL TZ CURVES',/,5X,'--------------------')"));
      ctx.ch.report.write(record("(//5X,'NOTE: TZ AND QW CURVES DATA ARE AVAILABLE ONLY ',"
                                 "'FOR SAND AND CLAY LAYERS.',//)"));
      // A depth beyond the strength curve sets code 2; the load-settlement
      // routine below is still called once, writes its opening lines and
      // returns, and the run ends with that code.
      for (int set = kTrendSet; set <= kLowerSet; ++set) computeAdditionalTzCurves(ctx, st, set);
    }
    writeCurveListingHeadings(ctx, kCurvesPerLayer * static_cast<int>(st.layerSummary.size()));
  }
  computeTzSettlement(ctx, st, tzInputForCase(ctx, st));
  if (st.shaftChart) {
    st.charts.store(*st.shaftChart);
    st.shaftChart.reset();
  }
}

void computeTzSettlement(RunContext& ctx, AnalysisState& st, const TzInput& input) {
  static const RecordFormat kHeading("(///5X,'AXIAL LOAD VS SETTLEMENT CURVES'/5X,'-------------------------------')");
  ctx.toReport(kHeading());
  computeCurveSets(ctx, st, input);
}

bool tzTip(const AnalysisState& st) {
  return !st.rows.empty() && !(st.tipLayer.type >= kStrongRock && st.tipLayer.type <= kStrongRockSideBase);
}

}  // namespace korvan
