/*
 * Builds the whole exported workbook as plain data for a list of graphs. A Legend sheet numbers
 * each graph and links to its data sheet. Each graph gets a Page_k sheet with every line's points
 * in column pairs, and a Plot_k chart whose series formulas point back into those columns.
 * PlanWorkbook does all the work, and ColumnLetters supplies the A1-style letters that its
 * formulas need.
 */
#include "spreadsheet_layout.h"

#include <algorithm>


namespace korvan::desk {

const std::array<const char*, 5> kLegendHeaders = {
    "     N    ",
    "                             Plot Name                             ",
    "  Sheet Name  ",
    "  Chart Name  ",
    "          Status          ",
};

// Base 26 with no zero digit, so the column is decremented before each digit. For 28, r = 1 gives
// 'B' and leaves 1, which gives 'A', so the result is "AB". A column of zero or less gives an
// empty string.
std::string ColumnLetters(int column) {
    std::string s;
    while (column > 0) {
        int r = (column - 1) % 26;
        s.insert(s.begin(), static_cast<char>('A' + r));
        column = (column - 1) / 26;
    }
    return s;
}

std::string ExportAxisTitle(const std::string& caption, const std::string& unitsString,
                            const std::string& unitsText) {
    if (unitsString.empty()) return caption;
    return caption + " (" + unitsText + ")";
}

namespace {

TCell Text(int row, int col, std::string text, bool header = false) {
    TCell c;
    c.Row = row;
    c.Col = col;
    c.Text = std::move(text);
    c.Header = header;
    return c;
}

TCell Number(int row, int col, double v) {
    TCell c;
    c.Row = row;
    c.Col = col;
    c.Kind = TCellKind::Number;
    c.Number = v;
    return c;
}

TCell Link(int row, int col, std::string text, std::string target) {
    TCell c;
    c.Row = row;
    c.Col = col;
    c.Kind = TCellKind::InternalLink;
    c.Text = std::move(text);
    c.Target = std::move(target);
    return c;
}

}  // namespace

TWorkbookPlan PlanWorkbook(const std::vector<const TGraphPlot*>& graphs, bool markers) {
    TWorkbookPlan plan;
    TSheetPlan& legend = plan.Legend;
    legend.Name = "Legend";
    // Headers go in the sheet's second row (0-based row 1). Graph k goes on row 1 + k, with its
    // number in column B.
    for (int i = 0; i < 5; ++i) legend.Cells.push_back(Text(1, 1 + i, kLegendHeaders[static_cast<size_t>(i)], true));
    const int n = static_cast<int>(graphs.size());
    for (int k = 1; k <= n; ++k) legend.Cells.push_back(Number(1 + k, 1, k));

    for (int k = 1; k <= n; ++k) {
        const TGraphPlot& g = *graphs[static_cast<size_t>(k - 1)];
        const std::string page = "Page_" + std::to_string(k);
        const std::string plot = "Plot_" + std::to_string(k);
        legend.Cells.push_back(Text(1 + k, 2, g.fCaption));
        legend.Cells.push_back(Link(1 + k, 3, page, page + "!A1"));
        legend.Cells.push_back(Text(1 + k, 4, plot));
        legend.Cells.push_back(Text(1 + k, 5, "Complete"));

        TGraphExportPlan gp;
        TSheetPlan& data = gp.Data;
        data.Name = page;
        const std::string xTitle = ExportAxisTitle(g.fXCaption, g.fXUnits, g.XUnitsText());
        const std::string yTitle = ExportAxisTitle(g.fYCaption, g.fYUnits, g.YUnitsText());
        data.Cells.push_back(Text(0, 0, g.fCaption));
        // Data sheet layout: the caption is in A1 with a link back to the Legend in G1, and the
        // axis titles are in rows 2 and 3. From row 4 there is one column pair per line: its name,
        // then the X/Y headers, then its points from sheet row 6.
        data.Cells.push_back(Link(0, 6, "Legend", "Legend!A1"));
        data.Cells.push_back(Text(1, 0, "X"));
        data.Cells.push_back(Text(1, 1, xTitle));
        data.Cells.push_back(Text(2, 0, "Y"));
        data.Cells.push_back(Text(2, 1, yTitle));
        // m becomes the point count of the longest line. It fixes the last row of every series, so
        // a shorter line leaves blank cells at the foot of its range.
        int m = 0;
        for (int c = 0; c < g.LineCount(); ++c) {
            const TLine& line = g.GetLines(c);
            const int cx = 2 * c, cy = 2 * c + 1;
            data.Cells.push_back(Text(3, cx, line.GetLineName()));
            data.Cells.push_back(Text(4, cx, "X"));
            data.Cells.push_back(Text(4, cy, "Y"));
            for (int j = 0; j < line.Count(); ++j) {
                data.Cells.push_back(Number(5 + j, cx, line.fData[static_cast<size_t>(j)].x));
                data.Cells.push_back(Number(5 + j, cy, line.fData[static_cast<size_t>(j)].y));
            }
            m = std::max(m, line.Count());
        }

        TChartPlan& chart = gp.Chart;
        chart.Name = plot;
        chart.DataSheet = page;
        chart.XTitle = xTitle;
        chart.YTitle = yTitle;
        chart.ReverseY = g.fXOnTop;
        chart.Markers = markers;
        int s = g.LineCount();
        // Lines past the 255th stay on the data sheet but get no chart series. More255 stays set
        // once any graph is cut.
        if (s > kMaxChartSeries) {
            s = kMaxChartSeries;
            plan.More255 = true;
        }
        chart.SourceRange = "A6:" + ColumnLetters(s + 1) + std::to_string(5 + m);
        // Series h reads 0-based columns 2h-2 and 2h-1, which are the letters ColumnLetters(2h-1)
        // and ColumnLetters(2h). For h = 2 and m = 10, the X formula is "=Page_k!$C$6:$C$15".
        for (int h = 1; h <= s; ++h) {
            TSeriesPlan sp;
            sp.Name = g.GetLines(h - 1).GetLineName();
            sp.XCol = 2 * h - 2;
            sp.YCol = 2 * h - 1;
            sp.FirstRow = 5;
            sp.LastRow = 4 + m;
            const std::string last = std::to_string(5 + m);
            const std::string cx = ColumnLetters(2 * h - 1), cy = ColumnLetters(2 * h);
            sp.XFormula = "=" + page + "!$" + cx + "$6:$" + cx + "$" + last;
            sp.YFormula = "=" + page + "!$" + cy + "$6:$" + cy + "$" + last;
            chart.Series.push_back(std::move(sp));
        }
        plan.Graphs.push_back(std::move(gp));
    }

    // Legend columns B to F fitted to their content.
    for (const auto& c : legend.Cells) {
        // The width is the byte length of the text, or the digit count of a number cell, plus one.
        // The blank-padded header texts set each column's minimum width.
        double w = static_cast<double>(c.Kind == TCellKind::Number ? std::to_string(static_cast<int>(c.Number)).size()
                                                                   : c.Text.size()) +
                   1;
        auto& cur = legend.ColumnWidths[c.Col];
        cur = std::max(cur, w);
    }
    return plan;
}

}  // namespace korvan::desk
