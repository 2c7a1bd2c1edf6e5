#include "capacity/case_series.h"

namespace korvan {

std::optional<double> nextDiameter(double D, double dialim, double step) {
  if (!(D < dialim)) return std::nullopt;
  const double next = D + step;
  if (next < dialim + kSeriesTolerance) return next;
  return std::nullopt;
}

std::optional<double> nextLength(double depth, double pdmin, double pdincr) {
  const double next = depth - pdincr;
  if (next > pdmin - kSeriesTolerance) return next;
  return std::nullopt;
}

int diameterCases(double dstart, double dialim, double step, int limit) {
  int n = 1;
  for (std::optional<double> D = dstart; n < limit && (D = nextDiameter(*D, dialim, step));) ++n;
  return n;
}

int lengthCases(double depth, double pdmin, double pdincr, int limit) {
  int n = 1;
  for (std::optional<double> d = depth; n < limit && (d = nextLength(*d, pdmin, pdincr));) ++n;
  return n;
}

}  // namespace korvan
