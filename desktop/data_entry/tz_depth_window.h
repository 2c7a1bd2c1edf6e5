#pragma once
// TDlgTZPrint ("Option of Printing t-z Curves"): the modal window of the
// printing of internally generated t-z curves alone, with the editor of
// the depths at which they are printed.
#include <QDialog>

class QCheckBox;
class QPushButton;

namespace korvan::desk::ui {

class TDesktopHost;

class TDlgTZPrint : public QDialog {
    Q_OBJECT
public:
    explicit TDlgTZPrint(TDesktopHost& host, QWidget* parent = nullptr);

    QCheckBox* PrintCheck() const { return fPrint; }
    QPushButton* CloseButton() const { return fClose; }

    void FormActivate();
    void FormDeactivate();
    void ChkPrintClick();
    void EditDepthsClick();
    void reject() override;

private:
    TDesktopHost& fHost;
    QCheckBox* fPrint;
    QPushButton* fEditDepths;
    QPushButton* fClose;
};

}  // namespace korvan::desk::ui
