/*
 * Connects main-window actions to the data windows, side view, 3D view and export dialog through
 * TMainForm::Wire, one function per group. WireDataWindows creates one TDataWindows, hooks
 * UnitsChanged and ProjectReplaced to its Reload, and every lambda it wires captures that object.
 * The other three capture the main window by reference and call free functions that open their
 * view on it.
 */
#include "app/window_wiring.h"

#include "app/main_window.h"
#include "data_entry/data_windows.h"
#include "results/side_view.h"
#include "results/spreadsheet_export.h"
#include "results/view3d.h"

namespace korvan::desk::ui {

TDataWindows* WireDataWindows(TMainForm& main) {
    // The same pointer is returned and captured by each lambda below, so all the entries act on
    // one registry.
    auto* w = new TDataWindows(main);
    QObject::connect(&main, &TMainForm::UnitsChanged, w, &TDataWindows::Reload);
    QObject::connect(&main, &TMainForm::ProjectReplaced, w, &TDataWindows::Reload);
    const TMainForm::TActions& a = main.Actions();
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

void WireSideView(TMainForm& main) {
    main.Wire(main.Actions().ViewShaftElevation, [&main] { ShowSideView(main); });
}

void Wire3DView(TMainForm& main) {
    main.Wire(main.Actions().View3D, [&main] { Open3DView(main); });
}

void WireSpreadsheetExport(TMainForm& main) {
    main.Wire(main.Actions().ExportExcel, [&main] { ShowExportDialog(main); });
}

}  // namespace korvan::desk::ui
