// Window handling: the data windows open at their natural size, Cascade
// keeps every window at its own size inside the area, one title bar apart,
// and Tile gives each window a share of the area without cutting it off.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include "data_window_support.h"
#include "widgets/window_cascade.h"

using namespace korvan::desk;
using namespace korvan::desk::ui;
using namespace korvan::desk::ui::testing;

// Opens five data forms through the fixture's window set and checks their size and place in the
// main window's MDI area: at their natural size, inside a small area, after Cascade and after
// Tile. Each test gets a fresh fixture from init and drops it in cleanup, so no window state
// carries from one test to the next. The area is the MDI viewport's rect, which is in the
// coordinates of the sub-windows' geometry, since they sit on the viewport.
class WindowArrangeTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TDataWindowsFixture> f;

    QList<QMdiSubWindow*> OpenSmallForms() {
        f->windows->ShowTitle();
        f->windows->ShowShaftProperties();
        f->windows->ShowSafetyFactor();
        f->windows->ShowWaterTable();
        f->windows->ShowSoilLayers();
        // Lets the new windows get their final size and place before the list is read and
        // measured.
        QApplication::processEvents();
        return f->main->MdiArea()->subWindowList();
    }

private slots:
    void init() {
        f = std::make_unique<TDataWindowsFixture>();
        f->main->resize(1400, 1000);
    }
    void cleanup() { f.reset(); }

    void formsOpenAtTheirNaturalSize() {
        const QList<QMdiSubWindow*> subs = OpenSmallForms();
        QVERIFY(subs.size() >= 4);
        for (QMdiSubWindow* s : subs)
            QVERIFY2(s->size() == s->sizeHint(),
                     qPrintable(QString("%1: %2x%3, natural %4x%5")
                                    .arg(s->windowTitle())
                                    .arg(s->width()).arg(s->height())
                                    .arg(s->sizeHint().width()).arg(s->sizeHint().height())));
    }

    // A main window smaller than the one init sets; only windows that could fit are checked, as
    // one larger than the area cannot lie inside it.
    void formsOpenInsideASmallArea() {
        f->main->resize(1024, 720);
        QApplication::processEvents();
        const QList<QMdiSubWindow*> subs = OpenSmallForms();
        const QRect room = f->main->MdiArea()->viewport()->rect();
        for (QMdiSubWindow* s : subs)
            if (s->width() <= room.width() && s->height() <= room.height())
                QVERIFY2(room.contains(s->geometry()), qPrintable(s->windowTitle()));
    }

    void cascadeKeepsSizes() {
        const QList<QMdiSubWindow*> subs = OpenSmallForms();
        // a window the user made larger than its natural size stays so
        subs.front()->resize(subs.front()->size() + QSize(300, 200));
        QHash<QMdiSubWindow*, QSize> before;
        // Sizes are taken after the resize above, so the enlarged window is compared with its
        // enlarged size.
        for (QMdiSubWindow* s : subs) before[s] = s->size();
        QMdiSubWindow* active = f->main->MdiArea()->activeSubWindow();
        f->main->Actions().Cascade->trigger();
        const QRect room = f->main->MdiArea()->viewport()->rect();
        QList<QPoint> corners;
        for (QMdiSubWindow* s : f->main->MdiArea()->subWindowList(QMdiArea::StackingOrder)) {
            // A window larger than the area is expected shrunk to it on each side alone, e.g.
            // 1500x400 in a 1200x800 area becomes 1200x400.
            QCOMPARE(s->size(), before[s].boundedTo(room.size()));
            QVERIFY2(room.contains(s->geometry()), qPrintable(s->windowTitle()));
            // Windows are walked in stacking order, and every top-left corner must be new, so no
            // two windows share a title-bar position.
            QVERIFY(!corners.contains(s->pos()));  // no window hides another's title bar
            corners << s->pos();
        }
        // Cascading must not change which window is active.
        QCOMPARE(f->main->MdiArea()->activeSubWindow(), active);
    }

    void tileKeepsWindowsWholeInsideTheArea_data() {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<bool>("apart");  // the shares are large enough: no window covers another
        // Only the large frame gives each window room for its own share, so only there overlap is
        // ruled out.
        QTest::newRow("large frame") << QSize(3200, 1800) << true;
        QTest::newRow("small frame") << QSize(1024, 720) << false;
    }
    void tileKeepsWindowsWholeInsideTheArea() {
        QFETCH(QSize, frame);
        QFETCH(bool, apart);
        f->main->resize(frame);
        QApplication::processEvents();
        const QList<QMdiSubWindow*> subs = OpenSmallForms();
        QMdiSubWindow* active = f->main->MdiArea()->activeSubWindow();
        f->main->Actions().Tile->trigger();
        const QRect room = f->main->MdiArea()->viewport()->rect();
        for (QMdiSubWindow* s : subs) {
            QVERIFY2(room.contains(s->geometry()), qPrintable(s->windowTitle()));
            // the data windows are forms: never smaller than their natural size
            const QSize need = s->sizeHint().boundedTo(room.size());
            QVERIFY2(s->width() >= need.width() && s->height() >= need.height(), qPrintable(s->windowTitle()));
            // In the small frame windows may overlap; only containment and the minimum size are
            // checked.
            if (!apart) continue;
            for (QMdiSubWindow* other : subs)
                if (other != s) QVERIFY2(!s->geometry().intersects(other->geometry()), qPrintable(s->windowTitle()));
        }
        QCOMPARE(f->main->MdiArea()->activeSubWindow(), active);
    }
};

QTEST_MAIN(WindowArrangeTest)
#include "window_arrange_qtest.moc"
