#pragma once
// TfrmShaftpeneta ("Drilled-Shaft Properties"): minimum and maximum
// diameter, bell ratio and angle, the two zones without side friction and
// the shaft's modulus, beside a picture of a belled shaft and notes on the
// exclusion zones. The maximum diameter cannot be edited while several
// shaft lengths are evaluated (it is the minimum then).
#include "data_entry/fields_form.h"

namespace korvan::desk::ui {

class TfrmShaftpeneta : public TFieldsForm {
    Q_OBJECT
public:
    explicit TfrmShaftpeneta(TDesktopHost& host, QWidget* parent = nullptr);

    // Edit(0) ... Edit(6): DSTART ... EPILE.
    QLabel* MaxDiameterNote() const { return Note(1); }

protected:
    void Load() override;
};

// The 13 lines of text beside the entries.
extern const char* const kShaftNotes;

}  // namespace korvan::desk::ui
