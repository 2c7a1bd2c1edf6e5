// 3D view on a real OpenGL context (run under xvfb-run -a): the
// scene of an example with results renders without OpenGL errors and is not
// blank, and every camera button and mouse mode changes the picture.
#include <QCheckBox>
#include <QImage>
#include <dlfcn.h>
#include <link.h>
#include <string>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include "app/main_window.h"
#include "app/window_wiring.h"
#include "results/view3d.h"
#include "results/view3d_diagrams.h"
#include "results/view3d_gl.h"
#include "test_support.h"
#include "view_fixtures.h"

using namespace korvan::desk;
using namespace korvan::desk::ui;
using namespace korvan::desk::testing;

namespace {

int NonWhite(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += (img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    return n;
}

// Pixels that differ between two pictures of the same size.
int Differing(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// Keeps the loaded OpenGL drivers (Mesa's "*_dri.so") in memory until the
// process ends. The driver is otherwise unloaded when the last context goes,
// and the leak checker of the sanitizer build then finds the driver's own
// small allocations orphaned, in a module it can no longer name.
void PinOpenGLDrivers() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const std::string name = info->dlpi_name ? info->dlpi_name : "";
            if (name.find("_dri.so") != std::string::npos) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace

// The sanitizer build's leak checker: libdbus (opened by the X11 platform
// plugin) keeps a one-time allocation to the end of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

class View3DTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TExampleRun> fRun;
    std::unique_ptr<TDlgBlock> fView;

    QImage Grab() {
        const QImage img = fView->GL()->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
        [&] { QCOMPARE(fView->GL()->LastGLError(), 0u); }();
        return img;
    }

    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* gl = fView->GL();
        QTest::mousePress(gl, Qt::LeftButton, mods, from);
        // intermediate moves with the button held
        for (int i = 1; i <= 4; ++i) {
            const QPoint p = from + (to - from) * i / 4;
            QMouseEvent move(QEvent::MouseMove, p, gl->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, mods);
            QApplication::sendEvent(gl, &move);
        }
        QTest::mouseRelease(gl, Qt::LeftButton, mods, to);
    }

private slots:
    void init() {
        fRun = LoadExample(QStringLiteral("belled_sand_lrfd.kv8d"), true);
        QCOMPARE(fRun->EngineExit, 0);
        QVERIFY(fRun->Read.OK);
        fView = std::make_unique<TDlgBlock>(fRun->Project, fRun->Graphs);
        fView->setAttribute(Qt::WA_DeleteOnClose, false);
        fView->resize(640, 560);
        fView->show();
        QVERIFY(QTest::qWaitForWindowExposed(fView.get()));
        PinOpenGLDrivers();
    }

    void cleanup() {
        fView.reset();
        fRun.reset();
    }

    void RendersTheSceneWithoutErrors() {
        QCOMPARE(fView->windowTitle(), QStringLiteral("3-D View"));
        QCOMPARE(fView->Dims.L, 70.0);
        const QImage img = Grab();
        QVERIFY(fView->GL()->PaintCount() > 0);
        QVERIFY(fView->GL()->FitScaleValue() > 0);
        // not blank: a good part of the drawing is covered by the scene
        const int covered = NonWhite(img);
        QVERIFY2(covered > img.width() * img.height() / 20, qPrintable(QString::number(covered)));
        // the centre of the picture (the scene centre, depth 35) shows the
        // shaft stem: grey, not white
        const QRgb centre = img.pixel(img.width() / 2, img.height() / 2);
        QVERIFY(centre != qRgb(255, 255, 255));
    }

    void EveryOptionChangesThePicture() {
        const QImage base = Grab();
        struct Toggle {
            const char* name;
            bool TView3DOptions::*field;
        };
        for (Toggle t : {Toggle{"shaft", &TView3DOptions::ShowShaft}, Toggle{"water", &TView3DOptions::ShowWaterLevel},
                         Toggle{"layers", &TView3DOptions::ShowSoilLayers},
                         Toggle{"layer labels", &TView3DOptions::ShowSoilLayerLabels},
                         Toggle{"depth labels", &TView3DOptions::ShowSoilLayerDepthLabels},
                         Toggle{"axes", &TView3DOptions::ShowLocalAxes}}) {
            fView->Options.*t.field = !(fView->Options.*t.field);
            fView->Rebuild();
            QVERIFY2(Differing(Grab(), base) > 0, t.name);
            fView->Options.*t.field = !(fView->Options.*t.field);
            fView->Rebuild();
        }
        QCOMPARE(Differing(Grab(), base), 0);

        // the result diagrams at the first view and the default size factor:
        // they face the viewer right of the shaft. The belled example (D 2.5
        // ft, 140 ft of picture height on 560 - 50 rows: about 3.6 pixels a
        // foot) draws them 10.5 x 2.5 = 26 ft, about 95 pixels, wide; seen
        // edge-on (as before) they changed no more than a line of pixels.
        fView->Options.ShowUltimateEffects = true;
        fView->Rebuild();
        const QImage front = Grab();
        QVERIFY2(Differing(front, base) > 1000, qPrintable(QString::number(Differing(front, base))));
        fView->Options.ShowUltimateEffects = false;
        fView->Rebuild();

        // the result diagrams (seen from the side after a turn)
        fView->Camera.AngleX = 60;
        const QImage turned = Grab();
        fView->Options.ShowUltimateEffects = true;
        fView->Rebuild();
        const QImage diagrams = Grab();
        QVERIFY(Differing(diagrams, turned) > 0);
        fView->Options.ShowUltimateResults = 1;  // design values: smaller diagrams
        fView->Options.ShowUltimateEffectsValues = true;
        fView->Rebuild();
        QVERIFY(Differing(Grab(), diagrams) > 0);
    }

    void CameraButtonsChangeThePicture() {
        const QImage base = Grab();
        fView->Zooming(kZoomInFactor);
        const QImage zoomedIn = Grab();
        QVERIFY(Differing(zoomedIn, base) > 0);
        fView->Zooming(kZoomOutFactor);
        QVERIFY(qAbs(fView->Camera.UserZoom - 1) < 1e-4);
        fView->Zooming(kZoomOutFactor);
        QVERIFY(Differing(Grab(), base) > 0);
        fView->RestartViewButtonClick();
        QCOMPARE(fView->Camera.UserZoom, 1.0);
        QCOMPARE(Differing(Grab(), base), 0);

        // the toolbar actions do the same
        const auto actions = fView->ToolBarActions();
        QCOMPARE(actions.size(), 7);
        QCOMPARE(actions[4]->text(), QStringLiteral("Zoom In"));
        actions[4]->trigger();
        QVERIFY(Differing(Grab(), base) > 0);
        actions[6]->trigger();
        QCOMPARE(Differing(Grab(), base), 0);
        actions[2]->trigger();
        QCOMPARE(fView->MouseOption, 3);
        actions[3]->trigger();
        QCOMPARE(fView->MouseOption, 4);
        QVERIFY(fView->ZoomWindowBoxEnabled);
        QVERIFY(!actions[2]->isChecked());
    }

    void MouseModesChangeThePicture() {
        const QImage base = Grab();
        const QPoint c(fView->GL()->width() / 2, fView->GL()->height() / 2);

        // no mode: dragging does nothing
        fView->SetMouseOption(0);
        Drag(c, c + QPoint(80, 40));
        QCOMPARE(Differing(Grab(), base), 0);

        struct Case {
            int mode;
            QPoint delta;
        };
        for (Case k : {Case{1, {60, 30}}, Case{2, {0, -80}}, Case{3, {90, 50}}, Case{4, {120, 90}}}) {
            fView->RestartViewButtonClick();
            fView->SetMouseOption(k.mode);
            Drag(c - k.delta / 2, c + k.delta / 2);
            const QImage after = Grab();
            QVERIFY2(Differing(after, base) > 500, qPrintable(QString("mode %1").arg(k.mode)));
        }
        // pan follows the mouse: 60 px right, 30 px down
        fView->RestartViewButtonClick();
        fView->SetMouseOption(1);
        Drag(c, c + QPoint(60, 30));
        const double fit = fView->GL()->FitScaleValue();
        QVERIFY(qAbs(fView->Camera.PanOffset.y - (-60 / fit)) < 1e-9);
        QVERIFY(qAbs(fView->Camera.PanOffset.x - (-30 / fit)) < 1e-9);
        // the zoom window zooms by min(h / 90, w / 120)
        fView->RestartViewButtonClick();
        fView->SetMouseOption(4);
        Drag(c - QPoint(60, 45), c + QPoint(60, 45));
        const QWidget* gl = fView->GL();
        QVERIFY(qAbs(fView->Camera.UserZoom - qMin(gl->height() / 90.0, gl->width() / 120.0)) < 1e-9);
    }

    void ZoomRectangleShowsWhileDragging() {
        fView->SetMouseOption(4);
        const QImage base = Grab();
        QWidget* gl = fView->GL();
        const QPoint a(100, 100), b(300, 250);
        QTest::mousePress(gl, Qt::LeftButton, Qt::NoModifier, a);
        QMouseEvent move(QEvent::MouseMove, b, gl->mapToGlobal(b), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(gl, &move);
        const QImage box = Grab();
        // green rectangle edges
        QCOMPARE(box.pixel(200, 100) & 0xFFFFFF, 0x00FF00u);
        QVERIFY(Differing(box, base) > 0);
        QTest::mouseRelease(gl, Qt::LeftButton, Qt::NoModifier, b);
        QVERIFY(fView->Camera.UserZoom > 1);
    }

    void ShowMenuFollowsTheFields() {
        QMenu* menu = fView->ShowMenu();
        QVERIFY(menu);
        auto entry = [&](const QString& text) -> QAction* {
            for (QAction* a : menu->actions())
                if (a->text() == text) return a;
            return nullptr;
        };
        QVERIFY(entry(QStringLiteral("Shaft"))->isChecked());
        QVERIFY(entry(QStringLiteral("Layer Labels"))->isEnabled());
        // Soil Layers off: its label entries are disabled
        entry(QStringLiteral("Soil Layers"))->trigger();
        QVERIFY(!fView->Options.ShowSoilLayers);
        QVERIFY(!entry(QStringLiteral("Layer Labels"))->isEnabled());
        QVERIFY(!entry(QStringLiteral("Layer Depths"))->isEnabled());
        // results are loaded: the result entries are enabled while the shaft is shown
        QVERIFY(fView->ResultsAvailable());
        QVERIFY(entry(QStringLiteral("Combined Plots"))->isEnabled());
        entry(QStringLiteral("Shaft"))->trigger();
        QVERIFY(!entry(QStringLiteral("Combined Plots"))->isEnabled());
        QVERIFY(!entry(QStringLiteral("Ultimate Skin Friction"))->isChecked());
        // without a plot-data file the result entries stay disabled
        fView->SetResultsAvailable([] { return false; });
        entry(QStringLiteral("Shaft"))->trigger();
        QVERIFY(fView->Options.ShowShaft);
        QVERIFY(!entry(QStringLiteral("Combined Plots"))->isEnabled());
    }

    void CombinedPlotsDialog() {
        TDlgPileDiagrams* d = fView->UltimateEffectsWindow();
        QVERIFY(d);
        QVERIFY(fView->UltimateEffectsExists());
        QCOMPARE(d->windowTitle(), QStringLiteral("Combined Plots"));
        QVERIFY(!d->SkinFriction->isEnabled());
        d->ShowPlots->setChecked(true);
        QVERIFY(fView->Options.ShowUltimateEffects);
        QVERIFY(d->SkinFriction->isEnabled());
        d->DesignEffects->setChecked(true);
        QCOMPARE(fView->Options.ShowUltimateResults, 1);
        QCOMPARE(&fView->Combineplt(), &fRun->Graphs.pltCombineD);
        d->SizeFactor->stepBy(1);
        QCOMPARE(fView->Options.UltimateEffectsFactor, 2.0);
        d->SizeFactor->stepBy(-2);
        QCOMPARE(fView->Options.UltimateEffectsFactor, 0.9);
        d->SizeFactor->setValue(3.5);
        QCOMPARE(fView->Options.UltimateEffectsFactor, 3.5);
        QCOMPARE(fView->GL()->LastGLError(), 0u);
        d->CloseButton->click();
        QTRY_VERIFY(!fView->UltimateEffectsExists());
    }

    // The main window's "3D View" opens one view and shows its "Show 3D
    // View" menu until the view closes.
    void MainWindowEntryOpensTheView() {
        fView.reset();
        korvan::desk::ui::testing::TRecordingPrompts prompts;
        TMainForm::Options o;
        o.SettingsFile = fRun->Dir.filePath(QStringLiteral("settings.ini"));
        o.Prompts = &prompts;
        TMainForm w(o);
        Wire3DView(w);
        QVERIFY(w.Actions().View3D->isEnabled());
        QVERIFY(w.OpenFileName(fRun->ProjectFile, 1));  // reads the run's plot data
        QVERIFY(w.ShowOutput());
        w.resize(1000, 800);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(!w.Show3DMenu()->menuAction()->isVisible());
        w.Actions().View3D->trigger();
        w.Actions().View3D->trigger();
        QCOMPARE(w.MdiArea()->subWindowList().size(), 1);
        auto* v = qobject_cast<TDlgBlock*>(w.MdiArea()->subWindowList().front()->widget());
        QVERIFY(v);
        QVERIFY(w.Show3DMenu()->menuAction()->isVisible());
        QAction* combined = nullptr;
        for (QAction* a : w.Show3DMenu()->actions())
            if (a->text() == QStringLiteral("Combined Plots")) combined = a;
        QVERIFY(combined);
        QVERIFY(v->ResultsAvailable());
        v->UpdateShowMenu();
        QVERIFY(combined->isEnabled());
        QTRY_VERIFY(v->GL()->PaintCount() > 0);
        QCOMPARE(v->GL()->LastGLError(), 0u);
        w.HideAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(w.MdiArea()->subWindowList().size(), 0);
        QVERIFY(!w.Show3DMenu()->menuAction()->isVisible());
        QVERIFY(w.Show3DMenu()->actions().isEmpty());
    }

    void HostedInAnMdiArea() {
        fView.reset();
        QMdiArea area;
        area.resize(900, 700);
        auto* v = new TDlgBlock(fRun->Project, fRun->Graphs);
        QSignalSpy closed(v, &TDlgBlock::closed);
        QPointer<QMdiSubWindow> sub = area.addSubWindow(v);
        sub->resize(600, 500);
        sub->show();
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        const QImage img = v->GL()->grabFramebuffer();
        QCOMPARE(v->GL()->LastGLError(), 0u);
        QVERIFY(NonWhite(img.convertToFormat(QImage::Format_RGB32)) > 1000);
        sub->close();
        QTRY_VERIFY(sub.isNull());
        QCOMPARE(closed.count(), 1);
    }
};

QTEST_MAIN(View3DTest)
#include "view3d_gltest.moc"
