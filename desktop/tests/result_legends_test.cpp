// Legend texts of the load-distribution and t-z graphs on example projects:
// each curve says what it is (the load at the shaft's head, the depth of the
// curve) with its unit, read from the plot data the engine writes for them.
#include <gtest/gtest.h>

#include <string>

#include "graph_catalogue.h"
#include "plot_data_reader.h"
#include "project_file.h"
#include "unit_tokens.h"

using namespace korvan::desk;

namespace {

struct LegendCase {
    const char* Id;
    const char* Project;  // project file, relative to the repository
    const char* Plot;     // its plot data as the engine writes it (expected output)
    int Graph;            // export number: 13 t-z curves, 16 load distribution
    int Curve;
    const char* Name;
};

void PrintTo(const LegendCase& c, std::ostream* os) { *os << c.Id; }

std::string Repo(const std::string& rel) { return std::string(KORVAN_EXAMPLES_DIR) + "/../" + rel; }

// Expected names read off the plot files by hand. Load distribution: the
// 15 curves are written from the tip upward, so a curve's last row is its
// topmost segment (depth 0.5 ft, 0.152 m); its load is the curve's top load.
// t-z curves: the depth written after each curve's number and point count.
class ResultLegends : public ::testing::TestWithParam<LegendCase> {};

constexpr const char* kSand = "examples/sand_english.kv8d";
constexpr const char* kSandPlot = "engine/tests/data/expected/sand_english.kv8p";
constexpr const char* kSi = "engine/tests/data/sand_clay_si.kv8d";
constexpr const char* kSiPlot = "engine/tests/data/expected/sand_clay_si.kv8p";

const LegendCase kLegendCases[] = {
    // sand_english.kv8p, rows 346, 466 and 906: 0.585E-01, 0.294E+02, 0.480E+03 tons
    {"SandLoadFirst", kSand, kSandPlot, 16, 0, "Top load 0.0585 tons"},
    {"SandLoadFourth", kSand, kSandPlot, 16, 3, "Top load 29.4 tons"},
    {"SandLoadLast", kSand, kSandPlot, 16, 14, "Top load 480 tons"},
    // sand_english.kv8p, curve headers 1-3 all at 0.00 ft: the curve number
    // keeps them apart; headers 6 and 8: depths 1.01 and 10.00 ft
    {"SandTzFirstOfShared", kSand, kSandPlot, 13, 0, "Depth 0 ft (curve 1)"},
    {"SandTzThirdOfShared", kSand, kSandPlot, 13, 2, "Depth 0 ft (curve 3)"},
    {"SandTzSixth", kSand, kSandPlot, 13, 5, "Depth 1.01 ft"},
    {"SandTzEighth", kSand, kSandPlot, 13, 7, "Depth 10 ft"},
    // sand_clay_si.kv8p (SI), rows 431 and 1131: 0.327E+00 and 0.422E+04 kN
    {"SiLoadFirst", kSi, kSiPlot, 16, 0, "Top load 0.327 kN"},
    {"SiLoadLast", kSi, kSiPlot, 16, 14, "Top load 4220 kN"},
    // sand_clay_si.kv8p, curve headers 6 and 20: depths 0.31 and 15.24 m
    {"SiTzSixth", kSi, kSiPlot, 13, 5, "Depth 0.31 m"},
    {"SiTzLast", kSi, kSiPlot, 13, 19, "Depth 15.24 m"},
};

TEST_P(ResultLegends, CurveNamedByWhatItShows) {
    const LegendCase& c = GetParam();
    TProgramData p = ReadVersion8(Repo(c.Project));
    TResultGraphs g;
    ASSERT_TRUE(ReadPlotData(Repo(c.Plot), p, g).OK);
    TGraphPlot* graph = GraphByNumber(g, c.Graph);
    ASSERT_NE(graph, nullptr);
    ASSERT_LT(c.Curve, graph->LineCount());
    EXPECT_EQ(graph->GetLines(c.Curve).GetLineName(), c.Name);
}

INSTANTIATE_TEST_SUITE_P(ExampleProjects, ResultLegends, ::testing::ValuesIn(kLegendCases),
                         [](const ::testing::TestParamInfo<LegendCase>& info) { return std::string(info.param.Id); });

// The load distribution's x axis names the load in the shaft and its unit,
// not the capacity it was once captioned with.
TEST(LoadDistribution, AxisNamesTheLoad) {
    TResultGraphs g;
    const TGraphPlot& load = *GraphByNumber(g, 16);
    EXPECT_EQ(load.fXCaption, "Axial Load in Shaft ");
    EXPECT_EQ(ExpandGraphUnits(load.fXUnits, kEnglish), "tons");
    EXPECT_EQ(ExpandGraphUnits(load.fXUnits, kSI), "kN");
}

}  // namespace
