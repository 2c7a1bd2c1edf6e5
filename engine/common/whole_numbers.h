// Conversions of computed reals to whole numbers (counts of feet, of base
// points, of cases). The input ranges of the project reader keep every such
// value small; these conversions also hold when a value escapes them: they
// saturate at the limits of int instead of overflowing, and a NaN gives 0.
#pragma once

#include <climits>
#include <cmath>

namespace korvan {

// Whole part, toward zero.
inline int truncatedInt(double v) {
  if (!(v == v)) return 0;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}

// Nearest whole number, halves away from zero.
inline int roundedInt(double v) { return truncatedInt(std::round(v)); }

// Whole part, toward minus infinity.
inline int floorInt(double v) { return truncatedInt(std::floor(v)); }

}  // namespace korvan
