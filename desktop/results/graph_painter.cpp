/*
 * Draws one graph onto a QPainter, whatever the device, with the geometry helpers doing the
 * layout, ticks and data-to-pixel mapping. PaintGraph paints in layers: a white background, the
 * title and axis captions, ticks with grid and labels, the curves, the legend when the options ask
 * for it, the soil column, and last the frame. LayoutWithLegend runs before painting a page or
 * picture: it keeps LayoutPlot's plot unless the legend would hide a curve, then narrows the plot
 * and fills LegendBeside and LegendTopLeft, which PaintGraph reads. DrawnLegendSize and
 * DrawLegendBox use the same font and row height, so the box measured is the box drawn. A curve's
 * colour follows its position among the active curves, and its marker shape follows its curve
 * index.
 */
#include "results/graph_painter.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "number_format.h"

namespace korvan::desk::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A caption with its units in parentheses: "Depth" and "m" give "Depth (m)". Empty units give the
// caption alone.
QString AxisCaption(const std::string& caption, const std::string& unitsText) {
    if (unitsText.empty()) return Q(caption);
    return Q(caption) + " (" + Q(unitsText) + ")";
}

// Draws text centred on a point (horizontal), baseline-free: the text's box
// centred at (cx, cy).
void CentredText(QPainter& p, const QString& text, QPointF c) {
    // The metrics are taken on the painter's device so that widths match at printer resolution.
    // The baseline is cy - height/2 + ascent, which puts the middle of the text's full box at cy.
    const QFontMetrics fm(p.font(), p.device());
    const int w = fm.horizontalAdvance(text);
    p.drawText(QPointF(c.x() - w / 2.0, c.y() - fm.height() / 2.0 + fm.ascent()), text);
}

// Text rotated 90 degrees (reading upward) centred on a point.
void RotatedText(QPainter& p, const QString& text, QPointF c) {
    // save and restore keep the translation and rotation from leaking into later drawing; after
    // rotating by -90 the text reads upward.
    p.save();
    p.translate(c);
    p.rotate(-90);
    CentredText(p, text, QPointF(0, 0));
    p.restore();
}

// A curve needs two points to make a line. PaintGraph skips its curve section, and
// LayoutWithLegend keeps the plain layout, when no curve has that many.
bool AnyCurveDrawable(const TGraphPlot& g) {
    for (int i = 0; i < g.LineCount(); ++i)
        if (g.GetLines(i).Count() >= 2) return true;
    return false;
}

}  // namespace

// A serif family with fallbacks. The pixel size is at least 1, so a zero or negative height still
// gives a usable font.
QFont GraphFont(int pixelHeight, bool bold) {
    QFont f(QStringLiteral("Times New Roman"));
    f.setStyleHint(QFont::Serif);
    f.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    f.setPixelSize(std::max(1, pixelHeight));
    f.setBold(bold);
    return f;
}

// The tile is n pixels square: 8 at 96 ppi, scaled with resolution and never below 8. At 600 ppi n
// = lround(50) = 50 and s = 6.25, so each 8-unit design coordinate is multiplied by s. The pen is
// 0.75 * s wide and at least 1. Codes outside 1..12 leave a transparent tile.
QImage LayerPattern(int code, double ppi) {
    const int n = std::max(8, static_cast<int>(std::lround(8 * ppi / 96.0)));
    const double s = n / 8.0;
    QImage img(n, n, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, std::max(1.0, s * 0.75)));
    p.setBrush(Qt::NoBrush);
    auto line = [&](double x1, double y1, double x2, double y2) { p.drawLine(QPointF(x1 * s, y1 * s), QPointF(x2 * s, y2 * s)); };
    switch (code) {
    case 1: line(0, 0, 8, 8); break;                               // back-diagonal
    case 2: line(0, 8, 8, 0); break;                               // forward-diagonal
    case 3: line(0, 4, 8, 4); line(4, 0, 4, 8); break;             // cross
    case 4: line(0, 0, 8, 8); line(0, 8, 8, 0); break;             // diagonal cross
    case 5: line(0, 4, 8, 4); break;                               // horizontal
    case 6: line(4, 0, 4, 8); break;                               // vertical
    case 7:                                                        // sand: dots
        p.drawPoint(QPointF(1 * s, 1 * s));
        p.drawPoint(QPointF(5 * s, 3 * s));
        p.drawPoint(QPointF(3 * s, 6 * s));
        break;
    case 8: line(0, 2, 4, 2); line(4, 6, 8, 6); break;             // shale: staggered dashes
    case 9:                                                        // rock: brick
        line(0, 0, 8, 0); line(0, 4, 8, 4); line(2, 0, 2, 4); line(6, 4, 6, 8);
        break;
    case 10:                                                       // weak rock: open brick with a dot
        line(0, 0, 8, 0); line(0, 4, 4, 4); line(2, 0, 2, 4); p.drawPoint(QPointF(6 * s, 6 * s));
        break;
    case 11:                                                       // gravelly sand: small ring and dots
        p.drawEllipse(QPointF(2.5 * s, 2.5 * s), 1.5 * s, 1.5 * s);
        p.drawPoint(QPointF(6 * s, 6 * s));
        p.drawPoint(QPointF(6 * s, 1 * s));
        break;
    case 12:                                                       // gravel: rings
        p.drawEllipse(QPointF(2.5 * s, 2.5 * s), 1.5 * s, 1.5 * s);
        p.drawEllipse(QPointF(6.5 * s, 6.5 * s), 1.2 * s, 1.2 * s);
        break;
    default: break;
    }
    // Painting must end before the image is returned as a texture.
    p.end();
    return img;
}

