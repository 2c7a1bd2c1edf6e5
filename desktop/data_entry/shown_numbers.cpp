#include "data_entry/shown_numbers.h"

#include <algorithm>

#include "number_format.h"
#include "widgets/data_edit_widget.h"

namespace korvan::desk::ui {

void TShownNumbers::Show(TDataEdit* edit, double value) {
    edit->SetNumber(value);
    // a quantity with a unit (converted by a unit switch) shows the digits
    // its unit needs; the value kept below is the stored one, every digit
    if (!edit->UnitsString().isEmpty() && !edit->Hex() && !edit->IntegerOnly())
        edit->setText(QString::fromStdString(FormatShown(std::clamp(value, edit->MinVal(), edit->MaxVal()),
                                                         edit->Logic().UnitsString(), edit->Units(),
                                                         edit->Logic().DecimalSeparator())));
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
