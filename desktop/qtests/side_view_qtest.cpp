// Side view: the picture of an example drawn to scale, the
// caption with the mouse depth, hatches omitted, and the printout to PDF.
#include <QFile>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "app/main_window.h"
#include "app/window_wiring.h"
#include "results/side_view.h"
#include "test_support.h"
#include "view_fixtures.h"

using namespace korvan::desk;
using namespace korvan::desk::ui;
using namespace korvan::desk::testing;

namespace {

// The fraction of columns [x0, x1) of row y that have colour c (black by
// default).
double BlackShare(const QImage& img, int y, int x0, int x1, QRgb c = 0) {
    int black = 0;
    for (int x = x0; x < x1; ++x) black += (img.pixel(x, y) & 0xFFFFFF) == (c & 0xFFFFFF);
    return static_cast<double>(black) / (x1 - x0);
}

// The water table's line colour.
constexpr QRgb kWater = 0x0078FF;

QImage Render(TDlgSideView& v) {
    QImage img(v.size(), QImage::Format_RGB32);
    img.fill(Qt::magenta);
    QPainter p(&img);
    v.Draw(p, img.width(), img.height());
    return img;
}

}  // namespace

class SideViewTest : public QObject {
    Q_OBJECT
private slots:
    // belled_sand_lrfd: DSTART 2.5, bell 2.4 x 2.5 = 6 wide, design load
    // (drawn to the last layer's bottom, 70), layers to 12.4, 30.5 and 70,
    // water table at 8.5. On the designed 754 x 422 client area the world
    // window is 0 .. 77.5 down (see the core test
    // SideView.PixelRowsOfTheDesignedClientArea): the ground at row 27, the
    // layer bottoms at rows 95, 193 and 408; the shaft axis at column 377.
    // The water table (y 13.5) at row round(422 x 13.5 / 77.5) = round(73.51)
    // = 74.
    void LayerBoundariesAtTheirPixelRows() {
        auto ex = LoadExample(QStringLiteral("belled_sand_lrfd.kv8d"), false);
        TDlgSideView v(ex->Project);
        v.resize(TDlgSideView::kDesignedWidth, TDlgSideView::kDesignedHeight);
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        QCOMPARE(v.width(), 754);
        QCOMPARE(ex->Project.PD, 0.0);  // only read
        QVERIFY(!v.Geometry().NoDraw);

        // the widget as shown (with its controls) and the bare picture
        const QImage shown = v.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage img = Render(v);
        for (const QImage* im : {&shown, &img}) {
            // the right half beside the shaft and away from the labels and
            // the buttons
            for (int row : {27, 95, 193, 408}) QVERIFY2(BlackShare(*im, row, 400, 580) == 1.0, qPrintable(QString::number(row)));
            for (int row : {25, 30, 93, 98, 190, 196, 405, 411})
                QVERIFY2(BlackShare(*im, row, 400, 580) < 0.5, qPrintable(QString::number(row)));
            // the water table across the picture, and only on its row
            QCOMPARE(BlackShare(*im, 74, 400, 580, kWater), 1.0);
            QCOMPARE(BlackShare(*im, 77, 400, 580, kWater), 0.0);
        }
        // the deepest layer (gravel, magenta hatch FF00FF) reaches down to
        // its bottom line: its hatch shows in the rows just above it
        bool gravelAboveItsBottom = false;
        for (int y = 398; y < 408; ++y)
            for (int x = 400; x < 580; ++x) gravelAboveItsBottom |= (img.pixel(x, y) & 0xFFFFFF) == 0xFF00FF;
        QVERIFY(gravelAboveItsBottom);
        // the depth scale: its vertical line left of the layer labels runs
        // from the ground to the deepest layer (the bands' own outlines take
        // columns 0 and 753)
        int scaleColumn = -1;
        for (int x = 1; x < 200 && scaleColumn < 0; ++x) {
            bool whole = true;
            for (int y = 28; y < 408 && whole; y += 7) whole = (img.pixel(x, y) & 0xFFFFFF) == 0;
            if (whole) scaleColumn = x;
        }
        QVERIFY(scaleColumn > 20);
        // the bands carry the colours of their soil types: sand grey
        // (C0C0C0) between ground and 12.4, gravel magenta (FF00FF) below 30.5
        auto hasColour = [](const QImage& im, int y0, int y1, QRgb c) {
            for (int y = y0; y < y1; ++y)
                for (int x = 400; x < 580; ++x)
                    if ((im.pixel(x, y) & 0xFFFFFF) == (c & 0xFFFFFF)) return true;
            return false;
        };
        QVERIFY(hasColour(img, 30, 93, qRgb(0xC0, 0xC0, 0xC0)));
        QVERIFY(hasColour(img, 196, 405, qRgb(0xFF, 0x00, 0xFF)));
        QVERIFY(!hasColour(img, 196, 405, qRgb(0xC0, 0xC0, 0xC0)));
        // the stem (grey 808080) on the axis, the ignored top portion red
        // (depth 0 .. 2, rows 28 .. 39)
        QCOMPARE(img.pixel(377, 150) & 0xFFFFFF, 0x808080u);
        QCOMPARE(img.pixel(377, 34) & 0xFFFFFF, 0xFF0000u);

        // omitting hatches clears the bands
        v.SetOmitHatches(true);
        const QImage clear = Render(v);
        QVERIFY(!hasColour(clear, 196, 405, qRgb(0xFF, 0x00, 0xFF)));
        QVERIFY(clear != img);
        QCOMPARE(clear.pixel(500, 300) & 0xFFFFFF, 0xFFFFFFu);
        QCOMPARE(BlackShare(clear, 193, 400, 580), 1.0);
        QCOMPARE(BlackShare(clear, 74, 400, 580, kWater), 1.0);
    }

