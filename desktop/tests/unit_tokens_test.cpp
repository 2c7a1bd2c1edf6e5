/*
 * Checks that unit tokens such as "L2" or "F/L2^2" expand to English or SI unit names, with
 * different results for edit labels, headings and graph axes. It also checks that the conversion
 * factor for a token string, taken English to SI and back, multiplies to one. kNoUnits leaves a
 * label as typed.
 */
#include "unit_tokens.h"

#include <gtest/gtest.h>

using namespace korvan::desk;

// The same token gives a different unit per system: "L2" is ft in English and m in SI, while
// "F1/L1" reads as kN/mm in SI.
TEST(UnitTokens, EditLabelsExpandTokens) {
    EXPECT_EQ(ExpandEditUnits("L2", kEnglish), "ft");
    EXPECT_EQ(ExpandEditUnits("L2", kSI), "m");
    EXPECT_EQ(ExpandEditUnits("F/L2^2", kEnglish), "lbs/ft^2");
    EXPECT_EQ(ExpandEditUnits("F/L2^2", kSI), "kN/m^2");
    EXPECT_EQ(ExpandEditUnits("F4", kEnglish), "lb-sec2/in");
    EXPECT_EQ(ExpandEditUnits("F1/L1", kSI), "kN/mm");
    EXPECT_EQ(ExpandEditUnits("F/L2^2", kNoUnits), "F/L2^2");
}

// In headings a bare "L" is inches in English, while "L2" is feet.
TEST(UnitTokens, HeadingsReplaceEveryToken) {
    EXPECT_EQ(ExpandHeadingUnits("F/L2^3", kEnglish), "lbs/ft^3");
    EXPECT_EQ(ExpandHeadingUnits("F/L^2", kSI), "kN/m^2");
    EXPECT_EQ(ExpandHeadingUnits("L", kEnglish), "in");
}

// Graph axes differ from headings: "F/L^2" in English gives lbs/in^2, and "F1/L1" gives kips/in.
TEST(UnitTokens, GraphAxesReplaceOneForceAndOneLengthForm) {
    EXPECT_EQ(ExpandGraphUnits("F/L^2", kEnglish), "lbs/in^2");
    EXPECT_EQ(ExpandGraphUnits("F/L^2", kSI), "kN/m^2");
    EXPECT_EQ(ExpandGraphUnits("F1/L1", kEnglish), "kips/in");
    EXPECT_EQ(ExpandGraphUnits("F1/L1", kSI), "kN/mm");
    EXPECT_EQ(ExpandGraphUnits("F2", kSI), "kN");
}

struct FactorCase {
    const char* units;
    // A tolerance of 0, as for "L3", demands the factor exactly.
    double toSI;  // factor English -> SI, from the unit definitions
    double tol;
};

static void PrintTo(const FactorCase& c, std::ostream* os) { *os << c.units; }

class UnitFactor : public ::testing::TestWithParam<FactorCase> {};

// The reverse factor must be the reciprocal to within 1e-15, and converting SI to SI must give
// exactly 1.
TEST_P(UnitFactor, EnglishToSIAndBack) {
    const auto& c = GetParam();
    EXPECT_NEAR(UnitConversionFactor(c.units, kEnglish, kSI), c.toSI, c.tol) << c.units;
    EXPECT_NEAR(UnitConversionFactor(c.units, kEnglish, kSI) * UnitConversionFactor(c.units, kSI, kEnglish), 1.0,
                1e-15);
    EXPECT_EQ(UnitConversionFactor(c.units, kSI, kSI), 1.0);
}

// 1 ft = 0.3048 m; 1 psf = 0.04788 kPa; 1 pcf = 0.15709 kN/m3; 1 psi =
// 6.8948 kPa; 1 in = 0.0254 m; 1 in = 25.4 mm; 1 ton = 8.896 kN.
INSTANTIATE_TEST_SUITE_P(Cases, UnitFactor,
                         ::testing::Values(FactorCase{"L2", 0.3048, 1e-10}, FactorCase{"F/L2^2", 0.04788, 1e-5},
                                           FactorCase{"F/L2^3", 0.15709, 1e-5}, FactorCase{"F/L^2", 6.8948, 1e-4},
                                           FactorCase{"L", 0.0254, 1e-11}, FactorCase{"L1", 25.4, 1e-8},
                                           FactorCase{"F2", 8.896443, 1e-6}, FactorCase{"L3", 1.0, 0}));

// An empty units string converts by a factor of exactly 1.
TEST(UnitTokens, EmptyUnitsNeverConvert) { EXPECT_EQ(UnitConversionFactor("", kEnglish, kSI), 1.0); }