// Width is the widest visible name plus a marker column and padding of ppi/8 each. Height is the
// number of visible rows times the row height (font height + ppi/32), plus ppi/16. At 96 ppi with
// a 15-pixel font, rowH = 18, so three visible curves give 54 + 6 = 60. Hidden curves take no row.
QSize DrawnLegendSize(const TGraphPlot& g, const TPlotGeometry& geo) {
    const QFont f = GraphFont(geo.H, false);
    const QFontMetrics fm(f);
    const int rowH = fm.height() + static_cast<int>(geo.PpiY / 32);
    const int marker = static_cast<int>(geo.PpiX / 8);
    int rows = 0, width = 0;
    for (int i : ActiveCurves(g)) {
        const TLine& l = g.GetLines(i);
        if (!l.fVisible) continue;
        ++rows;
        width = std::max(width, fm.horizontalAdvance(Q(l.GetLineName())));
    }
    return {width + marker + static_cast<int>(geo.PpiX / 8), rows * rowH + static_cast<int>(geo.PpiY / 16)};
}

// Draws at topLeft a box of DrawnLegendSize, with one row per visible active curve: its marker
// shape and its name in the curve's colour.
void DrawLegendBox(QPainter& p, const TGraphPlot& g, const TPlotGeometry& geo, QPoint topLeft) {
    const QSize size = DrawnLegendSize(g, geo);
    p.save();
    // Clipping is switched off so that a box standing beside the plot, outside any clip set
    // earlier, is still drawn whole.
    p.setClipping(false);
    const QFont f = GraphFont(geo.H, false);
    p.setFont(f);
    const QFontMetrics fm(f, p.device());
    const int rowH = fm.height() + static_cast<int>(geo.PpiY / 32);
    const int pad = static_cast<int>(geo.PpiX / 32);
    const double r = geo.PpiX / 32;
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRect(topLeft, size));
    const std::vector<int> active = ActiveCurves(g);
    int row = 0;
    for (size_t n = 0; n < active.size(); ++n) {
        const TLine& l = g.GetLines(active[n]);
        if (!l.fVisible) continue;
        // The colour uses n, the position among all active curves, hidden ones included. A curve
        // therefore keeps the colour it has in PaintGraph, while row counts only the visible ones,
        // so no row is left empty.
        const QColor c = CurveColour(static_cast<int>(n));
        // A row's top is the box top plus a ppi/32 pad, plus one row height for each visible curve
        // before it.
        const int y = topLeft.y() + static_cast<int>(geo.PpiY / 32) + row * rowH;
        p.setPen(QPen(c, 1));
        p.setBrush(Qt::NoBrush);
        // the curve's own marker shape (it follows the curve's index)
        p.drawPolygon(MarkerShape((active[n] % 10) + 1, QPointF(topLeft.x() + pad + r + 1, y + rowH / 2.0), r));
        // The name starts after the pad, the marker's diameter 2r, a second pad and 2 pixels, and
        // sits vertically centred in its row.
        p.drawText(QPointF(topLeft.x() + pad + 2 * r + pad + 2, y + (rowH - fm.height()) / 2.0 + fm.ascent()),
                   Q(l.GetLineName()));
        ++row;
    }
    p.restore();
}

