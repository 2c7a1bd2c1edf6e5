#include "settlement/normalized_curves.h"

namespace korvan {
namespace {

// One normalized curve: movement over diameter, and the load ratio of the
// trend, upper-bound and lower-bound lines.
struct NormalizedCurve {
  std::array<double, kCurvePoints> movement;
  std::array<std::array<double, kCurvePoints>, 3> ratio;
};

// Side load transfer in cohesive soil (softening beyond about 0.8 % of D).
constexpr NormalizedCurve kClayTz{
    {0.0, 0.001, 0.002, 0.003, 0.005, 0.006, 0.008, 0.012, 0.016, 0.020},
    {{{0.0, 0.51, 0.72, 0.90, 0.925, 0.945, 0.955, 0.925, 0.90, 0.835},
      {0.0, 0.74, 0.92, 0.97, 1.01, 1.02, 1.02, 1.00, 0.96, 0.92},
      {0.0, 0.29, 0.52, 0.70, 0.84, 0.87, 0.89, 0.85, 0.80, 0.75}}}};

// Side load transfer in cohesionless soil.
constexpr NormalizedCurve kSandTz{
    {0.0, 0.001, 0.002, 0.003, 0.005, 0.006, 0.008, 0.012, 0.016, 0.100},
    {{{0.0, 0.335, 0.58, 0.72, 0.86, 0.91, 0.95, 0.965, 0.96, 0.95},
      {0.0, 0.45, 0.76, 0.90, 0.98, 1.00, 1.00, 1.00, 1.00, 1.00},
      {0.0, 0.22, 0.40, 0.54, 0.74, 0.82, 0.90, 0.93, 0.92, 0.90}}}};

// Base load in cohesive soil.
constexpr NormalizedCurve kClayQw{
    {0.0, 0.005, 0.010, 0.015, 0.025, 0.030, 0.040, 0.050, 0.070, 0.100},
    {{{0.0, 0.395, 0.56, 0.70, 0.865, 0.90, 0.95, 0.97, 0.98, 0.991},
      {0.0, 0.59, 0.75, 0.86, 0.96, 0.98, 0.995, 0.995, 0.994, 0.992},
      {0.0, 0.20, 0.37, 0.54, 0.77, 0.82, 0.90, 0.94, 0.97, 0.99}}}};

// Base load in cohesionless soil; it keeps rising past 5 % of the base.
constexpr NormalizedCurve kSandQw{
    {0.0, 0.005, 0.010, 0.015, 0.025, 0.030, 0.040, 0.050, 0.070, 0.100},
    {{{0.0, 0.175, 0.345, 0.485, 0.64, 0.73, 0.88, 1.015, 1.195, 1.46},
      {0.0, 0.25, 0.48, 0.67, 0.76, 0.84, 0.96, 1.08, 1.28, 1.61},
      {0.0, 0.10, 0.21, 0.30, 0.52, 0.62, 0.80, 0.95, 1.11, 1.32}}}};

// Tip movements (in) of the first twelve steps; the last three follow D.
constexpr std::array<double, 12> kFixedTipMovements{0.00001, 0.00005, 0.0001, 0.005, 0.0075, 0.01,
                                                    0.025,   0.05,    0.075,  0.1,   0.25,   0.5};
constexpr double kMinThirteenthMovement = 0.625;  // 1.25 x 0.5 in

TransferCurve scaled(const NormalizedCurve& c, int curveSet, double load, double size) {
  const auto& ratio = c.ratio[static_cast<std::size_t>(curveSet - 1)];
  TransferCurve out{};
  for (int p = 0; p < kCurvePoints; ++p) out[p] = {c.movement[p] * size, ratio[p] * load};
  return out;
}

}  // namespace

TransferCurve clayTzCurve(int curveSet, double fs, double D) { return scaled(kClayTz, curveSet, fs, D); }
TransferCurve sandTzCurve(int curveSet, double fs, double D) { return scaled(kSandTz, curveSet, fs, D); }
TransferCurve clayQwCurve(int curveSet, double qb, double B) { return scaled(kClayQw, curveSet, qb, B); }
TransferCurve sandQwCurve(int curveSet, double qb, double B) { return scaled(kSandQw, curveSet, qb, B); }

std::array<double, kTipMovements> tipMovements(double D) {
  std::array<double, kTipMovements> m{};
  for (std::size_t k = 0; k < kFixedTipMovements.size(); ++k) m[k] = kFixedTipMovements[k];
  m[12] = 0.01 * D;
  if (m[12] < 0.5) m[12] = kMinThirteenthMovement;
  m[13] = 0.025 * D;
  if (m[12] > m[13]) m[13] = 1.25 * m[12];
  m[14] = 0.05 * D;
  if (m[13] > m[14]) m[14] = 1.25 * m[13];
  return m;
}

}  // namespace korvan
