/*
 * Shows one graph in a window. TPlotForm owns a menu bar, a TPlotCanvas and a draggable TLegendBox
 * that is a child of the canvas. The canvas turns painting, resizing and mouse input into signals
 * for the form. The form holds the graph data by reference, the shown and full data rectangles and
 * the screen geometry. Relayout recomputes that geometry and places the legend, and the canvas'
 * paint signal draws with it. Menu actions change fields of the graph, then repaint or lay out
 * again. Printing and saving make their own layout through LayoutWithLegend. TGraphWindows keeps
 * at most one form per graph, keyed by the graph's address.
 */
#include "results/graph_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QSvgGenerator>
#include <QPrintDialog>
#include <QPrinter>
#include <QRubberBand>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "number_format.h"
#include "results/graph_dialogs.h"
#include "widgets/user_prompts.h"

namespace korvan::desk::ui {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
// Ampersands are doubled so that a curve name shows as written in a menu instead of setting a
// mnemonic.
QString MenuText(const std::string& s) { return Q(s).replace(QLatin1Char('&'), QStringLiteral("&&")); }
}  // namespace

// ---- legend -------------------------------------------------------------------

TLegendBox::TLegendBox(TPlotForm* form, QWidget* parent) : QWidget(parent), fForm(form) {
    setAutoFillBackground(false);
    setCursor(Qt::SizeAllCursor);
    // the mark after an entry is the only sign of what a double click does
    setToolTip(QStringLiteral("* : the curve is drawn. Double-click an entry to hide or show its curve; "
                              "drag the legend to move it."));
}

// Each active curve takes one row of this height.
int TLegendBox::ItemHeight() const { return fontMetrics().height(); }

// The point size is fLegendFont scaled by fSizeFont/10, at least 1: 9 pt at fSizeFont 15 gives
// 13.5 pt.
void TLegendBox::Rebuild() {
    const TGraphPlot& g = fForm->Data();
    QFont f = font();
    f.setPointSizeF(std::max(1.0, g.fLegendFont * g.fSizeFont / 10.0));
    setFont(f);
    const QFontMetrics fm(f);
    int widest = 0;
    const std::vector<int> active = ActiveCurves(g);
    for (int i : active) widest = std::max(widest, fm.horizontalAdvance(Q(g.GetLines(i).GetLineName()) + " *"));
    // The width fits the widest name with its " *" plus a quarter inch, at least 21. The height is
    // one row per active curve, hidden ones included, plus 3 for the border and the one-pixel top
    // offset that paintEvent and EntryAt share.
    const int w = std::max(21, widest + logicalDpiX() / 4);
    const int h = static_cast<int>(active.size()) * fm.height() + 3;
    resize(w, h);
    update();
}

int TLegendBox::EntryAt(QPoint p) const {
    // Rows start one pixel below the top, hence y - 1. With rows 16 high, y = 20 gives row 1. The
    // result is -1 above the first row or below the last.
    const int i = (p.y() - 1) / std::max(1, ItemHeight());
    const int n = static_cast<int>(ActiveCurves(fForm->Data()).size());
    return p.y() >= 1 && i < n ? i : -1;
}

// Every active curve is listed, hidden ones too, marked " *" when drawn, in the same position
// colour PaintGraph uses.
void TLegendBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const TGraphPlot& g = fForm->Data();
    const std::vector<int> active = ActiveCurves(g);
    const int ih = ItemHeight();
    for (size_t n = 0; n < active.size(); ++n) {
        const TLine& l = g.GetLines(active[n]);
        p.setPen(CurveColour(static_cast<int>(n)));
        p.drawText(QRect(3, 1 + static_cast<int>(n) * ih, width() - 4, ih), Qt::AlignLeft | Qt::AlignVCenter,
                   Q(l.GetLineName()) + (l.fVisible ? " *" : ""));
    }
}

void TLegendBox::mouseDoubleClickEvent(QMouseEvent* e) {
    const int n = EntryAt(e->position().toPoint());
    const std::vector<int> active = ActiveCurves(fForm->Data());
    // A row number is turned into a curve index through the same ActiveCurves order used for
    // painting.
    if (n >= 0) fForm->ToggleCurve(active[static_cast<size_t>(n)]);
}