// The plain layout is returned when no legend is drawn, when the user placed it, when the graph
// hides it, or when there is no curve or none has two points. Otherwise LegendCorner is asked only
// whether its best place still covers a curve.
TPlotGeometry LayoutWithLegend(const TGraphPlot& g, const TLogicBounds& b, const QRect& whole, double ppi,
                               TLayoutMode mode, const TPaintOptions& o) {
    const int h = TextUnit(g, ppi);
    const TPlotGeometry geo = LayoutPlot(g, whole, ppi, ppi, h, mode);
    if (!o.DrawLegend || o.LegendMoved || !g.fShowLegend || g.LineCount() == 0 || !AnyCurveDrawable(g)) return geo;
    const QSize ls = DrawnLegendSize(g, geo);
    bool covered = false;
    LegendCorner(g, b, geo.GraphArea, ls, &covered);
    if (!covered) return geo;
    // Beside the plot, a gap of a tenth of an inch from it (or from its soil
    // column); not when the plot would lose more than half its width.
    const int gap = static_cast<int>(ppi / 10);
    // The plot is laid out again in the area minus the legend's width and the gap. At 100 ppi,
    // 1000 pixels wide with a legend 150 wide, the gap is 10 and the plot gets 840.
    const QRect narrowed(whole.topLeft(), QSize(whole.width() - ls.width() - gap, whole.height()));
    TPlotGeometry beside = LayoutPlot(g, narrowed, ppi, ppi, h, mode);
    // If the narrowed plot is under half its old width, the first layout is kept and the legend
    // stays over the curves.
    if (beside.GraphArea.width() < geo.GraphArea.width() / 2) return geo;
    // Whole goes back to the full rectangle, so PaintGraph fills and clamps the legend against the
    // whole page, not the narrowed part.
    beside.Whole = whole;
    beside.LegendBeside = true;
    const int right = beside.LayersArea.isEmpty() ? beside.GraphArea.right() : beside.LayersArea.right();
    beside.LegendTopLeft = QPoint(right + gap, beside.GraphArea.top());
    return beside;
}

