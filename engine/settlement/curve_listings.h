// Listings of the generated t-z and Q-w curves and of the load transfer:
// the curve report (.kv8z), the Q-w listing (.kv8w), TZDATA.DAT and the plot
// side files (.kv8t, .kv8q, TZDIAM.DAT) that complete the plot data.
#pragma once

#include <string>

#include "capacity/capacity_state.h"
#include "common/run_context.h"
#include "settlement/load_transfer.h"
#include "settlement/settlement_state.h"
#include "settlement/tz_model.h"

namespace korvan {

// Once per run, before the first shaft's load-settlement: the headings of
// the curve report and the Q-w listing, and the curve count to .kv8t.
void writeCurveListingHeadings(RunContext& ctx, int curveCount);

// At the start of a load-settlement call: the shaft lines of a shaft of the
// first length, and the curve-set headings. The shaft length printed is the
// design depth of a given-length run, and the length the case's capacity
// table reached (the tip of the t-z model) in a design-load run, which
// steps no length.
void writeListingEntry(RunContext& ctx, const CapacityState& cap, int curveSet, double stemInches,
                       double tipInches);

// The t-z curves of the model, after they are generated.
void writeTzCurveListing(RunContext& ctx, const CapacityState& cap, int curveSet, const TzModel& model);

// The base curve, after it is built.
void writeQwCurveListing(RunContext& ctx, const CapacityState& cap, int curveSet, const TzModel& model);

// The heading and one row of a base-curve table.
std::string qwHeading(bool si);
std::string qwRow(const CurvePoint& point, bool si);

// The table of one t-z curve in the layout of the curve report: number,
// point count, depth, then its points converted to report units.
void writeTzCurveTable(OutChannel& out, const TzCurve& curve, double depth, bool si);
// The headings of a t-z curve table; depthLabel is "FT." or " M." or a unit label.
void writeTzTableHeading(OutChannel& out, const char* depthLabel, bool si);

// A load-settlement table of the report: the heading record, the column
// names and units, and one row per point in report units.
void writeLoadSettlementTable(OutChannel& out, const std::string& heading, const SettlementPoint* rows,
                              int count, bool si);

// A load-transfer result in report units: tons and inches, or kN and metres.
SettlementPoint reportedPoint(const TransferResult& r, bool si);

// "RESULT FROM ... LINE" heading of a curve set (1 trend, 2 upper, 3 lower).
std::string curveSetHeading(int curveSet);

// Unit conversions of the listings.
double listedStress(double psi, bool si);      // psi or kPa
double listedMovement(double inches, bool si); // in or m
double listedDepth(double inches, bool si);    // ft or m
double listedBaseLoad(double pounds, bool si); // tons or kN

}  // namespace korvan