void TLegendBox::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        fDragging = true;
        // The press point inside the legend is kept, so a drag holds that spot under the cursor.
        fDragPoint = e->position().toPoint();
    }
}

void TLegendBox::mouseMoveEvent(QMouseEvent* e) {
    if (!fDragging || !parentWidget()) return;
    // The new top-left is the cursor in canvas coordinates less the grab offset. It is clamped so
    // the legend stays inside the canvas; fMoved marks a user placement that Relayout and
    // LegendOptions keep.
    QPoint to = mapToParent(e->position().toPoint()) - fDragPoint;
    const QRect area = parentWidget()->rect();
    to.setX(std::clamp(to.x(), 0, std::max(0, area.width() - width())));
    to.setY(std::clamp(to.y(), 0, std::max(0, area.height() - height())));
    move(to);
    fMoved = true;
}

void TLegendBox::mouseReleaseEvent(QMouseEvent*) { fDragging = false; }

// ---- canvas -------------------------------------------------------------------

TPlotCanvas::TPlotCanvas(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    // PaintGraph fills the whole canvas white first, so Qt is told it need not erase the
    // background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(50, 50);
}

void TPlotCanvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The canvas only supplies the painter; the form does the drawing through the connected slot.
    emit paintRequested(&p);
}

void TPlotCanvas::resizeEvent(QResizeEvent*) { emit resized(); }

void TPlotCanvas::mousePressEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    // Presses outside the graph area are ignored; the area comes from Relayout through
    // SetGraphArea. A left press starts a rubber-band zoom and a right press zooms out at that
    // point.
    if (!fGraphArea.contains(pos)) return;
    if (e->button() == Qt::LeftButton) {
        fZooming = true;
        fZoomOrigin = pos;
        if (!fBand) fBand = new QRubberBand(QRubberBand::Rectangle, this);
        fBand->setGeometry(QRect(pos, QSize()));
        fBand->show();
    } else if (e->button() == Qt::RightButton) {
        emit zoomOutRequested(pos);
    }
}

void TPlotCanvas::mouseMoveEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    // The band is normalized, so dragging up or to the left also shows it.
    if (fZooming && fBand) fBand->setGeometry(QRect(fZoomOrigin, pos).normalized());
    emit mouseMovedTo(pos);
}

void TPlotCanvas::mouseReleaseEvent(QMouseEvent* e) {
    // A zoom happens only when a left drag that began inside the area is released. The end point
    // may lie outside it; ZoomToRect clamps it.
    if (e->button() != Qt::LeftButton || !fZooming) return;
    fZooming = false;
    if (fBand) fBand->hide();
    emit zoomRequested(fZoomOrigin, e->position().toPoint());
}

// ---- window -------------------------------------------------------------------

TPlotForm::TPlotForm(TGraphPlot& data, QWidget* parent, bool* ok) : QWidget(parent), fData(data) {
    // The form itself is not deleted on close. Show sets deletion on the MDI subwindow, or on the
    // form when it stands alone.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(BaseTitle());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    // the data rectangle; a zero step means the graph cannot be drawn
    bool good = true;
    // The starting rectangle is also kept as the full range, the limit for zooming. ok reaches the
    // caller, and Show deletes the form when it is false.
    fLogicBounds = DataRectangle(fData, &good);
    fMaxLogicBounds = fLogicBounds;
    if (ok) *ok = good;
    fData.ActivateShownCurves();

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    fMenuBar = new QMenuBar(this);
    lay->setMenuBar(fMenuBar);
    fCanvas = new TPlotCanvas(this);
    connect(fCanvas, &TPlotCanvas::paintRequested, this,
            [this](QPainter* p) { PaintTo(*p, fGeometry, TLayoutMode::Screen, false); });
    connect(fCanvas, &TPlotCanvas::resized, this, [this] { Relayout(true); });
    connect(fCanvas, &TPlotCanvas::mouseMovedTo, this, &TPlotForm::ShowPosition);
    connect(fCanvas, &TPlotCanvas::zoomRequested, this, &TPlotForm::ZoomRect);
    connect(fCanvas, &TPlotCanvas::zoomOutRequested, this, &TPlotForm::ZoomOutAt);
    lay->addWidget(fCanvas, 1);
    fLegend = new TLegendBox(this, fCanvas);
    // the legend's text size follows the legend control's font
    fData.fLegendFont = std::max(1, fLegend->font().pointSize());
    fLegend->Rebuild();
    // a legend when there is a curve to name and the graph asks for one
    fLegendAtCreation = fData.LineCount() > 0 && fData.fShowLegend;
    fLegend->setVisible(fLegendAtCreation);
    BuildMenu();
    resize(640, 480);
    // false clears any moved flag, so the legend starts at its computed corner.
    Relayout(false);
}

