// Conversions of the load-settlement routines, which work in inches,
// pounds and psi and report in tons and inches or kN and metres. Each
// factor is the one the reports were always printed with; some quantities
// have two (kPa per psi, pounds per kN), each kept where it is used.
#pragma once

#include "common/units.h"

namespace korvan::settle {

inline constexpr double kInchesPerFoot = units::kInchesPerFoot;
inline constexpr double kPoundsPerTon = 2000.0;
inline constexpr double kMetresPerInch = 0.0254;
inline constexpr double kMetresPerFoot = 0.3048;
inline constexpr double kInchesPerMetre = 39.37;          // report movements in metres
inline constexpr double kFeetPerMetre = units::kLength;   // rock-tip curves in metres
inline constexpr double kKnPerPound = 4.448 / 1000.0;     // report loads in kN
inline constexpr double kKnPerTon = 8.896;                // rock-tip curves in kN
inline constexpr double kPsiPerTsf = units::kPsfPerTsf / units::kPsfPerPsi;
inline constexpr double kKpaPerPsiListed = 6.895;         // t-z listings
inline constexpr double kKpaPerPsiModulus = 6.894;        // concrete modulus entered in kPa
inline constexpr double kPoundsPerKnDistribution = 224.8; // load-distribution records
inline constexpr double kPoundsPerKnChart = 224.82;       // design-chart table

}  // namespace korvan::settle
