/*
 * Checks the plot model through its public calls. A graph's point count lives in its curves, so it
 * takes effect only once curves exist, and a new curve copies curve 0's count. A curve's name
 * comes from its value string, then the default-name list, then a numbered fallback. The unit
 * choice is clamped to 1 to 3 and picks the axis text, and the result-graph set holds 26 plots
 * that share legend defaults.
 */
#include "graph_model.h"

#include <gtest/gtest.h>

using namespace korvan::desk;

TEST(GraphModel, SetCountWithoutCurvesChangesNothing) {
    TGraphPlot g;
    g.SetCount(5);
    EXPECT_EQ(g.Count(), 0);
    g.SetLineCount(2);
    EXPECT_EQ(g.GetLines(1).Count(), 0);
    g.SetCount(4);
    g.SetLineCount(3);  // a new curve takes the point count of curve 0
    EXPECT_EQ(g.GetLines(2).Count(), 4);
    g.SetLineCount(-1);
    EXPECT_EQ(g.LineCount(), 0);
}

// Growing again after a shrink gives a point at (0, 0), not the 5, 6 written before the cut.
TEST(GraphModel, ShrinkingThenGrowingGivesZeroPoints) {
    TGraphPlot g;
    g.SetLineCount(1);
    g.SetCount(3);
    g.GetData(0, 2) = {5, 6};
    g.SetCount(2);
    g.SetCount(3);
    EXPECT_EQ(g.GetData(0, 2).x, 0.0);
    EXPECT_EQ(g.GetData(0, 2).y, 0.0);
}

TEST(GraphModel, LineNames) {
    TGraphPlot g;
    g.SetLineCount(3);
    EXPECT_EQ(g.GetLines(2).GetLineName(), "Curve #3");
    g.fDefLineNames = {"first"};
    EXPECT_EQ(g.GetLines(0).GetLineName(), "first");
    EXPECT_EQ(g.GetLines(1).GetLineName(), "Curve #2");
    g.GetLines(1).fValueS = "Dia=3 ft";
    EXPECT_EQ(g.GetLines(1).GetLineName(), "Dia=3 ft");
    g.SetLayerLineCount(1);
    EXPECT_EQ(g.GetLayerLines(0).GetLineName(), "Curve #1");  // layer lines use the prefix form
}

// Unit 0 clamps up to 1 and 7 clamps down to 3. At 3 the raw units string is shown unchanged.
TEST(GraphModel, UnitsClampAndAxisText) {
    TGraphPlot g;
    g.fXUnits = "F1/L1";
    g.SetUnits(0);
    EXPECT_EQ(g.Units(), 1);
    EXPECT_EQ(g.XUnitsText(), "kips/in");
    g.SetUnits(2);
    EXPECT_EQ(g.XUnitsText(), "kN/mm");
    g.SetUnits(7);
    EXPECT_EQ(g.Units(), 3);
    EXPECT_EQ(g.XUnitsText(), "F1/L1");
}

TEST(GraphModel, TheResultGraphs) {
    TResultGraphs g;
    auto all = g.All();
    EXPECT_EQ(all.size(), 26u);
    EXPECT_EQ(g.PltChart[8].fCaption, "Design Chart 9");
    EXPECT_EQ(g.PltChart[9].fCaption, "Design Chart  10");
    EXPECT_FALSE(g.pltTz.fXOnTop);
    EXPECT_TRUE(g.pltSkin.fXOnTop);
    EXPECT_EQ(g.pltTz.YUnitsText(), "lbs/in^2");
    for (auto* plt : all) {
        EXPECT_EQ(plt->fCurveName, "Curve #");
        EXPECT_TRUE(plt->fShowLegend);
        EXPECT_FALSE(plt->fShowLayers);
        EXPECT_EQ(plt->fLegendFont, 11);
    }
}
