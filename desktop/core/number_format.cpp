#include "number_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "unit_tokens.h"

namespace korvan::desk {

std::string FormatGeneral(double v, int precision, char decimalSeparator) {
    if (precision < 1) precision = 1;
    if (std::isnan(v)) return "NAN";
    if (std::isinf(v)) return v > 0 ? "INF" : "-INF";
    if (v == 0.0) return "0";
    // Round to `precision` significant digits first; the digit string and the
    // decimal exponent then decide between fixed and scientific notation.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, precision - 1);
    std::string s(buf, res.ptr);
    bool negative = s[0] == '-';
    if (negative) s.erase(0, 1);
    auto epos = s.find('e');
    int exponent = std::atoi(s.c_str() + epos + 1);
    std::string digits;
    for (size_t i = 0; i < epos; ++i)
        if (s[i] != '.') digits += s[i];
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = negative ? "-" : "";
    // from_chars, not strtod: under a decimal-comma locale (korvandesk runs
    // under the user's) strtod would stop at the point and misjudge the size.
    double rounded = 0;
    std::from_chars(s.data(), s.data() + s.size(), rounded);
    rounded = std::fabs(rounded);
    if (exponent + 1 <= precision && rounded >= 0.00001) {
        if (exponent < 0) {
            out += '0';
            out += decimalSeparator;
            out.append(static_cast<size_t>(-exponent - 1), '0');
            out += digits;
        } else {
            size_t intDigits = static_cast<size_t>(exponent) + 1;
            if (digits.size() <= intDigits) {
                out += digits;
                out.append(intDigits - digits.size(), '0');
            } else {
                out += digits.substr(0, intDigits);
                out += decimalSeparator;
                out += digits.substr(intDigits);
            }
        }
    } else {
        out += digits[0];
        if (digits.size() > 1) {
            out += decimalSeparator;
            out += digits.substr(1);
        }
        out += 'E';
        out += std::to_string(exponent);
    }
    return out;
}

std::string FormatShortest(double v) { return FormatGeneral(v, 15); }

std::optional<double> ParseDecimal(std::string_view text, char decimalSeparator) {
    size_t i = 0, n = text.size();
    std::string norm;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') norm += '-';
        ++i;
    }
    size_t digits = 0;
    while (i < n && text[i] >= '0' && text[i] <= '9') { norm += text[i++]; ++digits; }
    if (i < n && text[i] == decimalSeparator) {
        norm += '.';
        ++i;
        while (i < n && text[i] >= '0' && text[i] <= '9') { norm += text[i++]; ++digits; }
    }
    if (digits == 0) return std::nullopt;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        norm += 'e';
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) norm += text[i++];
        size_t expDigits = 0;
        while (i < n && text[i] >= '0' && text[i] <= '9') { norm += text[i++]; ++expDigits; }
        if (expDigits == 0) return std::nullopt;
    }
    if (i != n) return std::nullopt;
    double value = 0;
    auto res = std::from_chars(norm.data(), norm.data() + norm.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // Overflow reads as infinity, underflow as zero, like the runtime's
        // own conversion; the callers' limits then judge the value.
        bool neg = !norm.empty() && norm[0] == '-';
        auto e = norm.find('e');
        bool bigExp = e != std::string::npos && norm[e + 1] != '-';
        if (bigExp) return neg ? -HUGE_VAL : HUGE_VAL;
        return neg ? -0.0 : 0.0;
    }
    if (res.ec != std::errc() || res.ptr != norm.data() + norm.size()) return std::nullopt;
    return value;
}

std::string FormatShown(double v, char decimalSeparator) {
    constexpr int kDigits = 6;
    // from 999999.5 on, 6 digits would turn scientific: whole units instead
    if (std::fabs(v) >= 999999.5 && std::fabs(v) < 1e15) return FormatGeneral(std::round(v), 15, decimalSeparator);
    return FormatGeneral(v, kDigits, decimalSeparator);
}

double ShownStep(const std::string& unitsString, int units) {
    struct TStep {
        std::string_view Units;
        double English, SI;
    };
    // English and SI steps: ft or m to a thousandth; in to a thousandth, m
    // (slump, settlement) to a tenth of a millimetre; lb/ft^2 to a tenth,
    // kN/m^2 to a hundredth; unit weights to a hundredth of lb/ft^3 and a
    // thousandth of kN/m^3; lb/in^2 (moduli, rock strengths) to a tenth,
    // kN/m^2 to one; loads to a hundredth of a ton or kN.
    static constexpr TStep kSteps[] = {
        {"L2", 0.001, 0.001},      {"L", 0.001, 0.0001}, {"F/L2^2", 0.1, 0.01},
        {"F/L2^3", 0.01, 0.001}, {"F/L^2", 0.1, 1.0},  {"F2", 0.01, 0.01},
    };
    if (units != kEnglish && units != kSI) return 0;
    for (const TStep& s : kSteps)
        if (s.Units == unitsString) return units == kEnglish ? s.English : s.SI;
    return 0;
}

std::string FormatShown(double v, const std::string& unitsString, int units, char decimalSeparator) {
    const double step = ShownStep(unitsString, units);
    if (step <= 0 || !std::isfinite(v)) return FormatShown(v, decimalSeparator);
    const double rounded = std::round(v / step) * step;
    // a small value (0.001 lb/ft^2, a limit that switches a layer off) stays visible
    if (rounded == 0.0) return v == 0.0 ? "0" : FormatShown(v, decimalSeparator);
    // at most 6 significant digits: large values to whole units of that size
    if (std::fabs(rounded) >= 999999.5 && std::fabs(rounded) < 1e15) {
        const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(rounded))) - 5);
        return FormatGeneral(std::round(rounded / unit) * unit, 15, decimalSeparator);
    }
    return FormatGeneral(rounded, 6, decimalSeparator);
}

}  // namespace korvan::desk
