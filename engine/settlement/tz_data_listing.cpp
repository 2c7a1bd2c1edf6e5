/*
 * Writes TZDATA.DAT for one t-z computation, or only its note when the run had already stopped.
 * Otherwise it builds a TzModel and lists its t-z curves, its base curve and one load-transfer
 * pass for each tip movement. Each pass reads the tip load from the base curve and lets
 * transferLoad call back once per segment, tip upward.
 */
#include "settlement/tz_data_listing.h"
#include "settlement/settlement_units.h"

#include "settlement/curve_listings.h"
#include "settlement/load_transfer.h"
#include "settlement/unit_labels.h"

namespace korvan {

using namespace settle;
namespace {

void writeBoundary(OutChannel& out, double depth, double load, double movement) {
  out.write(record("(3X,F7.2,9X,10X,E10.3,20X,E10.3)", {depth, load, movement}));
}

// The load transfer keeps the internal units (in, lb, psi), and its
// headings say so.
void writePass(OutChannel& out, const TzModel& model, double wt) {
  const double qt = model.tipLoadAt(wt);
  out.write(record("('1')"));
  out.write(record("(///8X,'ASSUMED TIP MOVEMENT',8X,'TIP   LOAD')"));
  out.write(record("(17X,A3,20X,A3)", {"IN.", "LBS"}));
  out.write(record("(E23.4,E23.4)", {wt, qt}));
  out.write(record("(///5X,'DEPTH   LOAD',5X,'LOAD',6X,'TOTAL',6X,'AVG',5X,'COMP',7X,'TOTAL     AVG',/,"
                   "11X,'TRANSFER   INCR',6X,'LOAD',7X,'LOAD',4X,'OF INCR    MVMNT     MVMNT')"));
  out.write(record("(6X,A3,3X,A3,8X,A3,7X,A3,8X,A3,5X,A3,8X,A3,7X,A3)",
                   {"IN.", "PSI", "LBS", "LBS", "LBS", "IN.", "IN.", "IN."}));
  // Each segment prints its bottom boundary, then a row at its middle depth; the top boundary
  // follows after the walk.
  const TransferResult r = transferLoad(model, wt, qt, [&](const SegmentResult& seg) {
    writeBoundary(out, seg.bottomDepth, seg.bottomLoad, seg.bottomMovement);
    out.write(record("(3X,F7.2,F9.2,E10.3,10X,2E10.3,10X,E10.3)",
                     {seg.middleDepth, seg.transfer, seg.increment, seg.meanLoad, seg.shortening,
                      seg.middleMovement}));
  });
  const int nseg = model.segments();
  const double h = model.input().L / nseg;
  // Since h is L over the segment count, this depth is the top of the shaft: for example, L of 120
  // in with 4 segments gives h of 30 and a depth of 0.
  writeBoundary(out, model.input().L - nseg * h, r.topLoad, r.topMovement);
}

}  // namespace

void writeTzDataListing(OutChannel& out, const TzDataCall& call) {
  const bool si = call.si;
  if (!out.open("TZDATA.DAT")) return;
  out.write(record("(5X,'NOTE: TZ CURVE DATA ARE AVAILABLE FOR SAND ','AND CLAY LAYERS ONLY.',//)"));
  if (call.stoppedAtEntry) {
    out.close();
    return;
  }
  TzModel model;
  StrengthCurveExtentError error;
  const bool built = model.build(call.input, call.curveSet, error);
  // A failure only at the tip leaves every curve filled, so the tables are still listed; a curve
  // depth beyond the strength curve lists none.
  if (built || error.code != ResultCode::kBeyondStrengthCurve) {
    writeTzTableHeading(out, unitLabels(si).length, si);
    for (const TzCurve& c : model.curves()) writeTzCurveTable(out, c, si ? c.depth * kMetresPerInch : c.depth, si);
  }
  if (built) {
    if (call.firstLength) out.write(qwHeading(si));
    for (const CurvePoint& p : model.baseCurve()) out.write(qwRow(p, si));
    if (model.segments() > 0) {
      for (double wt : tipMovements(call.input.D)) writePass(out, model, wt);
    }
    out.write(record("('1')"));
  }
  out.close();
}

}  // namespace korvan
