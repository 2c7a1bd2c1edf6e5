// What the project as read and the analysis input share about a layer's
// parameters: a value at the top and at the bottom of the layer, the sand
// procedures, and the "no limit" of the resistance limits.
#pragma once

namespace korvan {

// A layer parameter given at the top and at the bottom of the layer.
struct TopBottom {
  double top = 0.0;
  double bottom = 0.0;
  // Linear interpolation at fraction t (0 top, 1 bottom) of the thickness.
  double at(double t) const { return top + (bottom - top) * t; }
  double& operator[](int i) { return i == 0 ? top : bottom; }
  double operator[](int i) const { return i == 0 ? top : bottom; }
};

// Side-friction procedure of a sand layer.
enum SandMethod : int { kKoMethod = 1, kBetaMethod = 2, kKulhawyChen = 3 };

// A limit of unit side or base resistance entered as "no limit".
inline constexpr double kNoLimit = 1.0e10;

}  // namespace korvan
