// A project saved by the desktop core runs in the engine exactly as the
// hand-written example it was read from: the two meet only through the
// project file, so this checks the writer against the engine's reader.
#include <dlfcn.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "plot_data_reader.h"
#include "project_file.h"
#include "test_paths.h"

namespace korvan::desk::testing {
namespace {

namespace fs = std::filesystem;

// Runs the engine library on dir/base.kv8d with names relative to dir.
int RunEngine(const fs::path& dir, const std::string& base) {
    {
        std::ofstream names(dir / "names.dat", std::ios::binary);
        names << "2017.8.5\n";
        for (const char* ext : {"kv8d", "kv8o", "kv8p", "kv8r", "kv8z", "kv8w", "kv8t", "kv8q", "kv8l"})
            names << base << "." << ext << "\n";
    }
    void* lib = dlopen(KORVAN_ENGINE_LIB, RTLD_NOW | RTLD_LOCAL);
    if (!lib) return -1;
    auto entry = reinterpret_cast<int (*)(int)>(dlsym(lib, "IKORVAN"));
    const fs::path previous = fs::current_path();
    fs::current_path(dir);
    const int code = entry ? entry(5) : -1;
    fs::current_path(previous);
    dlclose(lib);
    return code;
}

// The time-and-date line differs between two runs.
std::string WithoutDate(std::string text) {
    for (auto at = text.find("Date:  "); at != std::string::npos; at = text.find("Date:  ", at + 1)) {
        const auto end = text.find('\n', at);
        text.erase(at, end - at);
    }
    return text;
}

TEST(EngineExchange, SavedExamplesRunLikeTheOriginals) {
    for (const auto& entry : fs::directory_iterator(KORVAN_EXAMPLES_DIR)) {
        if (entry.path().extension() != ".kv8d") continue;
        const std::string base = entry.path().stem().string();
        ScratchDir original("exchange_original_" + base);
        ScratchDir saved("exchange_saved_" + base);
        fs::copy_file(entry.path(), original.Path() / (base + ".kv8d"));

        TProgramData project = CreateFromFile(entry.path().string(), 1);
        project.FileName = saved.File(base + ".kv8d");
        Save(project);

        // The examples are complete projects: the run ends normally, so the
        // comparison below is between two real runs, not two early stops.
        const int code = RunEngine(original.Path(), base);
        ASSERT_EQ(code, 0) << base;
        ASSERT_EQ(RunEngine(saved.Path(), base), code) << base;
        EXPECT_FALSE(FileText(saved.File(base + ".kv8p")).empty()) << base;
        for (const char* ext : {"kv8o", "kv8p", "kv8r"}) {
            EXPECT_EQ(WithoutDate(FileText(saved.File(base + "." + ext))),
                      WithoutDate(FileText(original.File(base + "." + ext))))
                << base << "." << ext;
        }
    }
}

struct RunCase {
    const char* example;
    int units;
    const char* curveName;   // Dia= the minimum diameter of the file, with the unit word
    double lastDepth;        // LENGTH of the last capacity row as the plot file prints it
    double layerBottoms[2];  // column 1 of the two layer rows of the file
    bool uplift;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.example; }

// The plot-data file of a real engine run, read back into the graphs. Both
// projects give the proposed length (METHOD 2) with one diameter (DIALIM 0)
// and neither a length series nor design charts, so the file has one case
// (N = 1). The capacity rows are the whole-foot tip depths from 1 ft until
// the proposed length is reached: 40 ft in the English project, and in the
// SI one 12 m = 39.37 ft, first reached at 40 ft. With the two leading rows
// the engine writes, P = 40 + 2 = 42. SI depths are printed in metres in the
// exponent form with three decimals: 40 / 3.2808 = 12.19 m prints as
// 0.122E+02.
class EngineRunPlotData : public ::testing::TestWithParam<RunCase> {};

TEST_P(EngineRunPlotData, FillsTheGraphsWithTheRunsCurvesAndPoints) {
    const RunCase& c = GetParam();
    const std::string base = fs::path(c.example).stem().string();
    ScratchDir dir("plot_" + base);
    fs::copy_file(fs::path(KORVAN_EXAMPLES_DIR) / c.example, dir.Path() / c.example);
    ASSERT_EQ(RunEngine(dir.Path(), base), 0);

    TProgramData project = ReadVersion8(dir.File(c.example));
    ASSERT_EQ(project.Units(), c.units);
    TResultGraphs g;
    const TPlotReadResult res = ReadPlotData(dir.File(base + ".kv8p"), project, g);
    ASSERT_TRUE(res.OK) << res.Detail;

    const int N = 1, P = 42;
    for (TGraphPlot* plt : {&g.pltSkin, &g.pltTip, &g.pltTotal, &g.FSpltSkin, &g.FSpltTip, &g.FSpltTotal}) {
        SCOPED_TRACE(plt->fCaption);
        ASSERT_EQ(plt->LineCount(), N);
        EXPECT_EQ(plt->GetLines(0).Count(), P);
        EXPECT_EQ(plt->GetData(0, 0).y, 0.0);  // the leading row at depth 0
        EXPECT_NEAR(plt->GetData(0, P - 1).y, c.lastDepth, 1e-9);
        EXPECT_EQ(plt->GetLines(0).GetLineName(), c.curveName);
        ASSERT_EQ(plt->LayerLineCount(), 2);
        EXPECT_EQ(plt->GetLayerLines(0).GetLineName(), " SAND ");
        EXPECT_EQ(plt->GetLayerLines(1).GetLineName(), " GW ");  // gravelly sand
        EXPECT_EQ(plt->GetLayerData(1, 0).y, c.layerBottoms[1]);
        EXPECT_EQ(plt->GetLayerData(0, 0).y, c.layerBottoms[0]);
    }
    for (TGraphPlot* plt : {&g.pltAxial, &g.pltUpper, &g.pltLower}) {
        ASSERT_EQ(plt->LineCount(), N);
        EXPECT_EQ(plt->GetLines(0).Count(), 16);  // the origin and 15 points
    }
    for (TGraphPlot* plt : {&g.pltCombine, &g.pltCombineD}) {
        ASSERT_EQ(plt->LineCount(), 3);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(plt->GetLines(k).Count(), P);
    }
    EXPECT_EQ(g.pltCombine.GetLines(1).GetLineName(), c.uplift ? "  Self-Weight" : "  Tip Resistance");
    ASSERT_EQ(g.pltCombinedSettle.LineCount(), 3);
    EXPECT_EQ(g.pltCombinedSettle.GetLines(2).Count(), 16);
    ASSERT_EQ(g.pltLoad.LineCount(), 15);
    EXPECT_EQ(g.pltLoad.GetLines(14).Count(), P - 2);
    // The curve part, when the run writes it: five t-z curves per layer of
    // the load-transfer model of the first shaft (the two soil layers and
    // the zero-thickness surface layer above them), one Q-w curve per
    // diameter, ten points each.
    if (res.showtzcurves) {
        EXPECT_EQ(g.pltTz.LineCount(), 5 * 3);
        EXPECT_EQ(g.pltTz.Count(), 10);
        EXPECT_EQ(g.pltQw.LineCount(), 1);
        EXPECT_EQ(g.pltQw.Count(), 10);
    }
    for (TGraphPlot* plt : g.All()) EXPECT_EQ(plt->Units(), c.units);
}

// Values from the example files: sand_english.kv8d (3 ft shaft to 40 ft,
// layers to 20 and 60 ft), sand_si_uplift.kv8d (0.9 m shaft to 12 m in
// uplift, layers to 6.2 and 20 m).
INSTANTIATE_TEST_SUITE_P(Examples, EngineRunPlotData,
                         ::testing::Values(RunCase{"sand_english.kv8d", 1, "Dia=3 ft", 40.0, {20.0, 60.0}, false},
                                           RunCase{"sand_si_uplift.kv8d", 2, "Dia=0.9 m", 12.2, {6.2, 20.0}, true}));

}  // namespace
}  // namespace korvan::desk::testing
