/*
 * Edits the project title in a single line edit limited to kTitleLength characters and wide enough
 * for that many average characters. Store writes only when the text differs from the one loaded or
 * last stored, and marks the project changed only when StoreTitle reports it.
 */
#include "data_entry/title_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "program_data.h"
#include "project_entries.h"

namespace korvan::desk::ui {

TdlgTitle::TdlgTitle(TDesktopHost& host, QWidget* parent) : TDataForm(host, parent) {
    setWindowTitle(QStringLiteral("Project Title"));
    auto* lay = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("Enter line of text for project description:"), this);
    fEdit = new QLineEdit(this);
    fEdit->setObjectName(QStringLiteral("TitleEdit"));
    fEdit->setMaxLength(kTitleLength);
    fEdit->setMinimumWidth(fEdit->fontMetrics().averageCharWidth() * kTitleLength);
    label->setBuddy(fEdit);
    lay->addWidget(label);
    lay->addWidget(fEdit);
    lay->setSizeConstraint(QLayout::SetFixedSize);
}

void TdlgTitle::Load() {
    fEdit->setText(QString::fromStdString(Project().Title));
    fShown = fEdit->text();
}

bool TdlgTitle::Store() {
    // an unchanged text leaves the title (even a longer one read from a file)
    // and the changed mark alone
    if (fEdit->text() != fShown && StoreTitle(Project(), fEdit->text().toStdString())) MarkChanged();
    // Remembered, so a later Store with the same text writes nothing.
    fShown = fEdit->text();
    return true;
}

}  // namespace korvan::desk::ui
