/*
 * These tests check the workbook export of result graphs. Column numbers become bijective base-26
 * letters, and menu numbers 1 to 26 map onto result graphs, which are offered only when program
 * data, graph contents and result state allow. PlanWorkbook turns graphs into a Legend sheet plus,
 * per graph, a data sheet named Page_n and a chart named Plot_n. Plan cells use 0-based row and
 * column indices, while chart formulas and ranges use 1-based A1 references, so data row 5 is
 * spreadsheet row 6.
 */
#include "spreadsheet_layout.h"

#include <gtest/gtest.h>

using namespace korvan::desk;

namespace {

// This is a linear scan for an exact row and column. It returns nullptr for a cell the plan never
// wrote, which tests use to prove a cell stays empty.
const TCell* Find(const TSheetPlan& s, int row, int col) {
    for (const auto& c : s.Cells)
        if (c.Row == row && c.Col == col) return &c;
    return nullptr;
}

std::string TextAt(const TSheetPlan& s, int row, int col) {
    const TCell* c = Find(s, row, col);
    return c ? c->Text : std::string("<none>");
}

}  // namespace

TEST(Spreadsheet, ColumnLetters) {
    // There is no zero digit, so Z stands for 26: 27 = 1·26+1 gives AA, 52 = 1·26+26 gives AZ, 256
    // = 9·26+22 gives IV, 702 = 26·26+26 gives ZZ, and 703 gives AAA.
    EXPECT_EQ(ColumnLetters(1), "A");
    EXPECT_EQ(ColumnLetters(26), "Z");
    EXPECT_EQ(ColumnLetters(27), "AA");
    EXPECT_EQ(ColumnLetters(52), "AZ");
    EXPECT_EQ(ColumnLetters(53), "BA");
    EXPECT_EQ(ColumnLetters(256), "IV");
    EXPECT_EQ(ColumnLetters(702), "ZZ");
    EXPECT_EQ(ColumnLetters(703), "AAA");
}

TEST(Spreadsheet, GraphNumbers) {
    TResultGraphs g;
    // Numbers 1 to 16 name fixed graphs, and 17 to 26 address PltChart[0] to PltChart[9]. Numbers
    // 0 and 27 fall outside and give nullptr.
    EXPECT_EQ(GraphByNumber(g, 1), &g.pltSkin);
    EXPECT_EQ(GraphByNumber(g, 12), &g.pltCombinedSettle);
    EXPECT_EQ(GraphByNumber(g, 13), &g.pltTz);
    EXPECT_EQ(GraphByNumber(g, 14), &g.pltQw);
    EXPECT_EQ(GraphByNumber(g, 15), &g.pltTzAdd);
    EXPECT_EQ(GraphByNumber(g, 16), &g.pltLoad);
    EXPECT_EQ(GraphByNumber(g, 17), &g.PltChart[0]);
    EXPECT_EQ(GraphByNumber(g, 26), &g.PltChart[9]);
    EXPECT_EQ(GraphByNumber(g, 0), nullptr);
    EXPECT_EQ(GraphByNumber(g, 27), nullptr);
}

TEST(Spreadsheet, OfferedGraphsFollowTheGraphicsMenu) {
    TProgramData p;
    TResultGraphs g;
    TResultsState s;
    // no results: nothing offered
    for (int n = 1; n <= 26; ++n) EXPECT_FALSE(GraphicsEntryEnabled(n, p, g, s)) << n;
    // Entries are offered only once output is shown and a plot file exists. With IChart 1 and
    // NPOINTPD 3, chart entries 17 to 19 are offered but 20 is not.
    s.ShowOutput = true;
    s.PlotFileExists = true;
    p.ID2 = 0;
    p.IChart = 1;
    p.NPOINTPD = 3;
    EXPECT_TRUE(GraphicsEntryEnabled(1, p, g, s));
    EXPECT_TRUE(GraphicsEntryEnabled(9, p, g, s));
    EXPECT_FALSE(GraphicsEntryEnabled(10, p, g, s));  // ID2 = 0
    EXPECT_FALSE(GraphicsEntryEnabled(12, p, g, s));
    EXPECT_FALSE(GraphicsEntryEnabled(13, p, g, s));  // no t-z curves
    EXPECT_FALSE(GraphicsEntryEnabled(16, p, g, s));  // no load curves
    EXPECT_TRUE(GraphicsEntryEnabled(19, p, g, s));   // chart 3 of 3
    EXPECT_FALSE(GraphicsEntryEnabled(20, p, g, s));
    p.ID2 = 3;
    s.showtzcurves = true;
    s.showloadcurves = true;
    EXPECT_TRUE(GraphicsEntryEnabled(11, p, g, s));
    EXPECT_TRUE(GraphicsEntryEnabled(14, p, g, s));
    EXPECT_TRUE(GraphicsEntryEnabled(16, p, g, s));
    EXPECT_FALSE(GraphicsEntryEnabled(15, p, g, s));  // no additional t-z option
    // Entry 15 needs both the PrintTZCurves option and at least one line in pltTzAdd; either alone
    // leaves it off.
    p.PrintTZCurves = 1;
    EXPECT_FALSE(GraphicsEntryEnabled(15, p, g, s));  // ... and no curve
    g.pltTzAdd.SetLineCount(1);
    EXPECT_TRUE(GraphicsEntryEnabled(15, p, g, s));
    // Losing the plot file disables even entry 1, whatever the other settings are.
    s.PlotFileExists = false;
    EXPECT_FALSE(GraphicsEntryEnabled(1, p, g, s));
}

