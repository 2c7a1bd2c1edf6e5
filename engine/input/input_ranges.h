// The physical range of every kind of input of a project file, in English
// and in SI units. A value outside describes no drilled shaft or soil; the
// ranges also keep every depth, diameter and count of the analysis far from
// the limits of the whole numbers it is turned into.
#pragma once

namespace korvan {

struct Range {
  double lo;
  double hi;
  const char* unit;  // as printed after the limits; empty for ratios
};

struct InputRange {
  Range english;
  Range si;
  const Range& of(bool si_) const { return si_ ? si : english; }
};

namespace ranges {
// 1 ft = 0.3048 m, 1 lb/ft2 = 0.04788 kPa, 1 lb/ft3 = 0.1571 kN/m3,
// 1 lb/in2 = 6.895 kPa, 1 ton = 8.896 kN; the SI limits are the English
// ones converted and rounded outward.
inline constexpr InputRange kStemDiameter{{0.1, 50.0, "ft"}, {0.03, 15.0, "m"}};
inline constexpr InputRange kDiameter{{0.0, 50.0, "ft"}, {0.0, 15.0, "m"}};
inline constexpr InputRange kDepth{{0.0, 5000.0, "ft"}, {0.0, 1525.0, "m"}};
inline constexpr InputRange kElevation{{-30000.0, 30000.0, "ft"}, {-9150.0, 9150.0, "m"}};
inline constexpr InputRange kUnitWeight{{0.0, 300.0, "lb/ft3"}, {0.0, 47.2, "kN/m3"}};
inline constexpr InputRange kStrength{{0.0, 1.0e7, "lb/ft2"}, {0.0, 478800.0, "kPa"}};
// A negative limit of unit end bearing is a fixed unit end bearing.
inline constexpr InputRange kBearingLimit{{-1.0e7, 1.0e7, "lb/ft2"}, {-478800.0, 478800.0, "kPa"}};
inline constexpr InputRange kModulus{{0.0, 1.0e8, "lb/in2"}, {0.0, 6.9e8, "kPa"}};
inline constexpr InputRange kLoad{{0.0, 1.0e6, "tons"}, {0.0, 8.9e6, "kN"}};
inline constexpr InputRange kSettlement{{0.0, 100.0, "in"}, {0.0, 2.54, "m"}};
inline constexpr InputRange kSlump{{0.0, 20.0, "in"}, {0.0, 0.51, "m"}};
inline constexpr InputRange kAngle{{0.0, 90.0, "degrees"}, {0.0, 90.0, "degrees"}};
// Friction angles of soils and of concrete on rock stay well below 60
// degrees; towards 90 their tangent grows without bound (and changes sign
// past 89.99 with the walk's 57.29 degrees to the radian).
inline constexpr InputRange kFrictionAngle{{0.0, 60.0, "degrees"}, {0.0, 60.0, "degrees"}};
inline constexpr InputRange kBlowCount{{0.0, 500.0, "blows/ft"}, {0.0, 500.0, "blows/ft"}};
inline constexpr InputRange kPercent{{0.0, 100.0, "%"}, {0.0, 100.0, "%"}};
inline constexpr InputRange kPoisson{{0.0, 0.5, ""}, {0.0, 0.5, ""}};
inline constexpr InputRange kBellRatio{{0.0, 10.0, ""}, {0.0, 10.0, ""}};
// A factor of safety divides the ultimate resistance into the allowable
// one, so it is at least 1; the report prints it with two decimals in five
// columns, which holds 99.99.
inline constexpr InputRange kSafetyFactor{{1.0, 99.99, ""}, {1.0, 99.99, ""}};
// Reduction and resistance factors scale a resistance down.
inline constexpr InputRange kReduction{{0.0, 1.0, ""}, {0.0, 1.0, ""}};
// Ko, Beta, the exponent m, Alpha; a value of 0 or less gives no side
// resistance.
inline constexpr InputRange kSideCoefficient{{-10.0, 10.0, ""}, {-10.0, 10.0, ""}};
inline constexpr InputRange kBearingFactor{{0.0, 100.0, ""}, {0.0, 100.0, ""}};
}  // namespace ranges

}  // namespace korvan
