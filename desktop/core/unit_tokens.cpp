/*
 * Substitutes unit names for the F and L tokens of a unit string, and computes the factor between
 * its English and SI values. The three Expand functions differ only in which tokens they seek and
 * whether they replace one or all of them; each uses NameOf. UnitConversionFactor rests on
 * UnitRatio, which splits at the first slash and lets PartRatio multiply one force factor by one
 * length factor.
 */
#include "unit_tokens.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string_view>

#include "errors.h"

namespace korvan::desk {

namespace {

struct TokenName {
    std::string_view token, english, si;
};

const std::array<TokenName, 10> kTokenNames = {{
    {"F", "lbs", "kN"},
    {"F1", "kips", "kN"},
    {"F2", "tons", "kN"},
    {"F4", "lb-sec2/in", "Mg"},
    {"F5", "sec", "sec"},
    {"F6", "slug", "Mg"},
    {"L", "in", "m"},
    {"L1", "in", "mm"},
    {"L2", "ft", "m"},
    {"L3", "rad", "rad"},
}};

std::string_view NameOf(std::string_view token, int units) {
    for (const auto& t : kTokenNames)
        if (t.token == token) return units == kSI ? t.si : t.english;
    return token;
}

void ReplaceAll(std::string& s, std::string_view what, std::string_view with) {
    // The search resumes after the inserted text, so a replacement is never searched again.
    for (size_t pos = s.find(what); pos != std::string::npos; pos = s.find(what, pos + with.size()))
        s.replace(pos, what.size(), with);
}

// Replaces the first token of `order` present in `s`, at every occurrence.
void ReplaceFirstPresent(std::string& s, std::initializer_list<std::string_view> order, int units) {
    // Only one token per call is replaced, chosen by list order. Callers list the multi-character
    // forms before the bare letter because "F" occurs inside "F1": "F1/L2" in English gives
    // "kips/ft" rather than "lbs1/ft".
    for (auto token : order)
        if (s.find(token) != std::string::npos) {
            ReplaceAll(s, token, NameOf(token, units));
            return;
        }
}

// English units per SI unit of each token number.
double ForceFactor(int n) {
    switch (n) {
        case 0: case 3: return 224.8089237;
        case 1: return 0.2248089237;
        case 2: return 0.1124044745;
        case 4: return 5.7101483;
        case 5: return 1.0;
        case 6: return 68.364249;
    }
    // An unlisted token number throws ETableError, which UnitRatio and UnitConversionFactor pass
    // on to their caller.
    throw ETableError("Unknown force unit F" + std::to_string(n));
}

double LengthFactor(int n) {
    switch (n) {
        case 0: return 39.37007874;
        case 1: return 0.03937007874;
        case 2: return 3.280839895;
        case 3: return 1.0;
    }
    throw ETableError("Unknown length unit L" + std::to_string(n));
}

// Reads "<letter>[digits][^exponent]" at pos; returns factor^exponent.
double ReadToken(std::string_view part, size_t& pos, char letter, double (*factor)(int)) {
    // If the letter is absent, the factor is 1 and pos stays put. No digits after the letter reads
    // as token number 0, the bare F or L.
    if (pos >= part.size() || part[pos] != letter) return 1.0;
    ++pos;
    // Digits beyond the first few cannot name a token or a power of a unit;
    // they stop counting so that a long run cannot overflow.
    constexpr int kBeyond = 1000;
    auto number = [&] {
        int n = 0;
        while (pos < part.size() && std::isdigit(static_cast<unsigned char>(part[pos])))
            n = std::min(n * 10 + (part[pos++] - '0'), kBeyond);
        return n;
    };
    const int n = number();
    int exponent = 1;
    if (pos < part.size() && part[pos] == '^') {
        ++pos;
        bool neg = pos < part.size() && part[pos] == '-';
        if (neg) ++pos;
        exponent = number();
        // squares and cubes in practice; past 9 a factor could overflow
        if (exponent > 9) throw ETableError("Unit power out of range in " + std::string(part));
        if (neg) exponent = -exponent;
    }
    return std::pow(factor(n), exponent);
}

double PartRatio(std::string_view part) {
    size_t pos = 0;
    // Reads at most one F token and then one L token from the start of the part. A force token
    // after the length token, or any other text, is not read.
    double f = ReadToken(part, pos, 'F', ForceFactor);
    f *= ReadToken(part, pos, 'L', LengthFactor);
    return f;
}

}  // namespace

std::string ExpandEditUnits(const std::string& unitsString, int units) {
    if (units == kNoUnits) return unitsString;
    std::string s = unitsString;
    ReplaceFirstPresent(s, {"F6", "F5", "F4", "F2", "F1", "F"}, units);
    ReplaceFirstPresent(s, {"L2", "L1", "L3", "L"}, units);
    return s;
}

std::string ExpandHeadingUnits(const std::string& unitsString, int units) {
    if (units == kNoUnits) return unitsString;
    std::string s = unitsString;
    for (auto token : {"F2", "F1", "F4", "F5", "F6", "F", "L3", "L2", "L1", "L"})
        ReplaceAll(s, token, NameOf(token, units));
    return s;
}

std::string ExpandGraphUnits(const std::string& unitsString, int units) {
    if (units == kNoUnits) return unitsString;
    std::string s = unitsString;
    ReplaceFirstPresent(s, {"F2", "F1", "F"}, units);
    ReplaceFirstPresent(s, {"L2", "L1", "L"}, units);
    return s;
}

double UnitRatio(const std::string& unitsString) {
    std::string_view u = unitsString;
    size_t slash = u.find('/');
    if (slash == std::string_view::npos) return PartRatio(u);
    // Worked example: "F/L2^2" gives 224.8089237 / 3.280839895^2, about 224.81 / 10.764, which is
    // 20.885.
    return PartRatio(u.substr(0, slash)) / PartRatio(u.substr(slash + 1));
}

double UnitConversionFactor(const std::string& unitsString, int from, int to) {
    if (from == to || unitsString.empty()) return 1.0;
    // UnitRatio gives English units per SI unit, so English to SI divides by it: 1000 lbs times 1
    // / 224.8089237 is about 4.448 kN. kNoUnits, or any other code on either side, gives 1.
    if (from == kEnglish && to == kSI) return 1.0 / UnitRatio(unitsString);
    if (from == kSI && to == kEnglish) return UnitRatio(unitsString);
    return 1.0;
}

}  // namespace korvan::desk
