/*
 * The Factor of Safety window: a fields form over the first two safety entries.
 */
#include "model/safety_window.h"

#include "project_entries.h"

namespace korvan::desk::ui {

TfrmSafetyFactor::TfrmSafetyFactor(TMainForm& main, QWidget* parent)
    : TFieldsForm(main, QStringLiteral("Factor of Safety (F.S.)"), {&SafetyEntries()[0], &SafetyEntries()[1]},
                  parent) {}

}  // namespace korvan::desk::ui
