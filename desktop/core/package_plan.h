#pragma once
// What goes on which page of the calculation package: the title page
// (title block, the stop message of a run that stopped early, the input
// summary as far as it fits), more input pages, one page per result graph,
// the report's pages and the runtime messages' pages. Counted before
// anything is drawn, so that every page's header can say "page k of n".
#include <optional>
#include <string>
#include <vector>

#include "graph_catalogue.h"
#include "package_inputs.h"
#include "report_pages.h"

namespace korvan::desk {

// Why a run gives no package (codes 10 to 16 and 1: nothing worth
// submitting was computed), or nothing when it gives one (0, and 2, 4, 7
// with what exists and the stop message).
std::optional<std::string> NoPackageReason(int code);

// The stop message of the title page: the code's meaning for 2, 4 and 7,
// empty for a complete run.
std::string StopMessage(int code);

// The result graphs of the package in Graphics-menu order: those the menu
// enables for the project and the read results, with points to draw.
std::vector<const TGraphInfo*> PackageGraphs(const TProgramData& project, TResultGraphs& graphs,
                                             const TResultsState& state);

// A part of an input table on a page: rows [FirstRow, FirstRow + RowCount),
// under the table's caption and headings (repeated when Continued).
struct TTableSlice {
    int Table = 0;
    int FirstRow = 0;
    int RowCount = 0;
    bool Continued = false;
};

// Lines a table slice takes: caption, two lines of headings, its rows and a
// gap after.
int SliceLines(const TTableSlice& slice);

// Flows the tables onto pages of `linesPerPage` lines, the first page
// having only `firstPageLines`: a row is never split, a table starts on a
// new page unless its caption, headings and first row fit.
std::vector<std::vector<TTableSlice>> FlowTables(const std::vector<TPackageTable>& tables, int firstPageLines,
                                                 int linesPerPage);

enum class TPageKind { Title, Inputs, Graph, Report, Messages };

struct TPlannedPage {
    TPageKind Kind = TPageKind::Title;
    int Item = 0;  // input page, graph, report page or messages page of its kind, from 0
};

// Line budgets of a page, from the writer's page size and fonts.
struct TPageBudget {
    int TitleBlockLines = 0;  // title page: what the title block and stop message take
    int TableLines = 60;      // input tables, in table lines
    int TextLines = 60;       // report and messages, in report lines
    int TextColumns = 100;
};

struct TPackagePlan {
    std::vector<std::vector<TTableSlice>> InputPages;  // [0] on the title page
    std::vector<const TGraphInfo*> Graphs;
    std::vector<TReportPage> ReportPages;
    std::vector<TReportPage> MessagePages;
    std::vector<TPlannedPage> Pages;
};

// messagesText: the runtime messages as text (empty: no such pages).
TPackagePlan PlanPackage(const std::vector<TPackageTable>& tables, std::vector<const TGraphInfo*> graphs,
                         const std::string& reportText, const std::string& messagesText, const TPageBudget& budget);

// The runtime messages as the package prints them: one paragraph per
// message, a blank line between.
std::string MessagesText(const std::vector<std::string>& messages);

// The page number of a page's header: "page k of n".
std::string PageNumberText(int page, int pageCount);

}  // namespace korvan::desk
