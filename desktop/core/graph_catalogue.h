#pragma once
// The 26 result graphs, described once: each graph's caption and axes as
// created, its entry in the Graphics menu (position, label, the separator
// after it), the rule that enables the entry once results are read, and its
// number in the spreadsheet export. The graphs (TResultGraphs), the Graphics
// menu, the export dialog and the graph windows all take these facts from
// here.
#include <array>
#include <string>

#include "graph_model.h"

namespace korvan::desk {

class TProgramData;

// What the last read of the project's plot data found.
struct TResultsState {
    bool ShowOutput = false;      // a plot-data file was read for the project
    bool PlotFileExists = false;  // the project's .kv8p exists
    bool showtzcurves = false;    // it held the t-z and Q-w curves
    bool showloadcurves = false;  // it held the load distribution
    // Results to show: read, and their file still there.
    bool Shown() const { return ShowOutput && PlotFileExists; }
};

// When a graph's menu entry is enabled, given that results are shown.
enum class TGraphRule {
    Always,
    BoundCurves,   // the upper and lower bound curves were computed (ID2 != 0)
    TzCurves,      // the plot data held the t-z and Q-w curves
    AdditionalTz,  // t-z curves, the option to print more of them and at least one such curve
    LoadCurves,    // the plot data held the load distribution
    DesignChart,   // design charts requested, and this chart among the project's movements
};

// How the menu entry's label follows the project.
enum class TGraphLabel {
    Fixed,        // the label as created
    InitialCase,  // MenuStem + "(Initial Diameter)" or "(Initial Length)"
    DesignChart,  // "Design Chart k", or the chart's movement when charts are requested
};

struct TGraphInfo {
    TGraphPlot& (*Graph)(TResultGraphs&);
    int ExportNumber;      // 1 to 26: order of the export's list and workbook
    const char* MenuText;  // the Graphics-menu label as created ("&" before the access key)
    const char* MenuStem;  // InitialCase labels: the text before the parenthesis
    bool SeparatorAfter;   // the Graphics menu has a separator after the entry
    TGraphRule Rule;
    TGraphLabel Label;
    int Chart;  // design chart 1 to 10; 0 for the other graphs
    // The graph as created: caption and axis texts with their unit tokens;
    // the x axis on top for depth graphs.
    const char* Caption;
    const char* XCaption;
    const char* XUnits;
    const char* YCaption;
    const char* YUnits;
    bool XOnTop;
};

inline constexpr int kResultGraphCount = 26;

// The graphs in Graphics-menu order.
const std::array<TGraphInfo, kResultGraphCount>& GraphCatalogue();
// The graph of an export number (1 to 26); nullptr for another number.
const TGraphInfo* GraphInfoByNumber(int exportNumber);
TGraphPlot* GraphByNumber(TResultGraphs& graphs, int exportNumber);

// A Graphics-menu entry as it shows when the menu opens.
struct TGraphEntryState {
    bool Visible = true;
    bool Enabled = false;
    std::string Text;
};
TGraphEntryState GraphEntryState(const TGraphInfo& info, const TProgramData& project, TResultGraphs& graphs,
                                 const TResultsState& state);
// Whether the entry of export number `number` is enabled: the export offers
// exactly these graphs.
bool GraphicsEntryEnabled(int number, const TProgramData& project, TResultGraphs& graphs,
                          const TResultsState& state);

}  // namespace korvan::desk
