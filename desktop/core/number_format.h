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

// Shortest general form (up to 15 significant digits): 0.5, 3, 0.152.
std::string FormatShortest(double v);

// Ordinary decimal-number syntax for the whole text: optional sign, digits,
// optional fraction, optional exponent introduced by E or e. No blanks, no
// hexadecimal, no "inf"/"nan".
std::optional<double> ParseDecimal(std::string_view text, char decimalSeparator = '.');

}  // namespace korvan::desk
