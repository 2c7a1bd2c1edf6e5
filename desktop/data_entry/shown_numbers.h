#pragma once
// TShownNumbers: the values numeric entries were loaded with. An entry
// shows a value shortened to 8 significant digits (a quantity with a unit
// to the step its unit needs, see FormatShown); as long as the user
// leaves its text alone, the value stored back is the loaded value itself,
// so a window that is opened and closed changes nothing.
#include <QHash>
#include <QPair>
#include <QString>

namespace korvan::desk::ui {

class TDataEdit;

class TShownNumbers {
public:
    // The entry shows `value` (limited to its range) and remembers it.
    void Show(TDataEdit* edit, double value);
    // The remembered value while the text is as shown, else the entry's
    // number (evaluation errors propagate).
    double Value(const TDataEdit* edit) const;
    // The text differs from what was shown.
    bool Touched(const TDataEdit* edit) const;

private:
    QHash<const TDataEdit*, QPair<QString, double>> fShown;
};

}  // namespace korvan::desk::ui
