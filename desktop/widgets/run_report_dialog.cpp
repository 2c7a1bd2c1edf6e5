/*
 * Shows a run's report as a dialog: a selectable heading, the runtime notes' messages in a
 * read-only monospaced box that takes the spare height, and an OK button. A second button calls
 * openNotes and is shown only when that function is set. RunReportMessagesText builds the message
 * text; the plain message box fallback in user_prompts.cpp uses it too.
 */
#include "widgets/run_report_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/user_prompts.h"

namespace korvan::desk::ui {

QString RunReportMessagesText(const TRunReport& report) {
    QStringList parts;
    for (const std::string& m : report.Messages) parts << QString::fromStdString(m);
    // Messages "A" and "B" give "A", a blank line, then "B"; no messages give an empty string.
    return parts.join(QStringLiteral("\n\n"));
}

TRunReportDialog::TRunReportDialog(const TRunReport& report, std::function<void()> openNotes, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QString::fromUtf8(kAppTitle));
    auto* layout = new QVBoxLayout(this);
    fHeading = new QLabel(QString::fromStdString(report.Heading), this);
    fHeading->setObjectName("heading");
    fHeading->setWordWrap(true);
    // Selectable so the heading can be copied.
    fHeading->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(fHeading);

    fMessages = new QPlainTextEdit(this);
    fMessages->setObjectName("messages");
    fMessages->setReadOnly(true);
    // the engine's messages are fixed-width records
    fMessages->setFont(QFont(QStringLiteral("Monospace")));
    // Without messages the box shows a fixed note, and MessagesText returns that note.
    fMessages->setPlainText(report.Messages.empty() ? QStringLiteral("The runtime notes hold no error or warning message.")
                                                    : RunReportMessagesText(report));
    // Stretch 1 gives the message box all the height the heading and buttons leave.
    layout->addWidget(fMessages, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    fOpenNotes = buttons->addButton(QStringLiteral("Open Runtime Notes"), QDialogButtonBox::ActionRole);
    fOpenNotes->setObjectName("openNotes");
    // An empty openNotes hides the button; the click handler checks again before calling.
    fOpenNotes->setVisible(static_cast<bool>(openNotes));
    connect(fOpenNotes, &QPushButton::clicked, this, [openNotes] {
        if (openNotes) openNotes();
    });
    // Only OK closes the dialog; opening the notes leaves it open.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    resize(640, 360);
}

QString TRunReportDialog::MessagesText() const { return fMessages->toPlainText(); }

}  // namespace korvan::desk::ui
