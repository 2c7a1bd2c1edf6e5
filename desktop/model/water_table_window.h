#pragma once
// TfrmWaterDepth ("Water Table"): the depth of the water table.
#include "model/fields_form.h"

namespace korvan::desk::ui {

class TfrmWaterDepth : public TFieldsForm {
    Q_OBJECT
public:
    explicit TfrmWaterDepth(TMainForm& main, QWidget* parent = nullptr);
};

}  // namespace korvan::desk::ui
