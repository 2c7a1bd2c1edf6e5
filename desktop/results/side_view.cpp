/*
 * Draws an elevation view of the project's soil layers, water table and pile sections, both on
 * screen and on a printed page. On screen, Activate rebuilds fGeometry from the project,
 * FormResize fits it to the widget and moves the three controls to the top-right corner, and Draw
 * paints with fGeometry's pixel mapping. For printing, Button1Click runs ExecPrintDialog and then
 * PrintTo, whose Draw2 paints the page with SidePrintMap instead. Both drawings share the helpers
 * in the anonymous namespace for hatch brushes, depth scales and the water-table sign.
 * ShowSideView keeps one view per MDI area, restoring an existing view rather than creating a
 * second.
 */
#include "results/side_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <stdexcept>

#include "number_format.h"

#include "host/desktop_host.h"
#include "widgets/user_prompts.h"

namespace korvan::desk::ui {

namespace {

// Any value not listed in the switch falls through to a solid brush.
Qt::BrushStyle HatchStyle(TSideHatch h) {
    switch (h) {
        case TSideHatch::Vertical: return Qt::VerPattern;
        case TSideHatch::BackwardDiagonal: return Qt::BDiagPattern;
        case TSideHatch::DiagonalCross: return Qt::DiagCrossPattern;
        case TSideHatch::Cross: return Qt::CrossPattern;
    }
    return Qt::SolidPattern;
}

// The colour is packed as 0xRRGGBB in the low 24 bits, and the top byte is ignored; for example,
// 0x0078FF gives red 0, green 120, blue 255.
QColor Rgb(uint32_t c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

// The band's brush: the hatch of the soil type in its colour, or white when
// hatches are omitted. `scale` enlarges the hatch on a printer.
QBrush BandBrush(int type, bool omit, double scale) {
    // An unknown soil type gets no hatch and is filled white, as when hatches are omitted.
    const TSideSoilType* t = SideSoilType(type);
    if (omit || t == nullptr) return QBrush(Qt::white);
    QBrush b(Rgb(t->Colour), HatchStyle(t->Hatch));
    // On a 600 dpi printer the scale is 600/96 = 6.25, so the pattern keeps roughly its on-screen
    // size instead of shrinking to a few device pixels.
    if (scale != 1) b.setTransform(QTransform::fromScale(scale, scale));
    return b;
}

// The corners run bottom-left, top-left, top-right, bottom-right; yt is the smaller row, because
// rows grow downward.
QPolygon Band(int x0, int x1, int yt, int yb) { return QPolygon({QPoint(x0, yb), QPoint(x0, yt), QPoint(x1, yt), QPoint(x1, yb)}); }

// The water table's colour: a light blue that no soil hatch uses.
const QColor kWaterColour(0, 120, 255);

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Text whose right end is at x, its box centred on y, on the window colour.
void RightAlignedLabel(QPainter& p, const QString& text, int x, int y, const QColor& window) {
    // The metrics are taken against the painter's device, so sizes follow the printer's resolution
    // when printing.
    const QFontMetrics fm(p.font(), p.device());
    // With an advance of 40 and x = 100, the box spans columns 60 to 100, and it is centred
    // vertically on y.
    const QRect box(x - fm.horizontalAdvance(text), y - fm.height() / 2, fm.horizontalAdvance(text), fm.height());
    p.fillRect(box, window);
    p.drawText(box.left(), box.top() + fm.ascent(), text);
}

// The depth scale: a vertical line at x from the ground to the deepest
// layer's bottom, ticks of `tick` pixels to its left every `step` and the
// depths left of them. `row(d)` gives the pixel row of depth d.
template <class Row>
void DepthScale(QPainter& p, int x, int tick, double deepest, double step, const std::string& unitWord,
                const QColor& window, Row row) {
    p.drawLine(x, row(0.0), x, row(deepest));
    // The negated test also catches a NaN step, so only the line is drawn and no ticks.
    if (!(step > 0)) return;
    // The 1e-9 keeps a quotient such as 2.9999999 from flooring to 2. With deepest 30 and step 10
    // there are 3, so ticks fall at 0, 10, 20 and 30.
    const int ticks = static_cast<int>(std::floor(deepest / step + 1e-9));
    for (int k = 0; k <= ticks; ++k) {
        const double d = k * step;
        const int y = row(d);
        p.drawLine(x - tick, y, x, y);
        // Each label ends half a tick further left than the tick's start; with a tick of 6 it ends
        // 9 pixels left of the scale line.
        RightAlignedLabel(p, Q(SideDepthLabel(d, unitWord)), x - tick - tick / 2, y, window);
    }
}

// The water table: a line across [x0, x1] at row y, a downward triangle (the
// usual sign) of size s above it at xm and the label after the triangle.
void WaterTable(QPainter& p, int x0, int x1, int y, int xm, int s, double width, const QString& label,
                const QColor& window) {
    // Saving and restoring the painter keeps the blue pen and brush from leaking into later
    // drawing.
    p.save();
    p.setPen(QPen(kWaterColour, width));
    p.drawLine(x0, y, x1, y);
    p.setPen(QPen(kWaterColour, 0));
    p.setBrush(kWaterColour);
    // above the line, clear of its width
    const int tip = y - static_cast<int>(width / 2) - s / 2;
    p.drawPolygon(QPolygon({QPoint(xm - s, tip - 3 * s / 2), QPoint(xm + s, tip - 3 * s / 2), QPoint(xm, tip)}));
    const QFontMetrics fm(p.font(), p.device());
    // The label starts 2s right of the triangle's centre, and its bottom is level with the tip.
    const QRect box(xm + 2 * s, tip - fm.height(), fm.horizontalAdvance(label), fm.height());
    p.fillRect(box, window);
    p.setPen(kWaterColour.darker(150));
    p.drawText(box.left(), box.top() + fm.ascent(), label);
    p.restore();
}

}  // namespace

TDlgSideView::TDlgSideView(TProgramData& project, QWidget* parent) : QWidget(parent), fProject(project) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Elevation View"));
    // Mouse tracking makes mouseMoveEvent fire with no button held, so the title follows the
    // pointer's depth.
    setMouseTracking(true);
    setAutoFillBackground(false);

