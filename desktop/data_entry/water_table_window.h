#pragma once
// TfrmWaterDepth ("Water Table"): the depth of the water table.
#include "data_entry/fields_form.h"

namespace korvan::desk::ui {

class TfrmWaterDepth : public TFieldsForm {
    Q_OBJECT
public:
    explicit TfrmWaterDepth(TDesktopHost& host, QWidget* parent = nullptr);
};

}  // namespace korvan::desk::ui
