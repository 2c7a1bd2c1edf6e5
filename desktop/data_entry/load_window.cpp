/*
 * One window class serves both the proposed length and the design load, chosen by Kind. The
 * constructor picks the caption and the main entry's label from the kind and adds the compression
 * and uplift choices with a reduction factor capped at 1. Load reads PD or LPD and KCYCL. Store
 * passes the main value to StoreProposedLength or StoreDesignLoad and the loading to StoreLoading.
 * StoredEdits lists the reduction entry only under uplift.
 */
#include "data_entry/load_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "program_data.h"
#include "project_check.h"
#include "project_entries.h"
#include "widgets/data_edit_widget.h"

namespace korvan::desk::ui {

TLoadingForm::TLoadingForm(TDesktopHost& host, Kind kind, QWidget* parent) : TDataForm(host, parent), fKind(kind) {
    // The kind also decides which project value Load and Store use: PD for the length, LPD for the
    // load.
    const bool length = kind == Kind::Length;
    setWindowTitle(length ? QStringLiteral("Drilled Shaft Length") : QString::fromLatin1(kDesignLoadCaption));
    auto* lay = new QVBoxLayout(this);
    lay->setSizeConstraint(QLayout::SetFixedSize);
    auto* top = new QGridLayout;
    fMain = length ? AddEntry(top, 0, QStringLiteral("Enter the proposed &length"), QStringLiteral("L2"))
                   : AddEntry(top, 0, QStringLiteral("Enter the &design load"), QStringLiteral("F2"));
    MarkChangedWhileTyped(fMain);
    lay->addLayout(top);

    auto* group = new QGroupBox(QStringLiteral("Type of Loading"), this);
    auto* g = new QGridLayout(group);
    fStatic = new QRadioButton(QStringLiteral("C&ompression"), group);
    fCyclic = new QRadioButton(QStringLiteral("&Uplift "), group);
    g->addWidget(fStatic, 0, 0);
    g->addWidget(fCyclic, 1, 0);
    auto* reduction = new QGridLayout;
    fReduction = AddEntry(reduction, 0, QStringLiteral("&Reduction factor for uplift loading"), QString());
    // A reduction factor above 1 is refused by the entry.
    fReduction->SetMaxVal(1);
    g->addLayout(reduction, 2, 0);
    lay->addWidget(group);
    // The two radio buttons share the group box as parent, so Qt's auto-exclusive behaviour
    // unchecks one when the other is checked.
    connect(fStatic, &QRadioButton::clicked, this, &TLoadingForm::OptStaticClick);
    connect(fCyclic, &QRadioButton::clicked, this, &TLoadingForm::OptCyclicClick);
}

void TLoadingForm::OptStaticClick() {
    // Checking the button here lets Load call this handler to show the stored choice, since no
    // click took place.
    fStatic->setChecked(true);
    fReduction->setEnabled(false);
}

void TLoadingForm::OptCyclicClick() {
    fCyclic->setChecked(true);
    fReduction->setEnabled(true);
}

void TLoadingForm::Load() {
    const TProgramData& p = Project();
    fMain->SetUnits(p.Units());
    // a proposed length below the soil profile is refused at the field
    if (fKind == Kind::Length) fMain->SetRule(ProposedLengthRule(p));
    LoadNumber(fMain, fKind == Kind::Length ? p.PD : p.LPD);
    // Only KCYCL 1 means compression. Any other value, for example 2, shows uplift and loads RCYCL
    // into the reduction entry.
    if (p.KCYCL == 1) {
        OptStaticClick();  // the reduction entry keeps what it showed
    } else {
        OptCyclicClick();
        LoadNumber(fReduction, p.RCYCL);
    }
}

QList<TDataEdit*> TLoadingForm::StoredEdits() const {
    QList<TDataEdit*> edits{fMain};
    // Under compression the disabled reduction entry is left out, so only the entries Store
    // actually reads are listed.
    if (fCyclic->isChecked()) edits << fReduction;
    return edits;
}

bool TLoadingForm::Store() {
    TProgramData& p = Project();
    const double v = StoredNumber(fMain);
    bool changed = fKind == Kind::Length ? StoreProposedLength(p, v) : StoreDesignLoad(p, v);
    const bool uplift = fCyclic->isChecked();
    // Under compression the factor stored is 1.0 whatever the entry shows. For example, 0.8 left
    // in the entry still gives 1.0.
    changed = StoreLoading(p, uplift, uplift ? StoredNumber(fReduction) : 1.0) || changed;
    if (changed) MarkChanged();
    return true;
}

}  // namespace korvan::desk::ui
