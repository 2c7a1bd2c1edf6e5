#pragma once
// TDataEditLogic: everything the numeric edit control decides, without the
// widget: its text, limits, integer-only flag, unit label and validation.
#include <limits>
#include <optional>
#include <string>

#include "value_rule.h"

namespace korvan::desk {

class TDataEditLogic {
public:
    // Limits of a control created at run time.
    static constexpr double kDefaultLimit = 1.1897314953572318e100;

    // Outcome of leaving the field or pressing Enter.
    struct Validation {
        bool OK = false;
        std::string Message;  // shown in an information box when not OK
        bool Refocus = false; // the control takes the focus again
    };

    TDataEditLogic() = default;

    // Text as typed; `Number` evaluates it.
    const std::string& Text() const { return fText; }
    void SetText(const std::string& text) { fText = text; }

    double Number() const;  // evaluation errors propagate
    void SetNumber(double x);

    double MinVal() const { return fMinVal; }
    double MaxVal() const { return fMaxVal; }
    void SetMinVal(double x);
    void SetMaxVal(double x);
    bool IntegerOnly() const { return fIntegerOnly; }
    void SetIntegerOnly(bool v);
    // The field's physical range, checked on leaving the field before the
    // limits; a value outside is refused as typed, with a message naming the
    // field (its caption) and the range.
    const std::optional<TValueRule>& Rule() const { return fRule; }
    void SetRule(std::optional<TValueRule> rule) { fRule = rule; }
    // The text shown for the project's stored value: left as it is, it is
    // not held against the rule (a new project's 0 is the pre-run check's
    // to report; the window can still be closed).
    void SetLoadedText(const std::string& text) { fLoadedText = text; }
    bool Hex() const { return fHex; }
    void SetHex(bool v) { fHex = v; }
    int Units() const { return fUnits; }
    void SetUnits(int v);
    const std::string& UnitsString() const { return fUnitsString; }
    void SetUnitsString(const std::string& s) { fUnitsString = s; }
    const std::string& Caption() const { return fCaption; }
    void SetCaption(const std::string& s) { fCaption = s; }
    // While a window's stored description is loaded, limits are taken as
    // given (no clamping against each other or the current number).
    void SetLoading(bool loading) { fLoading = loading; }
    char DecimalSeparator() const { return fDecimalSeparator; }
    void SetDecimalSeparator(char c) { fDecimalSeparator = c; }

    // Caption alone, or caption + " (" + expanded units + ")".
    std::string LabelText() const;
    // What the entry is for (shown as its tip); "" none.
    const std::string& Hint() const { return fHint; }
    void SetHint(const std::string& s) { fHint = s; }
    // The entry's tip: the hint, then the range its rule allows in the
    // project's units ("Allowed: greater than 0 ft and at most 30 ft");
    // without either, the label text.
    std::string TipText() const;
    // Text form of a value: "$" + hex (4 digits at least) in hex mode, else
    // general format with 8 significant digits.
    std::string Format(double v) const;

    // Leaving the field: evaluates, checks, and on success shows the
    // formatted value. On a limit error the number becomes the limit.
    Validation Validate();
    bool CloseQuery() { return Validate().OK; }
    bool OK() const { return fOK; }

    // Whether a key typed while the whole text is selected extends the value
    // (the selection is dropped and the caret goes to the end).
    static bool ExtendsSelectedValue(char key);

private:
    std::string fText = "0";
    std::string fCaption;
    std::string fHint;
    std::string fUnitsString;
    std::optional<TValueRule> fRule;
    std::optional<std::string> fLoadedText;
    bool fIntegerOnly = false;
    bool fHex = false;
    bool fLoading = false;
    bool fOK = false;
    int fUnits = 1;
    double fMinVal = -kDefaultLimit;
    double fMaxVal = kDefaultLimit;
    char fDecimalSeparator = '.';
};

}  // namespace korvan::desk