// A graph of two curves of different lengths, x axis on top (depth graph).
TEST(Spreadsheet, WorkbookLayout) {
    // Graph a has curves of 3 and 2 points. SetUnits(2) turns the unit strings F2 and L2 into kN
    // and m in the axis titles below.
    TGraphPlot a;
    a.fCaption = "Ultimate Skin Friction vs Depth";
    a.fXCaption = "Ultimate Skin Friction ";
    a.fXUnits = "F2";
    a.fYCaption = "Depth";
    a.fYUnits = "L2";
    a.SetUnits(2);
    a.SetLineCount(2);
    a.GetLines(0).SetCount(3);
    a.GetLines(1).SetCount(2);
    a.GetLines(0).fValueS = "Dia=3 ft";
    for (int j = 0; j < 3; ++j) a.GetData(0, j) = {1.5 * j, 2.0 * j};
    for (int j = 0; j < 2; ++j) a.GetData(1, j) = {-0.25 * j, 10.0 + j};
    TGraphPlot b;
    b.fCaption = "t-z curves (averaged)";
    b.fXCaption = "Axial Displacement, z";
    b.fYCaption = "Unit Load Transfer, t";
    b.fXOnTop = false;
    b.SetLineCount(1);
    b.SetCount(1);
    b.GetData(0, 0) = {0.01, 100};

    auto plan = PlanWorkbook({&a, &b}, false);
    // Legend
    const TSheetPlan& leg = plan.Legend;
    EXPECT_EQ(leg.Name, "Legend");
    // Header cells are padded with spaces. Legend row 2 describes graph 1 and row 3 graph 2, with
    // a number, a link to Page_n!A1, the chart name Plot_n and the status.
    EXPECT_EQ(TextAt(leg, 1, 1), "     N    ");
    EXPECT_EQ(TextAt(leg, 1, 2), std::string(29, ' ') + "Plot Name" + std::string(29, ' '));
    EXPECT_EQ(TextAt(leg, 1, 3), "  Sheet Name  ");
    EXPECT_EQ(TextAt(leg, 1, 4), "  Chart Name  ");
    EXPECT_EQ(TextAt(leg, 1, 5), std::string(10, ' ') + "Status" + std::string(10, ' '));
    EXPECT_TRUE(Find(leg, 1, 5)->Header);
    EXPECT_EQ(Find(leg, 3, 1)->Kind, TCellKind::Number);
    EXPECT_EQ(Find(leg, 3, 1)->Number, 2.0);
    EXPECT_EQ(TextAt(leg, 2, 2), "Ultimate Skin Friction vs Depth");
    EXPECT_EQ(Find(leg, 3, 3)->Kind, TCellKind::InternalLink);
    EXPECT_EQ(Find(leg, 3, 3)->Text, "Page_2");
    EXPECT_EQ(Find(leg, 3, 3)->Target, "Page_2!A1");
    EXPECT_EQ(TextAt(leg, 3, 4), "Plot_2");
    EXPECT_EQ(TextAt(leg, 3, 5), "Complete");
    EXPECT_DOUBLE_EQ(leg.ColumnWidths.at(2), 68.0);

    // Page_1
    ASSERT_EQ(plan.Graphs.size(), 2u);
    // Rows 0 to 2 hold the caption and axis titles, row 3 the curve names and row 4 the X/Y
    // headers. Data starts at row 5, curve k taking columns 2k and 2k+1. An unnamed curve is
    // called "Curve #k".
    const TSheetPlan& p1 = plan.Graphs[0].Data;
    EXPECT_EQ(p1.Name, "Page_1");
    EXPECT_EQ(TextAt(p1, 0, 0), "Ultimate Skin Friction vs Depth");
    EXPECT_EQ(TextAt(p1, 1, 0), "X");
    EXPECT_EQ(TextAt(p1, 1, 1), "Ultimate Skin Friction  (kN)");
    EXPECT_EQ(TextAt(p1, 2, 0), "Y");
    EXPECT_EQ(TextAt(p1, 2, 1), "Depth (m)");
    // Each data sheet links back to the legend from cell (0, 6), which is G1.
    EXPECT_EQ(Find(p1, 0, 6)->Target, "Legend!A1");
    EXPECT_EQ(TextAt(p1, 3, 0), "Dia=3 ft");
    EXPECT_EQ(TextAt(p1, 3, 2), "Curve #2");
    EXPECT_EQ(TextAt(p1, 4, 2), "X");
    EXPECT_EQ(TextAt(p1, 4, 3), "Y");
    EXPECT_EQ(Find(p1, 7, 0)->Number, 3.0);   // A8: x of point 2 of curve 1
    EXPECT_EQ(Find(p1, 7, 1)->Number, 4.0);
    EXPECT_EQ(Find(p1, 6, 2)->Number, -0.25);  // C7
    EXPECT_EQ(Find(p1, 6, 3)->Number, 11.0);
    EXPECT_EQ(Find(p1, 7, 2), nullptr);        // the shorter curve leaves C8 empty

    const TChartPlan& c1 = plan.Graphs[0].Chart;
    EXPECT_EQ(c1.Name, "Plot_1");
    // Rows 6 to 8 in A1 terms are plan rows 5 to 7, as FirstRow and LastRow show. Each series
    // formula spans the rows of the longest curve, even for the shorter one.
    EXPECT_EQ(c1.SourceRange, "A6:C8");
    ASSERT_EQ(c1.Series.size(), 2u);
    EXPECT_EQ(c1.Series[1].Name, "Curve #2");
    EXPECT_EQ(c1.Series[1].XFormula, "=Page_1!$C$6:$C$8");
    EXPECT_EQ(c1.Series[1].YFormula, "=Page_1!$D$6:$D$8");
    EXPECT_EQ(c1.Series[1].FirstRow, 5);
    EXPECT_EQ(c1.Series[1].LastRow, 7);
    // A graph with its x axis on top gets a reversed y axis. Graph b sets fXOnTop false and is not
    // reversed.
    EXPECT_TRUE(c1.ReverseY);
    EXPECT_FALSE(c1.Markers);
    EXPECT_EQ(c1.XTitle, "Ultimate Skin Friction  (kN)");

    const TChartPlan& c2 = plan.Graphs[1].Chart;
    EXPECT_FALSE(c2.ReverseY);
    EXPECT_EQ(c2.XTitle, "Axial Displacement, z");  // no unit string
    EXPECT_FALSE(plan.More255);
}

TEST(Spreadsheet, ChartsAreCutTo255Series) {
    TGraphPlot g;
    g.fCaption = "many";
    // 300 curves need 600 data columns, and every one is written (the highest 0-based column is
    // 599). The chart stops at 255 series and sets More255, with its source range ending at column
    // IV, number 256.
    g.SetLineCount(300);
    g.SetCount(2);
    auto plan = PlanWorkbook({&g}, true);
    EXPECT_TRUE(plan.More255);
    const auto& chart = plan.Graphs[0].Chart;
    EXPECT_EQ(chart.Series.size(), 255u);
    EXPECT_EQ(chart.SourceRange, "A6:IV7");
    EXPECT_EQ(chart.Series[254].YFormula, "=Page_1!$SP$6:$SP$7");  // column 510 = 19 x 26 + 16: S, P
    // all 600 data columns are written
    int maxCol = 0;
    for (const auto& c : plan.Graphs[0].Data.Cells) maxCol = std::max(maxCol, c.Col);
    EXPECT_EQ(maxCol, 599);
}
