#pragma once
// TDlgBlock (caption "3-D View"): the soil profile as translucent
// blocks, the water table, the shaft as a faceted solid with its bell and,
// after a run, the diagrams of side, tip and total resistance along the
// shaft. The mouse pans, zooms, rotates or zooms to a window (MouseOption).
//
// The view carries its own tool bar (the seven 3D buttons and the "Show 3D
// View" menu). Open3DView opens it (one per MDI area, created on first use)
// and also fills and shows the host's "Show 3D View" menu while the view
// exists. The view reads the project and the graphs by reference: it must
// be closed before the project object is replaced (New and Open close it).
#include <QPointer>
#include <QWidget>
#include <functional>

#include "graph_model.h"
#include "program_data.h"
#include "view3d_scene.h"

class QAction;
class QActionGroup;
class QMdiArea;
class QMenu;
class QToolBar;

namespace korvan::desk::ui {

class TglWindow;
class TDlgPileDiagrams;
class TDesktopHost;

class TDlgBlock : public QWidget {
    Q_OBJECT
public:
    TDlgBlock(TProgramData& project, TResultGraphs& graphs, QWidget* parent = nullptr);
    ~TDlgBlock() override;

    // ---- fields of the view ----
    TView3DOptions Options;
    int MouseOption = 0;  // 1 pan, 2 zoom, 3 rotate, 4 zoom window
    bool ZoomWindowBoxEnabled = false;
    bool UltimateEffectsExists() const { return !fDiagrams.isNull(); }
    TView3DCamera Camera;
    TSceneDims Dims;  // computed on the first activation (GetMaxDims)

    TProgramData& Project() const { return fProject; }
    TResultGraphs& Graphs() const { return fGraphs; }
    // The combined graph in use: pltCombine, or pltCombineD for design values.
    const TGraphPlot& Combineplt() const;
    TglWindow* GL() const { return fGL; }

    // Whether results are loaded and the plot-data file exists (enables the
    // result entries). Default: the project's .kv8p exists and pltCombine
    // has points.
    void SetResultsAvailable(std::function<bool()> available) { fResultsAvailable = std::move(available); }
    bool ResultsAvailable() const;

    // ---- operations ----
    // Marks the scene for rebuilding (every option change) and repaints.
    void Rebuild();
    // Toolbar "Panning" ... "Zoom Window": 1 to 4, 0 none.
    void SetMouseOption(int option);
    void Zooming(double factor);
    void RestartViewButtonClick();
    // "Combined Plots": opens the dialog, or raises the one that exists.
    TDlgPileDiagrams* UltimateEffectsWindow();

    // The seven 3D toolbar buttons: Panning, Zooming, Rotating, Zoom Window,
    // Zoom In, Zoom Out, Restart View.
    QList<QAction*> ToolBarActions() const;
    // Adds the "Show 3D View" entries to `menu` and keeps their check marks
    // and enabled states current when it opens.
    void FillShowMenu(QMenu* menu);
    QMenu* ShowMenu() const { return fShowMenu; }
    void UpdateShowMenu();
    void SetToolBarVisible(bool visible);

    // The scene as it is drawn now (rebuilt by the drawing surface).
    std::vector<TPrim> SoilPrims() const;
    std::vector<TPrim> ShaftPrims() const;

signals:
    // The view closed (the main window runs Close3DView).
    void closed();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    QSize sizeHint() const override { return {640, 560}; }

private:
    void FirstActivation();
    void BuildActions();
    QAction* ShowAction(const QString& text, bool TView3DOptions::*field);

    TProgramData& fProject;
    TResultGraphs& fGraphs;
    TglWindow* fGL = nullptr;
    QToolBar* fToolBar = nullptr;
    QActionGroup* fModeGroup = nullptr;
    QAction *fActPan = nullptr, *fActZoom = nullptr, *fActRotate = nullptr, *fActZoomWindow = nullptr;
    QAction *fActZoomIn = nullptr, *fActZoomOut = nullptr, *fActRestart = nullptr;
    QMenu* fShowMenu = nullptr;
    QAction *fActShaft = nullptr, *fActWater = nullptr, *fActLayers = nullptr, *fActLayerLabels = nullptr,
            *fActLayerDepths = nullptr, *fActAxes = nullptr, *fActSkin = nullptr, *fActTip = nullptr,
            *fActTotal = nullptr, *fActCombined = nullptr;
    QPointer<TDlgPileDiagrams> fDiagrams;
    std::function<bool()> fResultsAvailable;
    bool fActivated = false;
};

// Open3DView: shows the 3D view in `area` (the one that exists, or a new one
// reading `results` for the availability of the result diagrams). A given
// `showMenu` receives the view's "Show 3D View" entries and is shown until
// the view closes (Close3DView).
TDlgBlock* Open3DView(QMdiArea* area, TProgramData& project, TResultGraphs& graphs, QMenu* showMenu,
                      std::function<bool()> results);
// The 3D view of the host's project and graphs, in the host's MDI area and
// with its "Show 3D View" menu; the result diagrams are offered while the
// host's results are shown.
TDlgBlock* Open3DView(TDesktopHost& host);

}  // namespace korvan::desk::ui
