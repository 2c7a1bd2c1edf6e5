/*
 * Holds the arithmetic of drawing a graph, free of widget state: tidy bounds around the data, tick
 * spacing, the margins that give the plot area, data to pixel mapping, zooming and the choice of a
 * legend place. DataRectangle gives the full bounds; ZoomToRect and ZoomOut derive shown bounds
 * from them and the shown ones, both through PixelToData. Top in TLogicBounds is the y value at
 * the x-axis edge and Bottom the value at the far edge, so with fXOnTop Top is drawn at the top,
 * otherwise at the bottom. LegendCorner maps curves with the same DataToPixel the plot uses.
 */
#include "results/graph_geometry.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

#include "series_palette.h"

namespace korvan::desk::ui {

// A power of ten, one decade lower when the width's leading digits are below 3: width 250 gives
// 10, width 500 gives 100.
double RangeStep(double width) {
    const double l = std::log10(width);
    double s = std::pow(10.0, std::floor(l));
    if (l - std::floor(l) < std::log10(3.0)) s /= 10;
    return s;
}

namespace {
// value / s rounded away from zero (toward zero when `towardZero`), with a
// small tolerance so that 250 / 10 stays 25.
double RoundTo(double value, double s, bool towardZero) {
    const double q = value / s;
    // The tolerance grows with the quotient, so large values are not pushed a whole step by
    // rounding error.
    const double eps = 1e-9 * std::max(1.0, std::fabs(q));
    double r;
    if (towardZero)
        r = q >= 0 ? std::floor(q + eps) : std::ceil(q - eps);
    else
        r = q >= 0 ? std::ceil(q - eps) : std::floor(q + eps);
    return s * r;
}
}  // namespace

TLogicBounds DataRectangle(const TGraphPlot& g, bool* ok) {
    // Starting at zero makes every x range, and y unless the branch below resets it, reach zero.
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    if (g.Yreversed || g.YSpansData) {
        for (int i = 0; i < g.LineCount(); ++i)
            if (g.GetLines(i).Count() > 0) {
                y0 = y1 = g.GetLines(i).Point(0).y;
                break;
            }
    }
    for (int i = 0; i < g.LineCount(); ++i)
        for (const auto& p : g.GetLines(i).fData) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
    // A single value, or all points at zero, widens by 0.01 each side so RangeStep gets a positive
    // width.
    if (x0 == x1) {
        x0 -= 0.01;
        x1 += 0.01;
    }
    if (y0 == y1) {
        y0 -= 0.01;
        y1 += 0.01;
    }
    const double sx = RangeStep(x1 - x0), sy = RangeStep(y1 - y0);
    // NaN or infinite data give a non-finite step; ok reports it and the bounds are returned
    // default-constructed.
    const bool good = std::isfinite(sx) && std::isfinite(sy) && sx > 0 && sy > 0;
    if (ok) *ok = good;
    TLogicBounds b;
    if (!good) return b;
    // e.g. x from 0 to 250 gives step 10 and bounds 0 to 250; x up to 730 gives step 100 and a
    // right bound of 800.
    b.Left = RoundTo(x0, sx, false);
    b.Right = RoundTo(x1, sx, false);
    if (g.Yreversed) {
        b.Bottom = RoundTo(y0, sy, true);  // lower end toward zero
        b.Top = RoundTo(y1, sy, false);    // the larger value on top
    } else if (g.YSpansData) {
        // outward on both ends, so that the axis holds every point
        b.Top = sy * std::floor(y0 / sy + 1e-9);
        b.Bottom = sy * std::ceil(y1 / sy - 1e-9);
    } else {
        b.Top = RoundTo(y0, sy, false);
        b.Bottom = RoundTo(y1, sy, false);
    }
    return b;
}

// Spacing is 1, 2, 5 or 10 times a power of ten near range/count: range 250 in 5 gives 50, range
// 37 in 4 gives raw 9.25 and so 10.
double MajorSpacing(double range, int count) {
    const double raw = range / count;
    const double e = std::pow(10.0, std::floor(std::log10(raw)));
    const int f = static_cast<int>(raw / e + 1e-9);
    if (f < 2) return e;
    if (f <= 4) return 2 * e;
    if (f <= 8) return 5 * e;
    return 10 * e;
}

TTicks ComputeTicks(double from, double to, int count) {
    TTicks t;
    const double lo = std::min(from, to), hi = std::max(from, to);
    // A non-positive count, an empty range or NaN ends give the default ticks.
    if (count <= 0 || !(hi > lo)) return t;
    const double major = MajorSpacing(hi - lo, count);
    if (!(major > 0) || !std::isfinite(major)) return t;
    t.Minor = major / 5;
    const double eps = 1e-9;
    // Ticks are whole multiples of Minor: k runs from Start to Finish and tick k lies at k *
    // Minor, e.g. 0 to 250 in 5 gives Minor 10, Start 0, Finish 25.
    t.Start = static_cast<long long>(std::ceil(lo / t.Minor - eps));
    t.Finish = static_cast<long long>(std::floor(hi / t.Minor + eps));
    // More than 100000 minor ticks are marked invalid rather than drawn.
    t.Valid = t.Finish - t.Start < 100000;
    return t;
}

QColor CurveColour(int n) {
    const TRgb8 c = SeriesColour(n);
    return {c.r, c.g, c.b};
}

// m is the number of vertices, except 1, a downward triangle, and 2, a square; m of 0 or less
// gives an empty polygon.
QPolygonF MarkerShape(int m, QPointF c, double r) {
    QPolygonF poly;
    if (m == 1) {  // triangle, one vertex straight below
        for (int k = 0; k < 3; ++k) {
            const double a = M_PI / 2 + k * 2 * M_PI / 3;  // screen y grows downward
            poly << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        }
    } else if (m == 2) {  // axis-aligned square
        for (int k = 0; k < 4; ++k) {
            const double a = M_PI / 4 + k * M_PI / 2;
            // Vertices at 45 degrees and every right angle from there give an axis-aligned square
            // with half-side r / sqrt(2).
            poly << QPointF(c.x() + r * std::cos(a), c.y() - r * std::sin(a));
        }
    } else {  // regular polygon, first vertex straight above
        for (int k = 0; k < m; ++k) {
            const double a = M_PI / 2 + k * 2 * M_PI / m;
            poly << QPointF(c.x() + r * std::cos(a), c.y() - r * std::sin(a));
        }
    }
    return poly;
}

// 0.135 inch per 10 points of font, in pixels: font 10 at 96 pixels per inch gives 13; never less
// than 1.
int TextUnit(const TGraphPlot& g, double ppiY) {
    return std::max(1, static_cast<int>(std::lround(0.135 * ppiY * g.fSizeFont / 10.0)));
}

TPlotGeometry LayoutPlot(const TGraphPlot& g, const QRect& whole, double ppiX, double ppiY, int h, TLayoutMode mode) {
    TPlotGeometry geo;
    geo.Whole = whole;
    geo.PpiX = ppiX;
    geo.PpiY = ppiY;
    geo.H = h;
    const int W = whole.width(), Hh = whole.height();
    const bool print = mode == TLayoutMode::Print;
    // the same margins on a page as on the screen: the tick labels at the
    // plot's ends are centred on its edges and need half their size beyond
    int left = 2 * h + static_cast<int>(ppiX / 8) + h / 8;
    // e.g. width 800, h 13, 96 pixels per inch: left 26 + 12 + 1 = 39 and right 800 - 24 - 6 =
    // 770.
    int right = W - static_cast<int>(ppiX / 4) - h / 2;
    int top, bottom;
    if (g.fXOnTop) {
        top = 2 * h + static_cast<int>(ppiY / 8) + h / 8;
        bottom = Hh - static_cast<int>(ppiY / 4) - h / 2;
    } else {
        top = h / 2 + static_cast<int>(ppiY / 4);
        bottom = Hh - 2 * h - static_cast<int>(ppiY / 8) - h / 8;
    }
    // Save mode leaves no caption space; printing reserves fixed fractions of an inch, the screen
    // reserves text units.
    if (!g.UserCaption.empty() && mode != TLayoutMode::Save) {
        if (print) {
            if (g.UserCaptionOnTop)
                top += static_cast<int>(ppiY / 4);
            else
                bottom -= static_cast<int>(ppiY / 2);
        } else if (g.UserCaptionOnTop) {
            top += h + h / 8;
        } else {
            bottom -= h;
        }
    }
    if (g.fShowLayers) {
        const int oldRight = right;
        // The plot loses one inch on the right; the layers column is four fifths of an inch wide,
        // ending at the old right edge.
        right -= static_cast<int>(ppiX);
        geo.LayersArea = QRect(QPoint(whole.left() + oldRight - static_cast<int>(ppiX * 4 / 5), whole.top() + top),
                               QPoint(whole.left() + oldRight, whole.top() + bottom));
    }
    geo.GraphArea = QRect(QPoint(whole.left() + left, whole.top() + top), QPoint(whole.left() + right, whole.top() + bottom));
    return geo;
}

QPointF DataToPixel(const TGraphPlot& g, const TLogicBounds& b, const QRect& a, double x, double y) {
    // Positions are rounded to whole pixels, so PixelToData gives back the point only within half
    // a pixel.
    const double px = a.left() + std::round((x - b.Left) / (b.Right - b.Left) * a.width());
    const double d = std::round((y - b.Top) / (b.Bottom - b.Top) * a.height());
    const double py = g.fXOnTop ? a.top() + d : a.bottom() - d;
    return {px, py};
}

QPointF PixelToData(const TGraphPlot& g, const TLogicBounds& b, const QRect& a, QPointF p) {
    const double x = b.Left + (p.x() - a.left()) / a.width() * (b.Right - b.Left);
    // The inverse of DataToPixel: distance is measured from the x-axis edge, which holds the Top
    // value.
    const double d = g.fXOnTop ? p.y() - a.top() : a.bottom() - p.y();
    const double y = b.Top + d / a.height() * (b.Bottom - b.Top);
    return {x, y};
}

namespace {
// A range [lo, hi] of the full range's orientation kept inside it: at least
// a twentieth of the full width, centred on `mid`.
void FitRange(double& a, double& b, double fullA, double fullB, double minWidth) {
    const bool up = fullB >= fullA;
    double lo = std::min(a, b), hi = std::max(a, b);
    const double flo = std::min(fullA, fullB), fhi = std::max(fullA, fullB);
    // e.g. full range 0 to 100, minimum width 5, a drag over 98 to 99: widened around 98.5 to 96
    // to 101, then shifted inside to 95 to 100.
    if (hi - lo < minWidth) {
        const double mid = (lo + hi) / 2;
        lo = mid - minWidth / 2;
        hi = mid + minWidth / 2;
    }
    // Capped at the full width so the range can always be shifted to fit inside it.
    const double w = std::min(hi - lo, fhi - flo);
    if (lo < flo) {
        lo = flo;
        hi = lo + w;
    }
    if (hi > fhi) {
        hi = fhi;
        lo = hi - w;
    }
    // The result takes the full range's direction, so a reversed axis stays reversed.
    a = up ? lo : hi;
    b = up ? hi : lo;
}
}  // namespace

TLogicBounds ZoomToRect(const TGraphPlot& g, const TLogicBounds& shown, const TLogicBounds& full, const QRect& area,
                        QPoint from, QPoint to) {
    // A drag with no width or no height keeps the current view; only the end point is clamped into
    // the area.
    if (from.x() == to.x() || from.y() == to.y()) return shown;
    to.setX(std::clamp(to.x(), area.left(), area.right()));
    to.setY(std::clamp(to.y(), area.top(), area.bottom()));
    const QPointF p1 = PixelToData(g, shown, area, from), p2 = PixelToData(g, shown, area, to);
    TLogicBounds b;
    b.Left = p1.x();
    b.Right = p2.x();
    b.Top = p1.y();
    b.Bottom = p2.y();
    // Each axis keeps at least a twentieth of its full range, which stops zooming in without
    // bound.
    FitRange(b.Left, b.Right, full.Left, full.Right, std::fabs(full.Right - full.Left) / 20);
    FitRange(b.Top, b.Bottom, full.Top, full.Bottom, std::fabs(full.Bottom - full.Top) / 20);
    return b;
}

TLogicBounds ZoomOut(const TGraphPlot& g, const TLogicBounds& shown, const TLogicBounds& full, const QRect& area,
                     QPoint at) {
    const QPointF c = PixelToData(g, shown, area, at);
    // Doubles the shown width around the clicked value, capped at the full width and shifted
    // inside: shown 40 to 60 of 0 to 100, clicked at 45, becomes 25 to 65.
    auto grow = [](double& a, double& b, double centre, double fa, double fb) {
        const double w = std::min(2 * std::fabs(b - a), std::fabs(fb - fa));
        const bool up = fb >= fa;
        double lo = centre - w / 2, hi = centre + w / 2;
        const double flo = std::min(fa, fb), fhi = std::max(fa, fb);
        if (lo < flo) {
            lo = flo;
            hi = lo + w;
        }
        if (hi > fhi) {
            hi = fhi;
            lo = hi - w;
        }
        a = up ? lo : hi;
        b = up ? hi : lo;
    };
    TLogicBounds b = shown;
    grow(b.Left, b.Right, c.x(), full.Left, full.Right);
    grow(b.Top, b.Bottom, c.y(), full.Top, full.Bottom);
    return b;
}

namespace {

// Length of the segment from p to q that lies inside r (Liang-Barsky).
double CoveredLength(QPointF p, QPointF q, const QRectF& r) {
    const double dx = q.x() - p.x(), dy = q.y() - p.y();
    // t0 and t1 are the entry and exit fractions along p to q; each edge can only narrow them.
    double t0 = 0, t1 = 1;
    const double edges[4][2] = {{-dx, p.x() - r.left()},
                                {dx, r.right() - p.x()},
                                {-dy, p.y() - r.top()},
                                {dy, r.bottom() - p.y()}};
    for (const auto& [den, num] : edges) {
        if (den == 0) {
            if (num < 0) return 0;  // parallel to this edge and outside it
            continue;
        }
        const double t = num / den;
        if (den < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return 0;
    }
    // The part of the segment left between t0 and t1, scaled to its length.
    return (t1 - t0) * std::hypot(dx, dy);
}

}  // namespace

QPoint LegendCorner(const TGraphPlot& g, const TLogicBounds& b, const QRect& area, QSize size, bool* covered) {
    // Candidates: the four corners first (they win a tie), then a grid of
    // places across the area for graphs whose curves fill every corner.
    std::vector<QPoint> candidates = {
        {area.right() - size.width(), area.bottom() - size.height()},
        {area.right() - size.width(), area.top()},
        {area.left(), area.bottom() - size.height()},
        {area.left(), area.top()},
    };
    // A 13 by 13 grid, 169 places, follows the four corners.
    constexpr int kSteps = 12;
    const int spanX = std::max(0, area.right() - size.width() - area.left());
    const int spanY = std::max(0, area.bottom() - size.height() - area.top());
    for (int i = 0; i <= kSteps; ++i)
        for (int j = 0; j <= kSteps; ++j)
            candidates.push_back({area.left() + spanX * j / kSteps, area.top() + spanY * i / kSteps});

    // The drawn curves in pixels.
    std::vector<std::vector<QPointF>> curves;
    for (int i : ActiveCurves(g)) {
        const TLine& l = g.GetLines(i);
        if (!l.fVisible) continue;
        std::vector<QPointF> poly;
        // Drawing starts at fFirstDrawn, clamped into the curve's points.
        for (int j = std::clamp(l.fFirstDrawn, 0, l.Count()); j < l.Count(); ++j)
            poly.push_back(DataToPixel(g, b, area, l.fData[static_cast<size_t>(j)].x, l.fData[static_cast<size_t>(j)].y));
        if (!poly.empty()) curves.push_back(std::move(poly));
    }
    // A covered end outweighs any covered line; a covered marker counts as
    // a stretch of line. Markers and lines on the legend's border count as
    // covered: the box is drawn over them.
    constexpr double kEndCost = 1e7;
    constexpr double kPointCost = 20;
    // The border margin is at least 2 pixels and grows to a hundredth of the area's shorter side.
    const double margin = std::max(2.0, std::min(area.width(), area.height()) / 100.0);
    auto cost = [&](QPoint tl) {
        const QRectF r = QRectF(tl, size).adjusted(-margin, -margin, margin, margin);
        double c = 0;
        for (const auto& poly : curves) {
            for (std::size_t k = 0; k < poly.size(); ++k) {
                // A covered curve end costs 1e7, so a place covering any end loses to any place
                // covering none, unless every place covers one.
                if (r.contains(poly[k])) c += k == 0 || k + 1 == poly.size() ? kEndCost : kPointCost;
                if (k > 0) c += CoveredLength(poly[k - 1], poly[k], r);
            }
        }
        return c;
    };
    QPoint best = candidates.front();
    double bestCost = cost(best);
    // The search stops at the first place with no cost, so earlier candidates, corners first, win
    // among free places.
    for (std::size_t k = 1; k < candidates.size() && bestCost > 0; ++k) {
        const double c = cost(candidates[k]);
        if (c < bestCost) {
            bestCost = c;
            best = candidates[k];
        }
    }
    // covered is true only when every candidate touches some curve.
    if (covered) *covered = bestCost > 0;
    return best;
}

std::vector<int> ActiveCurves(const TGraphPlot& g) {
    std::vector<int> v;
    // Indices of the active curves, in graph order.
    for (int i = 0; i < g.LineCount(); ++i)
        if (g.GetLines(i).fActive) v.push_back(i);
    return v;
}

QRectF SoilLabelBox(const QRectF& layer, const QRect& column, QSizeF text) {
    // Normalized so a layer rectangle given with its top below its bottom still intersects the
    // column.
    const QRectF shown = layer.normalized().intersected(QRectF(column));
    // No label when the layer lies outside the column or its visible part is shorter than the
    // text.
    if (shown.isEmpty() || shown.height() < text.height()) return {};
    return QRectF(shown.center().x() - text.width() / 2.0, shown.center().y() - text.height() / 2.0, text.width(),
                  text.height());
}

}  // namespace korvan::desk::ui
