/*
 * Steps the diameter series upward and the length series downward, each step allowed to overshoot
 * its end by kSeriesTolerance, and counts each series' cases with the same steps.
 */
#include "capacity/case_series.h"

namespace korvan {

std::optional<Feet> nextDiameter(Feet D, Feet last, Feet step) {
  // A diameter already at or past the end starts no further step.
  if (!(D < last)) return std::nullopt;
  const Feet next = D + step;
  if (next < last + kSeriesTolerance) return next;
  return std::nullopt;
}

std::optional<Feet> nextLength(Feet depth, Feet shortest, Feet step) {
  const Feet next = depth - step;
  if (next > shortest - kSeriesTolerance) return next;
  return std::nullopt;
}

int diameterCases(const CaseSeries& series) {
  int n = 1;
  for (std::optional<Feet> D = series.firstDiameter;
       n < series.diameterLimit && (D = nextDiameter(*D, series.lastDiameter, series.diameterStep));) {
    ++n;
  }
  return n;
}

int lengthCases(Feet depth, const CaseSeries& series, int limit) {
  int n = 1;
  for (std::optional<Feet> d = depth; n < limit && (d = nextLength(*d, series.shortestLength, series.lengthStep));) {
    ++n;
  }
  return n;
}

}  // namespace korvan
