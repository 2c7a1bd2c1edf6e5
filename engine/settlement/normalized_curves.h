// Normalized load-transfer curves of drilled shafts (trend, upper bound and
// lower bound of measured t-z and Q-w behaviour), the curve points built
// from them, and the tip movements a load-settlement analysis steps through.
#pragma once

#include <array>

namespace korvan {

inline constexpr int kCurvePoints = 10;
inline constexpr int kTipMovements = 15;

// Curve sets: 1 trend (averaged), 2 upper bound, 3 lower bound.
inline constexpr int kTrendSet = 1;
inline constexpr int kUpperSet = 2;
inline constexpr int kLowerSet = 3;

struct CurvePoint {
  double x = 0.0;  // movement, in
  double y = 0.0;  // unit load transfer (psi) or base load (lb)
};
using TransferCurve = std::array<CurvePoint, kCurvePoints>;

// Side curves: movement z = ratio x stem diameter D, t = ratio x fs.
TransferCurve clayTzCurve(int curveSet, double fs, double D);
TransferCurve sandTzCurve(int curveSet, double fs, double D);
// Base curves: movement w = ratio x B (the larger of base and stem), Q = ratio x QB.
TransferCurve clayQwCurve(int curveSet, double qb, double B);
TransferCurve sandQwCurve(int curveSet, double qb, double B);

// The 15 tip movements (in) for a stem of D inches.
std::array<double, kTipMovements> tipMovements(double D);

}  // namespace korvan
