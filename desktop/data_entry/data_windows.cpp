/*
 * Keeps one guarded pointer per data window. Each Show call either brings the existing window
 * forward or creates the window, records it and shows it as an MDI child or as a top-level window.
 * The Closed signal clears the pointer at close time, before the form is actually freed. The
 * shaft-length and design-load windows exclude each other: showing one closes the other, which
 * stores its entries on close. Open and Reload walk only the windows that exist.
 */
#include "data_entry/data_windows.h"

#include "data_entry/design_charts_window.h"
#include "data_entry/layer_window.h"
#include "data_entry/lengths_window.h"
#include "data_entry/load_window.h"
#include "data_entry/options_window.h"
#include "data_entry/safety_window.h"
#include "data_entry/shaft_window.h"
#include "data_entry/title_window.h"
#include "data_entry/tz_depth_window.h"
#include "data_entry/water_table_window.h"
#include "host/desktop_host.h"

#include <QMdiSubWindow>

namespace korvan::desk::ui {

// Parented to the host's parent widget, so Qt frees it along with that widget.
TDataWindows::TDataWindows(TDesktopHost& host) : QObject(host.ParentWidget()), fHost(host) {}

template <class T>
T* TDataWindows::ShowChild(QPointer<T>& slot) {
    // The QPointer is null once the form is destroyed; the Closed connection clears it even
    // earlier.
    if (slot) {
        BringToFront(slot);
        return slot;
    }
    // No parent is given here because addSubWindow in ShowAsChild places the form in a sub window.
    T* form = new T(fHost);
    slot = form;
    // a closed window is gone for good, even before it is freed
    connect(form, &TDataForm::Closed, this, [&slot] { slot = nullptr; });
    ShowAsChild(fHost, form);
    return form;
}

template <class T>
T* TDataWindows::ShowWindow(QPointer<T>& slot) {
    if (slot) {
        BringToFront(slot);
        return slot;
    }
    // A top-level form is parented to the host's parent widget, so it is freed with it if it is
    // never closed.
    T* form = new T(fHost, fHost.ParentWidget());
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
// Only these two windows are top-level; every other window is an MDI child.
TfrmVaryLength* TDataWindows::ShowVaryLength() { return ShowWindow(fVary); }
TfrmDesignCharts* TDataWindows::ShowDesignCharts() { return ShowWindow(fCharts); }
TDlgOptions* TDataWindows::ShowOptions() { return ShowChild(fOptions); }

namespace {
// Closes a data child window (it stores its entries first).
void CloseChild(TDataForm* form) {
    // A window that is not open is simply skipped.
    if (!form) return;
    // An MDI child is closed through its sub window; the form's closeEvent then stores or refuses.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
        sub->close();
    else
        form->close();
}
}  // namespace

TfrmPenetration* TDataWindows::ShowShaftLength() {
    // The other window is closed first, so at most one of the pair is open afterwards.
    CloseChild(fLoad);
    return ShowChild(fLength);
}

TfrmDesignLoad* TDataWindows::ShowDesignLoad() {
    CloseChild(fLength);
    return ShowChild(fLoad);
}

void TDataWindows::ShowTZPrint() {
    // A modal dialog on the stack, freed when exec returns.
    TDlgTZPrint dialog(fHost, fHost.ParentWidget());
    dialog.exec();
}

QList<TDataForm*> TDataWindows::Open() const {
    QList<TDataForm*> list;
    // A fixed order; pointers of closed windows are null and are left out.
    const QList<TDataForm*> all = {fTitle, fShaft, fLayers, fSafety, fLength, fLoad, fWater, fVary, fCharts, fOptions};
    for (TDataForm* f : all)
        if (f) list << f;
    return list;
}

void TDataWindows::Reload() {
    // FormActivate runs Load, so text typed into an open window but not yet stored is replaced by
    // the project's values.
    for (TDataForm* f : Open()) f->FormActivate();
}

}  // namespace korvan::desk::ui
