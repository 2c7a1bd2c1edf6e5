#pragma once
// The dialog after a run that failed or warned: the result's meaning on top,
// the error and warning messages of the runtime notes in a scrollable,
// read-only box below, and a button that opens the whole runtime notes.
#include <QDialog>
#include <functional>

#include "run_report.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace korvan::desk::ui {

class TRunReportDialog : public QDialog {
    Q_OBJECT
public:
    // `openNotes` opens the runtime notes (the button is hidden without it).
    TRunReportDialog(const TRunReport& report, std::function<void()> openNotes, QWidget* parent = nullptr);

    // The text of the message box, as shown.
    QString MessagesText() const;

private:
    QLabel* fHeading = nullptr;
    QPlainTextEdit* fMessages = nullptr;
    QPushButton* fOpenNotes = nullptr;
};

// The messages of a report as the dialog lists them, a blank line apart.
QString RunReportMessagesText(const TRunReport& report);

}  // namespace korvan::desk::ui