TPlotForm::~TPlotForm() = default;

QString TPlotForm::BaseTitle() const { return Q(fData.fCaption); }

QPrinter& TPlotForm::Printer() {
    // The printer is made on first use and then kept, so page-setup choices last between prints
    // from this window.
    if (!fPrinter) {
        fPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // print margins of a thousand thousandths of an inch each
        fPrinter->setPageMargins(QMarginsF(1, 1, 1, 1), QPageLayout::Inch);
    }
    return *fPrinter;
}

void TPlotForm::BuildMenu() {
    fPlotMenu = fMenuBar->addMenu(QStringLiteral("&Plot"));
    // Shift+F10, the keyboard's usual key for a context menu (Ctrl+Z is Undo)
    auto* popup = new QAction(this);
    popup->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
    // With this context the shortcut works while the canvas or legend has focus, not from other
    // windows; it opens the menu at the window's centre.
    popup->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(popup, &QAction::triggered, this, [this] { fPlotMenu->popup(mapToGlobal(rect().center())); });
    addAction(popup);

    actShowLegend = fPlotMenu->addAction(QStringLiteral("Show &Legend"), this, &TPlotForm::ToggleLegend);
    actShowLegend->setCheckable(true);
    actShowLayers = fPlotMenu->addAction(QStringLiteral("Show &Soil Layer"), this, &TPlotForm::ToggleLayers);
    actShowLayers->setCheckable(true);

    // Each submenu is an exclusive group. An item keeps its value as data, for the check in
    // UpdatePlotMenu, and its trigger calls the setter with that value.
    auto radio = [this](QMenu* menu, std::initializer_list<std::pair<const char*, int>> items, auto setter) {
        auto* group = new QActionGroup(menu);
        for (const auto& [text, value] : items) {
            QAction* a = menu->addAction(QString::fromLatin1(text));
            a->setCheckable(true);
            a->setData(value);
            group->addAction(a);
            const int v = value;
            connect(a, &QAction::triggered, this, [this, setter, v] { (this->*setter)(v); });
        }
    };
    mnuMarkers = fPlotMenu->addMenu(QStringLiteral("Show &Markers"));
    radio(mnuMarkers,
          {{"&Never", 0}, {"Every &Increment", 1}, {"Every &2 Increments", 2}, {"Every &3 Incrments", 3},
           {"Every &5 Increments", 5}, {"Every &10 Incements", 10}},
          &TPlotForm::SetMarkers);
    mnuFontSize = fPlotMenu->addMenu(QStringLiteral("&Font Size"));
    radio(mnuFontSize,
          {{"&Default", 10}, {"1.5 * Default", 15}, {"2 * Default", 20}, {"2.5 * Default", 25}, {"3 * Default", 30},
           {"4 * Default", 40}},
          &TPlotForm::SetFontSize);
    mnuLineWidth = fPlotMenu->addMenu(QStringLiteral("&Line Width"));
    radio(mnuLineWidth,
          {{"&Default", 1}, {"2 * Default", 2}, {"4 * Default", 4}, {"6 * Default", 6}, {"10 * Default", 10}},
          &TPlotForm::SetLineWidth);
    actGraphTitle = fPlotMenu->addAction(QStringLiteral("&Graph Title"), this, &TPlotForm::EditTitle);
    actEditLegend = fPlotMenu->addAction(QStringLiteral("&Edit Legend"), this, &TPlotForm::EditLegend);
    actActiveCurves = fPlotMenu->addAction(QStringLiteral("&Active Curves"), this, &TPlotForm::EditActiveCurves);
    fPlotMenu->addSeparator();
    actPrint = fPlotMenu->addAction(QStringLiteral("&Print..."), this, &TPlotForm::Print);
    actPageSetup = fPlotMenu->addAction(QStringLiteral("P&age Setup"), this, &TPlotForm::PageSetup);
    actSaveToDisk = fPlotMenu->addAction(QStringLiteral("&Save To Disk..."), this, [this] { SaveToDisk(); });
    const std::pair<QObject*, const char*> names[] = {
        {actShowLegend, "actShowLegend"}, {actShowLayers, "actShowLayers"},     {actPrint, "actPrint"},
        {actPageSetup, "actPageSetup"},   {actSaveToDisk, "actSaveToDisk"},     {actGraphTitle, "actGraphTitle"},
        {actEditLegend, "actEditLegend"}, {actActiveCurves, "actActiveCurves"}, {mnuMarkers, "mnuMarkers"},
        {mnuFontSize, "mnuFontSize"},     {mnuLineWidth, "mnuLineWidth"}};
    for (const auto& [object, name] : names) object->setObjectName(QString::fromLatin1(name));
    // Curve entries are added after this separator. Each time the menu opens, aboutToShow
    // refreshes the checks and the entries.
    fCurveSeparator = fPlotMenu->addSeparator();
    connect(fPlotMenu, &QMenu::aboutToShow, this, &TPlotForm::UpdatePlotMenu);
    UpdatePlotMenu();
}

