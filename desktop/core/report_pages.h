#pragma once
// Pagination of a fixed-width text report (the run's .kv8o, the runtime
// messages) for printed pages of a given number of lines and columns. A
// table row is never split: a line wider than the page wraps onto lines of
// the same page, a table's column heading stays with its first row, and a
// table that runs on to a new page gets its column heading again on top.
#include <string>
#include <string_view>
#include <vector>

namespace korvan::desk {

struct TReportPage {
    std::vector<std::string> Lines;
};

// A line of numbers only (a row of a results table): every blank-separated
// word reads as a decimal number (0.5848E-01, 40.0, -3).
bool IsNumericRow(std::string_view line);

// The pages of a valid UTF-8 text (ValidUtf8), columns counted in
// characters. Line ends may be LF or CR LF; a form feed starts a
// new page. Blank lines at the top of a page are left out. linesPerPage and
// columns below 1 count as 1.
std::vector<TReportPage> PaginateReport(std::string_view text, int linesPerPage, int columns);

}  // namespace korvan::desk
