#include "plot_data_reader.h"

#include <gtest/gtest.h>

#include "project_file.h"
#include "test_paths.h"

using namespace korvan::desk;
using namespace korvan::desk::testing;

namespace {

// The project the fixture two_cases.kv8p belongs to: English, elevations
// from 100 ft, design charts with a 0.5 ft diameter step from 3 ft,
// additional t-z depths, LRFD, two layers (sand to 10 ft, clay to 40 ft).
TProgramData FixtureProject() {
    TProgramData p;
    p.UseElevation = 1;
    p.ValElevation = 100;
    p.IChart = 1;
    p.DSTART = 3;
    p.DIAMINCR = 0.5;
    p.PrintTZCurves = 1;
    p.NLRFD = 1;
    p.FST = 2.5;
    p.FSB = 3;
    p.Tables->D->SetRowCount(2);
    p.Tables->D->SetFloatValue(kColBottomDepth, 0, 10);
    p.Tables->D->SetIntValue(kColSoilType, 1, kClay);
    p.Tables->D->SetFloatValue(kColBottomDepth, 1, 40);
    return p;
}

}  // namespace

// The fixture: header 2 4 3; case 1 of four rows; case 2 of three rows whose
// last tip is 0; settlement rows load = 10j / 12j / 8j (case 2: 11j / 13j /
// 9j) with settlement 0.01j / 0.008j / 0.012j (case 2: 0.011j / 0.009j /
// 0.013j); two design charts (0.1 and 0.25 in) of two diameters (36, 42 in)
// and three points; one additional t-z curve at 12.5 ft with t = 100j, z =
// 0.01j; ten t-z curves; two Q-w curves (3 and 3.5 ft); 15 load curves of
// two rows.
TEST(PlotData, FixtureFillsTheGraphs) {
    TProgramData p = FixtureProject();
    TResultGraphs g;
    auto res = ReadPlotData(DataPath("two_cases.kv8p"), p, g);
    ASSERT_TRUE(res.OK) << res.Detail;
    EXPECT_TRUE(res.showtzcurves);
    EXPECT_TRUE(res.showloadcurves);
    EXPECT_EQ(p.ID2, 3);

    for (auto* plt : {&g.pltSkin, &g.pltTip, &g.pltTotal, &g.FSpltSkin, &g.FSpltTip, &g.FSpltTotal}) {
        ASSERT_EQ(plt->LineCount(), 2);
        EXPECT_EQ(plt->GetLines(0).Count(), 4);
        EXPECT_EQ(plt->GetLines(1).Count(), 4);
    }
    // depth 10 below the top elevation 100 is plotted at 90
    EXPECT_EQ(g.pltSkin.GetData(0, 3).x, 25.0);
    EXPECT_EQ(g.pltSkin.GetData(0, 3).y, 90.0);
    EXPECT_TRUE(g.pltSkin.Yreversed);
    EXPECT_EQ(g.pltSkin.fYCaption, "Elevation");
    EXPECT_EQ(g.FSpltTip.GetData(0, 2).x, 8.0);
    EXPECT_EQ(g.FSpltTotal.GetData(0, 3).x, 28.0);
    // case 2 is padded with its last row; its zero tip becomes 0.00001
    EXPECT_EQ(g.pltSkin.GetData(1, 3).x, 15.0);
    EXPECT_EQ(g.pltSkin.GetData(1, 3).y, 95.0);
    EXPECT_EQ(g.pltTip.GetData(1, 3).x, 0.00001);
    EXPECT_EQ(g.pltTip.GetData(1, 2).x, 0.0);
    EXPECT_EQ(g.pltSkin.GetLines(0).GetLineName(), "Dia=3 ft");
    EXPECT_EQ(g.pltAxial.GetLines(1).GetLineName(), "Dia=3.5 ft");
    EXPECT_EQ(g.FSpltSkin.fXCaption, "LRFD Side Resistance ");

    for (auto* plt : {&g.pltAxial, &g.pltUpper, &g.pltLower}) {
        ASSERT_EQ(plt->LineCount(), 2);
        EXPECT_EQ(plt->GetLines(1).Count(), 16);
        EXPECT_EQ(plt->GetData(0, 0).x, 0.0);
    }
    EXPECT_EQ(g.pltAxial.GetData(0, 15).x, 150.0);
    EXPECT_DOUBLE_EQ(g.pltAxial.GetData(0, 15).y, 0.15);
    EXPECT_EQ(g.pltUpper.GetData(1, 15).x, 195.0);
    EXPECT_DOUBLE_EQ(g.pltLower.GetData(1, 15).y, 0.195);

    // combined graphs copy curve 0
    ASSERT_EQ(g.pltCombine.LineCount(), 3);
    EXPECT_EQ(g.pltCombine.GetData(1, 3).x, 40.0);
    EXPECT_EQ(g.pltCombine.GetLines(1).GetLineName(), "  Tip Resistance");
    EXPECT_EQ(g.pltCombineD.GetData(2, 3).x, 28.0);
    EXPECT_EQ(g.pltCombinedSettle.GetData(2, 15).x, 120.0);
    EXPECT_EQ(g.pltCombinedSettle.GetLines(0).GetLineName(), "  Trend (Averaged)");

    // layer lines at the bottoms of the layers, as elevations
    ASSERT_EQ(g.pltSkin.LayerLineCount(), 2);
    EXPECT_EQ(g.pltSkin.GetLayerLines(0).GetLineName(), " SAND ");
    EXPECT_EQ(g.pltSkin.GetLayerData(0, 0).x, 7.0);
    EXPECT_EQ(g.pltSkin.GetLayerData(1, 0).y, 60.0);
    EXPECT_EQ(g.pltSkin.GetLayerLines(1).GetLineName(), " CLAY ");
    EXPECT_EQ(g.pltCombineD.LayersTop, 100.0);
    EXPECT_EQ(g.pltAxial.LayerLineCount(), 0);

    // design charts: inches to feet, pounds to tons
    ASSERT_EQ(g.PltChart[0].LineCount(), 2);
    EXPECT_EQ(g.PltChart[0].GetLines(0).Count(), 3);
    EXPECT_EQ(g.PltChart[0].fCaption, "Design Chart (0.1-in movement)");
    EXPECT_EQ(g.PltChart[1].UserCaption, "Design Chart (0.25-in movement)");
    EXPECT_EQ(g.PltChart[0].GetLines(1).GetLineName(), "Dia=3.5 ft");
    EXPECT_EQ(g.PltChart[0].GetData(0, 1).x, 25.0);  // 50000 lb
    EXPECT_EQ(g.PltChart[0].GetData(0, 1).y, 20.0);  // 240 in
    EXPECT_EQ(g.PltChart[1].GetData(1, 2).x, 72.0);  // 144000 lb
    EXPECT_EQ(g.PltChart[2].LineCount(), 0);         // charts 3 to 10 untouched
    EXPECT_EQ(g.PltChart[2].fCaption, "Design Chart 3");

    ASSERT_EQ(g.pltTzAdd.LineCount(), 1);
    EXPECT_EQ(g.pltTzAdd.GetLines(0).GetLineName(), "Depth 12.5 ft");
    EXPECT_DOUBLE_EQ(g.pltTzAdd.GetData(0, 9).x, 0.1);
    EXPECT_EQ(g.pltTzAdd.GetData(0, 9).y, 1000.0);
    ASSERT_EQ(g.pltTz.LineCount(), 10);
    EXPECT_EQ(g.pltTz.GetLines(9).GetLineName(), "Depth 20 ft");
    EXPECT_EQ(g.pltTz.GetData(9, 9).y, 1000.0);  // 10 x 10 x 10
    ASSERT_EQ(g.pltQw.LineCount(), 2);
    EXPECT_EQ(g.pltQw.GetLines(1).GetLineName(), "Dia=3.5 ft");
    EXPECT_EQ(g.pltQw.GetData(1, 9).y, 600.0);
    EXPECT_DOUBLE_EQ(g.pltQw.GetData(1, 9).x, 0.2);
    ASSERT_EQ(g.pltLoad.LineCount(), 15);
    EXPECT_EQ(g.pltLoad.GetLines(14).Count(), 2);
    EXPECT_EQ(g.pltLoad.GetData(14, 1).x, 60.0);  // 4 x 15
    EXPECT_EQ(g.pltLoad.GetData(14, 1).y, 2.5);
    for (auto* plt : g.All()) EXPECT_EQ(plt->Units(), 1);
}