void TPlotForm::UpdatePlotMenu() {
    // The legend entry appears only if the window began with a legend.
    actShowLegend->setVisible(fLegendAtCreation);
    actShowLegend->setChecked(fData.fShowLegend);
    actShowLayers->setVisible(fData.LayerLineCount() > 0);
    actShowLayers->setChecked(fData.fShowLayers);
    // Checks the item whose data equals the current value; a value not in the list leaves none
    // checked.
    auto check = [](QMenu* menu, int value) {
        for (QAction* a : menu->actions()) a->setChecked(a->data().toInt() == value);
    };
    check(mnuMarkers, fData.fMarkers);
    check(mnuFontSize, fData.fSizeFont);
    check(mnuLineWidth, fData.fWidthLine);
    mnuFontSize->menuAction()->setVisible(fData.fShowFontWidth);
    mnuLineWidth->menuAction()->setVisible(fData.fShowFontWidth);
    // Printing goes through Qt's print dialog, which offers a PDF file when
    // no printer is installed: both entries stay enabled.
    actPrint->setEnabled(true);
    actPageSetup->setEnabled(true);

    // one entry per active curve
    const std::vector<int> active = ActiveCurves(fData);
    // Curve actions are reused. Surplus ones are removed and deleted from the end, missing ones
    // are appended. Each is then given its curve's name, visibility and curve index, so a trigger
    // toggles that curve.
    while (fCurveActions.size() > static_cast<qsizetype>(active.size())) {
        QAction* a = fCurveActions.takeLast();
        fPlotMenu->removeAction(a);
        delete a;
    }
    while (fCurveActions.size() < static_cast<qsizetype>(active.size())) {
        auto* a = new QAction(fPlotMenu);
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, a] { ToggleCurve(a->data().toInt()); });
        fPlotMenu->addAction(a);
        fCurveActions << a;
    }
    for (size_t n = 0; n < active.size(); ++n) {
        QAction* a = fCurveActions[static_cast<qsizetype>(n)];
        const TLine& l = fData.GetLines(active[n]);
        a->setText(MenuText(l.GetLineName()));
        a->setData(active[n]);
        a->setChecked(l.fVisible);
    }
}

void TPlotForm::SetLogicBounds(const TLogicBounds& b) {
    fLogicBounds = b;
    fCanvas->update();
}

