/*
 * Builds the factor-of-safety window by handing TFieldsForm its caption and the first two of
 * SafetyEntries as its fields.
 */
#include "data_entry/safety_window.h"

#include "project_entries.h"

namespace korvan::desk::ui {

TfrmSafetyFactor::TfrmSafetyFactor(TDesktopHost& host, QWidget* parent)
    : TFieldsForm(host, QStringLiteral("Factor of Safety (F.S.)"), {&SafetyEntries()[0], &SafetyEntries()[1]},
                  parent) {}

}  // namespace korvan::desk::ui
