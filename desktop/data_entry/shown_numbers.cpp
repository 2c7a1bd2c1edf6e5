#include "data_entry/shown_numbers.h"

#include <algorithm>

#include "widgets/data_edit_widget.h"

namespace korvan::desk::ui {

void TShownNumbers::Show(TDataEdit* edit, double value) {
    edit->SetNumber(value);
    edit->SetLoadedText(edit->text());
    fShown.insert(edit, {edit->text(), std::clamp(value, edit->MinVal(), edit->MaxVal())});
}

bool TShownNumbers::Touched(const TDataEdit* edit) const {
    auto it = fShown.find(edit);
    return it == fShown.end() || it->first != edit->text();
}

double TShownNumbers::Value(const TDataEdit* edit) const {
    if (!Touched(edit)) return fShown.value(edit).second;
    return edit->Number();
}

}  // namespace korvan::desk::ui
