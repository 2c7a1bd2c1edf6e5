/*
 * Builds a window from a list of TFieldEntry, one grid row each; each entry's Field is a member
 * pointer into TProgramData. fEntries, fEdits and fNotes run in parallel by index. Load shows each
 * field, and Store writes each field back and marks the project changed when any value changed.
 * Store never refuses.
 */
#include "data_entry/fields_form.h"

#include <QGridLayout>
#include <QLabel>

#include "program_data.h"
#include "project_entries.h"
#include "widgets/data_edit_widget.h"

namespace korvan::desk::ui {

TFieldsForm::TFieldsForm(TDesktopHost& host, const QString& caption, std::vector<const TFieldEntry*> entries,
                         QWidget* parent)
    : TDataForm(host, parent), fEntries(std::move(entries)) {
    setWindowTitle(caption);
    fOuter = new QHBoxLayout(this);
    fOuter->setSizeConstraint(QLayout::SetFixedSize);
    fColumn = new QVBoxLayout;
    auto* grid = new QGridLayout;
    // Grid row i holds entry i; its note label may be null.
    for (size_t i = 0; i < fEntries.size(); ++i) {
        QLabel* note = nullptr;
        TDataEdit* e = AddEntry(grid, static_cast<int>(i), *fEntries[i], &note);
        MarkChangedWhileTyped(e);
        fEdits.push_back(e);
        fNotes.push_back(note);
    }
    fColumn->addLayout(grid);
    fOuter->addLayout(fColumn);
}

void TFieldsForm::Load() {
    const TProgramData& p = Project();
    for (size_t i = 0; i < fEntries.size(); ++i) {
        fEdits[i]->SetUnits(p.Units());
        // The member pointer reads the entry's own field of the project.
        LoadNumber(fEdits[i], p.*(fEntries[i]->Field));
    }
}

bool TFieldsForm::Store() {
    TProgramData& p = Project();
    bool changed = false;
    for (size_t i = 0; i < fEntries.size(); ++i)
        changed = Assign(p.*(fEntries[i]->Field), StoredNumber(fEdits[i])) || changed;
    if (changed) MarkChanged();
    return true;
}

}  // namespace korvan::desk::ui