TEST(PlotData, FileCutInTheMiddleReportsAndKeepsWhatWasRead) {
    std::string text = FileText(DataPath("two_cases.kv8p"));
    text = text.substr(0, text.size() / 3);
    TProgramData p = FixtureProject();
    TResultGraphs g;
    auto res = ReadPlotDataText(text, p, g);
    EXPECT_FALSE(res.OK);
    EXPECT_EQ(res.Message, "An error occured in running the main program.");
    EXPECT_EQ(res.Detail, "This file either invalid or incomplete.");
    EXPECT_EQ(g.pltSkin.GetData(0, 3).x, 25.0);  // case 1 was read
}

TEST(PlotData, MissingFileIsAReadError) {
    TProgramData p;
    TResultGraphs g;
    auto res = ReadPlotData("no/such/run.kv8p", p, g);
    EXPECT_FALSE(res.OK);
    EXPECT_EQ(res.Message, "An error occured in running the main program.");
}

namespace {

std::string SettlementRows(int n) {
    std::string s;
    for (int j = 1; j <= n; ++j) s += std::to_string(j) + " 0.01 0 0\n";
    return s;
}

}  // namespace

TEST(PlotData, OldLayoutDerivesDesignValuesAndStopsAfterTheCases) {
    TProgramData p;
    p.Yesnewversion = 0;
    p.FST = 2.5;
    p.FSB = 4;
    p.NLRFD = 2;
    // one case, one row (depth 10, side 5, tip 2, total 7, unused 9), S = 1:
    // no upper and lower bounds; the file ends there
    std::string text = "1 1 1\n10 5 2 7 9\n" + SettlementRows(15);
    TResultGraphs g;
    auto res = ReadPlotDataText(text, p, g);
    ASSERT_TRUE(res.OK) << res.Detail;
    EXPECT_EQ(g.FSpltSkin.GetData(0, 0).x, 2.0);   // 5 / 2.5
    EXPECT_EQ(g.FSpltTip.GetData(0, 0).x, 0.5);    // 2 / 4
    EXPECT_EQ(g.FSpltTotal.GetData(0, 0).x, 2.5);  // their sum
    EXPECT_EQ(g.pltSkin.GetData(0, 0).y, 10.0);
    EXPECT_FALSE(g.pltSkin.Yreversed);
    EXPECT_EQ(g.FSpltTotal.fXCaption, "Total Resistance/F.S. ");
    EXPECT_EQ(g.pltUpper.GetData(0, 15).x, 0.0);  // no bounds read
    EXPECT_FALSE(res.showtzcurves);
    EXPECT_FALSE(res.showloadcurves);
    EXPECT_EQ(p.ID2, 1);
    EXPECT_EQ(g.pltLoad.LineCount(), 15);
    EXPECT_EQ(g.pltLoad.GetLines(0).Count(), 0);  // P - 2 < 0 points
}

