#pragma once
// The application's wiring: each function connects menu entries and toolbar
// buttons of the main window to the windows that serve them (one call per
// group of windows; the program makes all four, a test only those it needs).
namespace korvan::desk::ui {

class TDataWindows;
class TMainForm;

// Creates the data windows' registry (owned by the main window) and wires the
// Data menu's entries to it; the soil-layer entry opens the layer window from
// then on. Open data windows show the project again when the units, the
// design method or the project change.
TDataWindows* WireDataWindows(TMainForm& main);
// Computation > View Shaft Elevation and its toolbar button open the side view.
void WireSideView(TMainForm& main);
// Computation > 3D View and its toolbar button open the 3D view.
void Wire3DView(TMainForm& main);
// Graphics > Export Plots to Excel opens the export dialog over the main window.
void WireSpreadsheetExport(TMainForm& main);

}  // namespace korvan::desk::ui
