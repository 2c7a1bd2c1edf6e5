/*
 * The 3-D view shows a toolbar of mouse modes and zoom commands above a TglWindow, plus a menu of
 * checkable display options. Each option toggle flips its field in Options, re-syncs the menu
 * checks and marks the GL window for a rebuild. The GL window draws from SoilPrims and ShaftPrims.
 * MouseOption holds the current mouse mode and stays in step with an exclusive-optional action
 * group. Open3DView keeps one view per MDI area and can mirror the option menu into a host menu
 * while the view is open.
 */
#include "results/view3d.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "host/desktop_host.h"
#include "results/view3d_diagrams.h"
#include "results/view3d_gl.h"
#include "spreadsheet_layout.h"
#include "widgets/user_prompts.h"

namespace korvan::desk::ui {

TDlgBlock::TDlgBlock(TProgramData& project, TResultGraphs& graphs, QWidget* parent)
    : QWidget(parent), fProject(project), fGraphs(graphs) {
    // Closing deletes the widget, so the destructor's close of the diagrams window also runs.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("3-D View"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    fToolBar = new QToolBar(this);
    layout->addWidget(fToolBar);
    fGL = new TglWindow(this, this);
    layout->addWidget(fGL, 1);
    BuildActions();
}

TDlgBlock::~TDlgBlock() {
    if (fDiagrams) fDiagrams->close();
}

// An Options.ShowUltimateResults of 1 selects pltCombineD, and any other value selects pltCombine.
const TGraphPlot& TDlgBlock::Combineplt() const {
    return Options.ShowUltimateResults == 1 ? fGraphs.pltCombineD : fGraphs.pltCombine;
}

// An injected predicate takes precedence. Otherwise results need a .kv8p file beside the project
// (for "jobs/pier.dat", "jobs/pier.kv8p") and a pltCombine whose LineCount and Count are both
// non-zero.
bool TDlgBlock::ResultsAvailable() const {
    if (fResultsAvailable) return fResultsAvailable();
    QFileInfo project(QString::fromStdString(fProject.FileName));
    const QString plot = project.dir().filePath(project.completeBaseName() + QStringLiteral(".kv8p"));
    return QFileInfo::exists(plot) && fGraphs.pltCombine.LineCount() > 0 && fGraphs.pltCombine.Count() > 0;
}

void TDlgBlock::Rebuild() { fGL->MarkRebuild(); }

// Checking an action here also emits toggled, which the handler from BuildActions applies too.
// Options other than 1 to 4 uncheck the current action, and that handler then leaves the new
// MouseOption as it is.
void TDlgBlock::SetMouseOption(int option) {
    MouseOption = option;
    ZoomWindowBoxEnabled = option == TView3DCamera::ZoomWindow;
    QAction* a = option == 1 ? fActPan : option == 2 ? fActZoom : option == 3 ? fActRotate : option == 4 ? fActZoomWindow : nullptr;
    if (a) {
        a->setChecked(true);
    } else if (QAction* checked = fModeGroup->checkedAction()) {
        checked->setChecked(false);
    }
}

void TDlgBlock::Zooming(double factor) {
    Camera.Zooming(factor);
    fGL->update();
}

void TDlgBlock::RestartViewButtonClick() {
    Camera.Restart();
    fGL->update();
}

// The pointer to member lets one helper build every option toggle. The handler negates the field
// instead of using the action's checked flag, and UpdateShowMenu then sets the check from the
// field.
QAction* TDlgBlock::ShowAction(const QString& text, bool TView3DOptions::*field) {
    auto* a = new QAction(text, this);
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, [this, field](bool) {
        Options.*field = !(Options.*field);
        UpdateShowMenu();
        Rebuild();
    });
    return a;
}

