#pragma once
// TfrmSafetyFactor ("Factor of Safety (F.S.)"): the factors of safety on
// the ultimate side friction and on the ultimate base capacity.
#include "data_entry/fields_form.h"

namespace korvan::desk::ui {

class TfrmSafetyFactor : public TFieldsForm {
    Q_OBJECT
public:
    explicit TfrmSafetyFactor(TDesktopHost& host, QWidget* parent = nullptr);
};

}  // namespace korvan::desk::ui
