#pragma once
// TDlgOptions ("Control Options"): end bearing in sands, the report's
// output increment, elevations on the graphs' depth axes, the external
// text editor, and the printing of internally generated t-z curves at the
// depths of the t-z depth table.
#include "data_entry/data_form.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace korvan::desk::ui {

class TDlgOptions : public TDataForm {
    Q_OBJECT
public:
    explicit TDlgOptions(TDesktopHost& host, QWidget* parent = nullptr);

    QRadioButton* LinearChoice() const { return fLinear; }    // IMOD 1
    QRadioButton* MaximumChoice() const { return fMaximum; }  // IMOD 0
    TDataEdit* OutputIncrement() const { return fIncrement; }
    QCheckBox* UseElevation() const { return fUseElevation; }
    TDataEdit* Elevation() const { return fElevation; }
    QPushButton* BrowseButton() const { return fBrowse; }
    QCheckBox* PrintCheck() const { return fPrint; }
    QPushButton* CloseButton() const { return fClose; }

    void BtnBrowseClick();
    void CheckBox2Click();
    void ChkPrintClick();
    // The t-z depth table's editor, modally.
    void EditDepthsClick();

protected:
    void Load() override;
    bool Store() override;
    bool HoldsFocusOnRefusal() const override { return false; }
    void closeEvent(QCloseEvent* e) override;

private:
    QRadioButton* fLinear;
    QRadioButton* fMaximum;
    TDataEdit* fIncrement;
    QCheckBox* fUseElevation;
    TDataEdit* fElevation;
    QLineEdit* fEditor;
    QPushButton* fBrowse;
    QCheckBox* fPrint;
    QPushButton* fEditDepths;
    QPushButton* fClose;
};

}  // namespace korvan::desk::ui
