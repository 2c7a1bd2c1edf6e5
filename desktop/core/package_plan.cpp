/*
 * Settles the layout of the calculation package before anything is drawn: which run codes give a
 * package at all, which graphs go in, how the input tables split into page-sized slices, and the
 * full ordered page list. PlanPackage flows the tables with the first page shortened by the title
 * block, paginates the report and messages, then lists the title page, the remaining input pages,
 * one page per graph, the report pages and the message pages. FlowTables and SliceLines share
 * kHeadLines, so the lines counted while flowing match what each slice reports.
 */
#include "package_plan.h"

#include <algorithm>

#include "run_report.h"

namespace korvan::desk {

namespace {

// A graph counts as drawable only when at least one of its lines has two or more points.
bool HasCurve(const TGraphPlot& g) {
    for (int i = 0; i < g.LineCount(); ++i)
        if (g.GetLines(i).Count() >= 2) return true;
    return false;
}

// A table slice's caption line and its column headings, which take two
// lines (a long heading wraps).
constexpr int kHeadLines = 3;

}  // namespace

// Only codes 0, 2, 4 and 7 give a package; every other code returns the reason text.
std::optional<std::string> NoPackageReason(int code) {
    if (code == 0 || code == 2 || code == 4 || code == 7) return std::nullopt;
    return "the run ended with code " + std::to_string(code) + ": " + RunCodeMeaning(code) +
           " No calculation package is made.";
}

std::string StopMessage(int code) {
    if (code == 0) return {};
    return "The analysis stopped early (code " + std::to_string(code) + "): " + RunCodeMeaning(code) +
           " This package holds what was computed before the stop.";
}

std::vector<const TGraphInfo*> PackageGraphs(const TProgramData& project, TResultGraphs& graphs,
                                             const TResultsState& state) {
    std::vector<const TGraphInfo*> chosen;
    for (const TGraphInfo& info : GraphCatalogue()) {
        const TGraphEntryState e = GraphEntryState(info, project, graphs, state);
        // A catalogue entry is kept only when the menu shows it, enables it and its graph has a
        // curve; catalogue order is kept.
        if (e.Visible && e.Enabled && HasCurve(info.Graph(graphs))) chosen.push_back(&info);
    }
    return chosen;
}

int SliceLines(const TTableSlice& s) { return kHeadLines + s.RowCount + 1; }

std::vector<std::vector<TTableSlice>> FlowTables(const std::vector<TPackageTable>& tables, int firstPageLines,
                                                 int linesPerPage) {
    // Clamped to at least 5 lines so that a fresh page always fits a caption, headings, one row
    // and the gap; otherwise fit could stay at 0 and the loop would not advance.
    const int perPage = std::max(kHeadLines + 2, linesPerPage);
    std::vector<std::vector<TTableSlice>> pages(1);
    int room = std::max(0, firstPageLines);
    for (int t = 0; t < static_cast<int>(tables.size()); ++t) {
        const int rows = static_cast<int>(tables[static_cast<std::size_t>(t)].Rows.size());
        int next = 0;
        bool continued = false;
        // The do-while gives an empty table one slice of 0 rows, taking 4 lines.
        do {
            // caption, headings and at least one row (or the whole of an empty table), and the gap
            const int least = kHeadLines + std::min(1, rows - next) + 1;
            if (room < least) {
                pages.emplace_back();
                room = perPage;
            }
            // Example: room 10, 12 rows: fit = min(12, 10 - 4) = 6, the slice takes 3 + 6 + 1 = 10
            // lines, leaving 0; the next pass opens a new page for rows 6 to 11, marked continued.
            const int fit = std::min(rows - next, room - kHeadLines - 1);
            TTableSlice s{t, next, fit, continued};
            pages.back().push_back(s);
            room -= SliceLines(s);
            next += fit;
            continued = true;
        } while (next < rows);
    }
    return pages;
}

TPackagePlan PlanPackage(const std::vector<TPackageTable>& tables, std::vector<const TGraphInfo*> graphs,
                         const std::string& reportText, const std::string& messagesText, const TPageBudget& b) {
    TPackagePlan plan;
    plan.InputPages = FlowTables(tables, b.TableLines - b.TitleBlockLines, b.TableLines);
    plan.Graphs = std::move(graphs);
    plan.ReportPages = PaginateReport(reportText, b.TextLines, b.TextColumns);
    if (!messagesText.empty()) plan.MessagePages = PaginateReport(messagesText, b.TextLines, b.TextColumns);

    plan.Pages.push_back({TPageKind::Title, 0});
    // Starts at 1 because input page 0 is printed on the title page.
    for (int i = 1; i < static_cast<int>(plan.InputPages.size()); ++i) plan.Pages.push_back({TPageKind::Inputs, i});
    for (int i = 0; i < static_cast<int>(plan.Graphs.size()); ++i) plan.Pages.push_back({TPageKind::Graph, i});
    for (int i = 0; i < static_cast<int>(plan.ReportPages.size()); ++i) plan.Pages.push_back({TPageKind::Report, i});
    for (int i = 0; i < static_cast<int>(plan.MessagePages.size()); ++i)
        plan.Pages.push_back({TPageKind::Messages, i});
    return plan;
}

std::string MessagesText(const std::vector<std::string>& messages) {
    std::string text;
    // The separator goes only between messages, so no blank lines lead or trail.
    for (const std::string& m : messages) text += (text.empty() ? "" : "\n\n") + m;
    return text;
}

std::string PageNumberText(int page, int pageCount) {
    return "page " + std::to_string(page) + " of " + std::to_string(pageCount);
}

}  // namespace korvan::desk
