// The unit types: conversions by the engine's own factors, and no mixing of
// units without a named conversion.
#include <gtest/gtest.h>

#include <sstream>
#include <type_traits>

#include "common/quantities.h"

namespace korvan {
namespace {

// A value of one unit is never silently another unit or a bare number.
static_assert(!std::is_convertible_v<double, Feet>);
static_assert(!std::is_convertible_v<Feet, double>);
static_assert(!std::is_convertible_v<Meters, Feet>);
static_assert(!std::is_convertible_v<Feet, Inches>);
static_assert(!std::is_convertible_v<Psi, Tsf>);
static_assert(!std::is_convertible_v<Kpa, Psf>);
static_assert(!std::is_convertible_v<Tsf, Psf>);

// Hand computations with the engine's factors: 1 m = 3.2808 ft,
// 1 tsf = 2000 psf, 1 psi = 144 psf, 1 kPa = 20.885 psf.
TEST(Quantities, LengthsConvertByTheEngineFactors) {
  EXPECT_DOUBLE_EQ(toFeet(Meters(1.0)).value, 3.2808);
  EXPECT_DOUBLE_EQ(toFeet(Meters(0.9)).value, 2.95272);    // 0.9 x 3.2808
  EXPECT_DOUBLE_EQ(toFeet(Meters(12.5)).value, 41.01);     // 12.5 x 3.2808
  EXPECT_DOUBLE_EQ(toInches(Feet(1.0)).value, 12.0);
  EXPECT_DOUBLE_EQ(toInches(Feet(3.5)).value, 42.0);       // 3.5 x 12
}

TEST(Quantities, StressesConvertByTheEngineFactors) {
  EXPECT_DOUBLE_EQ(toPsf(Tsf(1.0)).value, 2000.0);
  EXPECT_DOUBLE_EQ(toTsf(Psf(2000.0)).value, 1.0);
  EXPECT_DOUBLE_EQ(toPsf(Psi(1.0)).value, 144.0);
  EXPECT_DOUBLE_EQ(toTsf(Psi(1.0)).value, 0.072);          // 144 / 2000
  EXPECT_DOUBLE_EQ(toPsf(Kpa(1.0)).value, 20.885);
  EXPECT_DOUBLE_EQ(toTsf(Kpa(1.0)).value, 0.0104425);      // 20.885 / 2000
  // A concrete modulus of 3,600,000 psi: x 144 / 2000 = 259,200 tsf.
  EXPECT_DOUBLE_EQ(toTsf(Psi(3.6e6)).value, 259200.0);
  // A concrete modulus of 25,000,000 kPa: x 20.885 / 2000 = 261,062.5 tsf.
  EXPECT_DOUBLE_EQ(toTsf(Kpa(2.5e7)).value, 261062.5);
  // Back to psi: 259,200 tsf x 2000 / 144 = 3,600,000 psi; 1 tsf = 13.888... psi.
  EXPECT_DOUBLE_EQ(toPsi(Tsf(259200.0)).value, 3.6e6);
  EXPECT_DOUBLE_EQ(toPsi(Tsf(1.0)).value, 2000.0 / 144.0);
}

TEST(Quantities, ArithmeticKeepsTheUnit) {
  // Tip depth of a 30-ft shaft with a 2.5-ft bell height and a 0.5-ft bell
  // toe: 30 + 2.5 + 0.5 = 33 ft.
  EXPECT_DOUBLE_EQ((Feet(30.0) + Feet(2.5) + Feet(0.5)).value, 33.0);
  EXPECT_DOUBLE_EQ((Feet(30.0) - Feet(2.5)).value, 27.5);
  EXPECT_DOUBLE_EQ((Feet(3.0) * 2.0).value, 6.0);
  EXPECT_DOUBLE_EQ((2.0 * Feet(3.0)).value, 6.0);
  EXPECT_DOUBLE_EQ((Feet(3.0) / 2.0).value, 1.5);
  EXPECT_DOUBLE_EQ(Feet(4.5) / Feet(3.0), 1.5);  // a ratio of lengths is a number
  EXPECT_LT(Feet(2.9), Feet(3.0));
  EXPECT_EQ(Tsf(1.0), toTsf(Psf(2000.0)));
}

// A failed comparison shows the number with its unit, not raw bytes.
TEST(Quantities, PrintWithTheirUnit) {
  std::ostringstream os;
  os << Feet(2.5) << ", " << Kpa(100.0) << ", " << Tsf(0.072);
  EXPECT_EQ(os.str(), "2.5 ft, 100 kPa, 0.072 tsf");
  EXPECT_EQ(::testing::PrintToString(Psi(144.0)), "144 psi");
}

}  // namespace
}  // namespace korvan
