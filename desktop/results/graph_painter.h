#pragma once
// Drawing of one graph onto any paint device: the
// screen, a printer page or a picture.
#include <QPainter>
#include <QPointF>

#include "results/graph_geometry.h"

namespace korvan::desk::ui {

struct TPaintOptions {
    TLayoutMode Mode = TLayoutMode::Screen;
    bool DrawLegend = false;    // printing and saving: the legend onto the drawing
    bool LegendMoved = false;   // the user placed the legend: use LegendRel
    QPointF LegendRel;          // top-left of the legend as a fraction of the area
};

// Fill pattern of a soil code (1 .. 12) as a texture for a resolution.
QImage LayerPattern(int code, double ppi);

// Font of graph text with a pixel height.
QFont GraphFont(int pixelHeight, bool bold);

void PaintGraph(QPainter& p, const TGraphPlot& g, const TLogicBounds& b, const TPlotGeometry& geo,
                const TPaintOptions& o);

// Layout of a graph drawn onto a page or picture (ppi either way) with the
// legend the options ask for: the plot of LayoutPlot, unless its curves
// leave the legend no free place; then the plot narrows and the legend
// stands beside it, at the plot's top, so that it hides no data.
TPlotGeometry LayoutWithLegend(const TGraphPlot& g, const TLogicBounds& b, const QRect& whole, double ppi,
                               TLayoutMode mode, const TPaintOptions& o);

// Legend box drawn onto a picture or page: size and drawing at a position.
QSize DrawnLegendSize(const TGraphPlot& g, const TPlotGeometry& geo);
void DrawLegendBox(QPainter& p, const TGraphPlot& g, const TPlotGeometry& geo, QPoint topLeft);

}  // namespace korvan::desk::ui
