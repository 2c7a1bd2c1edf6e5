#include "settlement/case_settlement.h"

#include "settlement/additional_tz_curves.h"
#include "settlement/curve_listings.h"
#include "settlement/decomposed_rock_settlement.h"
#include "settlement/load_settlement.h"
#include "settlement/rock_tip_report.h"
#include "settlement/strong_rock_settlement.h"
#include "settlement/tz_input.h"
#include "settlement/weak_rock_settlement.h"

namespace korvan {
namespace {
constexpr int kCurvesPerLayer = 5;
}

ResultCode computeCaseSettlement(RunContext& ctx, const CapacityState& cap, RockSocketState& rock,
                                 SettlementState& st) {
  if (cap.rows.empty()) {
    // No shaft length of this case has a capacity row: nothing to load.
    st.settlement = {};
    ctx.ch.runtime.write(record("(/1X,'NOTE: CASE',I4,' HAS NO SHAFT LENGTH IN ITS CAPACITY TABLE;',"
                                "/7X,'ITS LOAD-SETTLEMENT CURVES ARE LEFT AT ZERO.')",
                                {cap.caseNumber}));
    return ResultCode::kOk;
  }
  const int tipType = cap.tipLayer.type;
  if (isRockTip(tipType)) {
    // A rock tip fills the averaged set only; the other two sets must not
    // show the curves of an earlier shaft of the run.
    st.settlement[1] = SettlementCurve{};
    st.settlement[2] = SettlementCurve{};
    if (tipType == kDecomposedRock) {
      computeDecomposedRockSettlement(ctx, cap, st);
    } else if (tipType == kWeakRock) {
      computeWeakRockSettlement(ctx, cap, rock, st);
    } else {
      computeStrongRockSettlement(ctx, cap, rock, st);
    }
    reportRockTipCurve(ctx, st);
    return ResultCode::kOk;
  }
  ResultCode stopped = ResultCode::kOk;
  if (cap.caseNumber == 1) {
    if (ctx.in().printTzCurves && !ctx.in().tzDepths.empty()) {
      ctx.ch.report.write(record("(///5X,'ADDITIONAL TZ CURVES',/,5X,'--------------------')"));
      ctx.ch.report.write(record("(//5X,'NOTE: TZ AND QW CURVES DATA ARE AVAILABLE ONLY ',"
                                 "'FOR SAND AND CLAY LAYERS.',//)"));
      // A depth beyond the strength curve stops the run with code 2; every
      // set still reports it, the load-settlement routine below is still
      // called once, writes its opening lines and returns, and the run ends
      // with that code.
      for (int set = kTrendSet; set <= kLowerSet; ++set) {
        const ResultCode code = computeAdditionalTzCurves(ctx, cap, set);
        if (code != ResultCode::kOk) stopped = code;
      }
    }
    writeCurveListingHeadings(ctx, kCurvesPerLayer * static_cast<int>(cap.layerSummary.size()));
  }
  const ResultCode code = computeTzSettlement(ctx, cap, st, tzInputForCase(ctx, cap), stopped);
  if (st.shaftChart) {
    st.charts.store(*st.shaftChart);
    st.shaftChart.reset();
  }
  return code;
}

ResultCode computeTzSettlement(RunContext& ctx, const CapacityState& cap, SettlementState& st, const TzInput& input,
                               ResultCode stopped) {
  static const RecordFormat kHeading("(///5X,'AXIAL LOAD VS SETTLEMENT CURVES'/5X,'-------------------------------')");
  ctx.toReport(kHeading());
  return computeCurveSets(ctx, cap, st, input, stopped);
}

bool tzTip(const CapacityState& cap) {
  return !cap.rows.empty() && !isRockTip(cap.tipLayer.type);
}

}  // namespace korvan