void TDlgBlock::BuildActions() {
    fModeGroup = new QActionGroup(this);
    // At most one mode is checked, and clicking the checked mode unchecks it, leaving no mode.
    fModeGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    auto mode = [this](const QString& text, int option) {
        auto* a = new QAction(text, this);
        a->setCheckable(true);
        a->setToolTip(text);
        fModeGroup->addAction(a);
        connect(a, &QAction::toggled, this, [this, option](bool on) {
            if (on) {
                MouseOption = option;
                ZoomWindowBoxEnabled = option == TView3DCamera::ZoomWindow;
            } else if (MouseOption == option) {
                MouseOption = 0;
                ZoomWindowBoxEnabled = false;
            }
        });
        return a;
    };
    fActPan = mode(QStringLiteral("Panning"), 1);
    fActZoom = mode(QStringLiteral("Zooming"), 2);
    fActRotate = mode(QStringLiteral("Rotating"), 3);
    fActZoomWindow = mode(QStringLiteral("Zoom Window"), 4);
    fActZoomIn = new QAction(QStringLiteral("Zoom In"), this);
    connect(fActZoomIn, &QAction::triggered, this, [this] { Zooming(kZoomInFactor); });
    fActZoomOut = new QAction(QStringLiteral("Zoom Out"), this);
    connect(fActZoomOut, &QAction::triggered, this, [this] { Zooming(kZoomOutFactor); });
    fActRestart = new QAction(QStringLiteral("Restart View"), this);
    connect(fActRestart, &QAction::triggered, this, &TDlgBlock::RestartViewButtonClick);

    fActShaft = ShowAction(QStringLiteral("Shaft"), &TView3DOptions::ShowShaft);
    fActWater = ShowAction(QStringLiteral("Water Level"), &TView3DOptions::ShowWaterLevel);
    fActLayers = ShowAction(QStringLiteral("Soil Layers"), &TView3DOptions::ShowSoilLayers);
    fActLayerLabels = ShowAction(QStringLiteral("Layer Labels"), &TView3DOptions::ShowSoilLayerLabels);
    fActLayerDepths = ShowAction(QStringLiteral("Layer Depths"), &TView3DOptions::ShowSoilLayerDepthLabels);
    fActAxes = ShowAction(QStringLiteral("Global Axes"), &TView3DOptions::ShowLocalAxes);
    fActSkin = ShowAction(QStringLiteral("Ultimate Skin Friction"), &TView3DOptions::ShowSkinFriction);
    fActTip = ShowAction(QStringLiteral("Ultimate Tip Resistance"), &TView3DOptions::ShowTipResistance);
    fActTotal = ShowAction(QStringLiteral("Ultimate Total Capacity"), &TView3DOptions::ShowTotalCapacity);
    // The three capacity actions stay in the menus and in sync, but are not displayed.
    for (QAction* hidden : {fActSkin, fActTip, fActTotal}) hidden->setVisible(false);
    fActCombined = new QAction(QStringLiteral("Combined Plots"), this);
    connect(fActCombined, &QAction::triggered, this, [this] { UltimateEffectsWindow(); });

    fShowMenu = new QMenu(QStringLiteral("Show 3D View"), this);
    FillShowMenu(fShowMenu);

    fToolBar->addActions(ToolBarActions());
    fToolBar->addSeparator();
    auto* menuButton = new QToolButton(fToolBar);
    menuButton->setText(fShowMenu->title());
    menuButton->setMenu(fShowMenu);
    menuButton->setPopupMode(QToolButton::InstantPopup);
    fToolBar->addWidget(menuButton);
}

QList<QAction*> TDlgBlock::ToolBarActions() const {
    return {fActPan, fActZoom, fActRotate, fActZoomWindow, fActZoomIn, fActZoomOut, fActRestart};
}

void TDlgBlock::FillShowMenu(QMenu* menu) {
    menu->addActions({fActShaft, fActWater, fActLayers, fActLayerLabels, fActLayerDepths, fActAxes});
    menu->addSeparator();
    menu->addActions({fActSkin, fActTip, fActTotal, fActCombined});
    // The re-sync on every opening matters because results can become available or go away between
    // openings. Each menu filled here shares the same actions.
    connect(menu, &QMenu::aboutToShow, this, &TDlgBlock::UpdateShowMenu);
    UpdateShowMenu();
}

