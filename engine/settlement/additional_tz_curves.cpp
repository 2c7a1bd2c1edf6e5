/*
 * Builds the t-z curves of one curve set at the depths given in the input, using a model prepared
 * from the case's t-z input, then prints each curve's table to the report. For the trend set (1)
 * only, it also writes the depth count and every curve's points to the t-z plot channel. All
 * curves are built before anything is printed, so a depth beyond the strength curve returns with
 * no table of that set in the report.
 */
#include "settlement/additional_tz_curves.h"
#include "settlement/settlement_units.h"

#include "settlement/curve_listings.h"
#include "settlement/load_settlement.h"
#include "settlement/tz_input.h"
#include "settlement/tz_model.h"

namespace korvan {

using namespace settle;
ResultCode computeAdditionalTzCurves(RunContext& ctx, const CapacityState& cap, int curveSet) {
  const bool si = ctx.si();
  const std::vector<Feet>& depths = ctx.in().tzDepths;
  TzModel model;
  model.prepare(tzInputForCase(ctx, cap));
  // The depth count opens the plot block. It is written once, for set 1 only.
  if (curveSet == 1) ctx.ch.tzPlot.write(fmt::list({static_cast<int>(depths.size())}));

  std::vector<TzCurve> curves;
  for (std::size_t j = 0; j < depths.size(); ++j) {
    TzCurve c;
    c.number = static_cast<int>(j) + 1;
    // The depths are in feet and the model works in inches: 12.5 ft becomes 150 in.
    c.depth = depths[j].value * kInchesPerFoot;
    c.type = model.typeAtDepth(c.depth);
    // The second argument is true only for the last depth of the list.
    if (!model.fillCurve(c, j + 1 == depths.size(), curveSet)) {
      return reportStrengthCurveExtent(ctx, {ResultCode::kBeyondStrengthCurve, c.depth});
    }
    curves.push_back(c);
  }

  OutChannel& report = ctx.ch.report;
  report.write(curveSetHeading(curveSet));
  writeTzTableHeading(report, si ? " M." : "FT.", si);
  for (const TzCurve& c : curves) {
    const double depth = listedDepth(c.depth, si);
    writeTzCurveTable(report, c, depth, si);
    if (curveSet != 1) continue;
    ctx.ch.tzPlot.write(record("(8X,I5,I11,E16.4)", {c.number, kCurvePoints, depth}));
    for (const CurvePoint& p : c.points) {
      ctx.ch.tzPlot.write(fmt::list({listedStress(p.y, si), listedMovement(p.x, si)}));
    }
  }
  return ResultCode::kOk;
}

}  // namespace korvan
