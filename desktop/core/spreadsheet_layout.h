#pragma once
// The spreadsheet export's workbook layout without a spreadsheet
// library: which graphs are offered, and which cell of which sheet holds
// what, with the scatter chart of every exported graph. The writer
// (results/spreadsheet_export_writer) turns the plan into an .xlsx file.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "graph_catalogue.h"
#include "graph_model.h"
#include "program_data.h"

namespace korvan::desk {

// The graphs are numbered 1 to 26 for the export by the graph catalogue
// (GraphByNumber); the export offers those whose Graphics-menu entry is
// enabled (GraphicsEntryEnabled).

// Column letters of a 1-based column number: 1 "A", 26 "Z", 27 "AA",
// 702 "ZZ", 703 "AAA".
std::string ColumnLetters(int column);

// Axis title of the data sheet and chart: caption + " (" + unit text + ")",
// or the caption alone without a unit string.
std::string ExportAxisTitle(const std::string& caption, const std::string& unitsString,
                            const std::string& unitsText);

// The Legend sheet's header texts, columns B to F.
extern const std::array<const char*, 5> kLegendHeaders;

enum class TCellKind { Text, Number, InternalLink };

// One cell; Row and Col are 0-based (A1 is 0, 0).
struct TCell {
    int Row = 0;
    int Col = 0;
    TCellKind Kind = TCellKind::Text;
    std::string Text;    // text, or the shown text of a link
    double Number = 0;   // number cells
    std::string Target;  // link target, as "Sheet!A1"
    bool Header = false; // bold and vertically centred
};

struct TSheetPlan {
    std::string Name;
    std::vector<TCell> Cells;
    std::map<int, double> ColumnWidths;  // 0-based column -> width in characters
};

// Series ranges: rows and columns 0-based and inclusive.
struct TSeriesPlan {
    std::string Name;
    int XCol = 0, YCol = 0;
    int FirstRow = 0, LastRow = 0;
    std::string XFormula;  // "=Page_k!$A$6:$A$20"
    std::string YFormula;
};

struct TChartPlan {
    std::string Name;        // "Plot_" + k
    std::string DataSheet;   // "Page_" + k
    std::string SourceRange; // "A6:" + column(s + 1) + (5 + m)
    std::vector<TSeriesPlan> Series;
    std::string XTitle, YTitle;
    bool ReverseY = false;   // depth graphs (x axis on top)
    bool Markers = true;
};

struct TGraphExportPlan {
    TSheetPlan Data;
    TChartPlan Chart;
};

struct TWorkbookPlan {
    TSheetPlan Legend;
    std::vector<TGraphExportPlan> Graphs;  // sheet order: Legend, Page_1, Plot_1, Page_2, ...
    bool More255 = false;                  // a chart was cut to 255 series
};

inline constexpr int kMaxChartSeries = 255;

// The workbook of the given graphs, in export order (k = 1, 2, ...).
TWorkbookPlan PlanWorkbook(const std::vector<const TGraphPlot*>& graphs, bool markers);

}  // namespace korvan::desk