// Lays out the plot for the canvas at its resolution and gives the canvas the graph area for
// hit-testing. When userResize is false, a user-placed legend goes back to its best corner,
// measured against the currently shown rectangle. On a resize, a moved legend keeps its position.
// Either way it is clamped inside the canvas.
void TPlotForm::Relayout(bool userResize) {
    const double ppiX = fCanvas->logicalDpiX(), ppiY = fCanvas->logicalDpiY();
    fGeometry = LayoutPlot(fData, fCanvas->rect(), ppiX, ppiY, TextUnit(fData, ppiY), TLayoutMode::Screen);
    fCanvas->SetGraphArea(fGeometry.GraphArea);
    if (!userResize) fLegend->SetMoved(false);
    QPoint pos = fLegend->pos();
    if (!fLegend->Moved())
        pos = LegendCorner(fData, fLogicBounds, fGeometry.GraphArea, fLegend->size());
    const QRect area = fCanvas->rect();
    pos.setX(std::clamp(pos.x(), 0, std::max(0, area.width() - fLegend->width())));
    pos.setY(std::clamp(pos.y(), 0, std::max(0, area.height() - fLegend->height())));
    fLegend->move(pos);
    fCanvas->update();
}

// Used after curve names or the active set change: the legend's size, the menu's curve entries and
// the layout all depend on them.
void TPlotForm::RebuildCurves() {
    fLegend->Rebuild();
    UpdatePlotMenu();
    Relayout(true);
    fLegend->update();
    fCanvas->update();
}

void TPlotForm::ToggleLegend() {
    fData.fShowLegend = !fData.fShowLegend;
    // The plot's layout does not depend on the screen legend, so a repaint is enough. The widget
    // stays hidden when there is no curve.
    fLegend->setVisible(fData.fShowLegend && fData.LineCount() > 0);
    fCanvas->update();
}

void TPlotForm::ToggleLayers() {
    fData.fShowLayers = !fData.fShowLayers;
    // The soil column changes the plot's width, so the geometry is rebuilt and the legend goes
    // back to its corner.
    Relayout(false);
}

void TPlotForm::SetMarkers(int every) {
    fData.fMarkers = every;
    fCanvas->update();
}

// The text unit sets the plot's margins, and the legend's font scales with fSizeFont, so both are
// rebuilt.
void TPlotForm::SetFontSize(int tenths) {
    fData.fSizeFont = tenths;
    fLegend->Rebuild();
    Relayout(false);
}

void TPlotForm::SetLineWidth(int width) {
    fData.fWidthLine = width;
    fCanvas->update();
}

void TPlotForm::ToggleCurve(int curveIndex) {
    // An index out of range is ignored. Only visibility changes; colours follow position among
    // active curves, so they stay put.
    if (curveIndex < 0 || curveIndex >= fData.LineCount()) return;
    TLine& l = fData.GetLines(curveIndex);
    l.fVisible = !l.fVisible;
    fLegend->update();
    fCanvas->update();
}

void TPlotForm::EditTitle() {
    TfrmGraphCaption dlg(fData, this);
    dlg.exec();
    // The layout is redone whatever the dialog returns, since the title line may have changed.
    Relayout(false);
}

void TPlotForm::EditLegend() {
    TfrmLineNames dlg(fData, this);
    if (dlg.exec() == QDialog::Accepted) RebuildCurves();
}

void TPlotForm::EditActiveCurves() {
    TfrmActiveLines dlg(fData, this);
    if (dlg.exec() == QDialog::Accepted) RebuildCurves();
}

void TPlotForm::Print() {
    QPrintDialog dlg(&Printer(), this);
    if (dlg.exec() != QDialog::Accepted) return;
    PrintTo(Printer());
}

void TPlotForm::PageSetup() {
    QPageSetupDialog dlg(&Printer(), this);
    dlg.exec();
}

TPaintOptions TPlotForm::LegendOptions(TLayoutMode mode, bool legend) const {
    TPaintOptions o;
    o.Mode = mode;
    o.DrawLegend = legend;
    // A moved legend is passed as a fraction of the canvas. At (320, 120) on a 640 × 480 canvas it
    // is (0.5, 0.25), so a page 4000 pixels wide places it at x 2000. A canvas of zero size counts
    // as not moved, which avoids dividing by zero.
    o.LegendMoved = fLegend->Moved() && fCanvas->width() > 0 && fCanvas->height() > 0;
    if (o.LegendMoved)
        o.LegendRel = QPointF(double(fLegend->x()) / fCanvas->width(), double(fLegend->y()) / fCanvas->height());
    return o;
}

