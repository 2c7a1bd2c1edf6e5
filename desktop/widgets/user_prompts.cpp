/*
 * Implements TUserPrompts with Qt's message boxes and file dialogs; the base class's defaults fall
 * back on SaveFile and Information. A widget's prompts are a raw pointer kept in a dynamic
 * property set by SetPrompts. PromptsFor walks up the parent chain to the nearest widget holding
 * one, else it gives a single static TSystemPrompts.
 */
#include "widgets/user_prompts.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QVariant>
#include <QWidget>

#include "widgets/run_report_dialog.h"

namespace korvan::desk::ui {

namespace {
// The dynamic property that carries a widget's prompts.
constexpr const char* kPromptsProperty = "korvanPrompts";
}  // namespace

void TSystemPrompts::Information(QWidget* parent, const QString& text) {
    QMessageBox::information(parent, QString::fromUtf8(kAppTitle), text, QMessageBox::Ok);
}

TUserPrompts::Answer TSystemPrompts::Confirm(QWidget* parent, const QString& text) {
    // Yes is the default button; No gives No, and every other result, Cancel or a closed box,
    // gives Cancel.
    auto b = QMessageBox::question(parent, QString::fromUtf8(kAppTitle), text,
                                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (b == QMessageBox::Yes) return Answer::Yes;
    if (b == QMessageBox::No) return Answer::No;
    return Answer::Cancel;
}

TUserPrompts::Answer TSystemPrompts::ConfirmYesNo(QWidget* parent, const QString& text) {
    // The questions asked this way go on with something risky (run a
    // project that is not ready, delete a layer): Enter declines.
    auto b = QMessageBox::question(parent, QString::fromUtf8(kAppTitle), text, QMessageBox::Yes | QMessageBox::No,
                                   QMessageBox::No);
    // Anything but Yes, a closed box included, counts as No.
    return b == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

bool TSystemPrompts::OpenFile(QWidget* parent, const QString& dir, const QString& filters, QString& path,
                              int& filterIndex) {
    QFileDialog dlg(parent, QObject::tr("Open"), dir, filters);
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    // On cancel or with nothing chosen the method returns false and leaves path and filterIndex
    // untouched.
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
    path = dlg.selectedFiles().front();
    // The filter index is 1-based: "A (*.a);;B (*.b)" with B chosen gives 2; a filter not found
    // gives 0, raised to 1.
    filterIndex = static_cast<int>(dlg.nameFilters().indexOf(dlg.selectedNameFilter())) + 1;
    if (filterIndex < 1) filterIndex = 1;
    return true;
}

bool TSystemPrompts::SaveFile(QWidget* parent, const QString& title, const QString& dir, const QString& initialName,
                              const QString& filters, const QString& defaultSuffix, QString& path) {
    QFileDialog dlg(parent, title, dir, filters);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setDefaultSuffix(defaultSuffix);
    dlg.selectFile(initialName);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
    path = dlg.selectedFiles().front();
    return true;
}

bool TUserPrompts::SaveFileFiltered(QWidget* parent, const QString& title, const QString& dir,
                                    const QString& initialName, const QString& filters, const QString& defaultSuffix,
                                    QString& path, int& filterIndex) {
    // Index 0 tells the caller no filter is known; the path comes from SaveFile.
    filterIndex = 0;
    return SaveFile(parent, title, dir, initialName, filters, defaultSuffix, path);
}

bool TSystemPrompts::SaveFileFiltered(QWidget* parent, const QString& title, const QString& dir,
                                      const QString& initialName, const QString& filters,
                                      const QString& defaultSuffix, QString& path, int& filterIndex) {
    QFileDialog dlg(parent, title, dir, filters);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setDefaultSuffix(defaultSuffix);
    dlg.selectFile(initialName);
    // the default suffix follows the filter chosen
    QObject::connect(&dlg, &QFileDialog::filterSelected, &dlg, [&dlg](const QString& filter) {
        const qsizetype star = filter.indexOf(QStringLiteral("*."));
        if (star < 0) return;
        // The first space or ")" after the star ends the suffix, so "(*.txt *.csv)" gives "txt";
        // none found takes the rest of the text.
        const qsizetype end = filter.indexOf(QRegularExpression(QStringLiteral("[ )]")), star);
        dlg.setDefaultSuffix(filter.mid(star + 2, end < 0 ? -1 : end - star - 2));
    });
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
    path = dlg.selectedFiles().front();
    // The same 1-based index as OpenFile's, from the filter selected when the dialog closed.
    filterIndex = static_cast<int>(dlg.nameFilters().indexOf(dlg.selectedNameFilter())) + 1;
    return true;
}

// Without a dialog of its own, the heading and the messages are shown as one information text a
// blank line apart, and openNotes goes unused.
void TUserPrompts::RunReport(QWidget* parent, const TRunReport& report, const std::function<void()>&) {
    QString text = QString::fromStdString(report.Heading);
    if (!report.Messages.empty()) text += "\n\n" + RunReportMessagesText(report);
    Information(parent, text);
}

void TSystemPrompts::RunReport(QWidget* parent, const TRunReport& report, const std::function<void()>& openNotes) {
    // Shown modally; the dialog lives on the stack until exec returns.
    TRunReportDialog dlg(report, openNotes, parent);
    dlg.exec();
}

TUserPrompts& PromptsFor(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant v = w->property(kPromptsProperty);
        // The nearest widget with the property wins, so prompts set on a child override those of
        // the main window.
        if (v.isValid()) return *static_cast<TUserPrompts*>(v.value<void*>());
    }
    // stateless: one instance serves every widget
    static TSystemPrompts system;
    return system;
}

void SetPrompts(QWidget* widget, TUserPrompts* prompts) {
    // An invalid QVariant clears the property, so lookup goes on to the parents and at last to the
    // system's prompts.
    widget->setProperty(kPromptsProperty, prompts ? QVariant::fromValue(static_cast<void*>(prompts)) : QVariant());
}

}  // namespace korvan::desk::ui
