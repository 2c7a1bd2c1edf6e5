#pragma once
// TfrmVaryLength ("Multiple Shaft Lengths"): the evaluation of a series of
// shaft lengths for the specified diameter, from the minimum to the
// maximum (the proposed length) in steps of the increment.
#include <array>

#include "data_entry/data_form.h"

class QCheckBox;

namespace korvan::desk::ui {

class TfrmVaryLength : public TDataForm {
    Q_OBJECT
public:
    explicit TfrmVaryLength(TDesktopHost& host, QWidget* parent = nullptr);

    QCheckBox* Evaluate() const { return fCheck; }
    // PD, PDMIN, PDINCR.
    TDataEdit* Edit(int i) const { return fEdits.at(static_cast<size_t>(i)); }

    // The entries and notes are enabled only while the check box is checked.
    void CheckBox1Click();

protected:
    void Load() override;
    bool Store() override;
    bool HoldsFocusOnRefusal() const override { return false; }

private:
    QCheckBox* fCheck;
    std::array<TDataEdit*, 3> fEdits{};
    QList<QWidget*> fDependent;
};

}  // namespace korvan::desk::ui
