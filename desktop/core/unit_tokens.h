#pragma once
// Unit tokens: quantities carry their unit as a string of tokens (F, F1, F2,
// F4, F5, F6 for forces, L, L1, L2, L3 for lengths, combined as "F/L2^2")
// that reads as English or SI unit names and gives the conversion factor.
#include <string>

namespace korvan::desk {

// Unit system codes: 1 English, 2 SI, 3 no substitution.
inline constexpr int kEnglish = 1;
inline constexpr int kSI = 2;
inline constexpr int kNoUnits = 3;

// Label of a numeric entry: the first force form present (F6, F5, F4, F2,
// F1, F) and the first length form present (L2, L1, L3, L) are replaced at
// every occurrence.
std::string ExpandEditUnits(const std::string& unitsString, int units);

// Unit text in a table heading: F2, F1, F4, F5, F6, F, L3, L2, L1, L replaced
// in this order at every occurrence.
std::string ExpandHeadingUnits(const std::string& unitsString, int units);

// Axis unit text of a graph: one force form (F2, F1, F) and one length form
// (L2, L1, L).
std::string ExpandGraphUnits(const std::string& unitsString, int units);

// English units per SI unit of a unit string: F(numerator) / F(denominator).
double UnitRatio(const std::string& unitsString);

// Factor that turns a value in system `from` into system `to` (1 when equal
// or when either is not English/SI).
double UnitConversionFactor(const std::string& unitsString, int from, int to);

}  // namespace korvan::desk
