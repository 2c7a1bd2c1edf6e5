// Loading conditions that act on the unit side resistance of every soil type.
#pragma once

namespace korvan {

struct SideConditions {
  bool uplift = false;
  double upliftFactor = 1.0;  // RCYCL
  double ratio = 0.0;         // base/stem ratio
  double waterTable = 0.0;    // ft
};

// A frictional or cohesive stress on the shaft reduced for uplift: by the
// uplift factor, and by the bell ratio as well for a belled shaft.
inline double upliftReduced(double stress, const SideConditions& cond) {
  if (!cond.uplift) return stress;
  stress *= cond.upliftFactor;
  if (cond.ratio > 1.0) stress *= cond.ratio;
  return stress;
}

}  // namespace korvan
