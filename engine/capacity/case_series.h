// The series of a run's cases: diameters form the inner series, lengths the
// outer one. The case loop steps through them with these functions and the
// plot-data header counts its cases with the same ones, so the count in the
// header is always the number of cases the loop runs.
#pragma once

#include <optional>

namespace korvan {

// A step may overshoot the end of a series by this much (ft) and still
// count: sums of decimal increments are not exact.
inline constexpr double kSeriesTolerance = 0.02;

// The diameter after D, or none when D ends the series up to dialim.
std::optional<double> nextDiameter(double D, double dialim, double step);

// The design depth after `depth`, or none when `depth` ends the series
// down to pdmin.
std::optional<double> nextLength(double depth, double pdmin, double pdincr);

// Number of diameters from dstart on, at most `limit`.
int diameterCases(double dstart, double dialim, double step, int limit);

// Number of design depths from `depth` down, at most `limit`.
int lengthCases(double depth, double pdmin, double pdincr, int limit);

}  // namespace korvan
