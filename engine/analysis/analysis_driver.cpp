#include "analysis/analysis_driver.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "analysis/analysis_state.h"
#include "analysis/input_conversion.h"
#include "analysis/plot_records.h"
#include "analysis/shaft_pipeline.h"
#include "capacity/capacity_table.h"
#include "capacity/case_series.h"
#include "capacity/depth_walk.h"
#include "capacity/rock_notes.h"
#include "common/result_codes.h"
#include "common/units.h"
#include "input/input_echo.h"
#include "input/project_reader.h"
#include "settlement/case_settlement.h"
#include "settlement/design_charts.h"

namespace korvan {
namespace {

constexpr double kHardRockPsi = 1000.0;

// The cases the loop runs from the current one on: the design depths still
// to come with a length series, else the diameters of the series.
int plotCaseCount(const AnalysisInput& in, const CaseSeries& series, const AnalysisState& st) {
  if (in.lengthSeries)
    return lengthCases(Feet(st.cap.designDepth), series, kMaxLengthCases - st.cap.lengthCounter + 1);
  return diameterCases(series);
}

void writeCaseHeader(RunContext& ctx, const AnalysisState& st) {
  // Parsed once: a grid writes them for every shaft.
  static const RecordFormat kHeader(
      "(///5X,'- CASE ANALYZED      : ',I5/5X,'  VARIATION LENGTH   : ',I5/"
      "5X,'  VARIATION DIAMETER : ',I5)");
  static const RecordFormat kShaftHeading("(5X,'DRILLED SHAFT INFORMATION'/5X,'-------------------------')");
  const std::string header = kHeader({st.cap.caseNumber, st.cap.lengthCounter, st.cap.diameterCounter});
  ctx.toReport(header);
  ctx.ch.runtime.write(header);
  ctx.ch.runtime.write(fmt::list({}));
  ctx.toReport(kShaftHeading());
}

// A proposed length below the computed rows: the console asks for more soil.
void writeProposedLengthNote(RunContext& ctx, const AnalysisState& st) {
  if (!ctx.in().lengthGiven || st.cap.rows.empty()) return;
  const double depth = ctx.si() ? st.cap.designDepth / units::kLength : st.cap.designDepth;
  if (depth > st.cap.rows.back().length) {
    ctx.ch.console.write(
        "\n\n NOTE: Please add at least 2-diameter depth to the \n"
        "       soil profile for program to compute the tip\n"
        "       resistance at the proposed shaft length.\n");
  }
}

// The rock-socket messages of the case are collected in memory and copied
// into the report; ROCKMSG.DAT keeps the last case's, written at the end of
// the run. Shafts beyond the first length with a tip in soil may finish on
// the pipeline's threads; their records still reach the files in the order
// of the cases. Returns kOk, or the stop that ends the run.
ResultCode runCase(RunContext& ctx, const CaseSeries& series, AnalysisState& st, ShaftPipeline& pipeline) {
  const AnalysisInput& in = ctx.in();
  ++st.cap.caseNumber;
  pipeline.beginCase();
  writeCaseHeader(ctx, st);
  ctx.ch.rockMsg.openBuffered("ROCKMSG.DAT");
  ctx.ch.rockMsg.write(fmt::list({}));
  writeShaftBlock(ctx, st.cap);
  walkDepth(ctx, st.cap, st.rock);
  const bool listing = buildCapacityTable(ctx, st.cap);
  ctx.ch.rockMsg.close();

  const bool needAnotherLayer = !st.cap.found && !in.lengthGiven;
  std::optional<int> plotCases;  // the case count of the plot records, when they are due
  if (in.lengthSeries || st.cap.designDepth >= series.firstLength.value - 1e-9) {
    plotCases = plotCaseCount(in, series, st);
  }
  if (!needAnotherLayer && pipeline.takes()) {
    const ResultCode stop = pipeline.submit(listing, plotCases);
    writeProposedLengthNote(ctx, st);
    return stop;
  }

  if (const ResultCode stop = pipeline.settle(); stop != ResultCode::kOk) return stop;
  if (listing) writeResampledListing(ctx, st.cap, st.listingRows);
  copyRockMessages(ctx.ch.report, ctx.ch.rockMsg.buffered());
  if (needAnotherLayer) {
    const char* const msg = "\n   *********** NEED ANOTHER SOIL LAYER ************\n";
    ctx.toReport(msg);
    ctx.ch.runtime.write(msg);
    return ResultCode::kNeedAnotherLayer;
  }

  const ResultCode stop = computeCaseSettlement(ctx, st.cap, st.rock, st.set);
  st.rock.weak = WeakRockScratch{};  // the socket scratch values of the case
  if (stop != ResultCode::kOk) return stop;
  if (plotCases) writeCasePlotRecords(ctx, st.cap, st.set, *plotCases);
  writeProposedLengthNote(ctx, st);
  return ResultCode::kOk;
}

// Clay shale at the bottom of the profile without a strong rock socket.
void writeSoftRockNotice(RunContext& ctx, const AnalysisState& st) {
  const AnalysisInput& in = ctx.in();
  if (in.layers.size() < 2 || in.layers.back().type != kClayShale) return;
  if (!(st.cap.rockStrengthPsi < kHardRockPsi)) return;
  ctx.ch.report.write(record(
      "(//'ROCK WITH COMPRESSIVE STRENGTH LESS THAN 1000 PSI (6894 kPA)',/,"
      "'------------------------------------------------------------',/,"
      "'IF THE SETTLEMENT IS LESS THAN 0.4 IN. (10 mm), THE LOAD IS',/,"
      "'CARRIED ENTIRELY IN SIDE RESISTANCE.  IF THE SETTLEMENT IS',/,"
      "'GREATER THAN 0.4 IN. (10 MM), THE LOAD IS CARRIED ENTIRELY',/,"
      "'IN END BEARING.')"));
}

// The case loop: diameters form the inner series, lengths the outer one.
// Returns kOk, or the stop that ended it.
ResultCode runCases(RunContext& ctx, const CaseSeries& series, AnalysisState& st, ShaftPipeline& pipeline) {
  const AnalysisInput& in = ctx.in();
  Feet D = series.firstDiameter;
  for (;;) {
    if (((in.lengthSeries || in.designCharts) && st.cap.lengthCounter > kMaxLengthCases) ||
        (in.designCharts && st.cap.diameterCounter > kMaxDiameterCases)) {
      // The tables of a series hold 100 lengths and 20 diameters; the
      // design charts keep no more either.
      ctx.ch.runtime.write(record("(/1X,'NOTE: THE SERIES STOPS AT ',I3,' SHAFT LENGTHS AND ',I2,' DIAMETERS,',"
                                  "/7X,'THE SIZE OF THE TABLES; INCREASE THE LENGTH OR DIAMETER INCREMENT',"
                                  "/7X,'TO COVER THE WHOLE RANGE.')",
                                  {std::min(st.cap.lengthCounter, kMaxLengthCases),
                                   std::min(st.cap.diameterCounter, kMaxDiameterCases)}));
      break;
    }
    setShaftGeometry(in, D.value, st.cap.shaft);
    if (const ResultCode stop = runCase(ctx, series, st, pipeline); stop != ResultCode::kOk) return stop;

    if (const std::optional<Feet> next = nextDiameter(D, series.lastDiameter, series.diameterStep)) {
      D = *next;
      st.cap.socketScale = D / series.firstDiameter;
      ++st.cap.diameterCounter;
      continue;
    }
    if (in.lengthSeries || in.designCharts) {
      st.cap.diameterCounter = 1;
      D = series.firstDiameter;
      st.cap.socketScale = 1.0;
      const bool more = nextLength(Feet(st.cap.designDepth), series.shortestLength, series.lengthStep).has_value();
      st.cap.designDepth -= series.lengthStep.value;  // past the end too, as the series always left it
      if (!more) break;
      ++st.cap.lengthCounter;
      continue;
    }
    break;
  }
  return ResultCode::kOk;
}

// The project as read, its head echoed; a file that fails has the part
// read before the fault echoed ahead of the error.
ProjectInput readAndEchoHead(RunContext& ctx, const std::vector<std::string>& projectLines) {
  try {
    ProjectInput project = readProject(projectLines);
    echoProjectHead(ctx, project, ReadStage::kComplete);
    return project;
  } catch (const ProjectReadError& e) {
    echoProjectHead(ctx, e.partial(), e.stage());
    throw;
  }
}

}  // namespace

ResultCode runAnalysis(RunContext& ctx, const std::vector<std::string>& projectLines) {
  const ProjectInput project = readAndEchoHead(ctx, projectLines);
  ctx.analysis = std::make_shared<const AnalysisInput>(toAnalysisInput(project));
  const AnalysisInput& in = ctx.in();
  const CaseSeries series = caseSeriesOf(in);

  AnalysisState st;
  // The walk's stresses: of the whole-foot layer bottoms it steps from.
  st.cap.stress.build(in.layers, in.waterTable.value);

  echoAnalysisInput(ctx, project, in);
  ctx.toReport(record("(////5X,'COMPUTATION RESULTS'/5X,'-------------------')"));

  st.cap.fsb = in.fsBase;
  st.cap.designDepth = series.firstLength.value;
  ShaftPipeline pipeline(ctx, st);
  ResultCode stop = ResultCode::kOk;
  try {
    stop = runCases(ctx, series, st, pipeline);
    if (const ResultCode pending = pipeline.settle(); stop == ResultCode::kOk) stop = pending;
  } catch (...) {
    // What the serial run wrote before the fault is written first; a shaft
    // before it that ended the run means the serial run never got there.
    stop = pipeline.settle();
    if (stop == ResultCode::kOk) throw;
  }
  if (st.set.lastTzCall) writeTzDataListing(ctx.ch.tzData, *st.set.lastTzCall);
  if (stop != ResultCode::kOk) return stop;
  writeSoftRockNotice(ctx, st);
  if (in.designCharts) writeDesignCharts(ctx, st.cap, st.set, series);
  return ResultCode::kOk;
}


}  // namespace korvan
