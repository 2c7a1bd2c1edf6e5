/*
 * Builds a ProjectResults from a finished engine run. collectResults reads the project file and
 * hands it to resultsFromPlotData, which first describes the project from its inputs and then,
 * only for result codes that keep tables, reads the plot data into graphs and details. From those
 * it builds each case's capacity rows and settlement curves, and after that the design charts,
 * t-z, q-w and load-distribution curves. Case collection stops at the first header that
 * caseComplete rejects. If the read fails or not every case was collected, the charts and curves
 * are skipped. Runtime messages are read for every code except 1 and 10.
 */
#include "project_results.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "errors.h"
#include "graph_model.h"
#include "plot_data_reader.h"
#include "run_report.h"
#include "program_data.h"
#include "project_file.h"

namespace korvan::results {

namespace fs = std::filesystem;
using desk::TGraphPlot;
using desk::TPlotDetails;
using desk::TProgramData;
using desk::TResultGraphs;

namespace {

// The plot data counts two leading rows per case (depth 0 and the first
// length with zero values) that are not rows of the capacity table.
constexpr int kLeadingRows = 2;
// settlementCurve takes at most this many points per case, starting at plot index 1. Point j is
// paired with tip entry j - 1.
constexpr int kSettlementPoints = 15;

// Diameter steps of a series without design charts, as the engine takes them.
constexpr double kEnglishDiameterStep = 0.5;  // ft
// Used only when the project has no design charts (IChart 0). With charts, the project's own
// DIAMINCR is the step.
constexpr double kSiDiameterStep = 0.152;     // m

// Sums and differences of the file's numbers, rounded to 12 significant
// digits so that a script sees 11.094 and not the binary residue
// 11.094000000000001; the file's values have 3 or 4 digits.
double derived(double v) {
  // Zero and non-finite values come back unchanged, since log10 of 0 is minus infinity.
  if (v == 0 || !std::isfinite(v)) return v;
  // For 11.094000000000001, floor(log10) is 1, so scale = 1e10. Rounding v x 1e10 and dividing
  // back gives 11.094: twelve significant digits.
  const double scale = std::pow(10.0, 11 - static_cast<int>(std::floor(std::log10(std::fabs(v)))));
  return std::round(v * scale) / scale;
}

void describeProject(const TProgramData& p, ProjectResults& r) {
  r.projectRead = true;
  r.title = p.Title;
  // Any fUnits other than 1 is taken as SI.
  r.si = p.fUnits != 1;
  r.lrfd = p.NLRFD == 1;
  // With KCYCL above 1 the base column is the shaft weight WT rather than QB.
  r.uplift = p.KCYCL > 1;
  r.designLoadGiven = p.METHOD == 1;
  r.designLoad = p.LPD;
  r.shaftLength = p.PD;
  r.ratio = p.RATIO;
  r.bellAngle = p.BELANGL;
  r.elevations = p.UseElevation == 1;
  r.topElevation = p.ValElevation;
  r.units = unitWordsFor(r.si);

  const std::string& len = r.units.length;
  const std::string& force = r.units.force;
  const std::string base = r.uplift ? "WT" : "QB";
  // The column order must match the row that collectCases builds: four shared columns, then three
  // LRFD columns or QBD and QDN.
  r.capacityColumns = {{"LENGTH", len}, {"QS", force}, {base, force}, {"QU", force}};
  if (r.lrfd) {
    for (const char* name : {"LRFD QS", "LRFD QB", "LRFD QU"}) r.capacityColumns.push_back({name, force});
  } else {
    for (const char* name : {"QBD", "QDN"}) r.capacityColumns.push_back({name, force});
  }
}

// A case's header is believable when it repeats the run's case count, holds
// at least the two leading rows and names a curve set the engine writes. After
// an early stop the engine appends its side files where a later case would
// have been; this keeps them from being taken for cases.
bool caseComplete(const TPlotDetails& d, std::size_t c, bool bounds) {
  // Every per-case list is bounds-checked before it is indexed.
  if (c >= d.caseRows.size() || c >= d.caseCurveSets.size() || c >= d.caseCounts.size()) return false;
  const int set = d.caseCurveSets[c];
  if (d.caseCounts[c] != d.caseCounts[0] || d.caseRows[c] < kLeadingRows) return false;
  if (set != 0 && set != 1 && set != 3) return false;
  if (c >= d.tipAveraged.size()) return false;
  return !bounds || c < d.tipLower.size();
}

std::vector<SettlementPoint> settlementCurve(const TGraphPlot& plt, int c,
                                             const std::vector<desk::TFloatPoint>& tips) {
  std::vector<SettlementPoint> curve;
  // Also stops at plt.Count(), so a short line gives a shorter curve.
  for (int j = 1; j <= kSettlementPoints && j <= plt.Count(); ++j) {
    const desk::TFloatPoint& top = plt.GetData(c, j);
    // A missing tip entry becomes a default point instead of an out-of-range read.
    const desk::TFloatPoint tip = static_cast<std::size_t>(j - 1) < tips.size() ? tips[j - 1] : desk::TFloatPoint{};
    curve.push_back({top.x, top.y, tip.x, tip.y});
  }
  return curve;
}

std::vector<NamedCurve> namedCurves(const TGraphPlot& plt, const std::vector<double>& names) {
  std::vector<NamedCurve> curves;
  // Lines without a name, or names without a line, are dropped.
  const int n = std::min(plt.LineCount(), static_cast<int>(names.size()));
  for (int k = 0; k < n; ++k) {
    NamedCurve curve{names[static_cast<std::size_t>(k)], {}};
    for (const desk::TFloatPoint& p : plt.GetLines(k).fData) curve.points.push_back({p.x, p.y});
    curves.push_back(std::move(curve));
  }
  return curves;
}

void collectCases(const TProgramData& p, const TResultGraphs& g, const TPlotDetails& d, ProjectResults& r) {
  const int P = g.pltSkin.Count();
  // Upper and lower bound curves are expected only when the first case's curve set exceeds 2.
  const bool bounds = !d.caseCurveSets.empty() && d.caseCurveSets[0] > 2;  // the reader's rule
  const double step = p.IChart > 0 ? p.DIAMINCR : (r.si ? kSiDiameterStep : kEnglishDiameterStep);
  for (int c = 0; c < g.pltSkin.LineCount(); ++c) {
    const auto cu = static_cast<std::size_t>(c);
    if (!caseComplete(d, cu, bounds)) break;
    CaseResults cr;
    cr.number = c + 1;
    // With IPENT nonzero every case keeps DSTART. Otherwise case c steps by c x step: DSTART 2 ft,
    // English, c = 2 gives 3 ft.
    cr.stemDiameter = p.IPENT != 0 ? p.DSTART : p.DSTART + c * step;
    // A RATIO below 1 means no bell, so the base is the stem.
    cr.baseDiameter = p.RATIO >= 1 ? cr.stemDiameter * p.RATIO : cr.stemDiameter;

    // Rows are clamped to the points the skin plot holds.
    const int rows = std::min(d.caseRows[cu], P);
    // With elevations, a depth becomes top elevation minus depth: 100 - 7.3 gives 92.7.
    auto length = [&](double vertical) { return r.elevations ? derived(r.topElevation - vertical) : vertical; };
    // Starts at kLeadingRows so the two leading plot rows stay out of the table.
    for (int i = kLeadingRows; i < rows; ++i) {
      const double qs = g.pltSkin.GetData(c, i).x;
      std::vector<double> row = {length(g.pltSkin.GetData(c, i).y), qs, g.pltTip.GetData(c, i).x,
                                 g.pltTotal.GetData(c, i).x};
      if (r.lrfd) {
        row.push_back(g.FSpltSkin.GetData(c, i).x);
        row.push_back(g.FSpltTip.GetData(c, i).x);
        row.push_back(g.FSpltTotal.GetData(c, i).x);
      } else {
        row.push_back(derived(qs + g.FSpltTip.GetData(c, i).x));  // QBD = QS + QB / FSB
        row.push_back(g.FSpltTotal.GetData(c, i).x);
      }
      cr.capacityRows.push_back(std::move(row));
    }
    // A series takes its length from the last plot point. Without a design load the project's
    // proposed length is used. Otherwise the field keeps its default.
    if (p.IPENT != 0 && P > 0) cr.shaftLength = length(g.pltSkin.GetData(c, P - 1).y);
    else if (!r.designLoadGiven) cr.shaftLength = r.shaftLength;

    // Curve sets 0 and 1 mark a rock tip. Set 3 carries bounds.
    cr.rockTip = d.caseCurveSets[cu] <= 1;
    cr.averaged = settlementCurve(g.pltAxial, c, d.tipAveraged[cu]);
    if (bounds) {
      cr.upperBound = settlementCurve(g.pltUpper, c, d.tipUpper[cu]);
      cr.lowerBound = settlementCurve(g.pltLower, c, d.tipLower[cu]);
    }
    r.cases.push_back(std::move(cr));
  }
}

void collectCharts(const TResultGraphs& g, const TPlotDetails& d, ProjectResults& r) {
  // The chart count is the smallest of the three lists, so indexing stays in range.
  const std::size_t charts = std::min({d.chartSettlements.size(), d.chartDiameters.size(), g.PltChart.size()});
  for (std::size_t n = 0; n < charts; ++n) {
    DesignChart chart{d.chartSettlements[n], {}};
    std::vector<double> diameters;
    // English charts give their diameters in inches
    for (double b : d.chartDiameters[n]) diameters.push_back(r.si ? b : b / 12);
    for (NamedCurve& curve : namedCurves(g.PltChart[n], diameters)) {
      for (Point& pt : curve.points) pt = {pt.y, pt.x};  // (length, capacity)
      chart.curves.push_back(std::move(curve));
    }
    r.designCharts.push_back(std::move(chart));
  }
}

}  // namespace

UnitWords unitWordsFor(bool si) {
  if (si) return {"m", "kN", "m", "kN/m^2"};
  return {"ft", "tons", "in", "lbs/in^2"};
}

std::string resultMeaning(int code) { return desk::RunCodeMeaning(code); }

bool codeKeepsTables(int code) { return desk::RunCodeOffersGraphs(code); }

ProjectResults resultsFromPlotData(TProgramData& p, const fs::path& plotData, int resultCode) {
  ProjectResults r;
  r.resultCode = resultCode;
  r.resultMeaning = resultMeaning(resultCode);
  describeProject(p, r);
  // Codes without tables return only the project description, with tables left unset.
  if (!codeKeepsTables(resultCode)) return r;

  TResultGraphs graphs;
  TPlotDetails details;
  desk::TPlotReadResult read;
  try {
    // A thrown exception is treated the same as a read that reports failure.
    read = desk::ReadPlotData(plotData.string(), p, graphs, &details);
  } catch (const std::exception& e) {
    read.OK = false;
    read.Detail = e.what();
  }
  // Tables are marked even when the read failed, so cases may be partial.
  r.tables = true;
  collectCases(p, graphs, details, r);
  const bool allCases = static_cast<int>(r.cases.size()) == graphs.pltSkin.LineCount();
  if (!read.OK || !allCases) {
    // A problem is recorded only for code 0. For other codes the result meaning already explains
    // the stop.
    if (resultCode == 0) r.problem = "the plot data cannot be read: " + read.Detail;
    return r;
  }
  collectCharts(graphs, details, r);
  if (read.showtzcurves) {
    if (p.PrintTZCurves == 1) r.additionalTzCurves = namedCurves(graphs.pltTzAdd, details.tzAddDepths);
    r.tzCurves = namedCurves(graphs.pltTz, details.tzDepths);
    r.qwCurves = namedCurves(graphs.pltQw, details.qwDiameters);
  }
  if (read.showloadcurves) {
    std::vector<double> numbers;
    // Load-distribution curves are named by number, from 1 to the line count.
    for (int k = 1; k <= graphs.pltLoad.LineCount(); ++k) numbers.push_back(k);
    r.loadDistribution = namedCurves(graphs.pltLoad, numbers);
  }
  return r;
}

ProjectResults collectResults(const fs::path& project, const fs::path& plotData, const fs::path& runtime,
                              std::optional<int> resultCode) {
  ProjectResults r;
  if (resultCode) {
    r.resultCode = resultCode;
    r.resultMeaning = resultMeaning(*resultCode);
    std::optional<TProgramData> p;
    try {
      // On failure p stays empty, so no tables are read. r then keeps the code, its meaning and
      // the problem.
      p.emplace(desk::ReadVersion8(project.string()));
    } catch (const std::exception& e) {
      r.problem = "the project file cannot be read: " + std::string(e.what());
    }
    try {
      // The assignment replaces r whole, including its code and meaning.
      if (p) r = resultsFromPlotData(*p, plotData, *resultCode);
    } catch (const std::exception& e) {
      // A throw clears any partly built cases, so no half-filled tables are returned.
      r.tables = false;
      r.cases.clear();
      r.problem = "the plot data cannot be read: " + std::string(e.what());
    }
    // Runs that stop before opening their files leave an older runtime file.
    if (*resultCode != 1 && *resultCode != 10) r.messages = readRuntimeMessages(runtime);
  }
  // Set in every case, even when no result code was given.
  r.projectFile = project;
  return r;
}

}  // namespace korvan::results