void PaintGraph(QPainter& p, const TGraphPlot& g, const TLogicBounds& b, const TPlotGeometry& geo,
                const TPaintOptions& o) {
    const QRect& whole = geo.Whole;
    const QRect& a = geo.GraphArea;
    const int h = geo.H;
    p.save();
    // a white page; nothing more when it is under an inch either way or the
    // data rectangle is empty
    p.fillRect(whole, Qt::white);
    // The mapping and tick code below are reached only with a non-empty area and bounds whose
    // ranges are nonzero.
    if (whole.width() < geo.PpiX || whole.height() < geo.PpiY || a.width() <= 0 || a.height() <= 0 ||
        b.Right == b.Left || b.Bottom == b.Top) {
        p.restore();
        return;
    }
    p.setPen(Qt::black);

    // axis captions and the title
    const QFont bold = GraphFont(h, true);
    const QFont normal = GraphFont(h, false);
    const QString title = Q(g.UserCaption);
    const bool titleOnTop = !title.isEmpty() && g.UserCaptionOnTop;
    const bool titleBelow = !title.isEmpty() && !g.UserCaptionOnTop;
    p.setFont(bold);
    const QFontMetrics fmb(bold, p.device());
    const QString xCaption = AxisCaption(g.fXCaption, g.XUnitsText());
    const QString yCaption = AxisCaption(g.fYCaption, g.YUnitsText());
    const double cx = a.center().x();
    const double lineH = fmb.height();
    // A title on top takes the first text line, so an x caption also on top moves down one line
    // plus h/8. A title below takes the last line, and the x caption moves up above it.
    if (titleOnTop) CentredText(p, title, QPointF(cx, whole.top() + lineH / 2));
    if (titleBelow) CentredText(p, title, QPointF(cx, whole.bottom() - lineH / 2));
    if (g.fXOnTop) {
        const double y = whole.top() + lineH / 2 + (titleOnTop ? lineH + h / 8.0 : 0);
        CentredText(p, xCaption, QPointF(cx, y));
    } else {
        const double y = whole.bottom() - lineH / 2 - (titleBelow ? lineH : 0);
        CentredText(p, xCaption, QPointF(cx, y));
    }
    // The y caption is rotated at the left edge and centred on the plot's height.
    RotatedText(p, yCaption, QPointF(whole.left() + lineH / 2, a.center().y()));

    // ticks, grid and labels
    const int nx = a.width() / (6 * h), ny = a.height() / (6 * h);
    if (nx > 0 && ny > 0) {
        p.setFont(normal);
        const QFontMetrics fm(normal, p.device());
        const double tick = geo.PpiY / 16;
        QPen solid(Qt::black, 1);
        QPen dotted(Qt::black, 1, Qt::DotLine);
        const TTicks tx = ComputeTicks(b.Left, b.Right, nx);
        // Tick k stands at k * Minor. Every fifth tick is major and gets a dotted grid line across
        // the area and a label. Values within a millionth of Minor of zero are printed as 0, so
        // that rounding residue near zero is not shown.
        if (tx.Valid)
            for (long long k = tx.Start; k <= tx.Finish; ++k) {
                const double v = k * tx.Minor;
                // Only the x pixel is used, so any y serves; b.Top is taken.
                const double px = DataToPixel(g, b, a, v, b.Top).x();
                p.setPen(solid);
                if (g.fXOnTop)
                    p.drawLine(QPointF(px, a.top()), QPointF(px, a.top() + tick));
                else
                    p.drawLine(QPointF(px, a.bottom()), QPointF(px, a.bottom() - tick));
                if (k % 5 == 0) {
                    p.setPen(dotted);
                    p.drawLine(QPointF(px, a.top()), QPointF(px, a.bottom()));
                    p.setPen(solid);
                    const QString label = Q(FormatGeneral(std::fabs(v) < tx.Minor * 1e-6 ? 0.0 : v, 4));
                    const int w = fm.horizontalAdvance(label);
                    // Labels go above the area, with their baseline a descent higher, when the x
                    // axis is on top; otherwise they go below it.
                    if (g.fXOnTop)
                        p.drawText(QPointF(px - w / 2.0, a.top() - geo.PpiY / 32 - fm.descent()), label);
                    else
                        p.drawText(QPointF(px - w / 2.0, a.bottom() + geo.PpiY / 16 + fm.ascent()), label);
                }
            }
        const TTicks ty = ComputeTicks(b.Top, b.Bottom, ny);
        if (ty.Valid)
            for (long long k = ty.Start; k <= ty.Finish; ++k) {
                const double v = k * ty.Minor;
                const double py = DataToPixel(g, b, a, b.Left, v).y();
                p.setPen(solid);
                p.drawLine(QPointF(a.left(), py), QPointF(a.left() + geo.PpiX / 16, py));
                if (k % 5 == 0) {
                    p.setPen(dotted);
                    p.drawLine(QPointF(a.left(), py), QPointF(a.right(), py));
                    p.setPen(solid);
                    const QString label = Q(FormatGeneral(std::fabs(v) < ty.Minor * 1e-6 ? 0.0 : v, 4));
                    // y labels are rotated and centred half a text height plus ppi/32 left of the
                    // axis.
                    RotatedText(p, label, QPointF(a.left() - geo.PpiX / 32 - fm.height() / 2.0, py));
                }
            }
    }

    // the curves
    if (AnyCurveDrawable(g)) {
        p.save();
        // The line width is fWidthLine times (lround(ppi/300) + 1). With a width of 1 that is 1
        // pixel at 96 ppi, 2 at 300 and 5 at 1200.
        const double width = (std::lround(geo.PpiX / 300) + 1) * g.fWidthLine;
        const double r = geo.PpiX / 32;
        // markers on the frame are drawn whole: the clip leaves them room
        const int room = static_cast<int>(std::ceil(r + width));
        p.setClipRect(a.adjusted(-room, -room, room, room));
        p.setRenderHint(QPainter::Antialiasing, false);  // curves in their exact colours
        const std::vector<int> active = ActiveCurves(g);
        for (size_t n = 0; n < active.size(); ++n) {
            const int i = active[n];
            const TLine& l = g.GetLines(i);
            if (!l.fVisible) continue;
            // Colour by position among the active curves and marker by curve index, both as in
            // DrawLegendBox, so legend and plot agree.
            const QColor c = CurveColour(static_cast<int>(n));
            QPolygonF poly;
            // Points before fFirstDrawn are left out; the start is clamped to 0..Count, so an
            // out-of-range value draws all the points or none.
            for (int j = std::clamp(l.fFirstDrawn, 0, l.Count()); j < l.Count(); ++j)
                poly << DataToPixel(g, b, a, l.fData[static_cast<size_t>(j)].x, l.fData[static_cast<size_t>(j)].y);
            p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(poly);
            if (g.fMarkers > 0) {
                p.setPen(QPen(c, 1));
                for (int j = 0; j < poly.size(); ++j)
                    if (j == 0 || j % g.fMarkers == 0) p.drawPolygon(MarkerShape((i % 10) + 1, poly[j], r));
            }
        }
        p.restore();
    }

    // on a page or picture the legend is drawn here (on screen it is a widget of its own)
    if (o.DrawLegend && g.fShowLegend && g.LineCount() > 0) {
        const QSize ls = DrawnLegendSize(g, geo);
        QPoint tl;
        // A legend the user moved keeps the fraction of the area it had on screen; one laid out
        // beside the plot takes its place from the geometry; otherwise it takes the best corner.
        if (o.LegendMoved)
            tl = QPoint(whole.left() + static_cast<int>(o.LegendRel.x() * whole.width()),
                        whole.top() + static_cast<int>(o.LegendRel.y() * whole.height()));
        else if (geo.LegendBeside)
            tl = geo.LegendTopLeft;
        else
            tl = LegendCorner(g, b, a, ls);
        // The legend is kept inside the whole area. The max keeps the clamp range from inverting
        // when the legend is wider or taller than the area, since std::clamp needs low <= high.
        tl.setX(std::clamp(tl.x(), whole.left(), std::max(whole.left(), whole.right() - ls.width())));
        tl.setY(std::clamp(tl.y(), whole.top(), std::max(whole.top(), whole.bottom() - ls.height())));
        DrawLegendBox(p, g, geo, tl);
    }

    // the soil column beside depth graphs
    if (g.fShowLayers && !geo.LayersArea.isEmpty() && g.LayerLineCount() > 0) {
        const QRect& col = geo.LayersArea;
        // a border that stays visible on a page (one pixel at 1200 dpi is a
        // hairline), and a clip that leaves it room
        const int border = std::max(1, static_cast<int>(std::lround(geo.PpiX / 96)));
        p.save();
        p.setClipRect(col.adjusted(-border, -border, border + 1, border + 1));
        // screen patterns on the screen and in pictures, print patterns on pages
        const double ppi = o.Mode == TLayoutMode::Print ? geo.PpiX : 96.0;
        // Layer names use a font 0.135 inch high, not scaled by fSizeFont.
        const QFont base = GraphFont(static_cast<int>(std::lround(0.135 * geo.PpiY)), false);
        p.setFont(base);
        const QFontMetrics fm(base, p.device());
        // Layers are drawn as consecutive bands. Each band runs from the previous boundary, which
        // starts at LayersTop, down to its own first point's y. That point's x, rounded, is the
        // pattern code. Layers with no points are skipped without moving the boundary.
        double prev = DataToPixel(g, b, a, b.Left, g.LayersTop).y();
        for (int r = 0; r < g.LayerLineCount(); ++r) {
            const TLine& layer = g.GetLayerLines(r);
            if (layer.Count() < 1) continue;
            const double y = DataToPixel(g, b, a, b.Left, layer.Point(0).y).y();
            const QRectF rect(QPointF(col.left(), prev), QPointF(col.right(), y));
            p.fillRect(rect, Qt::white);
            const int code = static_cast<int>(std::lround(layer.Point(0).x));
            // A code outside 1..12 leaves the band plain white.
            if (code >= 1 && code <= 12) {
                QBrush brush(LayerPattern(code, ppi));
                p.fillRect(rect, brush);
            }
            // the border after the pattern, so that the pattern cannot cover it
            p.setPen(QPen(Qt::black, border));
            p.setBrush(Qt::NoBrush);
            p.drawRect(rect);
            const QString name = Q(layer.GetLineName());
            const QRectF box = SoilLabelBox(rect, col, QSizeF(fm.horizontalAdvance(name), fm.height()));
            // SoilLabelBox gives an empty box when the visible part of the band is lower than the
            // text; then no name is drawn.
            if (!box.isEmpty()) {
                p.fillRect(box, Qt::white);
                p.setPen(Qt::black);
                p.drawText(box, Qt::AlignCenter, name);
            }
            prev = y;
        }
        p.restore();
    }

    // the frame around the graph area
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(a);
    p.restore();
}

}  // namespace korvan::desk::ui
