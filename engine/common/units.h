// Conversion factors between SI input and the engine's internal units
// (feet, psf, pcf, tons of 2000 lb, cubic yards, tsf). An SI value times the
// factor gives the internal value; printing divides by the same factor.
#pragma once

namespace korvan::units {

inline constexpr double kLength = 3.2808;           // m -> ft
inline constexpr double kStress = 20.885;           // kPa -> psf
inline constexpr double kUnitWeight = 6.3659;       // kN/m3 -> pcf
inline constexpr double kForce = 0.1124;            // kN -> tons
inline constexpr double kVolume = 1.3078;           // m3 -> cubic yards
inline constexpr double kCapacityPerVolume = 0.08594586;  // kN/m3 -> tons/cu.yd
inline constexpr double kSteelArea = 0.00064516;    // sq.in -> m2 (printing only)

inline constexpr double kInchesPerFoot = 12.0;
inline constexpr double kPsfPerTsf = 2000.0;
inline constexpr double kPoundsPerTon = 2000.0;
inline constexpr double kPsfPerPsi = 144.0;
inline constexpr double kWaterUnitWeight = 62.4;    // pcf
inline constexpr double kConcreteUnitWeight = 150.0;  // pcf
inline constexpr double kDegreesPerRadian = 57.29;  // the walk's angle conversion

// Pi as each method has always carried it; the printed results depend on
// the digits, so every rule keeps its own.
inline constexpr double kPiShaft = 3.142;           // area, perimeter, volume of a shaft in the depth walk
inline constexpr double kPiWeakRock = 3.1416;       // weak-rock socket: interface angle, mobilized side
inline constexpr double kPiLoadTransfer = 3.1416;   // perimeter of a t-z segment
// pi/4: strong- and weak-rock socket areas, the stem and base sections of
// the t-z model, the chart base area, the decomposed-rock base.
inline constexpr double kQuarterPiSection = 0.7854;

}  // namespace korvan::units