TEST(PlotData, UpliftShowsSelfWeightAndUltimateTip) {
    TProgramData p;
    p.KCYCL = 2;
    p.IPENT = 1;
    p.fUnits = 2;  // labels only: the reader converts nothing outside the charts
    std::string text = "1 1 3\n3 5 2 7 1 0.5 1.5\n" + SettlementRows(45);
    TResultGraphs g;
    auto res = ReadPlotDataText(text, p, g);
    ASSERT_TRUE(res.OK) << res.Detail;
    EXPECT_EQ(g.FSpltTip.GetData(0, 0).x, 2.0);  // the ultimate tip replaces the design tip
    EXPECT_EQ(g.FSpltTip.fXCaption, "Self-Weight");
    EXPECT_EQ(g.pltCombine.GetLines(1).GetLineName(), "  Self-Weight");
    EXPECT_EQ(g.pltSkin.GetLines(0).GetLineName(), "L =3 m");
    EXPECT_EQ(g.pltUpper.GetData(0, 15).x, 30.0);  // rows 16 to 30 are the upper bound
    EXPECT_EQ(g.pltLower.GetData(0, 15).x, 45.0);
    EXPECT_EQ(g.pltSkin.Units(), 2);
}

TEST(PlotData, WordWhereANumberBelongs) {
    TProgramData p;
    TResultGraphs g;
    auto res = ReadPlotDataText("1 2 x\n", p, g);
    EXPECT_FALSE(res.OK);
    EXPECT_EQ(res.Detail, "Error on Line 1 Item 3\rAn integer was expected but not found.");
}

