#include "capacity/strong_rock.h"

#include <algorithm>
#include <cmath>

#include "common/soil_types.h"
#include "common/units.h"

namespace korvan {
namespace {

constexpr double kWeakStrength = 40320.0;     // psf (280 psi): below it the linear rule applies
constexpr double kEndBearingRock = 144000.0;  // psf (1000 psi)
constexpr double kWeakCoefficient = 0.15;
constexpr double kStrongCoefficient = 2.5;    // times the square root of the strength in psi
// Bearing-capacity factor of the rock mass: 3 qu Ksp on the socket's area,
// Ksp = (3 + s/D) / (10 sqrt(1 + 300 delta/s)).
constexpr double kBaseFactor = 3.0;
constexpr double kQuarterPi = units::kQuarterPiSection;

}  // namespace

StrongRockSide strongRockSide(int type, double qur, double qucon, bool compression) {
  const double q = std::max(0.0, std::min(qur, qucon));
  StrongRockSide s;
  if (q <= kWeakStrength) {
    s.coefficient = kWeakCoefficient;
    s.strengthTerm = q;
  } else {
    s.coefficient = kStrongCoefficient;
    s.strengthTerm = std::sqrt(q / units::kPsfPerPsi) * units::kPsfPerPsi;
  }
  if (type == kStrongRock && compression && q > kEndBearingRock) s.strengthTerm = 0.0;
  return s;
}

bool strongRockCarriesBase(int type, double qur, double qucon) {
  return type != kStrongRock || std::min(qur, qucon) > kEndBearingRock;
}

double strongRockBaseTons(double qu, double spacing, double thickness, double ds) {
  if (!(spacing > 0.0) || !(qu > 0.0) || !(ds > 0.0)) return 0.0;
  const double ksp = (3.0 + spacing / ds) / (10.0 * std::sqrt(1.0 + 300.0 * std::max(thickness, 0.0) / spacing));
  return kBaseFactor * (qu / units::kPsfPerTsf) * kQuarterPi * ds * ds * ksp;
}

}  // namespace korvan
