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

// The fraction of columns [x0, x1) of row y that are black.
double BlackShare(const QImage& img, int y, int x0, int x1) {
    int black = 0;
    for (int x = x0; x < x1; ++x) black += (img.pixel(x, y) & 0xFFFFFF) == 0;
    return static_cast<double>(black) / (x1 - x0);
}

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
    // (PD 0 becomes 70), layers to 12.4, 30.5 and 70. On the designed
    // 754 x 422 client area the world window is 0 .. 75 down (see the core
    // test SideView.PixelRowsOfTheDesignedClientArea): the ground at row 28,
    // the layer bottoms at rows 98 and 200; the shaft axis at column 377.
    void LayerBoundariesAtTheirPixelRows() {
        auto ex = LoadExample(QStringLiteral("belled_sand_lrfd.kv8d"), false);
        TDlgSideView v(ex->Project);
        v.resize(TDlgSideView::kDesignedWidth, TDlgSideView::kDesignedHeight);
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        QCOMPARE(v.width(), 754);
        QCOMPARE(ex->Project.PD, 70.0);
        QVERIFY(!v.Geometry().NoDraw);

        // the widget as shown (with its controls) and the bare picture
        const QImage shown = v.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage img = Render(v);
        for (const QImage* im : {&shown, &img}) {
            // the right half beside the shaft and away from the labels and
            // the buttons
            for (int row : {28, 98, 200}) QVERIFY2(BlackShare(*im, row, 400, 580) == 1.0, qPrintable(QString::number(row)));
            for (int row : {26, 31, 96, 101, 197, 203}) QVERIFY2(BlackShare(*im, row, 400, 580) < 0.5, qPrintable(QString::number(row)));
        }
        // the bands carry the colours of their soil types: sand grey
        // (C0C0C0) between ground and 12.4, gravel magenta (FF00FF) below 30.5
        auto hasColour = [](const QImage& im, int y0, int y1, QRgb c) {
            for (int y = y0; y < y1; ++y)
                for (int x = 400; x < 580; ++x)
                    if ((im.pixel(x, y) & 0xFFFFFF) == (c & 0xFFFFFF)) return true;
            return false;
        };
        QVERIFY(hasColour(img, 30, 96, qRgb(0xC0, 0xC0, 0xC0)));
        QVERIFY(hasColour(img, 202, 420, qRgb(0xFF, 0x00, 0xFF)));
        QVERIFY(!hasColour(img, 202, 420, qRgb(0xC0, 0xC0, 0xC0)));
        // the stem (grey 808080) on the axis, the ignored top portion red
        // (depth 0 .. 2, rows 28 .. 39)
        QCOMPARE(img.pixel(377, 150) & 0xFFFFFF, 0x808080u);
        QCOMPARE(img.pixel(377, 34) & 0xFFFFFF, 0xFF0000u);

        // omitting hatches clears the bands
        v.SetOmitHatches(true);
        const QImage clear = Render(v);
        QVERIFY(!hasColour(clear, 202, 420, qRgb(0xFF, 0x00, 0xFF)));
        QVERIFY(clear != img);
        QCOMPARE(clear.pixel(500, 300) & 0xFFFFFF, 0xFFFFFFu);
        QCOMPARE(BlackShare(clear, 200, 400, 580), 1.0);
    }

    void CaptionShowsTheMouseDepth() {
        auto ex = LoadExample(QStringLiteral("belled_sand_lrfd.kv8d"), false);
        TDlgSideView v(ex->Project);
        v.resize(754, 422);
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        QCOMPARE(v.windowTitle(), QStringLiteral("Elevation View"));
        QTest::mouseMove(&v, QPoint(300, 28));
        QCOMPARE(v.windowTitle(), QStringLiteral("  Depth:    0.0"));
        QTest::mouseMove(&v, QPoint(300, 200));  // 200 / 422 x 75 - 5 = 30.5
        QCOMPARE(v.windowTitle(), QStringLiteral("  Depth:   30.5"));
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
    // 75 maps the ground (y 5) to round(5 / 75 x 0.8 PH) + round(0.1 PH).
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
        QVERIFY(BlackShare(page, 300, 700, 900) < 0.5);
        // outside the frame nothing is drawn
        QCOMPARE(page.pixel(50, 400) & 0xFFFFFF, 0xFFFFFFu);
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
        QCOMPARE(w.Project().PD, 70.0);  // the view set the shaft length of the design-load project
        QCOMPARE(v->Geometry().Data.size(), size_t(4));
        w.HideAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(w.MdiArea()->subWindowList().size(), 0);
    }
};

QTEST_MAIN(SideViewTest)
#include "side_view_qtest.moc"
