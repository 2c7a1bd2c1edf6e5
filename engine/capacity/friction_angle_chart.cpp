#include "capacity/friction_angle_chart.h"

#include <array>
#include <span>

namespace korvan {
namespace {

struct ChartPoint {
  double n;
  double phi;
};

// Friction angle (degrees) against N at an effective overburden pressure of
// 0 psi; the curve runs down to (0, 0) at low blow counts.
constexpr std::array<ChartPoint, 7> kCurve0Psi{{
    {0, 0}, {2, 32}, {4, 34}, {6, 36}, {10, 38}, {15, 42}, {20, 45}}};
// ... at 20 psi.
constexpr std::array<ChartPoint, 11> kCurve20Psi{{
    {6, 30}, {10, 32}, {15, 34}, {20, 36}, {25, 37}, {30, 39},
    {35, 40}, {40, 41}, {45, 42}, {50, 44}, {55, 45}}};
// ... at 40 psi.
constexpr std::array<ChartPoint, 17> kCurve40Psi{{
    {10, 31}, {15, 32}, {20, 34}, {25, 35}, {30, 36}, {35, 36}, {40, 37},
    {45, 38}, {50, 39}, {55, 39}, {60, 40}, {65, 41}, {70, 42}, {75, 42},
    {80, 43}, {85, 44}, {90, 44}}};

// Linear in N between the points; the end values hold outside the curve.
double onCurve(std::span<const ChartPoint> curve, double n) {
  if (n <= curve.front().n) return curve.front().phi;
  for (std::size_t i = 1; i < curve.size(); ++i) {
    if (n <= curve[i].n) {
      const ChartPoint& a = curve[i - 1];
      const ChartPoint& b = curve[i];
      return a.phi + (n - a.n) * (b.phi - a.phi) / (b.n - a.n);
    }
  }
  return curve.back().phi;
}

}  // namespace

double frictionAngleFromN(double n, double sigmaPsf) {
  if (n <= 0.0) return 0.0;
  const double p = sigmaPsf / 144.0;
  const double phi0 = onCurve(kCurve0Psi, n);
  const double phi20 = onCurve(kCurve20Psi, n);
  const double phi40 = onCurve(kCurve40Psi, n);
  if (p > 20.0 && p < 40.0) {
    if (n <= 6.0) return 5.0 * n;
    if (n < 10.0) return 30.0 + 0.5 * (n - 6.0);
    if (n <= 55.0) return phi20 - (p - 20.0) * (phi20 - phi40) / 20.0;
    if (n <= 90.0) return phi40 + (40.0 - p) * (45.0 - phi40) / 20.0;
    return 45.0;
  }
  if (p >= 40.0) {
    if (n <= 10.0) return 3.0 * n;
    if (n <= 90.0) return phi40;
    return 45.0;
  }
  if (n < 6.0) return phi0 - (p / 20.0) * (phi0 - 30.0);
  if (n <= 20.0) return phi0 - p * (phi0 - phi20) / 20.0;
  if (n <= 55.0) return phi20 + (20.0 - p) * (45.0 - phi20) / 20.0;
  return 45.0;
}

}  // namespace korvan