// Without the additional t-z option the curve part starts with the t-z
// curves of the first shaft, right after the design charts: the first block
// after the line skip must go to pltTz, not to pltTzAdd.
TEST(PlotData, WithoutAdditionalTzCurvesTheTzBlockFollowsTheCharts) {
    TProgramData p;
    p.IChart = 1;
    p.PrintTZCurves = 0;
    p.DSTART = 3;
    p.DIAMINCR = 0.5;
    std::string text = "1 2 1\n0 0 0 0 0 0 0\n1 4 2 6 2 1 3\n" + SettlementRows(15);
    // one chart (0.5 in) of one 36 in curve with two points: 120 in, 10000
    // lb and 240 in, 30000 lb; the last value ends its line
    text += "1 1 2\n0.5\n36\n120 10000\n240 30000\n";
    // t-z block: one curve at 5.5 ft, t = 10j, z = 0.001j
    text += "1\n1 10 5.5\n";
    for (int j = 1; j <= 10; ++j) text += std::to_string(10 * j) + " " + std::to_string(0.001 * j) + "\n";
    // Q-w block: one curve of a 3 ft shaft, Q = 50j, w = 0.01j
    text += "1\n1 3 10\n";
    for (int j = 1; j <= 10; ++j) text += std::to_string(50 * j) + " " + std::to_string(0.01 * j) + "\n";
    TResultGraphs g;
    auto res = ReadPlotDataText(text, p, g);
    ASSERT_TRUE(res.OK) << res.Detail;
    EXPECT_TRUE(res.showtzcurves);
    EXPECT_FALSE(res.showloadcurves);
    ASSERT_EQ(g.PltChart[0].LineCount(), 1);
    EXPECT_EQ(g.PltChart[0].GetLines(0).GetLineName(), "Dia=3 ft");  // 36 in
    EXPECT_EQ(g.PltChart[0].GetData(0, 1).x, 15.0);                   // 30000 lb in tons
    EXPECT_EQ(g.PltChart[0].GetData(0, 1).y, 20.0);                   // 240 in in feet
    EXPECT_EQ(g.pltTzAdd.LineCount(), 0);
    ASSERT_EQ(g.pltTz.LineCount(), 1);
    EXPECT_EQ(g.pltTz.GetLines(0).GetLineName(), "Depth 5.5 ft");
    EXPECT_EQ(g.pltTz.GetData(0, 9).y, 100.0);
    EXPECT_DOUBLE_EQ(g.pltTz.GetData(0, 9).x, 0.01);
    ASSERT_EQ(g.pltQw.LineCount(), 1);
    EXPECT_EQ(g.pltQw.GetLines(0).GetLineName(), "Dia=3 ft");
    EXPECT_EQ(g.pltQw.GetData(0, 9).y, 500.0);
    EXPECT_DOUBLE_EQ(g.pltQw.GetData(0, 9).x, 0.1);
}

// The engine's plot data of the sand example: records 1 and 2 of the case
// are zeros (at 0 and 1 ft, the top exclusion zone), record 3 at 1 ft is the
// first computed (skin 0.25, tip 9.18, total 9.43 tons). The tip and total
// curves start there; the skin curve keeps its zeros, which are values.
TEST(PlotData, TipAndTotalStartAtTheFirstComputedPoint) {
    TProgramData p = ReadVersion8(std::string(KORVAN_EXAMPLES_DIR) + "/sand_english.kv8d");
    TResultGraphs g;
    ASSERT_TRUE(ReadPlotData(std::string(KORVAN_ENGINE_DATA_DIR) + "/expected/sand_english.kv8p", p, g).OK);
    EXPECT_EQ(g.pltSkin.GetLines(0).fFirstDrawn, 0);
    for (TGraphPlot* plt : {&g.pltTip, &g.pltTotal, &g.FSpltTip, &g.FSpltTotal}) {
        EXPECT_EQ(plt->GetLines(0).fFirstDrawn, 2);
        EXPECT_EQ(plt->GetData(0, 2).y, 1.0);
    }
    EXPECT_EQ(g.pltTip.GetData(0, 2).x, 9.18);
    EXPECT_EQ(g.pltCombine.GetLines(0).fFirstDrawn, 0);
    EXPECT_EQ(g.pltCombine.GetLines(1).fFirstDrawn, 2);
    EXPECT_EQ(g.pltCombine.GetLines(2).fFirstDrawn, 2);
    // a curve of zeros throughout is drawn whole
    TGraphPlot zeros;
    zeros.SetLineCount(1);
    zeros.SetCount(3);
    StartAtFirstComputedPoint(zeros.GetLines(0));
    EXPECT_EQ(zeros.GetLines(0).fFirstDrawn, 0);
}
