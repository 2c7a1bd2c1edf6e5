#pragma once
// TFieldsForm: a data window of numeric entries, each bound to a real field
// of the project: the entries show the fields in the project's units and
// store them back; typing into an entry marks the project changed.
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <vector>

#include "data_entry/data_form.h"

namespace korvan::desk {
struct TFieldEntry;
}

namespace korvan::desk::ui {

class TFieldsForm : public TDataForm {
    Q_OBJECT
public:
    TFieldsForm(TDesktopHost& host, const QString& caption, std::vector<const TFieldEntry*> entries,
                QWidget* parent = nullptr);

    // The entry of field i (in the order given).
    TDataEdit* Edit(int i) const { return fEdits.at(static_cast<size_t>(i)); }
    QLabel* Note(int i) const { return fNotes.at(static_cast<size_t>(i)); }

protected:
    void Load() override;
    bool Store() override;
    // Left: the entries (and what a window adds below them); right: free.
    QVBoxLayout* Column() const { return fColumn; }
    QHBoxLayout* Outer() const { return fOuter; }

private:
    std::vector<const TFieldEntry*> fEntries;
    std::vector<TDataEdit*> fEdits;
    std::vector<QLabel*> fNotes;
    QHBoxLayout* fOuter;
    QVBoxLayout* fColumn;
};

}  // namespace korvan::desk::ui
