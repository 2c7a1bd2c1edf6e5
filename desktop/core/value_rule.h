#pragma once
// The physical range of a data-window field: a diameter, a modulus or a unit
// weight is greater than 0; a factor of safety is from 1 to 99.99; a bell
// ratio is 0 (no bell) or at least 1; an angle of a bell lies between 0 and 90 degrees. A
// value outside is refused at the field with a message that names the field
// and the range.
#include <optional>
#include <string>

namespace korvan::desk {

struct TValueRule {
    double Min = 0;
    bool MinOpen = false;       // the minimum itself is refused (greater than Min)
    std::optional<double> Max;  // at most
    bool MaxOpen = false;       // the maximum itself is refused (less than Max)
    bool ZeroAllowed = false;   // 0 is accepted besides the range (a switch-off value)
    std::string Field;          // the field's name in the message; empty: the entry's caption
    std::string MaxReason;      // what the maximum is, e.g. "the depth of the soil profile"
    std::string MinReason;      // what the minimum is, e.g. "the bottom of layer 1"
};

// Greater than 0; at least 0; 0 or at least 1 (bell ratio).
inline TValueRule MakeRule(double min, bool minOpen, std::optional<double> max, bool zeroAllowed) {
    TValueRule r;
    r.Min = min;
    r.MinOpen = minOpen;
    r.Max = max;
    r.ZeroAllowed = zeroAllowed;
    return r;
}
inline TValueRule Positive(std::optional<double> max = std::nullopt) { return MakeRule(0, true, max, false); }
inline TValueRule NonNegative(std::optional<double> max = std::nullopt) { return MakeRule(0, false, max, false); }
// A factor of safety divides the ultimate resistance into the allowable one:
// at least 1, and at most 99.99, the largest the report prints.
inline constexpr double kMinFactorOfSafety = 1.0;
inline constexpr double kMaxFactorOfSafety = 99.99;
inline TValueRule FactorOfSafety() { return MakeRule(kMinFactorOfSafety, false, kMaxFactorOfSafety, false); }
inline TValueRule ZeroOrAtLeast(double min, std::optional<double> max = std::nullopt) {
    return MakeRule(min, false, max, true);
}

// The range in words, with the units after each number ("greater than 0 and
// at most 30 ft", "greater than 10 ft and less than 40 ft", "0 or from 1 to 10").
std::string RuleText(const TValueRule& rule, const std::string& units);

// The message for a value outside the rule, none for a value inside:
// "<field> must be <range>; <value> was entered."
std::optional<std::string> RuleProblem(const std::string& field, double value, const TValueRule& rule,
                                       const std::string& units);

}  // namespace korvan::desk