    Button1 = new QPushButton(QStringLiteral("Print"), this);
    OmitHatchCheckBox = new QCheckBox(QStringLiteral("Omit Hatches"), this);
    OmitHatchCheckBox->setToolTip(QStringLiteral("Click to omit hatches from printing"));
    OK_Button = new QPushButton(QStringLiteral("Close"), this);
    OK_Button->setToolTip(QStringLiteral("Press to Close"));
    Label1 = new QLabel(QStringLiteral("Pile Geometry"), this);
    // Label1 stays hidden; Draw2 uses only its font.
    Label1->setVisible(false);
    for (QWidget* w : {static_cast<QWidget*>(Button1), static_cast<QWidget*>(OmitHatchCheckBox),
                       static_cast<QWidget*>(OK_Button)})
        w->adjustSize();
    OmitHatchCheckBox->setAutoFillBackground(true);
    // The controls stand in the drawing's top-right corner, two button
    // widths from the edge: the window keeps the shaft (at mid-width) clear
    // of them and room for the profile below them.
    const int controls = 2 * Button1->width();
    // This is the bottom of the three control rows placed by FormResize: 8 pixels of margin, then
    // one button height plus 6 pixels of spacing per row.
    const int controlsBottom = 8 + 3 * (Button1->height() + 6);
    setMinimumSize(2 * controls + 2 * kShaftRoom, controlsBottom + kProfileRoom);

    connect(Button1, &QPushButton::clicked, this, &TDlgSideView::Button1Click);
    connect(OK_Button, &QPushButton::clicked, this, &TDlgSideView::CloseWindow);
    connect(OmitHatchCheckBox, &QCheckBox::toggled, this, [this] { update(); });

