/*
 * Holds the fixed table of the 26 result graphs in Graphics-menu order and answers questions from
 * it: lookups by export number, and the state of each menu entry. Each entry reaches its
 * TGraphPlot through a plain function pointer into TResultGraphs, so one constant table serves
 * every TResultGraphs object. An entry's state is worked out from the project, the graphs and the
 * last read of plot data. An entry is enabled only when results are shown and its rule holds. Its
 * label can follow the project's IPENT, IChart, NPOINTPD, PDSETT and units.
 */
#include "graph_catalogue.h"

#include "number_format.h"
#include "program_data.h"

namespace korvan::desk {

namespace {

using R = TGraphRule;
using L = TGraphLabel;

// A capacity-versus-depth graph: y is the depth (or elevation), x on top.
constexpr TGraphInfo Depth(TGraphPlot& (*graph)(TResultGraphs&), int number, const char* menu, const char* caption,
                           const char* x, const char* y) {
    // Every depth graph has no menu stem, no separator, the Always rule, a fixed label and chart
    // 0; its x axis carries the F2 token and its y axis L2, with the x axis on top.
    return {graph, number, menu, nullptr, false, R::Always, L::Fixed, 0, caption, x, "F2", y, "L2", true};
}

// Design chart k: capacity against length, one curve per diameter, for the
// k-th settlement. Until the menu first opens, the first five entries name
// the usual movements; the caption of chart 10 has two blanks.
template <int K>
TGraphPlot& Chart(TResultGraphs& g) {
    // K runs from 1 to 10 and picks PltChart[K - 1]; the template gives each chart a plain
    // function of its own, since the Graph field is a function pointer and cannot carry k.
    return g.PltChart[K - 1];
}
// The export number is 16 + k, so charts 1 to 10 take export numbers 17 to 26, after the sixteen
// other graphs.
constexpr TGraphInfo DesignChart(TGraphPlot& (*graph)(TResultGraphs&), int k, const char* menu, const char* caption) {
    // the last chart closes the graph entries: the export follows a separator
    return {graph, 16 + k, menu, nullptr, k == 10, R::DesignChart, L::DesignChart, k, caption, "Axial Capacity", "F2",
            "Depth", "L2", true};
}

// Menu order differs from export order: the combined ultimate plots sit fourth in the menu with
// export number 7, while the three ASD/LRFD graphs after them carry 4 to 6. Each number from 1 to
// 26 appears exactly once, which the lookups by number rely on.
const std::array<TGraphInfo, kResultGraphCount> kCatalogue = {{
    Depth([](TResultGraphs& g) -> TGraphPlot& { return g.pltSkin; }, 1, "Ultimate &Skin Friction vs Depth",
          "Ultimate Skin Friction vs Depth", "Ultimate Skin Friction ", "Depth "),
    Depth([](TResultGraphs& g) -> TGraphPlot& { return g.pltTip; }, 2, "Ultimate &Tip Resistance vs Depth",
          "Ultimate Tip Resistance vs Depth", "Ultimate Tip Resistance ", "Depth "),
    Depth([](TResultGraphs& g) -> TGraphPlot& { return g.pltTotal; }, 3, "Ultimate Total &Capacity vs Depth",
          "Ultimate Total Capacity vs Depth", "Ultimate Total Capacity ", "Depth "),
    {[](TResultGraphs& g) -> TGraphPlot& { return g.pltCombine; }, 7, "C&ombined Plots vs Depth (initial diameter)",
     "C&ombined Plots vs Depth ", true, R::Always, L::InitialCase, 0, "Combined Plots vs Depth (ultimate)",
     "Ultimate Axial Capacity", "F2", "Depth", "L2", true},
    Depth([](TResultGraphs& g) -> TGraphPlot& { return g.FSpltSkin; }, 4, "ASD/LRFD Skin Friction vs Depth ",
          "ASD/LRFD Skin Friction vs Depth ", "Skin Friction w/F.S.", "Depth"),
    Depth([](TResultGraphs& g) -> TGraphPlot& { return g.FSpltTip; }, 5, "ASD/LRFD Tip Resistance vs Depth ",
          "ASD/LRFD Tip Resistance vs Depth ", "Tip Resistance w/F.S.", "Depth"),
    Depth([](TResultGraphs& g) -> TGraphPlot& { return g.FSpltTotal; }, 6, "ASD/LRFD Total Capacity vs Depth",
          "ASD/LRFD Total Capacity vs Depth", "Total Capacity w/F.S.", "Depth"),
    {[](TResultGraphs& g) -> TGraphPlot& { return g.pltCombineD; }, 8, "Combined Plots vs Depth (initial diameter)",
     "Combined Plots vs Depth ", true, R::Always, L::InitialCase, 0, "Combined Plots vs Depth (ASD/LRFD)",
     "Axial Capacity w/F. S.", "F2", "Depth", "L2", true},
    {[](TResultGraphs& g) -> TGraphPlot& { return g.pltAxial; }, 9, "Axial Load vs Settlement (averaged)", nullptr,
     false, R::Always, L::Fixed, 0, "Axial Load vs Settlement (averaged)", "Axial Load ", "F2", "Settlement ", "L",
     true},
    {[](TResultGraphs& g) -> TGraphPlot& { return g.pltUpper; }, 10, "Axial Load vs Settlement (upper bound)", nullptr,
     false, R::BoundCurves, L::Fixed, 0, "Axial Load vs Settlement (upper bound)", "Axial Load (upper bound)", "F2",
     "Settlement", "L", true},
    {[](TResultGraphs& g) -> TGraphPlot& { return g.pltLower; }, 11, "Axial Load vs Settlement (lower bound)", nullptr,
     false, R::BoundCurves, L::Fixed, 0, "Axial Load vs Settlement (lower bound)", "Axial Load (lower bound)", "F2",
     "Settlement", "L", true},
    {[](TResultGraphs& g) -> TGraphPlot& { return g.pltCombinedSettle; }, 12,
     "Combined Plots of Load vs Settlement (initial diameter)", "Combined Plots of Load vs Settlement ", true,
     R::BoundCurves, L::InitialCase, 0, "Combined Plots of Load vs Settlement", "Axial Load", "F2", "Settlement", "L",
     true},
    {[](TResultGraphs& g) -> TGraphPlot& { return g.pltTz; }, 13, "t-z curves (averaged, initial diameter)", nullptr,
     false, R::TzCurves, L::Fixed, 0, "t-z curves (averaged)", "Axial Displacement, z", "L", "Unit Load Transfer, t",
     "F/L^2", false},
    {[](TResultGraphs& g) -> TGraphPlot& { return g.pltQw; }, 14, "Q-w curves (averaged)", nullptr, false,
     R::TzCurves, L::Fixed, 0, "Q-w curves (averaged)", "Tip Displacement, w", "L", "Tip Load, Q", "F2", false},
    {[](TResultGraphs& g) -> TGraphPlot& { return g.pltTzAdd; }, 15,
     "Additional t-z curves (averaged, initial diameter)", nullptr, false, R::AdditionalTz, L::Fixed, 0,
     "Additional t-z curves (averaged)", "Axial Displacement, z", "L", "Unit Load Transfer, t", "F/L^2", false},
    {[](TResultGraphs& g) -> TGraphPlot& { return g.pltLoad; }, 16, "Load Distribution (averaged, initial diameter)",
     nullptr, true, R::LoadCurves, L::Fixed, 0, "Load Distribution", "Axial Load in Shaft ", "F2", "Depth ", "L2", true},
    DesignChart(Chart<1>, 1, "Design Chart (0.1-inch movement)", "Design Chart 1"),
    DesignChart(Chart<2>, 2, "Design Chart (0.25-inch movement) ", "Design Chart 2"),
    DesignChart(Chart<3>, 3, "Design Chart (0.5-inch movement)", "Design Chart 3"),
    DesignChart(Chart<4>, 4, "Design Chart (0.75-inch movement)", "Design Chart 4"),
    DesignChart(Chart<5>, 5, "Design Chart (1.0-inch movement)", "Design Chart 5"),
    DesignChart(Chart<6>, 6, "Design Chart 6", "Design Chart 6"),
    DesignChart(Chart<7>, 7, "Design Chart 7", "Design Chart 7"),
    DesignChart(Chart<8>, 8, "Design Chart 8", "Design Chart 8"),
    DesignChart(Chart<9>, 9, "Design Chart 9", "Design Chart 9"),
    DesignChart(Chart<10>, 10, "Design Chart 10", "Design Chart  10"),
}};

// Checks the entry's rule alone; GraphEntryState adds the condition that results are shown.
bool RuleHolds(const TGraphInfo& info, const TProgramData& p, TResultGraphs& graphs, const TResultsState& state) {
    switch (info.Rule) {
    case R::Always: return true;
    case R::BoundCurves: return p.ID2 != 0;
    case R::TzCurves: return state.showtzcurves;
    case R::AdditionalTz:
        // Besides both flags, the additional t-z graph must actually hold a curve, which is why
        // the graphs are passed non-const: Graph hands back a mutable reference.
        return state.showtzcurves && p.PrintTZCurves == 1 && info.Graph(graphs).LineCount() > 0;
    case R::LoadCurves: return state.showloadcurves;
    // When IChart is not 1 the rule holds for every chart; when it is 1, chart k needs at least k
    // movements, so NPOINTPD = 3 enables charts 1 to 3 only.
    case R::DesignChart: return p.IChart != 1 || p.NPOINTPD >= info.Chart;
    }
    // Reached only for a value outside the enumerators, which disables the entry.
    return false;
}

}  // namespace

const std::array<TGraphInfo, kResultGraphCount>& GraphCatalogue() { return kCatalogue; }

const TGraphInfo* GraphInfoByNumber(int exportNumber) {
    // A linear search over the 26 entries; a number outside 1 to 26 finds nothing and gives
    // nullptr.
    for (const TGraphInfo& info : kCatalogue)
        if (info.ExportNumber == exportNumber) return &info;
    return nullptr;
}

TGraphPlot* GraphByNumber(TResultGraphs& graphs, int exportNumber) {
    const TGraphInfo* info = GraphInfoByNumber(exportNumber);
    // An unknown number gives nullptr rather than a graph.
    return info ? &info->Graph(graphs) : nullptr;
}

TGraphEntryState GraphEntryState(const TGraphInfo& info, const TProgramData& p, TResultGraphs& graphs,
                                 const TResultsState& state) {
    TGraphEntryState e;
    // Both conditions must hold: with no results read, or with their plot file gone, every entry
    // is disabled.
    e.Enabled = state.Shown() && RuleHolds(info, p, graphs, state);
    // Fixed labels keep this text; the other label kinds replace it below.
    e.Text = info.MenuText;
    switch (info.Label) {
    case L::Fixed: break;
    case L::InitialCase:
        // For example the stem "C&ombined Plots vs Depth " with IPENT 0 becomes "C&ombined Plots
        // vs Depth (Initial Diameter)"; any other IPENT gives the length label.
        e.Text = std::string(info.MenuStem) + (p.IPENT == 0 ? "(Initial Diameter)" : "(Initial Length)");
        break;
    case L::DesignChart:
        // This text stays for IChart values other than 0 and 1, so chart 7 then reads "Design
        // Chart 7".
        e.Text = "Design Chart " + std::to_string(info.Chart);
        if (p.IChart == 0) {
            // charts of an earlier run stay in the graphs; no entry shows them
            e.Visible = false;
            e.Enabled = false;
        } else if (p.IChart == 1) {
            // A chart beyond the project's movement count is hidden here and also disabled by
            // RuleHolds: with NPOINTPD 2, chart 3 is neither shown nor enabled.
            e.Visible = p.NPOINTPD >= info.Chart;
            // PDSETT is indexed from 0, so chart k shows movement k - 1; units 2 give the "-m"
            // suffix and any other units "-in".
            e.Text = "Design Chart (" + FormatShortest(p.PDSETT[static_cast<size_t>(info.Chart - 1)]) +
                     (p.Units() == 2 ? "-m" : "-in") + " movement)";
        }
        break;
    }
    return e;
}

bool GraphicsEntryEnabled(int number, const TProgramData& project, TResultGraphs& graphs,
                          const TResultsState& state) {
    const TGraphInfo* info = GraphInfoByNumber(number);
    // An unknown number counts as disabled, so the export never offers it.
    return info && GraphEntryState(*info, project, graphs, state).Enabled;
}

}  // namespace korvan::desk
