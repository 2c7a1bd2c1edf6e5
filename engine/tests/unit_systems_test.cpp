// The same shafts entered in English and in SI units: the project reader
// and the SI conversion give the same internal input, and the runs give the
// same capacity rows and load-settlement curves to the printed precision.
//
// Each project is written once, with every dimensioned value tagged by its
// kind; the English file takes the values as written, the SI file each
// value divided by the factor the engine multiplies SI input by (units.h).
// The SI file therefore describes the same shaft to the last bit or two,
// and any input the SI conversion forgets, or any result converted for the
// report with a wrong factor, shows as a difference.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/input_conversion.h"
#include "common/units.h"
#include "input/project_reader.h"
#include "run_fixture.h"

namespace korvan::test {
namespace {

namespace fs = std::filesystem;

// SI value = English value / factor, by the tag before the value:
//   L length (ft, m)        W unit weight (pcf, kN/m3)   S stress (psf, kPa)
//   M modulus (psi, kPa)    F force (tons, kN)           X settlement (in, m)
// Untagged values (codes, angles, counts, ratios) are the same in both.
double siFactor(char tag) {
  switch (tag) {
    case 'L': return units::kLength;
    case 'W': return units::kUnitWeight;
    case 'S': return units::kStress;
    // psi x 144 = psf = kPa x 20.885, the conversions of the shaft modulus.
    case 'M': return units::kStress / units::kPsfPerPsi;
    case 'F': return units::kForce;
    // The settlements of the design charts are given in report units.
    case 'X': return 1.0 / 0.0254;
    default: return 0.0;
  }
}

// The project in one of the two systems: line 2 (the unit system) is 1 or 2.
std::string projectText(const std::vector<std::string>& tagged, bool si) {
  std::ostringstream out;
  for (std::size_t i = 0; i < tagged.size(); ++i) {
    if (i == 1) {
      out << (si ? "2" : "1") << "\n";
      continue;
    }
    if (i == 0) {
      out << tagged[i] << "\n";
      continue;
    }
    std::istringstream words(tagged[i]);
    std::string word;
    bool first = true;
    while (words >> word) {
      if (!first) out << ' ';
      first = false;
      const double factor = siFactor(word[0]);
      if (factor == 0.0) {
        out << word;
        continue;
      }
      const double english = std::stod(word.substr(1));
      char text[40];
      std::snprintf(text, sizeof text, "%.17g", si ? english / factor : english);
      out << text;
    }
    out << "\n";
  }
  return out.str();
}

struct UnitCase {
  const char* name;
  std::vector<std::string> project;  // line 2 is replaced by the unit system
};

void PrintTo(const UnitCase& c, std::ostream* os) { *os << c.name; }

const UnitCase kCases[] = {
    // Sand over gravelly sand, proposed length 40 ft (the English example).
    {"Sand",
     {"Sand over gravelly sand", "units", "2 1 1 L1 1 2 0 0 0 0 0", "L3 L0 0 0 L0 L0 M4000000", "2 L15 L40 2 2.5",
      "1 L20", "0.0 W115 32 0 10 S0 S0 0.55 0.5", "0.0 W118 34 0 18 S0 S0 0.55 0.5", "2", "0 0", "8 L60",
      "W120 25 0 S0 S0 0.55 0.5", "W125 40 0 S0 S0 0.55 0.5"}},
    // A belled shaft in clay under a design load of 300 tons.
    {"Clay",
     {"Belled shaft in clay", "units", "1 1 1 L1 1 2 0 0 0 0 0", "L3 L0 2.5 30 L5 L1 M3600000", "1 L10 F300 2 2.5",
      "2 L70", "9 W120 0.0 S1500 0 S0 S0 0.55 0.5", "9 W125 0.0 S4000 0 S0 S0 0.55 0.5", "0 0"}},
    // A shaft through sand socketed into strong rock, design load 1500 tons.
    {"RockSocket",
     {"Socket in strong rock", "units", "1 1 1 L1 0 2 0 0 0 0 0", "L3 L0 0 0 L0 L0 M4000000", "3 L6 F1500 2 2.5",
      "1 L8", "0.0 W115 32 0 12 S0 S0 0.55 0.5", "0.0 W118 34 0 18 S0 S0 0.55 0.5", "1", "0.45 0.4", "2 L14",
      "0 W120 0.0 S2000 0 S0 S0 0.55 0.5", "0 W125 0.0 S3000 0 S0 S0 0.55 0.5", "0 0", "4 L40",
      "S1440000 S576000 L2 L0.01 L3 S0 M2000000 80 S0 0.55 0.5",
      "S1728000 S576000 L3 L0.02 L3 S0 M2500000 90 S0 0.55 0.5"}},
    // Design charts: sand over clay, diameters 2 to 3.5 ft, lengths 40 down
    // to 30 ft.
    {"DesignCharts",
     {"Design charts", "units", "2 1 1 L1 0 2 0 1 0 0 0", "L2 L3.5 0 0 L0 L0 M3600000", "2 L15 L40 2 2.5",
      "L30 L5 L0.5 3", "X0.25 X0.5 X1.0", "1 L18", "0.0 W115 32 0 12 S0 S0 0.55 0.5",
      "0.0 W118 34 0 18 S0 S0 0.55 0.5", "2", "0 0", "2 L70", "0 W122 0.0 S2000 0 S0 S0 0.55 0.5",
      "0 W125 0.0 S3500 0 S0 S0 0.55 0.5", "0 0"}},
};

class UnitSystems : public ::testing::TestWithParam<UnitCase> {};

// Internal input: every dimensioned value the analysis uses agrees to a few
// ulps once both projects are converted to the analysis input.
TEST_P(UnitSystems, GiveTheSameInternalInput) {
  const UnitCase& c = GetParam();
  const ProjectInput englishRead = readProject(linesOf(projectText(c.project, false)));
  const ProjectInput siRead = readProject(linesOf(projectText(c.project, true)));
  ASSERT_TRUE(siRead.si());
  const AnalysisInput english = toAnalysisInput(englishRead);
  const AnalysisInput si = toAnalysisInput(siRead);
  EXPECT_FALSE(english.si);
  EXPECT_TRUE(si.si);
  auto same = [](double a, double b, const char* what) {
    EXPECT_NEAR(a, b, 1e-12 * std::max(1.0, std::abs(a))) << what;
  };
  for (auto [a, b, what] : {std::tuple{english.stemDiameter, si.stemDiameter, "stem diameter"},
                            std::tuple{english.lastDiameter, si.lastDiameter, "last diameter"},
                            std::tuple{english.topLength, si.topLength, "top length"},
                            std::tuple{english.ignoredBottom, si.ignoredBottom, "ignored bottom"},
                            std::tuple{english.waterTable, si.waterTable, "water table"},
                            std::tuple{english.proposedLength, si.proposedLength, "proposed length"},
                            std::tuple{english.shortestLength, si.shortestLength, "shortest length"},
                            std::tuple{english.lengthStep, si.lengthStep, "length step"},
                            std::tuple{english.diameterStep, si.diameterStep, "diameter step"}}) {
    same(a.value, b.value, what);
  }
  same(english.designLoadTons, si.designLoadTons, "design load");
  same(english.shaftModulus.value, si.shaftModulus.value, "Ec");
  for (auto [a, b, what] : {std::tuple{english.lengthGiven, si.lengthGiven, "length given"},
                            std::tuple{english.uplift, si.uplift, "uplift"},
                            std::tuple{english.lrfd, si.lrfd, "LRFD"},
                            std::tuple{english.lengthSeries, si.lengthSeries, "length series"},
                            std::tuple{english.designCharts, si.designCharts, "design charts"}}) {
    EXPECT_EQ(a, b) << what;
  }
  ASSERT_EQ(english.tzDepths.size(), si.tzDepths.size());
  for (std::size_t k = 0; k < english.tzDepths.size(); ++k) same(english.tzDepths[k].value, si.tzDepths[k].value, "t-z depth");

  const CaseSeries ec = caseSeriesOf(english);
  const CaseSeries sc = caseSeriesOf(si);
  for (auto [a, b, what] : {std::tuple{ec.firstDiameter, sc.firstDiameter, "first diameter"},
                            std::tuple{ec.lastDiameter, sc.lastDiameter, "last diameter"},
                            std::tuple{ec.diameterStep, sc.diameterStep, "diameter step"},
                            std::tuple{ec.shortestLength, sc.shortestLength, "shortest length"},
                            std::tuple{ec.lengthStep, sc.lengthStep, "length step"},
                            std::tuple{ec.firstLength, sc.firstLength, "first length"}}) {
    same(a.value, b.value, what);
  }
  EXPECT_EQ(ec.diameterLimit, sc.diameterLimit);

  ASSERT_EQ(english.layers.size(), si.layers.size());
  for (std::size_t k = 0; k < english.layers.size(); ++k) {
    SCOPED_TRACE("layer " + std::to_string(k));
    const AnalysisLayer& e = english.layers[k];
    const AnalysisLayer& s = si.layers[k];
    EXPECT_EQ(e.type, s.type);
    same(e.topAsEntered.value, s.topAsEntered.value, "top as entered");
    same(e.bottomAsEntered.value, s.bottomAsEntered.value, "bottom as entered");
    // The walk's depths are whole feet: the SI depths, a few ulps off the
    // English ones, round to the same foot.
    EXPECT_EQ(e.top, s.top);
    EXPECT_EQ(e.bottom, s.bottom);
    EXPECT_EQ(e.bottom.value, std::floor(e.bottom.value));
    for (int row = 0; row < 2; ++row) {
      same(e.unitWeightPcf[row], s.unitWeightPcf[row], "unit weight");
      same(e.cohesionPsf[row], s.cohesionPsf[row], "cohesion");
      same(e.rockStrengthPsf[row], s.rockStrengthPsf[row], "rock strength");
      same(e.concreteStrengthPsf[row], s.concreteStrengthPsf[row], "concrete strength");
      same(e.spacingFt[row], s.spacingFt[row], "spacing");
      same(e.thicknessFt[row], s.thicknessFt[row], "thickness");
      same(e.socketDiameterFt[row], s.socketDiameterFt[row], "socket diameter");
      same(e.rockModulusTsf[row], s.rockModulusTsf[row], "rock modulus");
      same(e.youngModulusTsf[row], s.youngModulusTsf[row], "modulus of decomposed rock");
      same(e.fmaxPsf[row], s.fmaxPsf[row], "limit of unit side resistance");
      same(e.qmaxPsf[row], s.qmaxPsf[row], "limit of unit base resistance");
      // Estimated from the depths and stresses: the same in both systems.
      same(e.delta[row], s.delta[row], "friction angle of the analysis");
      same(e.coef[row], s.coef[row], "side coefficient");
      same(e.nc[row], s.nc[row], "Nc");
      EXPECT_EQ(e.estPhi[row], s.estPhi[row]);
      EXPECT_EQ(e.estCoef[row], s.estCoef[row]);
      EXPECT_EQ(e.estNc[row], s.estNc[row]);
    }
  }
}

// The numbers of the plot data, case by case: the capacity rows (length,
// then six resistances) and the load-settlement points (top load, top
// movement, tip load, tip movement), each with its kind.
struct PlotValue {
  char kind;  // 'L' length, 'F' force, 'X' movement
  double value;
};

std::vector<PlotValue> plotValues(const std::string& text) {
  const std::vector<std::string> lines = linesOf(text);
  std::vector<PlotValue> values;
  auto numbers = [](const std::string& line) {
    std::vector<double> v;
    std::istringstream in(line);
    for (double x; in >> x;) v.push_back(x);
    return v;
  };
  // The first case's header counts the case blocks that follow; the
  // design charts and the side sections come after them.
  std::size_t at = 0;
  int cases = 0;
  for (int done = 0; done == 0 || done < cases; ++done) {
    if (at >= lines.size()) {
      ADD_FAILURE() << "the plot data ends inside case " << done + 1;
      break;
    }
    const std::vector<double> header = numbers(lines[at]);
    if (header.size() != 3) {
      ADD_FAILURE() << "no case header at line " << at + 1 << ": " << lines[at];
      break;
    }
    if (done == 0) cases = static_cast<int>(header[0]);
    const int rows = static_cast<int>(header[1]) - 2;
    const int sets = header[2] > 1 ? 3 : 1;
    at += 3;  // the header, the row of zeros and the first length
    for (int r = 0; r < rows; ++r, at += 2) {
      std::vector<double> row = numbers(lines[at]);
      const std::vector<double> second = numbers(lines[at + 1]);
      row.insert(row.end(), second.begin(), second.end());
      for (std::size_t i = 0; i < row.size(); ++i) values.push_back({i == 0 ? 'L' : 'F', row[i]});
    }
    for (int p = 0; p < sets * 15; ++p, ++at) {
      const std::vector<double> point = numbers(lines[at]);
      for (std::size_t i = 0; i < point.size(); ++i) values.push_back({i % 2 == 0 ? 'F' : 'X', point[i]});
    }
  }
  return values;
}

fs::path scratchProject(const std::string& name, const std::string& text) {
  const fs::path path = fs::temp_directory_path() / ("korvan_units_" + std::to_string(::getpid()) + "_" + name + ".kv8d");
  writeFile(path, text);
  return path;
}

// Half a unit of the last digit of a number the plot data prints as E10.3
// (0.ddd E+xx: three significant digits).
double halfLastDigit(double printed) {
  if (printed == 0.0) return 0.0;
  return 0.5 * std::pow(10.0, std::floor(std::log10(std::abs(printed))) + 1.0 - 3.0);
}

// Results: every plotted number of the SI run, converted to English units
// with the report's factors, agrees with the English run's to the printed
// precision: half a unit of the third significant digit in each run, plus
// 2e-4 of the value for the report's SI factors (kN per ton 8.896, inches
// per metre 39.37), which differ from the exact inverses of the input
// factors by less than 1e-4.
TEST_P(UnitSystems, GiveTheSameResultsToThePrintedPrecision) {
  const UnitCase& c = GetParam();
  const fs::path englishFile = scratchProject(std::string(c.name) + "_english", projectText(c.project, false));
  const fs::path siFile = scratchProject(std::string(c.name) + "_si", projectText(c.project, true));
  ScratchRun englishRun(englishFile);
  ScratchRun siRun(siFile);
  fs::remove(englishFile);
  fs::remove(siFile);
  ASSERT_EQ(englishRun.run(), 0) << englishRun.output("kv8r");
  ASSERT_EQ(siRun.run(), 0) << siRun.output("kv8r");

  const std::vector<PlotValue> english = plotValues(englishRun.output("kv8p"));
  const std::vector<PlotValue> si = plotValues(siRun.output("kv8p"));
  ASSERT_FALSE(english.empty());
  ASSERT_EQ(english.size(), si.size());
  for (std::size_t i = 0; i < english.size(); ++i) {
    const double factor = english[i].kind == 'L' ? units::kLength : english[i].kind == 'F' ? units::kForce : 39.37;
    const double converted = si[i].value * factor;
    const double scale = std::max(std::abs(english[i].value), std::abs(converted));
    const double tolerance = halfLastDigit(english[i].value) + halfLastDigit(si[i].value) * factor + 2e-4 * scale;
    EXPECT_NEAR(converted, english[i].value, tolerance)
        << "value " << i << " (" << english[i].kind << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(Projects, UnitSystems, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<UnitCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvan::test
