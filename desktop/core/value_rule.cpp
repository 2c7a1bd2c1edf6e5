/*
 * Renders a TValueRule as words and checks a value against it. RuleProblem builds its message with
 * RuleText, so the message and the range text use the same wording.
 */
#include "value_rule.h"

#include "number_format.h"

namespace korvan::desk {

namespace {

std::string Num(double v, const std::string& units, int digits = 8) {
    return FormatGeneral(v, digits, '.') + (units.empty() ? std::string() : " " + units);
}

// A bound with what it is, if the rule says: "10 ft (the bottom of layer 1)".
// Bounds are written in full (300000000, not 3E8).
std::string Bound(double v, const std::string& units, const std::string& reason) {
    // Bounds get 15 significant digits, while entered values get the 8 of Num's default.
    return Num(v, units, 15) + (reason.empty() ? std::string() : " (" + reason + ")");
}

}  // namespace

std::string RuleText(const TValueRule& r, const std::string& units) {
    std::string text;
    if (r.ZeroAllowed) text = "0 or ";
    const std::string min = Bound(r.Min, units, r.MinReason);
    // Each open/closed mix has its own wording. With MinOpen at 10 and MaxOpen at 40 in ft, the
    // text is "greater than 10 ft and less than 40 ft".
    if (r.Max) {
        const std::string max = Bound(*r.Max, units, r.MaxReason);
        if (r.MaxOpen)
            text += (r.MinOpen ? "greater than " : "at least ") + min + " and less than " + max;
        else if (r.MinOpen)
            text += "greater than " + min + " and at most " + max;
        else
            text += "from " + min + " to " + max;
    } else {
        text += (r.MinOpen ? "greater than " : "at least ") + min;
    }
    return text;
}

std::optional<std::string> RuleProblem(const std::string& field, double v, const TValueRule& r,
                                       const std::string& units) {
    // A NaN fails every comparison, so it is refused. A rule's own Field name overrides the
    // caller's caption in the message.
    const bool inRange =
        (r.MinOpen ? v > r.Min : v >= r.Min) && (!r.Max || (r.MaxOpen ? v < *r.Max : v <= *r.Max));
    if (inRange || (r.ZeroAllowed && v == 0)) return std::nullopt;
    return (r.Field.empty() ? field : r.Field) + " must be " + RuleText(r, units) + "; " + Num(v, units) +
           " was entered.";
}

}  // namespace korvan::desk
