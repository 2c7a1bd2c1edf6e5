/*
 * A modal dialog that chooses whether internally generated t-z curves are printed. The check box
 * starts from the project's PrintTZCurves, and Edit Depths is enabled only while it is checked;
 * that button opens the t-z depth table in the table editor. The choice is written back only when
 * the dialog is rejected.
 */
#include "model/tz_depth_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "program_data.h"
#include "project_entries.h"
#include "shell/grid_editor.h"
#include "shell/main_window.h"

namespace korvan::desk::ui {

TDlgTZPrint::TDlgTZPrint(TMainForm& main, QWidget* parent) : QDialog(parent), fMain(main) {
    setWindowTitle(QStringLiteral("Option of Printing t-z Curves"));
    setModal(true);
    auto* lay = new QVBoxLayout(this);
    lay->setSizeConstraint(QLayout::SetFixedSize);
    lay->addWidget(new QLabel(QStringLiteral("t-z Curves for Verification"), this));
    fPrint = new QCheckBox(QStringLiteral("&Print Internally-Generated"), this);
    fEditDepths = new QPushButton(QStringLiteral("Edit Depths"), this);
    fClose = new QPushButton(QStringLiteral("Close"), this);
    // With auto-default off, Enter never presses Edit Depths or Close.
    for (QPushButton* b : {fEditDepths, fClose}) b->setAutoDefault(false);
    lay->addWidget(fPrint);
    lay->addWidget(fEditDepths);
    lay->addWidget(fClose);
    connect(fPrint, &QCheckBox::clicked, this, &TDlgTZPrint::ChkPrintClick);
    connect(fEditDepths, &QPushButton::clicked, this, &TDlgTZPrint::EditDepthsClick);
    // QDialog::close ends in reject, so Close stores the choice just as Escape does.
    connect(fClose, &QPushButton::clicked, this, &QDialog::close);
    FormActivate();
}

void TDlgTZPrint::FormActivate() {
    // Only the value 1 checks the box; any other value leaves it clear.
    fPrint->setChecked(fMain.Project().PrintTZCurves == 1);
    // This keeps Edit Depths enabled in step with the loaded value.
    ChkPrintClick();
}

void TDlgTZPrint::FormDeactivate() {
    // The project is marked changed only when the store reports a change.
    if (StorePrintTZCurves(fMain.Project(), fPrint->isChecked())) fMain.SetDataChanged(true);
}

void TDlgTZPrint::ChkPrintClick() { fEditDepths->setEnabled(fPrint->isChecked()); }

void TDlgTZPrint::EditDepthsClick() { fMain.TableEditors().ShowModal(fMain.Project().Tables->TblTZDepth.get()); }

// The dialog has no accept path, so every way of closing it passes here and stores the choice.
void TDlgTZPrint::reject() {
    FormDeactivate();
    QDialog::reject();
}

}  // namespace korvan::desk::ui
