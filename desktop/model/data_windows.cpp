/*
 * Keeps one guarded pointer per Data-menu window and shows it on demand. A Show call brings an
 * existing window to the front or creates a new one, shown as a child of the main window's area or
 * as a separate window. When the window closes, its pointer is cleared. The shaft-length and
 * design-load windows exclude each other. When the main window reports a change of units or a
 * replaced project, every open window re-reads the project. WireDataWindows creates the registry
 * and connects each Data-menu action to its Show method.
 */
#include "model/data_windows.h"

#include "model/design_charts_window.h"
#include "model/layer_window.h"
#include "model/lengths_window.h"
#include "model/load_window.h"
#include "model/options_window.h"
#include "model/safety_window.h"
#include "model/shaft_window.h"
#include "model/title_window.h"
#include "model/tz_depth_window.h"
#include "model/water_table_window.h"
#include "shell/main_window.h"

#include <QMdiSubWindow>

namespace korvan::desk::ui {

// The main window is the QObject parent and so owns and deletes this registry, which keeps fMain
// valid for its whole life.
TDataWindows::TDataWindows(TMainForm& main) : QObject(&main), fMain(main) {
    connect(&main, &TMainForm::UnitsChanged, this, &TDataWindows::Reload);
    connect(&main, &TMainForm::ProjectReplaced, this, &TDataWindows::Reload);
}

// The lambda holds the slot by reference, and that slot is a member of this object. The
// connection's context is also this object, so the lambda is dropped no later than the slot.
template <class T>
T* TDataWindows::ShowChild(QPointer<T>& slot) {
    if (slot) {
        BringToFront(slot);
        return slot;
    }
    // The form gets only the main window here; ShowAsChild decides where it lives.
    T* form = new T(fMain);
    slot = form;
    // a closed window is gone for good, even before it is freed
    connect(form, &TDataForm::Closed, this, [&slot] { slot = nullptr; });
    ShowAsChild(fMain, form);
    return form;
}

template <class T>
T* TDataWindows::ShowWindow(QPointer<T>& slot) {
    if (slot) {
        BringToFront(slot);
        return slot;
    }
    // These forms get the main window as their widget parent as well, unlike the MDI children.
    T* form = new T(fMain, &fMain);
    slot = form;
    connect(form, &TDataForm::Closed, this, [&slot] { slot = nullptr; });
    ShowAsWindow(form);
    return form;
}

TdlgTitle* TDataWindows::ShowTitle() { return ShowChild(fTitle); }
TfrmShaftpeneta* TDataWindows::ShowShaftProperties() { return ShowChild(fShaft); }
TDlgSoilLayers* TDataWindows::ShowSoilLayers() { return ShowChild(fLayers); }
TfrmSafetyFactor* TDataWindows::ShowSafetyFactor() { return ShowChild(fSafety); }
TfrmWaterDepth* TDataWindows::ShowWaterTable() { return ShowChild(fWater); }
TfrmVaryLength* TDataWindows::ShowVaryLength() { return ShowWindow(fVary); }
TfrmDesignCharts* TDataWindows::ShowDesignCharts() { return ShowWindow(fCharts); }
TDlgOptions* TDataWindows::ShowOptions() { return ShowChild(fOptions); }

namespace {
// Closes a data child window (it stores its entries first).
void CloseChild(TDataForm* form) {
    // A window that was never opened or is already gone is skipped.
    if (!form) return;
    // A form shown in the MDI area sits inside a QMdiSubWindow. Closing that frame closes the form
    // with it, while closing the form alone would leave an empty frame.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
        sub->close();
    else
        form->close();
}
}  // namespace

TfrmPenetration* TDataWindows::ShowShaftLength() {
    // Closing the design-load window first means at most one of the pair is open. Asking again for
    // an open shaft-length window only raises it.
    CloseChild(fLoad);
    return ShowChild(fLength);
}

TfrmDesignLoad* TDataWindows::ShowDesignLoad() {
    CloseChild(fLength);
    return ShowChild(fLoad);
}

void TDataWindows::ShowTZPrint() {
    // The dialog lives on the stack and is gone when exec returns. It is not in the registry, so
    // Reload never reaches it.
    TDlgTZPrint dialog(fMain, &fMain);
    dialog.exec();
}

QList<TDataForm*> TDataWindows::Open() const {
    QList<TDataForm*> list;
    // Each guarded pointer reads as null once its window is destroyed or closed. The list order is
    // the order of this initializer.
    const QList<TDataForm*> all = {fTitle, fShaft, fLayers, fSafety, fLength, fLoad, fWater, fVary, fCharts, fOptions};
    for (TDataForm* f : all)
        if (f) list << f;
    return list;
}

void TDataWindows::Reload() {
    // FormActivate makes each window show the project's current values again.
    for (TDataForm* f : Open()) f->FormActivate();
}

TDataWindows* WireDataWindows(TMainForm& main) {
    auto* w = new TDataWindows(main);
    TMainForm::TActions& a = main.Actions();
    main.Wire(a.Title, [w] { w->ShowTitle(); });
    main.Wire(a.ShaftProperties, [w] { w->ShowShaftProperties(); });
    main.Wire(a.SoilLayers, [w] { w->ShowSoilLayers(); });
    main.Wire(a.SafetyFactor, [w] { w->ShowSafetyFactor(); });
    main.Wire(a.SpecifyLength, [w] { w->ShowShaftLength(); });
    main.Wire(a.SpecifyLoad, [w] { w->ShowDesignLoad(); });
    main.Wire(a.WaterTable, [w] { w->ShowWaterTable(); });
    main.Wire(a.VaryLength, [w] { w->ShowVaryLength(); });
    main.Wire(a.DesignCharts, [w] { w->ShowDesignCharts(); });
    main.Wire(a.PrintTz, [w] { w->ShowTZPrint(); });
    main.Wire(a.ControlOptions, [w] { w->ShowOptions(); });
    return w;
}

}  // namespace korvan::desk::ui
