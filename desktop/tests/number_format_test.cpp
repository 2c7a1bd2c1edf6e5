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