    void CaptionShowsTheMouseDepth() {
        auto ex = LoadExample(QStringLiteral("belled_sand_lrfd.kv8d"), false);
        TDlgSideView v(ex->Project);
        v.resize(754, 422);
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        QCOMPARE(v.windowTitle(), QStringLiteral("Elevation View"));
        QTest::mouseMove(&v, QPoint(300, 27));  // 27 / 422 x 77.5 - 5 = -0.04
        QCOMPARE(v.windowTitle(), QStringLiteral("  Depth:    0.0"));
        QTest::mouseMove(&v, QPoint(300, 200));  // 200 / 422 x 77.5 - 5 = 31.73
        QCOMPARE(v.windowTitle(), QStringLiteral("  Depth:   31.7"));
    }

    void PrintsToPdf() {
        auto ex = LoadExample(QStringLiteral("belled_sand_lrfd.kv8d"), false);
        TDlgSideView v(ex->Project);
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("profile.pdf"));
        // the Print button with the dialog replaced: PDF output, accepted
        bool asked = false;
        v.ExecPrintDialog = [&](QPrinter& printer) {
            asked = true;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        };
        v.Button1Click();
        QVERIFY(asked);
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.size() > 1000);
        QVERIFY(bytes.startsWith("%PDF"));
        // the document title, written by Qt in UTF-16 (big-endian, with its mark)
        QString title = QStringLiteral("Soil-Pile Profile");
        QByteArray utf16("\xfe\xff", 2);
        for (QChar ch : title) utf16 += QByteArray("\0", 1) + char(ch.unicode());
        QVERIFY(bytes.contains("/Title (" + utf16));

        // a declined dialog prints nothing
        const QString pdf2 = dir.filePath(QStringLiteral("no.pdf"));
        v.ExecPrintDialog = [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf2);
            return false;
        };
        v.Button1Click();
        QVERIFY(!QFile::exists(pdf2));
    }

    // The printed picture on a page image: the vertical scale Z = G + 70 =
    // 75 maps the ground (y 5) to round(5 / 75 x 0.8 PH) + round(0.1 PH),
    // the water table (y 13.5) to round(13.5 / 75 x 680) + 85 = 207 and the
    // deepest layer's bottom (y 75) to 680 + 85 = 765.
    void PrintedPictureToScale() {
        auto ex = LoadExample(QStringLiteral("belled_sand_lrfd.kv8d"), false);
        TDlgSideView v(ex->Project);
        v.Activate();
        QImage page(1100, 850, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter p(&page);
            v.Draw2(p, page.width(), page.height());
        }
        // pen 12 wide around the rows 130 (ground) and 85 + round(35.5 / 75 x 680) = 407
        QCOMPARE(BlackShare(page, 130, 700, 900), 1.0);
        QCOMPARE(BlackShare(page, 407, 700, 900), 1.0);
        QCOMPARE(BlackShare(page, 765, 700, 900), 1.0);
        QVERIFY(BlackShare(page, 300, 700, 900) < 0.5);
        // the water table, a pen 12 wide around row 207
        QCOMPARE(BlackShare(page, 207, 700, 900, kWater), 1.0);
        QCOMPARE(BlackShare(page, 220, 700, 900, kWater), 0.0);
        // left of the frame only the depth scale's labels; nothing far left
        QCOMPARE(page.pixel(20, 400) & 0xFFFFFF, 0xFFFFFFu);
        // the title block above the picture (rows 0 to 85 between the frame's
        // sides): its frame and text are drawn
        int marked = 0;
        for (int y = 0; y < 85; ++y)
            for (int x = 110; x < 990; ++x) marked += (page.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
        QVERIFY(marked > 500);
    }

    // Inside an MDI area: Close closes the sub-window and announces it.
    void CloseButtonClosesTheSubWindow() {
        auto ex = LoadExample(QStringLiteral("sand_english.kv8d"), false);
        QMdiArea area;
        area.resize(900, 600);
        auto* v = new TDlgSideView(ex->Project);
        QPointer<TDlgSideView> guard(v);
        QSignalSpy closed(v, &TDlgSideView::closed);
        QMdiSubWindow* sub = area.addSubWindow(v);
        QPointer<QMdiSubWindow> subGuard(sub);
        sub->show();
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        for (auto* b : v->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Close")) QTest::mouseClick(b, Qt::LeftButton);
        QTRY_VERIFY(subGuard.isNull());
        QVERIFY(guard.isNull());
        QCOMPARE(closed.count(), 1);
    }

    // Shrunk to a stamp, the view keeps its controls off the shaft (drawn at
    // mid-width) and room for the profile below them: once the buttons
    // covered the whole drawing.
    void ShrunkViewKeepsTheShaftClear() {
        auto ex = LoadExample(QStringLiteral("belled_sand_lrfd.kv8d"), false);
        QMdiArea area;
        area.resize(900, 600);
        auto* v = new TDlgSideView(ex->Project);
        QMdiSubWindow* sub = area.addSubWindow(v);
        sub->show();
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        sub->resize(80, 60);
        QCoreApplication::processEvents();
        int controlsBottom = 0;
        for (QWidget* c : v->findChildren<QWidget*>()) {
            if (!c->isVisible()) continue;
            QVERIFY2(c->x() >= v->width() / 2 + TDlgSideView::kShaftRoom, qPrintable(c->objectName()));
            QVERIFY(c->geometry().right() < v->width());
            controlsBottom = std::max(controlsBottom, c->geometry().bottom());
        }
        QVERIFY(controlsBottom > 0);
        QVERIFY(v->height() - controlsBottom >= TDlgSideView::kProfileRoom);
    }

    // The main window's "View Shaft Elevation" opens one view, which HideAll
    // (New, Open) closes.
    void MainWindowEntryOpensTheView() {
        QTemporaryDir dir;
        korvan::desk::ui::testing::TRecordingPrompts prompts;
        TMainForm::Options o;
        o.SettingsFile = dir.filePath(QStringLiteral("settings.ini"));
        o.Prompts = &prompts;
        TMainForm w(o);
        QVERIFY(!w.Actions().ViewShaftElevation->isEnabled());
        WireSideView(w);
        QVERIFY(w.Actions().ViewShaftElevation->isEnabled());
        QVERIFY(w.OpenFileName(korvan::desk::ui::testing::CopyExample(dir, QStringLiteral("belled_sand_lrfd.kv8d")), 1));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.Actions().ViewShaftElevation->trigger();
        w.Actions().ViewShaftElevation->trigger();
        QCOMPARE(w.MdiArea()->subWindowList().size(), 1);
        auto* v = qobject_cast<TDlgSideView*>(w.MdiArea()->subWindowList().front()->widget());
        QVERIFY(v);
        QTRY_VERIFY(v->isVisible());
        // the design-load project stays one; the shaft is drawn to the last
        // layer's bottom (70 + G 5), as the 3D view draws it
        QCOMPARE(w.Project().PD, 0.0);
        QCOMPARE(v->Geometry().Data.size(), size_t(4));
        QCOMPARE(v->Geometry().Data[3].BottomLeft.y, 75.0);
        w.HideAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(w.MdiArea()->subWindowList().size(), 0);
    }
};

QTEST_MAIN(SideViewTest)
#include "side_view_qtest.moc"
