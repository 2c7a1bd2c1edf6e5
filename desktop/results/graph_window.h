#pragma once
// TPlotForm: the MDI child window that draws one graph, with a
// movable legend, zoom by a dragged rectangle, zoom-out by the right button,
// a read-out of the mouse position in the title, the Plot menu, printing
// through QPrinter (PDF too) and saving as a picture. TGraphWindows creates
// a graph's window on its first Show and forgets it when it closes.
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "graph_model.h"
#include "picture_format.h"
#include "results/graph_geometry.h"
#include "results/graph_painter.h"

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMenuBar;
class QAction;
class QActionGroup;
class QPrinter;
class QRubberBand;

namespace korvan::desk::ui {

class TPlotForm;

// The on-screen legend: the names of the active curves in their colours,
// " *" after the visible ones; a double click toggles a curve, dragging
// moves the legend within the window.
class TLegendBox : public QWidget {
    Q_OBJECT
public:
    TLegendBox(TPlotForm* form, QWidget* parent);
    void Rebuild();  // size as at creation
    int ItemHeight() const;
    int EntryAt(QPoint p) const;
    bool Moved() const { return fMoved; }
    void SetMoved(bool m) { fMoved = m; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    TPlotForm* fForm;
    bool fDragging = false;
    bool fMoved = false;
    QPoint fDragPoint;
};

// The drawing area of the window. It reports what the mouse does inside
// the graph area and asks for its picture; the window decides what that
// means. A rectangle dragged with the left button shows as a rubber band.
class TPlotCanvas : public QWidget {
    Q_OBJECT
public:
    explicit TPlotCanvas(QWidget* parent);
    // Presses outside the graph area (axes, captions) are ignored.
    void SetGraphArea(const QRect& area) { fGraphArea = area; }

signals:
    void paintRequested(QPainter* painter);
    void resized();
    void mouseMovedTo(QPoint pos);
    // Left button dragged from `from` and released at `to`.
    void zoomRequested(QPoint from, QPoint to);
    // Right click.
    void zoomOutRequested(QPoint at);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QRect fGraphArea;
    bool fZooming = false;
    QPoint fZoomOrigin;
    QRubberBand* fBand = nullptr;
};

class TPlotForm : public QWidget {
    Q_OBJECT
public:
    // `ok` false when the data rectangle has a zero step: the window is not
    // to be shown then.
    explicit TPlotForm(TGraphPlot& data, QWidget* parent = nullptr, bool* ok = nullptr);
    ~TPlotForm() override;

    TGraphPlot& Data() const { return fData; }
    const TLogicBounds& LogicBounds() const { return fLogicBounds; }
    const TLogicBounds& MaxLogicBounds() const { return fMaxLogicBounds; }
    void SetLogicBounds(const TLogicBounds& b);
    const TPlotGeometry& DrawWindow() const { return fGeometry; }
    TLegendBox* Legend() const { return fLegend; }
    TPlotCanvas* Canvas() const { return fCanvas; }
    QMenu* PlotMenu() const { return fPlotMenu; }
    QPrinter& Printer();
    // The legend was shown when the window was created.
    bool LegendAtCreation() const { return fLegendAtCreation; }

    // Plot-menu operations.
    void ToggleLegend();
    void ToggleLayers();
    void SetMarkers(int every);
    void SetFontSize(int tenths);
    void SetLineWidth(int width);
    void ToggleCurve(int curveIndex);
    void EditTitle();
    void EditLegend();
    void EditActiveCurves();
    void Print();
    void PageSetup();
    bool SaveToDisk();

    // Drawing onto a printer (the page less the margins) and into a
    // picture of a size in inches at a resolution (the Save To Disk
    // drawing), and the picture written to a file.
    void PrintTo(QPrinter& printer);
    QImage RenderImage(double widthInches, double heightInches, int ppi);
    // The format by the name's suffix, or the one given (the dialog's filter).
    bool SaveToFile(const QString& path, double widthInches, double heightInches, int ppi);
    bool SaveToFile(const QString& path, double widthInches, double heightInches, int ppi, TPictureFormat format);

    // Legend and curve entries rebuilt for the active curves (after the
    // dialogs); the legend resized as at creation.
    void RebuildCurves();
    // Layout for the canvas; `userResize` keeps the legend where it is.
    void Relayout(bool userResize);
    // The title with the mouse position in data units.
    void ShowPosition(QPoint canvasPos);
    // Zoom by a rectangle and out around a point (canvas pixels).
    void ZoomRect(QPoint from, QPoint to);
    void ZoomOutAt(QPoint at);
    QString BaseTitle() const;

    // Menu state as refreshed when the Plot menu opens.
    void UpdatePlotMenu();
    QList<QAction*> CurveActions() const { return fCurveActions; }

private:
    void BuildMenu();
    void PaintTo(QPainter& p, const TPlotGeometry& geo, TLayoutMode mode, bool legend);
    // A page or picture of the whole: its layout leaves the legend room.
    void PaintWithLegend(QPainter& p, const QRect& whole, double ppi, TLayoutMode mode);
    TPaintOptions LegendOptions(TLayoutMode mode, bool legend) const;

    // Named entries of the Plot menu (their object names are these names).
    QAction* actShowLegend = nullptr;
    QAction* actShowLayers = nullptr;
    QAction* actPrint = nullptr;
    QAction* actPageSetup = nullptr;
    QAction* actSaveToDisk = nullptr;
    QAction* actGraphTitle = nullptr;
    QAction* actEditLegend = nullptr;
    QAction* actActiveCurves = nullptr;
    QMenu* mnuMarkers = nullptr;
    QMenu* mnuFontSize = nullptr;
    QMenu* mnuLineWidth = nullptr;

    TGraphPlot& fData;
    TLogicBounds fLogicBounds;
    TLogicBounds fMaxLogicBounds;
    TPlotGeometry fGeometry;
    QMenuBar* fMenuBar = nullptr;
    QMenu* fPlotMenu = nullptr;
    QAction* fCurveSeparator = nullptr;
    QList<QAction*> fCurveActions;
    TPlotCanvas* fCanvas = nullptr;
    TLegendBox* fLegend = nullptr;
    bool fLegendAtCreation = false;
    std::unique_ptr<QPrinter> fPrinter;
};

// The graph windows of the main window: at most one per graph.
class TGraphWindows : public QObject {
    Q_OBJECT
public:
    // Windows become children of `area` (or top-level windows without one).
    explicit TGraphWindows(QMdiArea* area, QObject* parent = nullptr);
    ~TGraphWindows() override;
    // Creates the window on first use, shows it, restores it when minimised.
    TPlotForm* Show(TGraphPlot& graph);
    TPlotForm* FormOf(const TGraphPlot& graph) const;
    bool FormExists(const TGraphPlot& graph) const { return FormOf(graph) != nullptr; }
    void Hide(TGraphPlot& graph);
    void CloseAll();

private:
    QMdiArea* fArea;
    QHash<const TGraphPlot*, QPointer<TPlotForm>> fForms;
};

}  // namespace korvan::desk::ui
