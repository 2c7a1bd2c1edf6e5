/*
 * Builds nlohmann ordered JSON from collected results. projectJson always writes the project file,
 * result and messages. It adds the project fields only when the project was read, the cases only
 * when there are tables, and each curve family only when it is not empty. notRunJson starts with
 * the same keys for a project that was never run, and documentJson wraps the project objects with
 * the schema and program identity. All tables and curves go through column, so each quantity is
 * one array.
 */
#include "results_json.h"

namespace korvan::results {

using json = Json;

namespace {

// Tables and curves are written by columns: an object of equal-length
// arrays, one per quantity, which is what plotting wants and keeps the
// document small for the large design-chart grids.
template <typename Item, typename Get>
json column(const std::vector<Item>& items, Get get) {
  json values = json::array();
  // The array is reserved to its final size, so the pushes below do not reallocate.
  values.get_ref<json::array_t&>().reserve(items.size());
  for (const Item& item : items) values.push_back(get(item));
  return values;
}

// There are four arrays of equal length; index k in each of them belongs to point k of the curve.
json settlementJson(const std::vector<SettlementPoint>& curve) {
  return {{"top_load", column(curve, [](const SettlementPoint& p) { return p.topLoad; })},
          {"top_movement", column(curve, [](const SettlementPoint& p) { return p.topMovement; })},
          {"tip_load", column(curve, [](const SettlementPoint& p) { return p.tipLoad; })},
          {"tip_movement", column(curve, [](const SettlementPoint& p) { return p.tipMovement; })}};
}

// A curve's points as two columns named x and y.
void addPoints(json& curve, const std::vector<Point>& points, const char* x, const char* y) {
  curve[x] = column(points, [](const Point& p) { return p.x; });
  curve[y] = column(points, [](const Point& p) { return p.y; });
}

// Curves named by one number.
json curvesJson(const std::vector<NamedCurve>& curves, const char* name, const char* x, const char* y) {
  json array = json::array();
  for (const NamedCurve& curve : curves) {
    // The name key holds the curve's naming number, such as the depth of a t-z curve or the
    // diameter of a Q-w curve.
    json j = {{name, curve.name}};
    addPoints(j, curve.points, x, y);
    array.push_back(std::move(j));
  }
  return array;
}

// The load distribution has a curve per tip movement of the first shaft's
// averaged load-settlement curve, in the same order.
json loadDistributionJson(const ProjectResults& r) {
  json array = json::array();
  for (std::size_t k = 0; k < r.loadDistribution.size(); ++k) {
    // The 1-based number is always written. tip_movement is added only when the first case's
    // averaged curve has a point at the same index; the CSV writer writes 0 in that case.
    json curve = {{"tip_movement_number", k + 1}};
    if (!r.cases.empty() && k < r.cases[0].averaged.size()) {
      curve["tip_movement"] = r.cases[0].averaged[k].tipMovement;
    }
    addPoints(curve, r.loadDistribution[k].points, "load", "depth");
    array.push_back(std::move(curve));
  }
  return array;
}

json caseJson(const ProjectResults& r, const CaseResults& c) {
  // belled is false when the two diameters are equal.
  json j = {{"case", c.number},
            {"stem_diameter", c.stemDiameter},
            {"base_diameter", c.baseDiameter},
            {"belled", c.baseDiameter > c.stemDiameter}};
  if (c.shaftLength) j["shaft_length"] = *c.shaftLength;

  json table = json::object();
  // Each capacity column becomes one array across the case's rows, keyed by the column's name; a
  // row shorter than the columns gives 0.0 at that place.
  for (std::size_t k = 0; k < r.capacityColumns.size(); ++k) {
    table[r.capacityColumns[k].name] =
        column(c.capacityRows, [k](const std::vector<double>& row) { return k < row.size() ? row[k] : 0.0; });
  }
  j["capacity_table"] = std::move(table);

  // The averaged curve is always present, even when empty; the bound curves appear only when they
  // hold points.
  json settlement = {{"method", c.rockTip ? "rock tip" : "t-z"}, {"averaged", settlementJson(c.averaged)}};
  if (!c.upperBound.empty()) settlement["upper_bound"] = settlementJson(c.upperBound);
  if (!c.lowerBound.empty()) settlement["lower_bound"] = settlementJson(c.lowerBound);
  j["load_settlement"] = std::move(settlement);
  return j;
}

json designJson(const ProjectResults& r) {
  // Exactly one of design_load and shaft_length is written, as design control chose.
  if (r.designLoadGiven) return {{"given", "design load"}, {"design_load", r.designLoad}};
  return {{"given", "shaft length"}, {"shaft_length", r.shaftLength}};
}

}  // namespace

json projectJson(const ProjectResults& r) {
  json j = {{"project_file", r.projectFile.string()}};
  // The code is null when the engine was not called.
  j["result"] = {{"code", r.resultCode ? json(*r.resultCode) : json(nullptr)}, {"meaning", r.resultMeaning}};
  json messages = json::array();
  for (const RuntimeMessage& m : r.messages) {
    messages.push_back({{"kind", m.error ? "error" : "warning"}, {"text", m.text}});
  }
  j["messages"] = std::move(messages);
  if (!r.problem.empty()) j["problem"] = r.problem;
  // An unread project ends here, so its object holds only the file, result, messages and any
  // problem.
  if (!r.projectRead) return j;

  j["title"] = r.title;
  j["units_system"] = r.si ? "SI" : "English";
  j["design_method"] = r.lrfd ? "LRFD" : "ASD";
  j["loading"] = r.uplift ? "uplift" : "compression";
  j["units"] = {{"length", r.units.length},
                {"force", r.units.force},
                {"movement", r.units.movement},
                {"unit_load_transfer", r.units.unitLoadTransfer}};
  j["design"] = designJson(r);
  j["shaft"] = {{"base_to_stem_ratio", r.ratio}, {"bell_angle", r.bellAngle}};
  if (r.elevations) j["top_elevation"] = r.topElevation;
  if (!r.tables) return j;

  json columns = json::array();
  for (const CapacityColumn& c : r.capacityColumns) columns.push_back({{"name", c.name}, {"unit", c.unit}});
  j["capacity_columns"] = std::move(columns);
  json cases = json::array();
  for (const CaseResults& c : r.cases) cases.push_back(caseJson(r, c));
  j["cases"] = std::move(cases);

  if (!r.tzCurves.empty()) j["tz_curves"] = curvesJson(r.tzCurves, "depth", "z", "t");
  if (!r.additionalTzCurves.empty()) {
    j["additional_tz_curves"] = curvesJson(r.additionalTzCurves, "depth", "z", "t");
  }
  // The Q-w keys are lower-case "q", while the CSV header says "Q".
  if (!r.qwCurves.empty()) j["qw_curves"] = curvesJson(r.qwCurves, "diameter", "w", "q");
  if (!r.loadDistribution.empty()) {
    j["load_distribution"] = loadDistributionJson(r);
  }
  if (!r.designCharts.empty()) {
    json charts = json::array();
    for (const DesignChart& chart : r.designCharts) {
      charts.push_back({{"settlement", chart.settlement},
                        {"curves", curvesJson(chart.curves, "diameter", "length", "capacity")}});
    }
    j["design_charts"] = std::move(charts);
  }
  return j;
}

// The object has the same leading keys as projectJson, so readers can handle both kinds alike;
// messages is an empty array, not a missing key.
json notRunJson(const std::string& projectFile, const std::string& reason) {
  return {{"project_file", projectFile},
          {"result", {{"code", nullptr}, {"meaning", "not run"}}},
          {"messages", json::array()},
          {"problem", reason}};
}

// The projects are taken by value and moved into the array, so a caller who passes an rvalue
// copies none of them.
json documentJson(std::vector<json> projects, const std::string& programVersion) {
  json doc = {{"schema", "korvan-results"}, {"schema_version", kSchemaVersion}};
  doc["program"] = {{"name", "korvan"}, {"version", programVersion}};
  doc["projects"] = json(std::move(projects));
  return doc;
}

}  // namespace korvan::results
