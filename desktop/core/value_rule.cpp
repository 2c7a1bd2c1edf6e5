#include "value_rule.h"

#include "number_format.h"

namespace korvan::desk {

namespace {

std::string Num(double v, const std::string& units) {
    return FormatGeneral(v, 8, '.') + (units.empty() ? std::string() : " " + units);
}

}  // namespace

std::string RuleText(const TValueRule& r, const std::string& units) {
    std::string text;
    if (r.ZeroAllowed) text = "0 or ";
    if (r.Max) {
        if (r.MinOpen)
            text += "greater than " + Num(r.Min, units) + " and at most " + Num(*r.Max, units);
        else
            text += "from " + Num(r.Min, units) + " to " + Num(*r.Max, units);
    } else {
        text += (r.MinOpen ? "greater than " : "at least ") + Num(r.Min, units);
    }
    return text;
}

std::optional<std::string> RuleProblem(const std::string& field, double v, const TValueRule& r,
                                       const std::string& units) {
    const bool inRange = (r.MinOpen ? v > r.Min : v >= r.Min) && (!r.Max || v <= *r.Max);
    if (inRange || (r.ZeroAllowed && v == 0)) return std::nullopt;
    return (r.Field.empty() ? field : r.Field) + " must be " + RuleText(r, units) +
           (r.Max && !r.MaxReason.empty() ? " (" + r.MaxReason + ")" : std::string()) + "; " + Num(v, units) +
           " was entered.";
}

}  // namespace korvan::desk
