/*
 * Number texts are built with to_chars and then reshaped as strings. NaN and infinities become
 * NAN, INF or -INF before any formatting, and FormatFixed still pads these to the width.
 */
#include "label_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace korvan::desk {

std::string FormatFixed(double v, int width, int decimals) {
    if (decimals < 0) decimals = 0;
    char buf[512];
    std::string s;
    if (!std::isfinite(v)) {
        s = std::isnan(v) ? "NAN" : (v > 0 ? "INF" : "-INF");
    } else {
        auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
        s.assign(buf, res.ptr);
        // "-0.00" reads "0.00"
        if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    }
    // Padding only ever widens the text; a text longer than `width` is returned whole.
    if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<size_t>(width) - s.size(), ' ');
    return s;
}

std::string FormatExponent(double v, int digits, int expDigits) {
    if (digits < 1) digits = 1;
    if (!std::isfinite(v)) return std::isnan(v) ? "NAN" : (v > 0 ? "INF" : "-INF");
    char buf[128];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, digits - 1);
    std::string s(buf, res.ptr);
    auto epos = s.find('e');
    // The exponent is rebuilt rather than kept. to_chars writes "e+05", which becomes "E+5" with
    // expDigits 1 and "E+005" with expDigits 3.
    int exponent = std::atoi(s.c_str() + epos + 1);
    std::string mantissa = s.substr(0, epos);
    std::string e = std::to_string(exponent < 0 ? -exponent : exponent);
    if (static_cast<int>(e.size()) < expDigits) e.insert(0, static_cast<size_t>(expDigits) - e.size(), '0');
    return mantissa + "E" + (exponent < 0 ? "-" : "+") + e;
}

}  // namespace korvan::desk
