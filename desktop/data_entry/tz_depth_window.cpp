/*
 * Shows the project's PrintTZCurves setting as a check box that enables Edit Depths only while
 * checked. The setting is written back when the dialog closes through reject, marking the project
 * changed only when StorePrintTZCurves reports a change. Edit Depths opens the depth table's modal
 * editor.
 */
#include "data_entry/tz_depth_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "host/desktop_host.h"
#include "program_data.h"
#include "project_check.h"
#include "project_entries.h"
#include "widgets/grid_editor.h"

namespace korvan::desk::ui {

TDlgTZPrint::TDlgTZPrint(TDesktopHost& host, QWidget* parent) : QDialog(parent), fHost(host) {
    setWindowTitle(QStringLiteral("Option of Printing t-z Curves"));
    setModal(true);
    auto* lay = new QVBoxLayout(this);
    lay->setSizeConstraint(QLayout::SetFixedSize);
    lay->addWidget(new QLabel(QStringLiteral("t-z Curves for Verification"), this));
    fPrint = new QCheckBox(QStringLiteral("&Print Internally-Generated"), this);
    fEditDepths = new QPushButton(QStringLiteral("Edit Depths"), this);
    fEditDepths->setObjectName(QStringLiteral("EditDepths"));
    fClose = new QPushButton(QStringLiteral("Close"), this);
    for (QPushButton* b : {fEditDepths, fClose}) b->setAutoDefault(false);
    lay->addWidget(fPrint);
    lay->addWidget(fEditDepths);
    lay->addWidget(fClose);
    connect(fPrint, &QCheckBox::clicked, this, &TDlgTZPrint::ChkPrintClick);
    connect(fEditDepths, &QPushButton::clicked, this, &TDlgTZPrint::EditDepthsClick);
    connect(fClose, &QPushButton::clicked, this, &QDialog::close);
    // The setting is loaded once, here, not on each show.
    FormActivate();
}

void TDlgTZPrint::FormActivate() {
    // Only the value 1 counts as checked.
    fPrint->setChecked(fHost.Project().PrintTZCurves == 1);
    ChkPrintClick();
}

void TDlgTZPrint::FormDeactivate() {
    if (StorePrintTZCurves(fHost.Project(), fPrint->isChecked())) fHost.MarkChanged();
}

void TDlgTZPrint::ChkPrintClick() { fEditDepths->setEnabled(fPrint->isChecked()); }

void TDlgTZPrint::EditDepthsClick() {
    // The depth rule is set from the project before the editor opens on the table.
    SetTzDepthRule(fHost.Project());
    fHost.TableEditors().ShowModal(fHost.Project().Tables->TblTZDepth.get());
}

void TDlgTZPrint::reject() {
    FormDeactivate();
    QDialog::reject();
}

}  // namespace korvan::desk::ui
