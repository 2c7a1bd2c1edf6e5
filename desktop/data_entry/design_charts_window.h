#pragma once
// TfrmDesignCharts ("ASD/LRFD Design Charts"): capacity-versus-length
// charts for a series of lengths and diameters at up to ten settlements.
#include <array>

#include "data_entry/data_form.h"

class QCheckBox;
class QTableWidget;
class QToolButton;

namespace korvan::desk::ui {

class TfrmDesignCharts : public TDataForm {
    Q_OBJECT
public:
    explicit TfrmDesignCharts(TDesktopHost& host, QWidget* parent = nullptr);

    QCheckBox* Compute() const { return fCheck; }
    // PD, PDMIN, PDINCR, DIAMINCR.
    TDataEdit* Edit(int i) const { return fEdits.at(static_cast<size_t>(i)); }
    TDataEdit* NumberOfPoints() const { return fNumber; }
    QToolButton* UpArrow() const { return fUp; }
    QToolButton* DownArrow() const { return fDown; }
    // Column 0 "N", column 1 the settlements; row i is settlement i + 1.
    QTableWidget* Settlements() const { return fGrid; }
    // Settlement rows shown.
    int ShownRows() const;

    void CheckBox1Click();
    void EditNumberChange();
    void UpDownNumberClick(bool up);

protected:
    void Load() override;
    bool Store() override;
    bool HoldsFocusOnRefusal() const override { return false; }

private:
    QCheckBox* fCheck;
    std::array<TDataEdit*, 4> fEdits{};
    TDataEdit* fNumber;
    QToolButton* fUp;
    QToolButton* fDown;
    QTableWidget* fGrid;
    QList<QWidget*> fDependent;
};

}  // namespace korvan::desk::ui
