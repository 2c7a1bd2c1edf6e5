// The graph catalogue: one entry per result graph, the Graphics menu's
// order, separators and labels, the export's numbering, and the rules that
// enable the entries. Texts and numbers are those of the graph list of the
// plot-data file, the Graphics menu and the export dialog.
#include "graph_catalogue.h"

#include <gtest/gtest.h>

#include <set>

#include "program_data.h"

using namespace korvan::desk;

namespace {

const TGraphInfo& Entry(int menuIndex) { return GraphCatalogue()[static_cast<size_t>(menuIndex)]; }

TResultsState Shown() {
    TResultsState s;
    s.ShowOutput = true;
    s.PlotFileExists = true;
    return s;
}

}  // namespace

TEST(GraphCatalogue, EveryGraphOnceAndEveryExportNumberOnce) {
    TResultGraphs g;
    std::set<const TGraphPlot*> graphs;
    std::set<int> numbers;
    for (const TGraphInfo& info : GraphCatalogue()) {
        graphs.insert(&info.Graph(g));
        numbers.insert(info.ExportNumber);
    }
    const std::vector<TGraphPlot*> all = g.All();
    EXPECT_EQ(graphs, std::set<const TGraphPlot*>(all.begin(), all.end()));
    EXPECT_EQ(numbers.size(), 26u);
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 26);
}

TEST(GraphCatalogue, MenuOrderDiffersFromExportOrderForTheCombinedDepthGraphs) {
    TResultGraphs g;
    // menu: the three ultimate graphs and their combination, then the three
    // design graphs and theirs; the export numbers the six graphs first and
    // the two combinations 7 and 8
    const std::vector<std::pair<TGraphPlot*, int>> expected = {
        {&g.pltSkin, 1},   {&g.pltTip, 2},      {&g.pltTotal, 3},      {&g.pltCombine, 7},
        {&g.FSpltSkin, 4}, {&g.FSpltTip, 5},    {&g.FSpltTotal, 6},    {&g.pltCombineD, 8},
        {&g.pltAxial, 9},  {&g.pltUpper, 10},   {&g.pltLower, 11},     {&g.pltCombinedSettle, 12},
        {&g.pltTz, 13},    {&g.pltQw, 14},      {&g.pltTzAdd, 15},     {&g.pltLoad, 16},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(&Entry(static_cast<int>(i)).Graph(g), expected[i].first) << i;
        EXPECT_EQ(Entry(static_cast<int>(i)).ExportNumber, expected[i].second) << i;
        EXPECT_EQ(GraphByNumber(g, expected[i].second), expected[i].first) << i;
    }
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(GraphByNumber(g, 16 + k), &g.PltChart[static_cast<size_t>(k - 1)]);
    EXPECT_EQ(GraphByNumber(g, 0), nullptr);
    EXPECT_EQ(GraphByNumber(g, 27), nullptr);
}

TEST(GraphCatalogue, SeparatorsCloseTheGroupsOfTheGraphicsMenu) {
    // groups: ultimate (4), design (4), load-settlement (4), curves (4),
    // design charts (10); the export entry follows the last separator
    std::vector<int> after;
    for (int i = 0; i < kResultGraphCount; ++i)
        if (Entry(i).SeparatorAfter) after.push_back(i);
    EXPECT_EQ(after, (std::vector<int>{3, 7, 11, 15, 25}));
}

TEST(GraphCatalogue, LabelsAsCreatedAndAsTheMenuShowsThem) {
    TProgramData p;
    TResultGraphs g;
    EXPECT_STREQ(Entry(3).MenuText, "C&ombined Plots vs Depth (initial diameter)");
    EXPECT_STREQ(Entry(17).MenuText, "Design Chart (0.25-inch movement) ");
    p.IPENT = 0;
    EXPECT_EQ(GraphEntryState(Entry(3), p, g, Shown()).Text, "C&ombined Plots vs Depth (Initial Diameter)");
    EXPECT_EQ(GraphEntryState(Entry(7), p, g, Shown()).Text, "Combined Plots vs Depth (Initial Diameter)");
    p.IPENT = 1;
    EXPECT_EQ(GraphEntryState(Entry(11), p, g, Shown()).Text, "Combined Plots of Load vs Settlement (Initial Length)");
    EXPECT_EQ(GraphEntryState(Entry(0), p, g, Shown()).Text, "Ultimate &Skin Friction vs Depth");
    // design charts: numbered while none are requested, named by the
    // project's movement (shortest form, "-in" or "-m") when they are
    p.IChart = 0;
    EXPECT_EQ(GraphEntryState(Entry(16), p, g, Shown()).Text, "Design Chart 1");
    p.IChart = 1;
    p.NPOINTPD = 2;
    p.PDSETT[1] = 0.25;
    EXPECT_EQ(GraphEntryState(Entry(17), p, g, Shown()).Text, "Design Chart (0.25-in movement)");
    p.SetUnits(2);
    p.PDSETT[1] = 0.01;
    EXPECT_EQ(GraphEntryState(Entry(17), p, g, Shown()).Text, "Design Chart (0.01-m movement)");
}

TEST(GraphCatalogue, DesignChartEntriesFollowTheRequestedCharts) {
    TProgramData p;
    TResultGraphs g;
    p.IChart = 0;  // charts of an earlier run stay in the graphs but show nowhere
    for (int i = 16; i < 26; ++i) {
        const TGraphEntryState e = GraphEntryState(Entry(i), p, g, Shown());
        EXPECT_FALSE(e.Visible) << i;
        EXPECT_FALSE(e.Enabled) << i;
    }
    p.IChart = 1;
    p.NPOINTPD = 3;
    EXPECT_TRUE(GraphEntryState(Entry(18), p, g, Shown()).Visible);  // chart 3 of 3
    EXPECT_TRUE(GraphEntryState(Entry(18), p, g, Shown()).Enabled);
    EXPECT_FALSE(GraphEntryState(Entry(19), p, g, Shown()).Visible);  // chart 4
    EXPECT_FALSE(GraphEntryState(Entry(19), p, g, Shown()).Enabled);
    // requested but no results: shown, not enabled
    EXPECT_TRUE(GraphEntryState(Entry(18), p, g, TResultsState{}).Visible);
    EXPECT_FALSE(GraphEntryState(Entry(18), p, g, TResultsState{}).Enabled);
}

TEST(GraphCatalogue, TheCreatedGraphsCarryTheCataloguesCaptionsAndAxes) {
    TResultGraphs g;
    EXPECT_EQ(g.pltCombineD.fCaption, "Combined Plots vs Depth (ASD/LRFD)");
    EXPECT_EQ(g.pltCombineD.fXCaption, "Axial Capacity w/F. S.");
    EXPECT_EQ(g.pltQw.fYCaption, "Tip Load, Q");
    EXPECT_EQ(g.pltQw.fYUnits, "F2");
    EXPECT_FALSE(g.pltQw.fXOnTop);
    EXPECT_EQ(g.pltLoad.fXCaption, "Axial Load in Shaft ");
    EXPECT_EQ(g.pltAxial.fYUnits, "L");
    EXPECT_EQ(g.PltChart[0].fCaption, "Design Chart 1");
}
