/*
 * The Water Table window: a fields form over the single water-table entry.
 */
#include "model/water_table_window.h"

#include "project_entries.h"

namespace korvan::desk::ui {

TfrmWaterDepth::TfrmWaterDepth(TMainForm& main, QWidget* parent)
    : TFieldsForm(main, QStringLiteral("Water Table"), {&WaterTableEntry()}, parent) {}

}  // namespace korvan::desk::ui