    // This callable can be replaced; Button1Click prints only when it returns true.
    ExecPrintDialog = [this](QPrinter& printer) {
        QPrintDialog dialog(&printer, this);
        return dialog.exec() == QDialog::Accepted;
    };
    // Resizing sends a resize event, which runs FormResize once the controls exist.
    resize(kDesignedWidth, kDesignedHeight);
}

bool TDlgSideView::OmitHatches() const { return OmitHatchCheckBox->isChecked(); }
void TDlgSideView::SetOmitHatches(bool omit) { OmitHatchCheckBox->setChecked(omit); }

void TDlgSideView::Activate() {
    // While NoDraw is set, the geometry is neither rebuilt nor refitted.
    if (fGeometry.NoDraw) return;
    try {
        fGeometry.Activate(fProject);
    } catch (const std::invalid_argument& e) {
        PromptsFor(this).Information(this, QString::fromStdString(e.what()));
        // The close is deferred to the event loop, so it happens after the show or activation
        // handler that called Activate has returned.
        QTimer::singleShot(0, this, &TDlgSideView::CloseWindow);
        return;
    }
    FormResize();
}

void TDlgSideView::FormResize() {
    fGeometry.Fit(width(), height());
    update();
    // The controls' left edge sits two button widths from the right edge, matching the room
    // reserved by the minimum size.
    const int left = width() - 2 * Button1->width();
    Button1->move(left, 8);
    OK_Button->move(left, 8 + Button1->height() + 6);
    OmitHatchCheckBox->move(left, 8 + 2 * (Button1->height() + 6));
}

void TDlgSideView::Draw(QPainter& p, int cw, int ch) const {
    const QColor window = palette().color(QPalette::Base);
    // Non-positive sizes draw nothing at all. When NoDraw is set, only the background is filled.
    if (cw <= 0 || ch <= 0) return;
    p.fillRect(0, 0, cw, ch, window);
    if (fGeometry.NoDraw) return;
    p.setRenderHint(QPainter::Antialiasing, false);
    const QPen black(Qt::black, 0);
    const QFontMetrics fm(p.font());
    const double g = SideGroundY(fProject);
    const bool omit = OmitHatches();
    const std::string unitWord = SideUnitWord(fProject);
    // the depth scale takes the left edge; the layer labels follow it
    const int scaleX = fm.horizontalAdvance(QStringLiteral("0000.0 ft")) + 12;
    const auto layers = SideLayers(fProject);
    for (const auto& l : layers) {
        // Layer tops and bottoms are depths below ground, so adding the ground's world y converts
        // them before mapping to pixel rows.
        const int yb = fGeometry.PixelY(l.Bottom + g, ch);
        const int yt = fGeometry.PixelY(l.Top + g, ch);
        const int yg = fGeometry.PixelY(g, ch);
        p.setPen(black);
        p.setBrush(Qt::NoBrush);
        p.drawLine(0, yb, cw, yb);
        p.setBrush(BandBrush(l.Type, omit, 1));
        p.drawPolygon(Band(0, cw, yt, yb));
        p.setBrush(window);
        // the text with the window colour behind it, its top one text
        // height below the band's top
        const QString text = QString::fromStdString(SideLayerLabel(l.Row, l.Top, l.Bottom, l.Type));
        const int top = yt + fm.height();
        p.fillRect(QRect(scaleX + 10, top, fm.horizontalAdvance(text), fm.height()), window);
        p.drawText(scaleX + 10, top + fm.ascent(), text);
        // The top layer also draws the ground line, with short strokes every 20 pixels, each 5
        // pixels down and to the right. They stop 25 pixels before the right edge.
        if (l.Row == 0) {
            p.drawLine(0, yg, cw, yg);
            for (int x = 20; x < cw - 25; x += 20) p.drawLine(x, yg, x + 5, yg + 5);
        }
    }
    if (!layers.empty()) {
        auto row = [&](double d) { return fGeometry.PixelY(d + g, ch); };
        p.setPen(black);
        // These are pixels per world unit over the window's vertical extent. A zero extent gives 0
        // rather than a division by zero.
        const double ppu = fGeometry.Window.Bottom != fGeometry.Window.Top
                               ? ch / (fGeometry.Window.Bottom - fGeometry.Window.Top)
                               : 0.0;
        // The last layer's bottom sets the scale's length. SideDepthStep receives the pixels per
        // unit and a spacing of three text heights.
        DepthScale(p, scaleX, 6, layers.back().Bottom, SideDepthStep(ppu, 3.0 * fm.height()), unitWord, window,
                   row);
        if (SideWaterShown(fProject))
            WaterTable(p, 0, cw, row(fProject.WTD), cw / 2 + 3 * fm.height(), fm.height() / 3, 0,
                       Q(SideWaterLabel(fProject.WTD, unitWord)), window);
    }
    if (fGeometry.CanDrawSections()) {
        for (size_t i = 0; i < fGeometry.Data.size(); ++i) {
            const auto& s = fGeometry.Data[i];
            // Section colours cycle through kSideSectionColours; with four colours, section 5
            // takes colour 1.
            p.setBrush(Rgb(kSideSectionColours[i % kSideSectionColours.size()]));
            auto pt = [&](const TWorldPoint& w) { return QPoint(fGeometry.PixelX(w.x, cw), fGeometry.PixelY(w.y, ch)); };
            p.drawPolygon(QPolygon({pt(s.TopLeft), pt(s.TopRight), pt(s.BottomRight), pt(s.BottomLeft)}));
        }
    }
    p.setBrush(window);
}

void TDlgSideView::Draw2(QPainter& p, int pw, int ph) const {
    const QColor window = palette().color(QPalette::Base);
    // The 12-pixel pen is in printer device pixels. The picture fills the middle 80% of the page,
    // and the top tenth holds the title block.
    p.setPen(QPen(Qt::black, 12));
    p.setFont(Label1->font());
    const QFontMetrics fm(p.font(), p.device());
    const int x0 = RoundPixel(0.1 * pw), x1 = RoundPixel(0.9 * pw);
    p.fillRect(QRect(QPoint(x0, RoundPixel(0.1 * ph)), QPoint(x1, RoundPixel(0.9 * ph))), window);
    const TSidePrintMap map = SidePrintMap(fProject, pw, ph);
    const double g = SideGroundY(fProject);
    const bool omit = OmitHatches();
    const double hatchScale = p.device()->logicalDpiX() / 96.0;
    const std::string unitWord = SideUnitWord(fProject);
    for (const auto& l : SideLayers(fProject)) {
        const int yb = map.Y(l.Bottom + g);
        const int yt = map.Y(l.Top + g);
        p.setBrush(Qt::NoBrush);
        p.drawLine(x0, yb, x1, yb);
        p.setBrush(BandBrush(l.Type, omit, hatchScale));
        p.drawPolygon(Band(x0, x1, yt, yb));
        p.setBrush(window);
        const QString text = QString::fromStdString(SideLayerLabel(l.Row, l.Top, l.Bottom, l.Type, unitWord));
        // The label column is placed at 15% of the page height, not the width.
        const int tx = RoundPixel(0.15 * ph), top = yt + fm.height();
        p.fillRect(QRect(tx, top, fm.horizontalAdvance(text), fm.height()), window);
        p.drawText(tx, top + fm.ascent(), text);
        if (l.Row == 0) {
            const int yg = map.Y(g);
            p.drawLine(x0, yg, x1, yg);
            // Ground strokes are 1% of the page height long and 2% apart. The s2 > 0 test keeps a
            // zero spacing from looping forever.
            const int s1 = RoundPixel(0.01 * ph), s2 = RoundPixel(0.02 * ph);
            if (s2 > 0)
                for (int x = x0 + 2 * s2; x < x1 - 3 * s2; x += s2) p.drawLine(x, yg, x + s1, yg + s1);
        }
    }
    const auto layers = SideLayers(fProject);
    if (!layers.empty()) {
        auto row = [&](double d) { return map.Y(d + g); };
        // Eight tenths of the page height over map.Z gives the pixels per unit handed to
        // SideDepthStep, with three text heights as the spacing.
        const double step = SideDepthStep(0.8 * ph / map.Z, 3.0 * fm.height());
        DepthScale(p, x0, RoundPixel(0.01 * ph), layers.back().Bottom, step, unitWord, window, row);
        if (SideWaterShown(fProject))
            WaterTable(p, x0, x1, row(fProject.WTD), RoundPixel(0.5 * pw) + 4 * fm.height(), fm.height() / 3, 12,
                       Q(SideWaterLabel(fProject.WTD, unitWord)), window);
    }
    for (size_t i = 0; i < fGeometry.Data.size(); ++i) {
        const auto& s = fGeometry.Data[i];
        p.setBrush(Rgb(kSideSectionColours[i % kSideSectionColours.size()]));
        auto pt = [&](const TWorldPoint& w) { return QPoint(map.X(w.x), map.Y(w.y)); };
        p.drawPolygon(QPolygon({pt(s.TopLeft), pt(s.TopRight), pt(s.BottomRight), pt(s.BottomLeft)}));
    }
    DrawTitleBlock(p, QRect(QPoint(x0, 0), QPoint(x1, RoundPixel(0.1 * ph))));
}

void TDlgSideView::DrawTitleBlock(QPainter& p, const QRect& room) const {
    // three lines in a frame above the picture: the project's title, what the
    // page shows with the file and the date, and the units with the water
    // table and the shaft length
    const QString title = fProject.Title.empty() ? QStringLiteral("(untitled project)") : Q(fProject.Title);
    QString second = QStringLiteral("Soil-Pile Profile");
    if (!fProject.FileName.empty()) second += QStringLiteral("  -  ") + QFileInfo(Q(fProject.FileName)).fileName();
    second += QStringLiteral("  -  printed ") + QDate::currentDate().toString(Qt::ISODate);
    const QString third = Q(SideTitleUnitsLine(fProject));
    p.save();
    QFont normal = p.font();
    QFont bold = normal;
    bold.setBold(true);
    const QFontMetrics fm(normal, p.device());
    const int pad = fm.height() / 3;
    const int height = 3 * fm.height() + 2 * pad;
    // The block sits at the bottom of room, pad above its lower edge. With a text height of 30,
    // pad is 10 and the height is 110. If room is shorter than that, the top clamps to room's top.
    const QRect block(room.left(), std::max(room.top(), room.bottom() - pad - height), room.width(), height);
    // The frame is a twelfth of a text height thick, and at least one pixel.
    p.setPen(QPen(Qt::black, std::max(1, fm.height() / 12)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(block);
    const int x = block.left() + pad;
    // y starts at the first baseline, and each later line is one text height lower.
    int y = block.top() + pad + fm.ascent();
    p.setFont(bold);
    p.drawText(x, y, title);
    p.setFont(normal);
    p.drawText(x, y += fm.height(), second);
    p.drawText(x, y += fm.height(), third);
    p.restore();
}

bool TDlgSideView::PrintTo(QPrinter& printer) {
    // The orientation is set before the painter begins, so the page it draws on is landscape. A
    // failed begin returns false without drawing.
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(QStringLiteral("Soil-Pile Profile"));
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    Draw2(painter, painter.device()->width(), painter.device()->height());
    return painter.end();
}

void TDlgSideView::Button1Click() {
    QPrinter printer(QPrinter::HighResolution);
    if (ExecPrintDialog && ExecPrintDialog(printer)) PrintTo(printer);
}

void TDlgSideView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Draw(p, width(), height());
}

void TDlgSideView::resizeEvent(QResizeEvent*) { FormResize(); }

void TDlgSideView::mouseMoveEvent(QMouseEvent* e) {
    const QPointF pos = e->position();
    const TWorldPoint w = fGeometry.FromPixel(pos.x(), pos.y(), width(), height());
    // The caption shows depth below ground: the pointer's world y less the ground's.
    setWindowTitle(QString::fromStdString(SideDepthCaption(w.y - SideGroundY(fProject))));
    QWidget::mouseMoveEvent(e);
}

void TDlgSideView::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // The MDI sub-window exists only after addSubWindow, so the connection is made at show time
    // rather than in the constructor.
    ConnectSubWindow();
    Activate();
}

void TDlgSideView::ConnectSubWindow() {
    // The flag keeps repeated shows from connecting Activate more than once.
    if (fSubWindowConnected) return;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        connect(sub, &QMdiSubWindow::aboutToActivate, this, &TDlgSideView::Activate);
        fSubWindowConnected = true;
    }
}

