// The series of a run's cases: diameters form the inner series, lengths the
// outer one. The case loop steps through them with these functions and the
// plot-data header counts its cases with the same ones, so the count in the
// header is always the number of cases the loop runs.
#pragma once

#include <optional>

#include "common/quantities.h"

namespace korvan {

// A step may overshoot the end of a series by this much and still count:
// sums of decimal increments are not exact.
inline constexpr Feet kSeriesTolerance{0.02};

// The series of a run in internal units, made once from the project.
struct CaseSeries {
  Feet firstDiameter;   // the stem diameter of the project
  Feet lastDiameter;    // end of a diameter series, at least the first
  Feet diameterStep;
  int diameterLimit = 0;  // most diameters a run holds
  Feet shortestLength;  // end of a length series
  Feet lengthStep;
  Feet firstLength;     // the proposed length when the length is given; 0 under a design load
};

// The diameter after D, or none when D ends the series up to `last`.
std::optional<Feet> nextDiameter(Feet D, Feet last, Feet step);

// The design depth after `depth`, or none when `depth` ends the series
// down to `shortest`.
std::optional<Feet> nextLength(Feet depth, Feet shortest, Feet step);

// Number of diameters of the series, at most its limit.
int diameterCases(const CaseSeries& series);

// Number of design depths from `depth` down, at most `limit`.
int lengthCases(Feet depth, const CaseSeries& series, int limit);

}  // namespace korvan
