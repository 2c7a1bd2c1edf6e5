/*
 * Runs the t-z load-settlement analysis of one shaft for its curve sets. computeCurveSets shares
 * one TzModel across sets 1 to 3 and stops at the first code other than kOk. Each
 * computeLoadSettlement call records itself for the TZDATA.DAT listing, builds or reuses the
 * model, and writes the t-z and Q-w listings. It then carries the 15 tip movements up the shaft
 * and stores the rows in st.settlement. The trend set may go on to the defined-settlement pass.
 */
#include "settlement/load_settlement.h"
#include "settlement/settlement_units.h"

#include <array>

#include "settlement/curve_listings.h"
#include "settlement/design_charts.h"
#include "settlement/load_transfer.h"

namespace korvan {

using namespace settle;

// The kBeyondStrengthCurve warning goes to the report only, with E10.3. Any other code also goes
// to the runtime channel, with E9.2. The code is returned unchanged.
ResultCode reportStrengthCurveExtent(RunContext& ctx, const StrengthCurveExtentError& e) {
  if (e.code == ResultCode::kBeyondStrengthCurve) {
    ctx.ch.report.write(record("(/,29X,'**** WARNING ****',/,5X,'THE VALUE OF X =',E10.3,"
                               "' IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE 1')",
                               {e.depth}));
  } else {
    const std::string msg = record("(/,29X,'**** WARNING ****',/,5X,'THE VALUE OF X =',E9.2,"
                                   "' IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE')",
                                   {e.depth});
    ctx.ch.report.write(msg);
    ctx.ch.runtime.write(msg);
  }
  return e.code;
}

ResultCode computeLoadSettlement(RunContext& ctx, const CapacityState& cap, SettlementState& st, int curveSet,
                                 const TzInput& input, TzModel& model, ResultCode stopped) {
  const bool si = ctx.si();
  // Recorded before any early return, so the listing repeats even a call that stops at entry.
  st.lastTzCall = TzDataCall{input, curveSet, cap.lengthCounter == 1, si};
  writeListingEntry(ctx, cap, curveSet, input.D, input.L);
  // A run already stopped by the additional t-z curves ends at the first
  // strength-curve lookup: the opening lines above and the listing's note
  // are all this call writes.
  if (stopped != ResultCode::kOk) {
    st.lastTzCall->stoppedAtEntry = true;
    return stopped;
  }

  // Only build fills error. A failure other than kBeyondStrengthCurve still gets its t-z listing.
  StrengthCurveExtentError error;
  // The shaft's later curve sets keep the model the first one built.
  const bool built = (curveSet != kTrendSet && model.useCurveSet(curveSet)) || model.build(input, curveSet, error);
  // The t-z curves are complete unless a curve depth failed.
  if (built || error.code != ResultCode::kBeyondStrengthCurve) writeTzCurveListing(ctx, cap, curveSet, model);
  // A failed build writes no Q-w listing or table, and this set's rows in st.settlement keep their
  // earlier values.
  if (!built) return reportStrengthCurveExtent(ctx, error);
  writeQwCurveListing(ctx, cap, curveSet, model);

  // The load distribution of the first shaft goes to the plot data.
  const bool distribution = curveSet == kTrendSet && cap.lengthCounter == 1 && cap.diameterCounter == 1;
  // Depth goes from inches to metres or feet and load from pounds to kN or tons; middle movement
  // is written as computed.
  auto onSegment = [&](const SegmentResult& seg) {
    const double depth = si ? seg.middleDepth * kMetresPerInch : seg.middleDepth / 12.0;
    const double load = si ? seg.meanLoad / kPoundsPerKnDistribution : seg.meanLoad / kPoundsPerTon;
    ctx.ch.lsPlot.write(record("(3(3X,E10.3))", {depth, load, seg.middleMovement}));
  };

  // Curve sets 1 to 3 map to rows 0 to 2.
  SettlementCurve& curve = st.settlement[static_cast<std::size_t>(curveSet - 1)];
  const auto movements = tipMovements(model.input().D);
  std::array<double, kTipMovements> tipLoads{};
  for (int k = 0; k < kTipMovements; ++k) tipLoads[k] = model.tipLoadAt(movements[k]);
  std::array<TransferResult, kTipMovements> results{};
  if (distribution) {
    // The single-pass call is used here because only it takes the segment callback; its results
    // equal the batched ones.
    for (int k = 0; k < kTipMovements; ++k) results[k] = transferLoad(model, movements[k], tipLoads[k], onSegment);
  } else {
    transferLoads(model, movements.data(), tipLoads.data(), kTipMovements, results.data());
  }
  bool converged = true;
  for (int k = 0; k < kTipMovements; ++k) {
    converged = converged && results[k].converged;
    curve[k] = reportedPoint(results[k], si);
  }
  // One unsettled pass anywhere adds the note once.
  if (!converged) {
    ctx.ch.runtime.write(
        "\n NOTE: THE LOAD TRANSFER OF A SEGMENT DID NOT SETTLE WITHIN 1000 ITERATIONS;\n"
        "       THE LAST ESTIMATE WAS USED. CHECK THE ELASTIC MODULUS OF THE SHAFT.\n");
  }

  writeLoadSettlementTable(ctx.ch.report, curveSetHeading(curveSet), curve.data(), kTipMovements, si);
  // The loads at the design-chart settlements follow the trend table.
  if (curveSet == kTrendSet && ctx.in().definedSettlementPass) runDefinedSettlementPass(ctx, cap, st, model);
  return ResultCode::kOk;
}

}  // namespace korvan

namespace korvan {

// st.curveSet is set before each call, so after a stop it names the set that stopped. A non-kOk
// stopped makes the first call return it at once.
ResultCode computeCurveSets(RunContext& ctx, const CapacityState& cap, SettlementState& st, const TzInput& input,
                            ResultCode stopped) {
  TzModel model;
  for (int set = kTrendSet; set <= kLowerSet; ++set) {
    st.curveSet = set;
    const ResultCode code = computeLoadSettlement(ctx, cap, st, set, input, model, stopped);
    if (code != ResultCode::kOk) return code;
  }
  return ResultCode::kOk;
}

}  // namespace korvan