bool TDlgSideView::event(QEvent* e) {
    // A top-level view has no sub-window to signal activation, so WindowActivate triggers Activate
    // instead.
    if (e->type() == QEvent::WindowActivate && isWindow()) Activate();
    return QWidget::event(e);
}

void TDlgSideView::CloseWindow() {
    // Inside an MDI area the sub-window is closed, so its frame goes along with the view.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

void TDlgSideView::closeEvent(QCloseEvent* e) {
    // Clearing the sections means a later Draw2 or Draw has no pile to paint.
    fGeometry.Data.clear();
    emit closed();
    QWidget::closeEvent(e);
}

TDlgSideView* ShowSideView(QMdiArea* area, TProgramData& project) {
    // The first view found is restored and activated as it is; the project passed in is not
    // applied to it.
    for (QMdiSubWindow* sub : area->subWindowList())
        if (auto* v = qobject_cast<TDlgSideView*>(sub->widget())) {
            sub->showNormal();
            area->setActiveSubWindow(sub);
            return v;
        }
    // The view is created without a parent; addSubWindow places it inside a new sub-window.
    auto* v = new TDlgSideView(project);
    QMdiSubWindow* sub = area->addSubWindow(v);
    sub->show();
    area->setActiveSubWindow(sub);
    return v;
}

TDlgSideView* ShowSideView(TDesktopHost& host) { return ShowSideView(host.MdiArea(), host.Project()); }

}  // namespace korvan::desk::ui
