// The series palette: every colour readable as a line on white and every
// pair told apart, measured with published colour formulas rather than by
// listing the values again.
#include "series_palette.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace korvan::desk;

namespace {

// sRGB component to linear light (IEC 61966-2-1).
double Linear(uint8_t v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Relative luminance (WCAG 2.1).
double Luminance(TRgb8 c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }

// Contrast ratio against white (WCAG 2.1): (1 + 0.05) / (L + 0.05).
double ContrastOnWhite(TRgb8 c) { return 1.05 / (Luminance(c) + 0.05); }

struct TLab {
    double L, a, b;
};

// CIE 1976 L*a*b* of an sRGB colour, D65 white.
TLab Lab(TRgb8 c) {
    const double r = Linear(c.r), g = Linear(c.g), b = Linear(c.b);
    const double X = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double Y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double Z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(Y) - 16, 500 * (f(X) - f(Y)), 200 * (f(Y) - f(Z))};
}

// Colour difference Delta E*ab (CIE 1976).
double DeltaE(TRgb8 p, TRgb8 q) {
    const TLab a = Lab(p), b = Lab(q);
    return std::sqrt((a.L - b.L) * (a.L - b.L) + (a.a - b.a) * (a.a - b.a) + (a.b - b.b) * (a.b - b.b));
}

}  // namespace

// The formulas themselves, on colours whose values are published: white on
// black has the largest contrast, 21:1 (WCAG 2.1); pure red on white has
// 4.0:1 (L = 0.2126); pure red is L* 53.24, a* 80.09, b* 67.20 in CIELAB.
TEST(SeriesPalette, ColourFormulasOnKnownColours) {
    EXPECT_NEAR(ContrastOnWhite({0, 0, 0}), 21.0, 1e-9);
    EXPECT_NEAR(ContrastOnWhite({255, 0, 0}), 1.05 / 0.2626, 1e-9);
    const TLab red = Lab({255, 0, 0});
    EXPECT_NEAR(red.L, 53.24, 0.05);
    EXPECT_NEAR(red.a, 80.09, 0.1);
    EXPECT_NEAR(red.b, 67.20, 0.1);
    EXPECT_NEAR(DeltaE({0, 0, 0}, {255, 255, 255}), 100.0, 0.01);
}

// A thin curve or legend text must stand out from the white page: at least
// the 3:1 that WCAG 2.1 (1.4.11, non-text contrast) asks of graphics.
TEST(SeriesPalette, EveryColourReadsOnWhite) {
    for (size_t i = 0; i < kSeriesPalette.size(); ++i)
        EXPECT_GE(ContrastOnWhite(kSeriesPalette[i]), 3.0) << "colour " << i;
}

// Two curves of one graph must not be mistaken for each other: a colour
// difference of 25 (Delta E*ab) lies far beyond the 2.3 of a just-noticeable
// difference and keeps even thin lines apart.
TEST(SeriesPalette, EveryPairIsDistinct) {
    for (size_t i = 0; i < kSeriesPalette.size(); ++i)
        for (size_t j = i + 1; j < kSeriesPalette.size(); ++j)
            EXPECT_GE(DeltaE(kSeriesPalette[i], kSeriesPalette[j]), 25.0) << "colours " << i << " and " << j;
}

// Graphs show at most 20 active curves: series 0 to 19 all differ, and the
// index wraps (negative ones too) instead of reading past the table.
TEST(SeriesPalette, TwentySeriesThenWraps) {
    EXPECT_GE(kSeriesPalette.size(), 20u);
    EXPECT_EQ(SeriesColour(20), SeriesColour(0));
    EXPECT_EQ(SeriesColour(-1), SeriesColour(19));
}
