#include "number_format.h"

#include <gtest/gtest.h>

using namespace korvan::desk;

struct FormatCase {
    double value;
    const char* text;  // stated examples of the stored-number rule, and hand-rounded values
};

static void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.value << " as " << c.text; }

class GeneralFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(GeneralFormat, EightSignificantDigits) {
    EXPECT_EQ(FormatGeneral(GetParam().value, 8), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, GeneralFormat,
                         ::testing::Values(FormatCase{0.5, "0.5"}, FormatCase{2, "2"}, FormatCase{120000, "120000"},
                                           FormatCase{0.000001, "1E-6"}, FormatCase{1.23456789, "1.2345679"},
                                           FormatCase{0, "0"}, FormatCase{-0.3048, "-0.3048"},
                                           FormatCase{0.00001, "0.00001"}, FormatCase{12345678, "12345678"},
                                           FormatCase{123456789, "1.2345679E8"}, FormatCase{99999999.7, "1E8"},
                                           FormatCase{1.5e20, "1.5E20"}, FormatCase{0.1, "0.1"},
                                           FormatCase{1.0 / 3.0, "0.33333333"}));

TEST(GeneralFormat, DecimalSeparatorOfTheUser) { EXPECT_EQ(FormatGeneral(2.5, 8, ','), "2,5"); }

TEST(ParseDecimal, Syntax) {
    EXPECT_EQ(ParseDecimal("1.5e2"), 150.0);
    EXPECT_EQ(ParseDecimal("-.5"), -0.5);
    EXPECT_EQ(ParseDecimal("7."), 7.0);
    EXPECT_FALSE(ParseDecimal("1e"));
    EXPECT_FALSE(ParseDecimal("."));
    EXPECT_FALSE(ParseDecimal("1 "));
    EXPECT_FALSE(ParseDecimal("inf"));
    EXPECT_FALSE(ParseDecimal("0x10"));
}

// A converted quantity as an entry shows it: 6 significant digits, large
// values to whole units (hand-rounded: 1 m = 3.280839895 ft; 100/3 ft;
// 3600000 psi = 24821125.06 kPa).
class ShownFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(ShownFormat, DigitsTheUnitNeeds) { EXPECT_EQ(FormatShown(GetParam().value), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(Cases, ShownFormat,
                         ::testing::Values(FormatCase{3.280839895, "3.28084"}, FormatCase{0.762, "0.762"},
                                           FormatCase{100.0 / 3.0, "33.3333"}, FormatCase{1.0 / 3.0, "0.333333"},
                                           FormatCase{24821125.06, "24821125"}, FormatCase{12.5, "12.5"},
                                           FormatCase{0, "0"}, FormatCase{-0.3048, "-0.3048"},
                                           FormatCase{999999.96, "1000000"}));

// A converted quantity shown to the step its unit needs, at most 6
// significant digits; a value the step would hide is shown in full.
// Conversions by hand: 12.4 ft x 0.3048 = 3.77952 m; 2000 lb/ft^2 x
// 0.04788026 = 95.7605 kN/m^2; 110 lb/ft^3 x 0.157087 = 17.2796 kN/m^3;
// 3600000 lb/in^2 x 6.894757 = 24821125 kN/m^2; 0.5 in x 0.0254 = 0.0127 m, whole tenths of a millimetre;
// 1 m / 0.3048 = 3.2808399 ft; 0.001 lb/ft^2 (a switched-off limit) stays.
struct ShownUnitCase {
    const char* Name;
    double Value;
    const char* Units;
    int System;
    const char* Text;
};

static void PrintTo(const ShownUnitCase& c, std::ostream* os) { *os << c.Name; }

class ShownUnitFormat : public ::testing::TestWithParam<ShownUnitCase> {};

TEST_P(ShownUnitFormat, StepOfTheUnit) {
    const ShownUnitCase& c = GetParam();
    EXPECT_EQ(FormatShown(c.Value, c.Units, c.System), c.Text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShownUnitFormat,
    ::testing::Values(ShownUnitCase{"DepthInMetres", 3.77952, "L2", 2, "3.78"},
                      ShownUnitCase{"DiameterInMetres", 0.762, "L2", 2, "0.762"},
                      ShownUnitCase{"DepthInFeet", 3.2808399, "L2", 1, "3.281"},
                      ShownUnitCase{"TypedDepthKept", 12.4, "L2", 1, "12.4"},
                      ShownUnitCase{"StressInKPa", 95.7605, "F/L2^2", 2, "95.76"},
                      ShownUnitCase{"UnitWeightSI", 17.2796, "F/L2^3", 2, "17.28"},
                      ShownUnitCase{"ModulusInKPa", 24821125.06, "F/L^2", 2, "24821100"},
                      ShownUnitCase{"SettlementInMetres", 0.0127, "L", 2, "0.0127"},
                      ShownUnitCase{"SwitchedOffLimit", 0.001, "F/L2^2", 1, "0.001"},
                      ShownUnitCase{"Zero", 0, "L2", 2, "0"},
                      ShownUnitCase{"NegativeDepth", -0.3048, "L2", 2, "-0.305"},
                      ShownUnitCase{"AngleHasNoStep", 100.0 / 3.0, "Deg", 2, "33.3333"}),
    [](const ::testing::TestParamInfo<ShownUnitCase>& info) { return std::string(info.param.Name); });

