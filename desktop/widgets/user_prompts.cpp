#include "widgets/user_prompts.h"

#include <QFileDialog>
#include <QMessageBox>

namespace korvan::desk::ui {

namespace {
TUserPrompts* gPrompts = nullptr;
}

void TSystemPrompts::Information(QWidget* parent, const QString& text) {
    QMessageBox::information(parent, QString::fromUtf8(kAppTitle), text, QMessageBox::Ok);
}

TUserPrompts::Answer TSystemPrompts::Confirm(QWidget* parent, const QString& text) {
    auto b = QMessageBox::question(parent, QString::fromUtf8(kAppTitle), text,
                                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (b == QMessageBox::Yes) return Answer::Yes;
    if (b == QMessageBox::No) return Answer::No;
    return Answer::Cancel;
}

TUserPrompts::Answer TSystemPrompts::ConfirmYesNo(QWidget* parent, const QString& text) {
    auto b = QMessageBox::question(parent, QString::fromUtf8(kAppTitle), text, QMessageBox::Yes | QMessageBox::No,
                                   QMessageBox::Yes);
    return b == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

bool TSystemPrompts::OpenFile(QWidget* parent, const QString& dir, const QString& filters, QString& path,
                              int& filterIndex) {
    QFileDialog dlg(parent, QObject::tr("Open"), dir, filters);
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
    path = dlg.selectedFiles().front();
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

TUserPrompts& Prompts() {
    static TSystemPrompts system;
    return gPrompts ? *gPrompts : system;
}

void SetPrompts(TUserPrompts* prompts) { gPrompts = prompts; }

}  // namespace korvan::desk::ui