void TPlotForm::PaintTo(QPainter& p, const TPlotGeometry& geo, TLayoutMode mode, bool legend) {
    PaintGraph(p, fData, fLogicBounds, geo, LegendOptions(mode, legend));
}

void TPlotForm::PaintWithLegend(QPainter& p, const QRect& whole, double ppi, TLayoutMode mode) {
    // Pages and pictures carry the legend whenever the graph shows one.
    const TPaintOptions o = LegendOptions(mode, fData.fShowLegend);
    PaintGraph(p, fData, fLogicBounds, LayoutWithLegend(fData, fLogicBounds, whole, ppi, mode, o), o);
}

void TPlotForm::PrintTo(QPrinter& printer) {
    printer.setDocName(BaseTitle());
    QPainter p;
    if (!p.begin(&printer)) {
        PromptsFor(this).Information(this, QStringLiteral("The printer could not be started."));
        return;
    }
    // The page is the printable rectangle in device pixels, painted from the painter's origin at
    // the printer's resolution.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double ppi = printer.resolution();
    PaintWithLegend(p, QRect(0, 0, page.width(), page.height()), ppi, TLayoutMode::Print);
    p.end();
    fCanvas->update();
}

QImage TPlotForm::RenderImage(double widthInches, double heightInches, int ppi) {
    // The size is ppi times inches, rounded: 6 × 4 inches at 300 ppi gives 1800 × 1200. Less than
    // one pixel either way (NaN included, by the negated test) or over 400 million pixels returns
    // a null image, which SaveToFile reports as lack of memory.
    const double w = std::round(ppi * widthInches), h = std::round(ppi * heightInches);
    if (!(w >= 1 && h >= 1) || w * h > 400e6) return {};
    QImage img(static_cast<int>(w), static_cast<int>(h), QImage::Format_RGB32);
    if (img.isNull()) return img;
    // Dots per metre are ppi / 0.0254: 300 ppi gives 11811.
    img.setDotsPerMeterX(static_cast<int>(std::lround(ppi / 0.0254)));
    img.setDotsPerMeterY(static_cast<int>(std::lround(ppi / 0.0254)));
    QPainter p(&img);
    PaintWithLegend(p, img.rect(), ppi, TLayoutMode::Save);
    p.end();
    return img;
}

bool TPlotForm::SaveToFile(const QString& path, double widthInches, double heightInches, int ppi) {
    // Without a filter choice, the format is judged from the path.
    return SaveToFile(path, widthInches, heightInches, ppi, PictureFormatOf(0, path.toStdString()));
}

