#pragma once
// Text form of real numbers as the program shows and stores them: the
// "general" format with a given number of significant digits.
#include <optional>
#include <string>
#include <string_view>

namespace korvan::desk {

// Fixed notation without trailing zeros when |v| >= 0.00001 and the value has
// at most `precision` digits before the point; otherwise scientific notation
// with the letter E and the shortest exponent (1E-6, 1.5E20). Zero is "0".
std::string FormatGeneral(double v, int precision = 8, char decimalSeparator = '.');

// A value with a unit as an entry shows it: 6 significant digits (a foot to
// a thousandth, a metre to the millimetre, a kPa to one), whole numbers of
// more digits rounded to units, never in scientific notation between 1E-5
// and 1E15. Only the text is shortened: what is stored keeps every digit.
std::string FormatShown(double v, char decimalSeparator = '.');

// The smallest step worth showing of a quantity whose unit tokens are
// `unitsString` in unit system `units` (a depth to the millimetre or the
// thousandth of a foot, a stress in kPa to a hundredth); 0 when the unit
// has no step of its own.
double ShownStep(const std::string& unitsString, int units);

// A quantity with a unit as an entry shows it: rounded to the unit's step
// and to at most 6 significant digits (so 12.4 ft converted to metres shows
// 3.78, not 3.77952), a value that the step would show as 0 in full.
// Only the text is shortened: what is stored keeps every digit.
std::string FormatShown(double v, const std::string& unitsString, int units, char decimalSeparator = '.');

// Shortest general form (up to 15 significant digits): 0.5, 3, 0.152.
std::string FormatShortest(double v);

// Ordinary decimal-number syntax for the whole text: optional sign, digits,
// optional fraction, optional exponent introduced by E or e. No blanks, no
// hexadecimal, no "inf"/"nan".
std::optional<double> ParseDecimal(std::string_view text, char decimalSeparator = '.');

}  // namespace korvan::desk
