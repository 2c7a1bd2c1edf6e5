#include "package_pdf/table_columns.h"

#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace korvan::desk::pdf {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The narrowest width at which `text` breaks at one blank into two lines
// (a single word sets its own width).
double TwoLineWidth(const QFontMetricsF& fm, const QString& text) {
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    double best = fm.horizontalAdvance(text);
    for (qsizetype k = 1; k < words.size(); ++k) {
        const double first = fm.horizontalAdvance(words.mid(0, k).join(QLatin1Char(' ')));
        const double second = fm.horizontalAdvance(words.mid(k).join(QLatin1Char(' ')));
        best = std::min(best, std::max(first, second));
    }
    return std::ceil(best) + 1;  // the wrapping's rounding
}

}  // namespace

QFont PackageSansFont(double pt, bool bold) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(pt);
    f.setBold(bold);
    return f;
}

std::vector<double> TableColumnWidths(const TPackageTable& table, double width, double pad, QPaintDevice* device) {
    const QFontMetricsF head(PackageSansFont(kTableFontPt, true), device);
    const QFontMetricsF cell(PackageSansFont(kTableFontPt, false), device);
    std::vector<double> least, want;
    double total = 0, floor = 0;
    for (std::size_t c = 0; c < table.Headings.size(); ++c) {
        const double h = TwoLineWidth(head, Q(table.Headings[c])) + pad;
        double w = h;
        for (const auto& row : table.Rows)
            if (c < row.size()) w = std::max(w, std::ceil(cell.horizontalAdvance(Q(row[c]))) + pad);
        least.push_back(h);
        want.push_back(w);
        total += w;
        floor += h;
    }
    std::vector<double> widths = want;
    if (total > width && total > floor) {
        // The widest columns give up width first: every column is capped at
        // one width (never below its heading's need), the largest cap that
        // fits the page, so that short cells (numbers) stay whole.
        auto capped = [&](double cap) {
            double sum = 0;
            for (std::size_t c = 0; c < want.size(); ++c) sum += std::min(want[c], std::max(least[c], cap));
            return sum;
        };
        double lo = 0, hi = *std::max_element(want.begin(), want.end());
        for (int i = 0; i < 60; ++i) {
            const double mid = (lo + hi) / 2;
            (capped(mid) <= width ? lo : hi) = mid;
        }
        total = 0;
        for (std::size_t c = 0; c < want.size(); ++c) {
            widths[c] = std::min(want[c], std::max(least[c], lo));
            total += widths[c];
        }
    }
    // widened to the page; shrunk only when even the headings do not fit
    const double scale = total > 0 ? width / total : 1;
    for (double& w : widths) w *= scale;
    return widths;
}

bool HeadingFits(const std::string& heading, double columnWidth, double pad, QPaintDevice* device) {
    const QFontMetricsF fm(PackageSansFont(kTableFontPt, true), device);
    const double inner = columnWidth - pad;
    const QRectF r = fm.boundingRect(QRectF(0, 0, inner, 100 * fm.lineSpacing()), Qt::TextWordWrap, Q(heading));
    // two lines, each placed on a whole pixel: less than two and a half
    return r.width() <= inner + 0.5 && r.height() < 2.5 * fm.lineSpacing();
}

}  // namespace korvan::desk::pdf