bool TPlotForm::SaveToFile(const QString& path, double widthInches, double heightInches, int ppi,
                           TPictureFormat format) {
    const auto cannotWrite = [&] {
        PromptsFor(this).Information(this, QStringLiteral("Cannot write %1").arg(QDir::toNativeSeparators(path)));
        return false;
    };
    if (format == TPictureFormat::Svg) {
        // a drawing: the same layout as the picture at that resolution
        const int w = static_cast<int>(std::lround(ppi * widthInches));
        const int h = static_cast<int>(std::lround(ppi * heightInches));
        QSvgGenerator svg;
        svg.setFileName(path);
        svg.setSize(QSize(w, h));
        svg.setViewBox(QRect(0, 0, w, h));
        svg.setResolution(ppi);
        svg.setTitle(BaseTitle());
        QPainter p;
        if (!p.begin(&svg)) return cannotWrite();
        p.fillRect(QRect(0, 0, w, h), Qt::white);
        PaintWithLegend(p, QRect(0, 0, w, h), ppi, TLayoutMode::Save);
        if (!p.end() || QFileInfo(path).size() == 0) return cannotWrite();
        fCanvas->update();
        return true;
    }
    const QImage img = RenderImage(widthInches, heightInches, ppi);
    if (img.isNull()) {
        PromptsFor(this).Information(this, QStringLiteral("There is not enough memory to complete this task."));
        return false;
    }
    // Any format other than PNG or JPEG is written as BMP.
    const char* kind = format == TPictureFormat::Png ? "PNG" : format == TPictureFormat::Jpeg ? "JPG" : "BMP";
    if (!img.save(path, kind)) {
        PromptsFor(this).Information(this, QStringLiteral("Cannot write %1").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    fCanvas->update();
    return true;
}

bool TPlotForm::SaveToDisk() {
    QString path;
    int filter = 0;
    // A cancelled file dialog or size dialog returns false and writes nothing. The format comes
    // from the chosen filter and the path.
    if (!PromptsFor(this).SaveFileFiltered(this, QStringLiteral("Save To Disk"), QDir::currentPath(), QString(),
                                           QString::fromLatin1(kPictureFilters), QStringLiteral("png"), path, filter))
        return false;
    TdlgFormat dlg(this);
    if (dlg.exec() != QDialog::Accepted) return false;
    return SaveToFile(path, dlg.WidthInches(), dlg.HeightInches(), dlg.PixelsPerInch(),
                      PictureFormatOf(filter, path.toStdString()));
}

void TPlotForm::ShowPosition(QPoint canvasPos) {
    const QRect& a = fGeometry.GraphArea;
    if (a.width() <= 0 || a.height() <= 0) return;
    // A cursor outside the plot is clamped to its edge, so the title shows the data value at the
    // nearest edge point.
    canvasPos.setX(std::clamp(canvasPos.x(), a.left(), a.right()));
    canvasPos.setY(std::clamp(canvasPos.y(), a.top(), a.bottom()));
    const QPointF d = PixelToData(fData, fLogicBounds, a, canvasPos);
    setWindowTitle(BaseTitle() + " X: " + Q(FormatGeneral(d.x(), 5)) + " Y: " + Q(FormatGeneral(d.y(), 5)));
}

void TPlotForm::ZoomRect(QPoint from, QPoint to) {
    // Zooming starts from the shown rectangle and is limited by the full one.
    SetLogicBounds(ZoomToRect(fData, fLogicBounds, fMaxLogicBounds, fGeometry.GraphArea, from, to));
}

void TPlotForm::ZoomOutAt(QPoint at) {
    SetLogicBounds(ZoomOut(fData, fLogicBounds, fMaxLogicBounds, fGeometry.GraphArea, at));
}

// ---- windows of the graphs -----------------------------------------------------

TGraphWindows::TGraphWindows(QMdiArea* area, QObject* parent) : QObject(parent), fArea(area) {}

TGraphWindows::~TGraphWindows() = default;

// Forms are found by the graph's address, so each graph object has at most one window.
TPlotForm* TGraphWindows::FormOf(const TGraphPlot& graph) const {
    auto it = fForms.find(&graph);
    return it == fForms.end() ? nullptr : it->data();
}

TPlotForm* TGraphWindows::Show(TGraphPlot& graph) {
    // An existing window is restored from minimized, shown and made active instead of opening a
    // second one.
    if (TPlotForm* form = FormOf(graph)) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget())) {
            if (sub->isMinimized()) sub->showNormal();
            sub->show();
            if (fArea) fArea->setActiveSubWindow(sub);
        } else {
            if (form->isMinimized()) form->showNormal();
            form->show();
            form->raise();
        }
        return form;
    }
    bool ok = true;
    auto* form = new TPlotForm(graph, nullptr, &ok);
    // The form reported a step that is zero or not finite; it is deleted and no window opens.
    if (!ok) {  // a zero step closes the window
        delete form;
        return nullptr;
    }
    if (fArea) {
        QMdiSubWindow* sub = fArea->addSubWindow(form);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        // The subwindow deletes itself, and the form inside it, when closed.
        sub->showMaximized();
    } else {
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
    }
    fForms.insert(&graph, form);
    return form;
}

void TGraphWindows::Hide(TGraphPlot& graph) {
    if (TPlotForm* form = FormOf(graph)) {
        // Closing deletes the window, since Show set deletion on close. The map entry is removed
        // even when no form was found.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
            sub->close();
        else
            form->close();
    }
    fForms.remove(&graph);
}

void TGraphWindows::CloseAll() {
    // The keys are copied first because Hide removes entries from fForms during the loop.
    const auto keys = fForms.keys();
    for (const TGraphPlot* g : keys) Hide(const_cast<TGraphPlot&>(*g));
}

}  // namespace korvan::desk::ui