void TDlgBlock::UpdateShowMenu() {
    fActShaft->setChecked(Options.ShowShaft);
    fActWater->setChecked(Options.ShowWaterLevel);
    fActLayers->setChecked(Options.ShowSoilLayers);
    fActLayerLabels->setChecked(Options.ShowSoilLayerLabels);
    fActLayerDepths->setChecked(Options.ShowSoilLayerDepthLabels);
    fActAxes->setChecked(Options.ShowLocalAxes);
    fActLayerLabels->setEnabled(Options.ShowSoilLayers);
    fActLayerDepths->setEnabled(Options.ShowSoilLayers);
    // Capacity options need both the shaft shown and results available. Otherwise they show
    // unchecked, and their Options fields are left unchanged.
    const bool results = Options.ShowShaft && ResultsAvailable();
    fActSkin->setEnabled(results);
    fActTip->setEnabled(results);
    fActTotal->setEnabled(results);
    fActCombined->setEnabled(results);
    fActSkin->setChecked(results && Options.ShowSkinFriction);
    fActTip->setChecked(results && Options.ShowTipResistance);
    fActTotal->setChecked(results && Options.ShowTotalCapacity);
}

void TDlgBlock::SetToolBarVisible(bool visible) { fToolBar->setVisible(visible); }

TDlgPileDiagrams* TDlgBlock::UltimateEffectsWindow() {
    if (!fDiagrams) {
        // The diagrams window is created once and placed over the top-level window's frame. Later
        // calls only reload its fields and bring it forward.
        fDiagrams = new TDlgPileDiagrams(this, window());
        fDiagrams->PlaceOver(window()->frameGeometry());
    }
    fDiagrams->LoadFields();
    fDiagrams->show();
    fDiagrams->raise();
    fDiagrams->activateWindow();
    return fDiagrams;
}

std::vector<TPrim> TDlgBlock::SoilPrims() const { return BuildSoilPrims(fProject, Options, Dims); }

std::vector<TPrim> TDlgBlock::ShaftPrims() const {
    return BuildShaftPrims(fProject, &Combineplt(), Options, Dims);
}

void TDlgBlock::FirstActivation() {
    if (fActivated) return;
    fActivated = true;
    // Dims is computed only at the first activation, and later changes to the project do not
    // recompute it here.
    Dims = GetMaxDims(fProject);
    Rebuild();
}

void TDlgBlock::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // first is read before FirstActivation sets fActivated.
    const bool first = !fActivated;
    FirstActivation();
    fGL->update();
    // No rendering context could be set up: say so once, the view stays empty.
    if (first)
        QTimer::singleShot(0, this, [this] {
            if (fGL->isVisible() && !fGL->isValid()) PromptsFor(this).Information(this, QStringLiteral("ChoosePixelFormat failed"));
        });
}

void TDlgBlock::closeEvent(QCloseEvent* e) {
    if (fDiagrams) fDiagrams->close();
    // closed is emitted before the base handler, so a mirrored host menu is cleared as the view
    // closes.
    emit closed();
    QWidget::closeEvent(e);
}

TDlgBlock* Open3DView(QMdiArea* area, TProgramData& project, TResultGraphs& graphs, QMenu* showMenu,
                      std::function<bool()> results) {
    // An existing view is restored to normal size and activated, and the results predicate and
    // menu passed in are not applied to it.
    for (QMdiSubWindow* sub : area->subWindowList())
        if (auto* v = qobject_cast<TDlgBlock*>(sub->widget())) {
            sub->showNormal();
            area->setActiveSubWindow(sub);
            return v;
        }
    auto* v = new TDlgBlock(project, graphs);
    v->SetResultsAvailable(std::move(results));
    if (showMenu) {
        // The host menu is emptied and refilled with this view's actions, then emptied and hidden
        // again when the view emits closed.
        showMenu->clear();
        v->FillShowMenu(showMenu);
        showMenu->menuAction()->setVisible(true);
        QObject::connect(v, &TDlgBlock::closed, showMenu, [showMenu] {
            showMenu->clear();
            showMenu->menuAction()->setVisible(false);
        });
    }
    QMdiSubWindow* sub = area->addSubWindow(v);
    sub->show();
    area->setActiveSubWindow(sub);
    return v;
}

TDlgBlock* Open3DView(TDesktopHost& host) {
    return Open3DView(host.MdiArea(), host.Project(), host.Graphs(), host.Show3DMenu(),
                      [&host] { return host.ResultsState().Shown(); });
}

}  // namespace korvan::desk::ui
