#pragma once
// Number texts of the drawn views (side view, 3D view): fixed notation in a
// field width and exponent notation, always with "." as the decimal
// separator, whatever the process locale.
#include <string>

namespace korvan::desk {

// Fixed notation with `decimals` decimals, right-aligned (blank-padded) in
// at least `width` characters: FormatFixed(12.4, 8, 2) is "   12.40".
std::string FormatFixed(double v, int width, int decimals);

// Exponent notation with `digits` significant digits and at least
// `expDigits` exponent digits: FormatExponent(123456, 4, 2) is "1.235E+05".
std::string FormatExponent(double v, int digits, int expDigits);

}  // namespace korvan::desk
