#pragma once
// TDlgSideView (caption "Elevation View"): the soil profile and
// the drilled shaft drawn in elevation to scale, with the mouse depth in the
// caption and a printout on one landscape page.
//
// ShowSideView opens it (one per MDI area, created on first use). The view
// reads the project and its soil-layer table D by reference: it must be
// closed before the project object is replaced (the host closes every child
// window then).
#include <QWidget>
#include <functional>

#include "program_data.h"
#include "side_view_layout.h"

class QCheckBox;
class QLabel;
class QMdiArea;
class QPainter;
class QPrinter;
class QPushButton;

namespace korvan::desk::ui {

class TDesktopHost;

class TDlgSideView : public QWidget {
    Q_OBJECT
public:
    explicit TDlgSideView(TProgramData& project, QWidget* parent = nullptr);

    // FormActivate: rebuilds the sections and the extent, then FormResize.
    void Activate();
    // FormPaint on a cw x ch surface.
    void Draw(QPainter& painter, int cw, int ch) const;
    // Draw2: the printed picture on a page of pw x ph device units.
    void Draw2(QPainter& painter, int pw, int ph) const;
    // Prints on `printer`: landscape, document "Soil-Pile Profile", one page.
    bool PrintTo(QPrinter& printer);
    // "Print": the print dialog, then PrintTo when it is accepted.
    void Button1Click();

    bool OmitHatches() const;
    void SetOmitHatches(bool omit);
    const TSideViewGeometry& Geometry() const { return fGeometry; }

    // The print dialog; replaceable (tests). Returns whether to print.
    std::function<bool(QPrinter&)> ExecPrintDialog;

    static constexpr int kDesignedWidth = 754;
    static constexpr int kDesignedHeight = 422;
    // Least room, in pixels, between the shaft's axis and the controls, and
    // for the profile below the controls.
    static constexpr int kShaftRoom = 60;
    static constexpr int kProfileRoom = 160;

signals:
    // The window closed (the main window clears SideExists).
    void closed();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
    QSize sizeHint() const override { return {kDesignedWidth, kDesignedHeight}; }

private:
    void FormResize();
    // The printed page's title block, at the bottom of `room`.
    void DrawTitleBlock(QPainter& p, const QRect& room) const;
    void CloseWindow();
    void ConnectSubWindow();

    TProgramData& fProject;
    TSideViewGeometry fGeometry;
    QPushButton* Button1;
    QCheckBox* OmitHatchCheckBox;
    QPushButton* OK_Button;
    QLabel* Label1;  // invisible; its font is the printing font
    bool fSubWindowConnected = false;
};

// Shows the side view of `project` in `area`: the one that exists, or a new
// one.
TDlgSideView* ShowSideView(QMdiArea* area, TProgramData& project);
// The side view of the host's project in the host's MDI area.
TDlgSideView* ShowSideView(TDesktopHost& host);

}  // namespace korvan::desk::ui
