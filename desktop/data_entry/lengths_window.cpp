/*
 * Lets the user switch on the evaluation of several shaft lengths and enter the maximum, minimum
 * and increment. The constructor builds the check box and three entries and gathers the entries
 * and their notes in fDependent, so CheckBox1Click can enable or disable them together. Load
 * copies IPENT, PD, PDMIN and PDINCR into the controls and then applies the enabled state. Store
 * writes them back and marks the project changed once if any value differs.
 */
#include "data_entry/lengths_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "program_data.h"
#include "project_entries.h"
#include "widgets/data_edit_widget.h"

namespace korvan::desk::ui {

TfrmVaryLength::TfrmVaryLength(TDesktopHost& host, QWidget* parent) : TDataForm(host, parent) {
    setWindowTitle(QStringLiteral("Multiple Shaft Lengths"));
    setWindowFlag(Qt::Window);
    auto* lay = new QVBoxLayout(this);
    lay->setSizeConstraint(QLayout::SetFixedSize);
    fCheck = new QCheckBox(QStringLiteral("Evaluate Shaft Lengths (for Specified Diameter)"), this);
    lay->addWidget(fCheck);
    auto* grid = new QGridLayout;
    QLabel* note = nullptr;
    fEdits[0] = AddEntry(grid, 0, QStringLiteral("Maximum shaft &length "), QStringLiteral("L2"));
    fEdits[1] = AddEntry(grid, 1, QStringLiteral("Minimum &shaft length "), QStringLiteral("L2"), {},
                         QStringLiteral("* Should be at least 6 diameters \n   plus any exclusion zone defined.\n"
                                        "- default: 70% maximum shaft length"),
                         &note);
    // AddEntry hands back the note label through `note`, and the next entry reuses the variable,
    // so each note must be added to fDependent right after its own call.
    fDependent << note;
    fEdits[2] = AddEntry(grid, 2, QStringLiteral("Shaft length increment"), QStringLiteral("L2"), {},
                         QStringLiteral("* A maximum of 100 increments\n  will be considered.\n- default: 3 ft or 1 m"),
                         &note);
    fDependent << note;
    // The entries join the notes in fDependent, so unchecking the box greys out the whole group.
    for (TDataEdit* e : fEdits) fDependent << e;
    lay->addLayout(grid);
    connect(fCheck, &QCheckBox::clicked, this, &TfrmVaryLength::CheckBox1Click);
}

void TfrmVaryLength::CheckBox1Click() {
    for (QWidget* w : fDependent) w->setEnabled(fCheck->isChecked());
}

void TfrmVaryLength::Load() {
    const TProgramData& p = Project();
    fCheck->setChecked(p.IPENT == 1);
    const double values[] = {p.PD, p.PDMIN, p.PDINCR};
    for (size_t i = 0; i < fEdits.size(); ++i) {
        fEdits[i]->SetUnits(p.Units());
        LoadNumber(fEdits[i], values[i]);
    }
    // setChecked does not emit clicked, so the enabled state has to be applied by hand after a
    // load.
    CheckBox1Click();
}

bool TfrmVaryLength::Store() {
    TProgramData& p = Project();
    bool changed = Assign(p.IPENT, fCheck->isChecked() ? 1 : 0);
    // Assign is written before `|| changed` so it always runs; with the operands swapped,
    // short-circuiting would skip storing the later values once one had changed.
    changed = Assign(p.PD, StoredNumber(fEdits[0])) || changed;
    changed = Assign(p.PDMIN, StoredNumber(fEdits[1])) || changed;
    changed = Assign(p.PDINCR, StoredNumber(fEdits[2])) || changed;
    if (changed) MarkChanged();
    return true;
}

}  // namespace korvan::desk::ui
