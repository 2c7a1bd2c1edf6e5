/*
 * Writes one project's results as CSV files in a folder. writeCsvTables first creates the folder
 * and removes every optional table an earlier run may have left. It then always writes the summary
 * and messages tables, and writes the capacity, load-settlement, curve and chart tables only when
 * the results hold tables; a curve or chart file whose list is empty is not written at all. Each
 * file goes through CsvFile, which writes its header at once, quotes fields, makes text valid
 * UTF-8, ends rows with CRLF and throws CsvWriteError when the file cannot be opened or closed.
 * Numbers go through number, so they do not depend on the locale.
 */
#include "results_csv.h"

#include <array>
#include <charconv>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "results_export/utf8_text.h"

namespace korvan::results {

namespace fs = std::filesystem;

namespace {

// The tables a run makes only when its plot data holds them; summary.csv and
// messages.csv are always written.
constexpr const char* kCapacityTable = "capacity.csv";
constexpr const char* kSettlementTable = "load_settlement.csv";
constexpr const char* kTzTable = "tz_curves.csv";
constexpr const char* kAdditionalTzTable = "additional_tz_curves.csv";
constexpr const char* kQwTable = "qw_curves.csv";
constexpr const char* kLoadDistributionTable = "load_distribution.csv";
constexpr const char* kChartTable = "design_charts.csv";
// These are the files writeCsvTables deletes before each write; summary.csv and messages.csv are
// left out because every call rewrites them.
constexpr std::array kOptionalTables = {kCapacityTable, kSettlementTable,       kTzTable,   kAdditionalTzTable,
                                        kQwTable,       kLoadDistributionTable, kChartTable};

// Shortest text that reads back as the same double; std::to_chars ignores
// the locale.
std::string number(double v) {
  // The shortest text of any double takes at most 24 characters, so 32 bytes leaves room.
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  // A failed conversion gives an empty field instead of an exception.
  return ec == std::errc() ? std::string(buffer, end) : std::string();
}

// Text is quoted only when it holds a comma, a quote or a line break, and each inner quote is
// doubled: a,"b is written as "a,""b".
std::string field(const std::string& raw) {
  const std::string text = validUtf8(raw);
  if (text.find_first_of(",\"\n\r") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string withUnit(const std::string& name, const std::string& unit) { return name + " (" + unit + ")"; }

// One CSV file, written whole and checked when closed.
class CsvFile {
 public:
  // Binary mode keeps the "\r\n" row ends unchanged on every platform. The header is written at
  // once, so a file with no data rows still has its header.
  CsvFile(const fs::path& path, const std::vector<std::string>& header) : path_(path), out_(path, std::ios::binary) {
    if (!out_) throw CsvWriteError("cannot write " + path.string());
    row(header);
  }
  void row(const std::vector<std::string>& fields) {
    for (std::size_t k = 0; k < fields.size(); ++k) out_ << (k ? "," : "") << field(fields[k]);
    out_ << "\r\n";
  }
  void close() {
    // A failed row or flush is seen only here: the stream's failure state sticks until close, so
    // this one check covers every earlier write.
    out_.close();
    if (!out_) throw CsvWriteError("cannot write " + path_.string());
  }

 private:
  fs::path path_;
  std::ofstream out_;
};

void writeSummary(const ProjectResults& r, const fs::path& folder) {
  CsvFile f(folder / "summary.csv", {"item", "value"});
  f.row({"project file", r.projectFile.string()});
  // The result code cell is empty when the engine was not called.
  f.row({"result code", r.resultCode ? std::to_string(*r.resultCode) : std::string()});
  f.row({"result meaning", r.resultMeaning});
  if (!r.problem.empty()) f.row({"problem", r.problem});
  // Project rows appear only when the project file was read; design control then picks one row,
  // the design load or the shaft length.
  if (r.projectRead) {
    f.row({"title", r.title});
    f.row({"units system", r.si ? "SI" : "English"});
    f.row({"design method", r.lrfd ? "LRFD" : "ASD"});
    f.row({"loading", r.uplift ? "uplift" : "compression"});
    if (r.designLoadGiven) f.row({withUnit("design load", r.units.force), number(r.designLoad)});
    else f.row({withUnit("shaft length", r.units.length), number(r.shaftLength)});
  }
  f.close();
}

void writeMessages(const ProjectResults& r, const fs::path& folder) {
  CsvFile f(folder / "messages.csv", {"kind", "text"});
  for (const RuntimeMessage& m : r.messages) f.row({m.error ? "error" : "warning", m.text});
  f.close();
}

// There is one row per shaft length of each case, with the case number and stem diameter repeated
// on every row; two cases of three lengths give six data rows.
void writeCapacity(const ProjectResults& r, const fs::path& folder) {
  std::vector<std::string> header = {"case", withUnit("stem diameter", r.units.length)};
  for (const CapacityColumn& c : r.capacityColumns) header.push_back(withUnit(c.name, c.unit));
  CsvFile f(folder / kCapacityTable, header);
  for (const CaseResults& c : r.cases) {
    for (const std::vector<double>& values : c.capacityRows) {
      std::vector<std::string> row = {std::to_string(c.number), number(c.stemDiameter)};
      for (double v : values) row.push_back(number(v));
      f.row(row);
    }
  }
  f.close();
}

// One row per point: each case gives up to three curves, point numbers start at 1 in each curve,
// and an empty bound curve adds no rows.
void writeSettlement(const ProjectResults& r, const fs::path& folder) {
  const UnitWords& u = r.units;
  CsvFile f(folder / kSettlementTable,
            {"case", "curve", "method", "point", withUnit("top load", u.force), withUnit("top movement", u.movement),
             withUnit("tip load", u.force), withUnit("tip movement", u.movement)});
  for (const CaseResults& c : r.cases) {
    const std::pair<const char*, const std::vector<SettlementPoint>*> curves[] = {
        {"averaged", &c.averaged}, {"upper bound", &c.upperBound}, {"lower bound", &c.lowerBound}};
    for (const auto& [name, points] : curves) {
      for (std::size_t k = 0; k < points->size(); ++k) {
        const SettlementPoint& p = (*points)[k];
        // The method column tells rock-socket curves from t-z curves for every row of the case.
        f.row({std::to_string(c.number), name, c.rockTip ? "rock tip" : "t-z", std::to_string(k + 1),
               number(p.topLoad), number(p.topMovement), number(p.tipLoad), number(p.tipMovement)});
      }
    }
  }
  f.close();
}

// The curve column is the 1-based position in the list; the second column is the curve's own
// naming number. An empty list writes no file, and the old copy was already removed, so a missing
// file means the run made no such curves.
void writeCurves(const std::vector<NamedCurve>& curves, const fs::path& path, const std::vector<std::string>& header) {
  if (curves.empty()) return;
  CsvFile f(path, header);
  for (std::size_t k = 0; k < curves.size(); ++k) {
    for (const Point& p : curves[k].points) {
      f.row({std::to_string(k + 1), number(curves[k].name), number(p.x), number(p.y)});
    }
  }
  f.close();
}

// Each row repeats its chart number, the chart's settlement and the curve's diameter, so the grid
// reads as one flat table.
void writeCharts(const ProjectResults& r, const fs::path& folder) {
  if (r.designCharts.empty()) return;
  const UnitWords& u = r.units;
  CsvFile f(folder / kChartTable,
            {"chart", withUnit("settlement", u.movement), withUnit("diameter", u.length),
             withUnit("length", u.length), withUnit("capacity", u.force)});
  for (std::size_t n = 0; n < r.designCharts.size(); ++n) {
    const DesignChart& chart = r.designCharts[n];
    for (const NamedCurve& curve : chart.curves) {
      for (const Point& p : curve.points) {
        f.row({std::to_string(n + 1), number(chart.settlement), number(curve.name), number(p.x), number(p.y)});
      }
    }
  }
  f.close();
}

}  // namespace

void writeCsvTables(const ProjectResults& r, const fs::path& folder) {
  std::error_code ec;
  // The error_code form turns a failure into a CsvWriteError that names the folder.
  fs::create_directories(folder, ec);
  if (ec) throw CsvWriteError("cannot create the folder " + folder.string() + ": " + ec.message());
  // A table an earlier run left in the folder and this run does not make
  // would pass for this run's; only the files of this writer are removed.
  for (const char* table : kOptionalTables) {
    // With an error_code, removing a file that is not there is not an error; only a real failure
    // throws.
    fs::remove(folder / table, ec);
    if (ec) throw CsvWriteError("cannot replace " + (folder / table).string() + ": " + ec.message());
  }

  writeSummary(r, folder);
  writeMessages(r, folder);
  // Without tables only the summary and messages are written; the optional files are already gone.
  if (!r.tables) return;
  writeCapacity(r, folder);
  writeSettlement(r, folder);
  const UnitWords& u = r.units;
  const std::vector<std::string> tzHeader = {"curve", withUnit("depth", u.length), withUnit("z", u.movement),
                                             withUnit("t", u.unitLoadTransfer)};
  writeCurves(r.tzCurves, folder / kTzTable, tzHeader);
  writeCurves(r.additionalTzCurves, folder / kAdditionalTzTable, tzHeader);
  writeCurves(r.qwCurves, folder / kQwTable,
              {"curve", withUnit("diameter", u.length), withUnit("w", u.movement), withUnit("Q", u.force)});
  if (!r.loadDistribution.empty()) {
    // one curve per tip movement of the first shaft's averaged curve
    std::vector<NamedCurve> byMovement = r.loadDistribution;
    for (std::size_t k = 0; k < byMovement.size(); ++k) {
      const bool known = !r.cases.empty() && k < r.cases[0].averaged.size();
      byMovement[k].name = known ? r.cases[0].averaged[k].tipMovement : 0.0;
    }
    writeCurves(byMovement, folder / kLoadDistributionTable,
                {"curve", withUnit("tip movement", u.movement), withUnit("load", u.force), withUnit("depth", u.length)});
  }
  writeCharts(r, folder);
}

}  // namespace korvan::results
