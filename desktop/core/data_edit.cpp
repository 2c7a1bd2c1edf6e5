/*
 * Implements the numeric edit control's rules on plain strings. The text is evaluated as an
 * expression with the control's decimal separator, set values are clamped to [MinVal, MaxVal] and
 * written back through Format, and Validate decides whether leaving the field is allowed. The
 * limit setters keep min ≤ max and pull the current text inside a new limit, except while fLoading
 * is set, when values are stored as given.
 */
#include "data_edit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "errors.h"
#include "expression.h"
#include "number_format.h"
#include "unit_tokens.h"

namespace korvan::desk {

namespace {
// Range of a 32-bit signed integer; limits of integer-only fields are kept within it.
constexpr double kIntMin = -2147483648.0;
constexpr double kIntMax = 2147483647.0;

// The current number, or none when the text does not evaluate.
bool TryNumber(const TDataEditLogic& e, double& v) {
    try {
        v = e.Number();
        return true;
    } catch (const EAssignError&) {
    } catch (const EMathError&) {
    }
    return false;
}
}  // namespace

double TDataEditLogic::Number() const { return EvaluateExpression(fText, fDecimalSeparator); }

void TDataEditLogic::SetNumber(double x) {
    // Outside loading, 1e200 with the default limits stores the text of kDefaultLimit.
    if (!fLoading) x = std::clamp(x, fMinVal, fMaxVal);
    fText = Format(x);
}

void TDataEditLogic::SetMinVal(double x) {
    if (!fLoading) {
        // The new minimum cannot pass the maximum. A text that evaluates below it is replaced by
        // it, and a text that does not evaluate is left alone.
        x = std::min(x, fMaxVal);
        if (fIntegerOnly) x = std::clamp(x, kIntMin, kIntMax);
        double v;
        if (TryNumber(*this, v) && x > v) fText = Format(x);
    }
    fMinVal = x;
}

void TDataEditLogic::SetMaxVal(double x) {
    if (!fLoading) {
        x = std::max(x, fMinVal);
        if (fIntegerOnly) x = std::clamp(x, kIntMin, kIntMax);
        double v;
        if (TryNumber(*this, v) && v > x) fText = Format(x);
    }
    fMaxVal = x;
}

void TDataEditLogic::SetIntegerOnly(bool v) {
    fIntegerOnly = v;
    if (v && !fLoading) {
        // Re-applying both limits clamps them into the 32-bit range, so the default ±kDefaultLimit
        // become -2147483648 and 2147483647, and the text is pulled inside them.
        SetMaxVal(fMaxVal);
        SetMinVal(fMinVal);
    }
}

// Kept within 1 to 3: 0 or a negative value gives 1, and 7 gives 3.
void TDataEditLogic::SetUnits(int v) { fUnits = v <= 0 ? 1 : (v > 3 ? 3 : v); }

std::string TDataEditLogic::LabelText() const {
    if (fUnitsString.empty()) return fCaption;
    return fCaption + " (" + ExpandEditUnits(fUnitsString, fUnits) + ")";
}

std::string TDataEditLogic::Format(double v) const {
    if (fHex) {
        char buf[32];
        // Rounded to the nearest integer and padded to four hex digits: 255 gives $00FF, and 74565
        // gives $12345.
        long long r = std::llround(v);
        std::snprintf(buf, sizeof buf, "$%04llX", static_cast<unsigned long long>(r));
        return buf;
    }
    return FormatGeneral(v, 8, fDecimalSeparator);
}

namespace {

// The caption without its accelerator marks and trailing padding.
std::string FieldName(const std::string& caption) {
    std::string field;
    for (char c : caption)
        if (c != '&') field += c;
    while (!field.empty() && field.back() == ' ') field.pop_back();
    return field;
}

}  // namespace

std::string TDataEditLogic::TipText() const {
    std::string tip = fHint;
    if (fRule) {
        const std::string units = fUnitsString.empty() ? std::string() : ExpandEditUnits(fUnitsString, fUnits);
        tip += (tip.empty() ? "" : "\n") + std::string("Allowed: ") + RuleText(*fRule, units);
    }
    // With neither hint nor rule, the label without & marks and trailing blanks is used: caption
    // "&Length " gives "Length".
    return tip.empty() ? FieldName(LabelText()) : tip;
}

TDataEditLogic::Validation TDataEditLogic::Validate() {
    // Cleared first so that every early return leaves OK() false.
    fOK = false;
    Validation r;
    double v = 0;
    try {
        v = Number();
    } catch (const EAssignError& e) {
        // Integer-only fields replace the evaluator's own message with a fixed one.
        r.Message = fIntegerOnly ? "Entry must be a valid integer." : e.what();
        r.Refocus = true;
        return r;
    } catch (const EMathError& e) {
        r.Message = fIntegerOnly ? "Entry must be a valid integer." : e.what();
        r.Refocus = true;
        return r;
    }
    // From here on every failure asks for the focus back; only success clears this.
    r.Refocus = true;
    if (fIntegerOnly && std::trunc(v) != v) {
        r.Message = "Entry must be an integer.";
        return r;
    }
    // The rule is skipped while the text still equals the loaded text. An unset fLoadedText never
    // equals it, so the rule then applies.
    if (fRule && fLoadedText != fText) {
        const std::string field = FieldName(fCaption);
        const std::string units = fUnitsString.empty() ? std::string() : ExpandEditUnits(fUnitsString, fUnits);
        if (auto problem = RuleProblem(field, v, *fRule, units)) {
            r.Message = *problem;
            return r;
        }
    }
    // A limit failure replaces the text with the limit, so the next Validate passes: with a
    // minimum of 0, "-3" becomes "0".
    if (v < fMinVal) {
        fText = Format(fMinVal);
        r.Message = "Entry must be greater than or equal to " + Format(fMinVal);
        return r;
    }
    // The negated form also sends a NaN here, which the minimum test lets through.
    if (!(v <= fMaxVal)) {
        fText = Format(fMaxVal);
        r.Message = "Entry must be less than or equal to " + Format(fMaxVal);
        return r;
    }
    // Success shows the value in formatted form, so "2*3" becomes "6".
    fText = Format(v);
    fOK = true;
    r.OK = true;
    r.Refocus = false;
    return r;
}

bool TDataEditLogic::ExtendsSelectedValue(char key) {
    // Operators and the factorial sign continue the expression: typing * with "12" selected gives
    // "12*".
    return std::string_view("+-/*^=%!").find(key) != std::string_view::npos;
}

}  // namespace korvan::desk
