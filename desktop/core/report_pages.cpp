#include "report_pages.h"

#include <algorithm>
#include <cstddef>

#include "number_format.h"
#include "text_fit.h"

namespace korvan::desk {

namespace {

// The column heading of a table: at most this many text lines right above
// its first row, up to a blank line.
constexpr std::size_t kMaxHeadingLines = 3;

struct TSourceLine {
    std::string Text;
    bool BreakBefore = false;  // a form feed came before or in it
};

std::vector<TSourceLine> SplitLines(std::string_view text) {
    std::vector<TSourceLine> lines;
    bool breakNext = false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(start, end - start));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        TSourceLine s;
        s.BreakBefore = breakNext;
        breakNext = false;
        if (line.find('\f') != std::string::npos) {
            s.BreakBefore = true;
            line.erase(std::remove(line.begin(), line.end(), '\f'), line.end());
        }
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
        s.Text = std::move(line);
        lines.push_back(std::move(s));
        start = end + 1;
    }
    return lines;
}

bool Blank(const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; }

// Columns are characters of the UTF-8 text, so a wrapped piece never ends
// inside a character.
void Wrap(const std::string& line, std::size_t columns, std::vector<std::string>& out) {
    std::string_view rest(line);
    do {
        const std::string_view piece = Utf8Prefix(rest, columns);
        out.emplace_back(piece);
        rest.remove_prefix(piece.size());
    } while (!rest.empty());
}

// A piece that goes onto one page whole: a line with its wrapped rest, or a
// table's column heading with the table's first row.
struct TUnit {
    std::vector<std::string> Lines;
    int Run = -1;              // the table it belongs to, -1 none
    bool ContinuesRun = false;  // a row after the table's first
    bool BreakBefore = false;
};

}  // namespace

bool IsNumericRow(std::string_view line) {
    bool any = false;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) break;
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
        if (!ParseDecimal(line.substr(i, j - i))) return false;
        any = true;
        i = j;
    }
    return any;
}

std::vector<TReportPage> PaginateReport(std::string_view text, int linesPerPage, int columns) {
    const std::size_t perPage = static_cast<std::size_t>(std::max(1, linesPerPage));
    const std::size_t width = static_cast<std::size_t>(std::max(1, columns));
    const std::vector<TSourceLine> src = SplitLines(text);

    // Tables: runs of numeric rows; the heading is the non-blank, non-numeric
    // lines right above a run's first row.
    std::vector<bool> numeric(src.size());
    for (std::size_t i = 0; i < src.size(); ++i) numeric[i] = IsNumericRow(src[i].Text);
    std::vector<std::size_t> headingStartOf(src.size(), 0);  // for a run's first row
    std::vector<bool> inHeading(src.size(), false);
    for (std::size_t i = 0; i < src.size(); ++i) {
        if (!numeric[i] || (i > 0 && numeric[i - 1])) continue;
        std::size_t h = i;
        while (h > 0 && i - h < kMaxHeadingLines && !numeric[h - 1] && !Blank(src[h - 1].Text) &&
               !inHeading[h - 1] && !src[h].BreakBefore)
            --h;
        headingStartOf[i] = h;
        for (std::size_t k = h; k < i; ++k) inHeading[k] = true;
    }

    std::vector<TUnit> units;
    std::vector<std::vector<std::string>> headings;  // per run, wrapped
    for (std::size_t i = 0; i < src.size(); ++i) {
        if (inHeading[i]) continue;  // taken with its table's first row
        TUnit u;
        u.BreakBefore = src[i].BreakBefore;
        if (numeric[i] && (i == 0 || !numeric[i - 1])) {
            std::vector<std::string> heading;
            for (std::size_t k = headingStartOf[i]; k < i; ++k) Wrap(src[k].Text, width, heading);
            if (headingStartOf[i] < i) u.BreakBefore = u.BreakBefore || src[headingStartOf[i]].BreakBefore;
            u.Run = static_cast<int>(headings.size());
            u.Lines = heading;
            headings.push_back(std::move(heading));
        } else if (numeric[i]) {
            u.Run = static_cast<int>(headings.size()) - 1;
            u.ContinuesRun = true;
        }
        Wrap(src[i].Text, width, u.Lines);
        units.push_back(std::move(u));
    }

    std::vector<TReportPage> pages;
    TReportPage page;
    auto flush = [&] {
        if (!page.Lines.empty()) pages.push_back(std::move(page));
        page = TReportPage{};
    };
    for (const TUnit& u : units) {
        if (u.BreakBefore) flush();
        if (!page.Lines.empty() && page.Lines.size() + u.Lines.size() > perPage) {
            flush();
            if (u.ContinuesRun && u.Run >= 0) {
                const std::vector<std::string>& heading = headings[static_cast<std::size_t>(u.Run)];
                if (!heading.empty() && heading.size() + u.Lines.size() <= perPage) page.Lines = heading;
            }
        }
        if (page.Lines.empty() && u.Lines.size() == 1 && Blank(u.Lines.front())) continue;
        for (const std::string& line : u.Lines) {
            // only a piece longer than a whole page is cut
            if (page.Lines.size() == perPage) flush();
            page.Lines.push_back(line);
        }
    }
    flush();
    return pages;
}

}  // namespace korvan::desk
