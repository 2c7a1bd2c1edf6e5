// The results of one project run, as numbers a script can use: collected
// from the plot data (through the desktop core's reader, so they are the
// numbers the graphs show), the project file, the runtime file and the
// run's result code. No Qt.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "runtime_messages.h"

namespace korvan::desk {
class TProgramData;
}

namespace korvan::results {

// Unit words of one project's results; English and SI projects keep their
// own units, nothing is converted between the systems.
struct UnitWords {
  std::string length;              // depths, shaft lengths, diameters: ft | m
  std::string force;               // loads and resistances: tons | kN
  std::string movement;            // settlements and displacements: in | m
  std::string unitLoadTransfer;    // t of the t-z curves: lbs/in^2 | kN/m^2
};
UnitWords unitWordsFor(bool si);

struct Point {
  double x = 0;
  double y = 0;
};

// One point of a load-settlement curve.
struct SettlementPoint {
  double topLoad = 0;
  double topMovement = 0;
  double tipLoad = 0;
  double tipMovement = 0;
};

// A column of the capacity table: the report's heading and its unit word.
struct CapacityColumn {
  std::string name;
  std::string unit;
};

struct CaseResults {
  int number = 0;  // 1-based, in the order of the plot data
  double stemDiameter = 0;
  double baseDiameter = 0;
  std::optional<double> shaftLength;  // the case's length in a length series
  // One row per shaft length, values in the order of the project's columns.
  std::vector<std::vector<double>> capacityRows;
  bool rockTip = false;  // curves from the rock-socket routines, not the t-z method
  std::vector<SettlementPoint> averaged, upperBound, lowerBound;
};

// A curve named by one number: t-z curves by depth (points z, t), Q-w curves
// by diameter (points w, Q), load-distribution curves by their tip-movement
// number (points load, depth).
struct NamedCurve {
  double name = 0;
  std::vector<Point> points;
};

// A design chart: capacity against shaft length, one curve per diameter.
struct DesignChart {
  double settlement = 0;         // movement units
  std::vector<NamedCurve> curves;  // named by diameter (length units); points (length, capacity)
};

struct ProjectResults {
  std::filesystem::path projectFile;
  std::optional<int> resultCode;  // none: the engine was not called
  std::string resultMeaning;
  std::vector<RuntimeMessage> messages;
  // Why the results hold no tables although the run went far enough, or
  // empty (for example a project or plot-data file that cannot be read).
  std::string problem;

  bool projectRead = false;  // the fields below are set only when true
  std::string title;
  bool si = false;
  bool lrfd = false;
  bool uplift = false;
  bool designLoadGiven = false;  // design control: design load, else shaft length
  double designLoad = 0;         // force units, when given
  double shaftLength = 0;        // length units, when given
  double ratio = 0;              // base diameter over stem diameter
  double bellAngle = 0;          // degrees
  bool elevations = false;
  double topElevation = 0;
  UnitWords units;

  bool tables = false;  // the capacity and curve tables below come from the plot data
  std::vector<CapacityColumn> capacityColumns;
  std::vector<CaseResults> cases;
  std::vector<NamedCurve> tzCurves, additionalTzCurves, qwCurves, loadDistribution;
  std::vector<DesignChart> designCharts;
};

// The meaning of an engine result code, one sentence: the same text the
// desktop program shows after a run.
std::string resultMeaning(int code);

// True when a run with this code leaves plot data worth reading: a complete
// run, or one that stopped early (2, 4, 7) after writing some of it.
bool codeKeepsTables(int code);

// The project part and the tables of the results, from a project already
// read and its plot data (the run's result code decides whether the tables
// are read). Used by collectResults; tests give it projects of their own.
ProjectResults resultsFromPlotData(desk::TProgramData& project, const std::filesystem::path& plotData,
                                   int resultCode);

// Collects the results of the project's run; never throws for a missing or
// damaged file, which only leaves parts out and says so in `problem`.
ProjectResults collectResults(const std::filesystem::path& project,
                              const std::filesystem::path& plotData,
                              const std::filesystem::path& runtime, std::optional<int> resultCode);

}  // namespace korvan::results
