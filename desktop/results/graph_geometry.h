#pragma once
// The graph window's arithmetic without widgets: the data
// rectangle, the steps and tick marks, the plot-rectangle layout, the mapping
// between data and pixels, zooming, the colour sequence and the marker shapes.
#include <QColor>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <vector>

#include "graph_model.h"

namespace korvan::desk::ui {

// Data rectangle shown: x range Left..Right, y range Top..Bottom (Top is the
// value drawn nearest the x axis' start: the smaller one, or the larger one
// for elevations).
struct TLogicBounds {
    double Left = 0, Right = 0, Top = 0, Bottom = 0;
    bool operator==(const TLogicBounds&) const = default;
};

// Step of a range of width w: 10^floor(log10 w), a tenth of it when the
// fractional part of log10 w is below log10 3.
double RangeStep(double width);

// The data rectangle of a graph at window creation. `ok` false when a step
// is zero or not finite (the window closes then).
TLogicBounds DataRectangle(const TGraphPlot& g, bool* ok = nullptr);

// Tick marks of a range for a target count: minor spacing and the first and
// last tick index (tick k lies at k * Minor). Valid false when count is 0.
struct TTicks {
    bool Valid = false;
    double Minor = 0;
    long long Start = 0, Finish = -1;
};
double MajorSpacing(double range, int count);
TTicks ComputeTicks(double from, double to, int count);

// Colour of curve n: the series palette (series_palette.h), n modulo its size.
QColor CurveColour(int n);

// Regular marker shapes m = 1 .. 10 around c with radius r (pixels).
QPolygonF MarkerShape(int m, QPointF c, double r);

enum class TLayoutMode { Screen, Print, Save };

struct TPlotGeometry {
    QRect Whole;       // the drawing area
    QRect GraphArea;   // plot rectangle
    QRect LayersArea;  // soil column (empty when layers are hidden)
    double PpiX = 96, PpiY = 96;
    int H = 13;        // text unit
    // A page or picture whose curves leave the legend no free place inside
    // the plot: the plot was narrowed and the legend stands beside it here.
    bool LegendBeside = false;
    QPoint LegendTopLeft;
};

// Layout of the plot rectangle, for the screen, a page
// or a saved picture.
TPlotGeometry LayoutPlot(const TGraphPlot& g, const QRect& whole, double ppiX, double ppiY, int h, TLayoutMode mode);

// Base text height in pixels for a device resolution: the window font's
// height (0.135 inch, 13 pixels at 96 per inch) times fSizeFont / 10.
int TextUnit(const TGraphPlot& g, double ppiY);

// Top-left of the legend inside the graph area: where it hides the least
// of the drawn curves, their ends counting most, then their markers, then
// the length of line under it. A corner wins a tie (bottom-right,
// top-right, bottom-left, top-left), then places across the area.
// `covered`, when given, receives whether the place found still hides part
// of a curve (no place was free).
QPoint LegendCorner(const TGraphPlot& g, const TLogicBounds& b, const QRect& area, QSize size,
                    bool* covered = nullptr);

// Where a layer's name goes in the soil column: centred on the part of the
// layer that the column shows (a layer reaching below the graph's depth
// range is named within the column, not at its own middle beyond the
// edge); empty when that part is lower than the text.
QRectF SoilLabelBox(const QRectF& layer, const QRect& column, QSizeF text);

// Data <-> pixels.
QPointF DataToPixel(const TGraphPlot& g, const TLogicBounds& b, const QRect& area, double x, double y);
QPointF PixelToData(const TGraphPlot& g, const TLogicBounds& b, const QRect& area, QPointF p);

// Zoom to the data extent of a pixel rectangle (end clamped to the plot
// rectangle), at least 1/20 of the full range wide and high.
TLogicBounds ZoomToRect(const TGraphPlot& g, const TLogicBounds& shown, const TLogicBounds& full, const QRect& area,
                        QPoint from, QPoint to);
// Zoom out around a clicked pixel: width and height doubled within the full
// range.
TLogicBounds ZoomOut(const TGraphPlot& g, const TLogicBounds& shown, const TLogicBounds& full, const QRect& area,
                     QPoint at);

// Indices of the active curves in curve order.
std::vector<int> ActiveCurves(const TGraphPlot& g);

}  // namespace korvan::desk::ui
