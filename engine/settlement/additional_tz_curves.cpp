#include "settlement/additional_tz_curves.h"

#include "common/project_input.h"
#include "settlement/curve_listings.h"
#include "settlement/tz_input.h"
#include "settlement/tz_model.h"

namespace korvan {
namespace {

constexpr double kInchesPerFoot = 12.0;

}  // namespace

void computeAdditionalTzCurves(RunContext& ctx, AnalysisState& st, int curveSet) {
  const bool si = ctx.si();
  const std::vector<double>& depths = ctx.in.tzDepths;
  TzModel model;
  model.prepare(tzInputForCase(ctx, st));
  if (curveSet == 1) ctx.ch.tzPlot.write(fmt::list({static_cast<int>(depths.size())}));

  std::vector<TzCurve> curves;
  for (std::size_t j = 0; j < depths.size(); ++j) {
    TzCurve c;
    c.number = static_cast<int>(j) + 1;
    c.depth = depths[j] * kInchesPerFoot;
    c.type = model.typeAtDepth(c.depth);
    if (!model.strengthAt(c.depth, c.fs)) {
      ctx.ch.report.write(record("(/,29X,'**** WARNING ****',/,5X,'THE VALUE OF X =',E10.3,"
                                 "' IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE 1')",
                                 {c.depth}));
      ctx.result = 2;
      return;
    }
    if (j + 1 < depths.size()) c.fs = model.sideTableAt(c.depth);
    c.sandShape = c.type == kSand;
    c.points = c.sandShape ? sandTzCurve(curveSet, c.fs, model.input().D)
                               : clayTzCurve(curveSet, c.fs, model.input().D);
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
}

}  // namespace korvan
