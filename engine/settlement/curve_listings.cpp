/*
 * Formats the listings of the generated t-z and Q-w curves and the load-settlement tables. It
 * converts the engine's inches, pounds and psi into report units: feet or metres, tons or kN, psi
 * or kPa. writeCurveListingHeadings runs before the per-set writers. writeListingEntry and
 * writeQwCurveListing act only for the first length of the grid, and writeTzCurveListing only for
 * its first shaft. Plot side files (tzPlot, qwPlot, TZDIAM.DAT) are written only for curve set 1.
 */
#include "settlement/curve_listings.h"

#include <algorithm>

#include "settlement/settlement_units.h"

#include "settlement/unit_labels.h"

namespace korvan {

using namespace settle;
namespace {

// Indexed by curve set minus one: trend, upper bound, lower bound.
const char* const kSetHeadings[3] = {"(//8X,'RESULT FROM TREND (AVERAGED) LINE')",
                                     "(//8X,'RESULT FROM UPPER-BOUND LINE')",
                                     "(//8X,'RESULT FROM LOWER-BOUND LINE')"};

// The first length of the grid, at any diameter.
bool firstLength(const CaseIndex& cap) { return cap.lengthCounter == 1; }
// Only the first shaft of the grid, the first length at the first diameter.
bool firstShaft(const CaseIndex& cap) { return cap.lengthCounter == 1 && cap.diameterCounter == 1; }

}  // namespace

std::string curveSetHeading(int curveSet) {
  // Function-local statics, parsed on the first call. curveSet must be 1 to 3.
  static const RecordFormat kHeadings[3] = {RecordFormat(kSetHeadings[0]), RecordFormat(kSetHeadings[1]),
                                            RecordFormat(kSetHeadings[2])};
  // curveSet 2 selects kHeadings[1], the upper-bound line.
  return kHeadings[curveSet - 1]();
}

void writeLoadSettlementTable(OutChannel& out, const std::string& heading, const SettlementPoint* rows,
                              int count, bool si) {
  // Parsed once: every shaft of a grid writes four of these tables.
  static const RecordFormat kColumns("(/,8X,'TOP  LOAD     TOP MOVEMENT       TIP LOAD  ',4X,'TIP  MOVEMENT')");
  static const RecordFormat kUnits("(11X,A3,13X,A3,14X,A3,12X,A3)");
  static const RecordFormat kRow("(E17.4,3E16.4)");
  const UnitLabels labels = unitLabels(si);
  out.write(heading);
  out.write(kColumns());
  out.write(kUnits({labels.force, labels.movement, labels.force, labels.movement}));
  std::string table;  // written at once
  // E17.4 plus three E16.4 fields is 65 characters, plus the line end.
  constexpr std::size_t kRowWidth = 66;  // E17.4,3E16.4 and the line end
  // The max keeps a negative count from becoming a huge size_t. Such a count reserves nothing and
  // writes no rows.
  table.reserve(static_cast<std::size_t>(std::max(count, 0)) * kRowWidth);
  for (int k = 0; k < count; ++k) {
    const SettlementPoint& p = rows[k];
    kRow.append(table, {p.topLoad, p.topMovement, p.tipLoad, p.tipMovement});
  }
  out.write(table);
}

SettlementPoint reportedPoint(const TransferResult& r, bool si) {
  // SI turns pounds into kN; otherwise pounds become tons. Movements stay in inches or become
  // metres.
  const double load = si ? kKnPerPound : 1.0 / kPoundsPerTon;
  const double move = si ? 1.0 / kInchesPerMetre : 1.0;
  return {r.topLoad * load, r.topMovement * move, r.tipLoad * load, r.tipMovement * move};
}

double listedStress(double psi, bool si) { return si ? psi * kKpaPerPsiListed : psi; }
double listedMovement(double inches, bool si) { return si ? inches * kMetresPerInch : inches; }
double listedBaseLoad(double pounds, bool si) { return si ? pounds * kKnPerPound : pounds / kPoundsPerTon; }
// Without SI, 150 in lists as 12.5 ft.
double listedDepth(double inches, bool si) { return si ? inches * kMetresPerInch : inches / kInchesPerFoot; }

void writeCurveListingHeadings(RunContext& ctx, int curveCount) {
  ctx.ch.qwListing.write(record("(//8X,'QW CURVE DATA',/,8X,'-------------')"));
  ctx.ch.curveReport.write(record("(//8X,'TZ CURVE DATA',/,8X,'-------------',//)"));
  // The count is whatever the caller passes; the case settlement passes five per layer of the
  // case's summary.
  ctx.ch.tzPlot.write(fmt::list({curveCount}));
}

void writeListingEntry(RunContext& ctx, const CapacityState& cap, int curveSet, double stemInches,
                       double tipInches) {
  const bool si = ctx.si();
  Channels& ch = ctx.ch;
  // Shafts of later lengths write no listing entry.
  if (!firstLength(cap)) return;
  const std::string heading = curveSetHeading(curveSet);
  if (curveSet == 1) {
    ch.qwListing.write(record("(///8X,'VARIATION DIAMETER       =',I10)", {cap.diameterCounter}));
    // The count of Q-w curves: the last diameter number of the first length.
    if (ch.tzDiam.open("TZDIAM.DAT")) {
      ch.tzDiam.write(fmt::list({cap.diameterCounter}));
      ch.tzDiam.close();
    }
    const double diameter = si ? stemInches * kMetresPerInch : stemInches / kInchesPerFoot;
    // With no given length, the tip depth in inches becomes feet; otherwise the design depth is
    // already in feet.
    const double feet = !ctx.in().lengthGiven ? tipInches / kInchesPerFoot : cap.designDepth;
    const double length = si ? feet * kMetresPerFoot : feet;
    const std::string shaft =
        si ? record("(8X,'SHAFT DIAMETER           =',F10.4,2X,'M'/8X,'SHAFT LENGTH             =',F10.4,2X,'M')",
                    {diameter, length})
           : record("(8X,'SHAFT DIAMETER           =',F10.4,2X,'FT'/8X,'SHAFT LENGTH             =',F10.4,2X,'FT')",
                    {diameter, length});
    ch.qwListing.write(shaft);
    // One qwPlot line per diameter: its number, its diameter in report units and the point count
    // of its curve.
    ch.qwPlot.write(record("(I5,F10.2,I5)", {cap.diameterCounter, diameter, kCurvePoints}));
    // Only the first diameter puts the shaft lines and heading in the curve report.
    if (cap.diameterCounter == 1) ch.curveReport.write(shaft + heading);
    ch.qwListing.write(heading);
    return;
  }
  // Sets 2 and 3 get only their headings.
  if (cap.diameterCounter == 1) ch.curveReport.write(heading);
  ch.qwListing.write(heading);
}

void writeTzTableHeading(OutChannel& out, const char* depthLabel, bool si) {
  const UnitLabels labels = unitLabels(si);
  out.write(record("(//8X,'T-Z CURVE   NO. OF   DEPTH TO CURVE   LOAD ','TRANSFER   PILE MOVEMENT')"));
  // The A3 fields take three-character labels such as "FT." or " M.".
  out.write(record("(11X,'NO.',6X,'POINTS',8X,A3,14X,A3,13X,A3,/)", {depthLabel, labels.stress, labels.movement}));
}

void writeTzCurveTable(OutChannel& out, const TzCurve& curve, double depth, bool si) {
  out.write(record("(8X,I5,I11,E16.4)", {curve.number, kCurvePoints, depth}));
  for (const CurvePoint& p : curve.points) {
    out.write(record("(40X,E17.4,E16.4)", {listedStress(p.y, si), listedMovement(p.x, si)}));
  }
}

void writeTzCurveListing(RunContext& ctx, const CapacityState& cap, int curveSet, const TzModel& model) {
  const bool si = ctx.si();
  Channels& ch = ctx.ch;
  // Only the first shaft of the grid lists its t-z curves.
  if (!firstShaft(cap)) return;
  writeTzTableHeading(ch.curveReport, si ? " M." : "FT.", si);
  for (const TzCurve& c : model.curves()) {
    writeTzCurveTable(ch.curveReport, c, listedDepth(c.depth, si), si);
    if (curveSet != 1) continue;
    // The plot record of a curve is number, point count and depth, then one line per point in
    // report units.
    ch.tzPlot.write(record("(2I5,F10.2)", {c.number, kCurvePoints, listedDepth(c.depth, si)}));
    for (const CurvePoint& p : c.points) {
      ch.tzPlot.write(fmt::list({listedStress(p.y, si), listedMovement(p.x, si)}));
    }
  }
}

std::string qwHeading(bool si) {
  const UnitLabels labels = unitLabels(si);
  return record("(/,8X,'TIP   LOAD',8X,'TIP MOVEMENT',/,12X,A3,15X,A3,/)", {labels.force, labels.movement});
}

std::string qwRow(const CurvePoint& p, bool si) {
  // A base-curve row: load in tons or kN, movement in inches or metres.
  return record("(E18.4,E19.4)", {listedBaseLoad(p.y, si), listedMovement(p.x, si)});
}

void writeQwCurveListing(RunContext& ctx, const CapacityState& cap, int curveSet, const TzModel& model) {
  const bool si = ctx.si();
  Channels& ch = ctx.ch;
  if (!firstLength(cap)) return;
  ch.qwListing.write(qwHeading(si));
  for (const CurvePoint& p : model.baseCurve()) {
    ch.qwListing.write(qwRow(p, si));
    // Set 1 also sends each point to the Q-w plot file.
    if (curveSet == 1) ch.qwPlot.write(fmt::list({listedBaseLoad(p.y, si), listedMovement(p.x, si)}));
  }
}

}  // namespace korvan
