// Small value types for the quantities that come in more than one unit:
// lengths in ft, in or m, stresses and moduli in psf, tsf, psi or kPa. A
// value is made explicitly in its unit and read back through `.value`;
// there is no implicit conversion between units or from a bare double, so
// a modulus in psi cannot be passed where tsf is meant. Conversions are
// named functions built on the engine's own factors (common/units.h).
#pragma once

#include <ostream>

#include "common/units.h"

namespace korvan {

// One unit of one kind of quantity. Sums and differences stay in the unit;
// scaling by a plain number keeps the unit; the ratio of two values of the
// same unit is a plain number.
template <class Unit>
struct Quantity {
  double value = 0.0;

  constexpr Quantity() = default;
  constexpr explicit Quantity(double v) : value(v) {}

  friend constexpr Quantity operator+(Quantity a, Quantity b) { return Quantity(a.value + b.value); }
  friend constexpr Quantity operator-(Quantity a, Quantity b) { return Quantity(a.value - b.value); }
  friend constexpr Quantity operator*(Quantity a, double k) { return Quantity(a.value * k); }
  friend constexpr Quantity operator*(double k, Quantity a) { return Quantity(k * a.value); }
  friend constexpr Quantity operator/(Quantity a, double k) { return Quantity(a.value / k); }
  friend constexpr double operator/(Quantity a, Quantity b) { return a.value / b.value; }
  friend constexpr auto operator<=>(Quantity a, Quantity b) = default;
};

namespace unit {
struct Feet { static constexpr const char* kSymbol = "ft"; };
struct Inches { static constexpr const char* kSymbol = "in"; };
struct Meters { static constexpr const char* kSymbol = "m"; };
struct Psf { static constexpr const char* kSymbol = "psf"; };
struct Tsf { static constexpr const char* kSymbol = "tsf"; };
struct Psi { static constexpr const char* kSymbol = "psi"; };
struct Kpa { static constexpr const char* kSymbol = "kPa"; };
}  // namespace unit

// The number with its unit, as a failed test comparison shows it.
template <class Unit>
std::ostream& operator<<(std::ostream& os, Quantity<Unit> q) {
  return os << q.value << ' ' << Unit::kSymbol;
}

using Feet = Quantity<unit::Feet>;
using Inches = Quantity<unit::Inches>;
using Meters = Quantity<unit::Meters>;
using Psf = Quantity<unit::Psf>;
using Tsf = Quantity<unit::Tsf>;
using Psi = Quantity<unit::Psi>;
using Kpa = Quantity<unit::Kpa>;

// Each conversion multiplies by one factor, formed from the named factors
// once, as the engine always converted: the printed digits depend on it.
constexpr Feet toFeet(Meters m) { return Feet(m.value * units::kLength); }
constexpr Inches toInches(Feet f) { return Inches(f.value * units::kInchesPerFoot); }

constexpr Psf toPsf(Tsf s) { return Psf(s.value * units::kPsfPerTsf); }
constexpr Psf toPsf(Psi s) { return Psf(s.value * units::kPsfPerPsi); }
constexpr Psf toPsf(Kpa s) { return Psf(s.value * units::kStress); }
constexpr Tsf toTsf(Psf s) { return Tsf(s.value / units::kPsfPerTsf); }
constexpr Tsf toTsf(Psi s) { return Tsf(s.value * (units::kPsfPerPsi / units::kPsfPerTsf)); }
constexpr Tsf toTsf(Kpa s) { return Tsf(s.value * (units::kStress / units::kPsfPerTsf)); }
// Through psf: tsf x 2000 / 144, in that order.
constexpr Psi toPsi(Tsf s) { return Psi(units::kPsfPerTsf * s.value / units::kPsfPerPsi); }

}  // namespace korvan
