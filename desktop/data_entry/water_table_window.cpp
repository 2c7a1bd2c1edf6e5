/*
 * A fields form titled "Water Table" holding just the water-table entry.
 */
#include "data_entry/water_table_window.h"

#include "project_entries.h"

namespace korvan::desk::ui {

TfrmWaterDepth::TfrmWaterDepth(TDesktopHost& host, QWidget* parent)
    : TFieldsForm(host, QStringLiteral("Water Table"), {&WaterTableEntry()}, parent) {}

}  // namespace korvan::desk::ui
