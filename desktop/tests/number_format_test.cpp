#include "number_format.h"

#include <gtest/gtest.h>

using namespace korvan::desk;

struct FormatCase {
    double value;
    const char* text;  // stated examples of the stored-number rule, and hand-rounded values
};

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
