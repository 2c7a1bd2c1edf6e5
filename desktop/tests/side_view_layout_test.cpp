#include "side_view_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "label_format.h"
#include "project_file.h"

using namespace korvan::desk;

namespace {

TProgramData Example(const std::string& name) {
    return ReadVersion8(std::string(KORVAN_EXAMPLES_DIR) + "/" + name);
}

// A project of two layers without a file: sand to 10, clay to 40.
TProgramData TwoLayers() {
    TProgramData p;
    p.DSTART = 3;
    p.PD = 30;
    p.Tables->D->SetRowCount(2);
    p.Tables->D->SetFloatValue(kColBottomDepth, 0, 10);
    p.Tables->D->SetIntValue(kColSoilType, 1, kClay);
    p.Tables->D->SetFloatValue(kColBottomDepth, 1, 40);
    return p;
}

}  // namespace

TEST(LabelFormat, FixedAndExponent) {
    EXPECT_EQ(FormatFixed(12.4, 8, 2), "   12.40");
    EXPECT_EQ(FormatFixed(0, 8, 2), "    0.00");
    EXPECT_EQ(FormatFixed(-0.02, 6, 1), "   0.0");
    EXPECT_EQ(FormatFixed(-12.25, 6, 1), " -12.2");  // to nearest, halves to even as printf
    EXPECT_EQ(FormatFixed(123456.789, 3, 2), "123456.79");
    EXPECT_EQ(FormatExponent(123456, 4, 2), "1.235E+05");
    EXPECT_EQ(FormatExponent(0.0005, 4, 2), "5.000E-04");
    EXPECT_EQ(FormatExponent(0, 4, 2), "0.000E+00");
    EXPECT_EQ(FormatExponent(-2.5e-120, 4, 2), "-2.500E-120");
}

TEST(SideView, SoilTypeTable) {
    ASSERT_NE(SideSoilType(1), nullptr);
    EXPECT_STREQ(SideSoilType(1)->Name, "Sand");
    EXPECT_EQ(SideSoilType(1)->Hatch, TSideHatch::Vertical);
    EXPECT_EQ(SideSoilType(1)->Colour, 0xC0C0C0u);
    EXPECT_STREQ(SideSoilType(5)->Name, "Decomposed Rock/Gravel");
    EXPECT_EQ(SideSoilType(5)->Colour, 0x800000u);
    EXPECT_EQ(SideSoilType(2)->Hatch, TSideHatch::BackwardDiagonal);
    EXPECT_EQ(SideSoilType(9)->Hatch, TSideHatch::DiagonalCross);
    EXPECT_EQ(SideSoilType(6)->Colour, 0x00FFFFu);
    EXPECT_EQ(SideSoilType(0), nullptr);
    EXPECT_EQ(SideSoilType(10), nullptr);
}

TEST(SideView, Labels) {
    EXPECT_EQ(SideLayerLabel(0, 0, 12.4, 1), "Layer 1; depth=     0.00 -    12.40; Sand");
    EXPECT_EQ(SideLayerLabel(2, 30.5, 70, 9, " ft"), "Layer 3; depth=    30.50 -    70.00 ft; Gravel");
    EXPECT_EQ(SideDepthCaption(0), "  Depth:    0.0");
    EXPECT_EQ(SideDepthCaption(12.34), "  Depth:   12.3");
}

// The belled example by hand: DSTART 2.5, RATIO 2.4, BELANGL 30, TOPLENG 2,
// BS 1, design load (PD 0), layers to 12.4, 30.5 and 70. G = 5; bell height
// (1.4 / 2 x 2.5) / tan(30 x 3.1416 / 180) = 1.75 / 0.577352 = 3.03108; stem
// 70 - 1 - 2 - 3.03108 = 63.96892. Extent -3 .. 3 (the bell's 6), 0 .. 75
// and below it G / 2 = 2.5: 77.5.
TEST(SideView, BelledExampleSectionsAndExtent) {
    TProgramData p = Example("belled_sand_lrfd.kv8d");
    ASSERT_EQ(p.PD, 0.0);
    TSideViewGeometry g;
    g.Activate(p);
    EXPECT_EQ(p.PD, 0.0);  // the view only reads the project: it stays a design-load project
    ASSERT_EQ(g.Data.size(), 4u);
    const double hb = 1.75 / std::tan(30 * 3.1416 / 180);
    EXPECT_NEAR(hb, 3.03108, 1e-5);
    EXPECT_DOUBLE_EQ(g.Data[0].TopLeft.y, 5.0);
    EXPECT_DOUBLE_EQ(g.Data[0].BottomLeft.y, 7.0);
    EXPECT_DOUBLE_EQ(g.Data[0].TopLeft.x, -1.25);
    EXPECT_NEAR(g.Data[1].BottomLeft.y, 7 + 70 - 1 - 2 - hb, 1e-12);
    EXPECT_NEAR(g.Data[2].BottomLeft.y, 75 - hb, 1e-12);
    EXPECT_NEAR(g.Data[3].BottomRight.y, 75.0, 1e-12);
    EXPECT_DOUBLE_EQ(g.Data[3].BottomRight.x, 3.0);
    EXPECT_DOUBLE_EQ(g.Data[3].TopRight.x, 1.25);
    EXPECT_DOUBLE_EQ(g.Extent.Left, -3.0);
    EXPECT_DOUBLE_EQ(g.Extent.Right, 3.0);
    EXPECT_DOUBLE_EQ(g.Extent.Top, 0.0);
    EXPECT_NEAR(g.Extent.Bottom, 77.5, 1e-12);
}

// On the designed client area 754 x 422: a = (754 / 422) / (6 / 77.5) =
// 23.079 >= 1, so the window is -69.2 .. 69.2 across and 0 .. 77.5 down. The
// ground (y 5) lies at row round(422 x 5 / 77.5) = round(27.23) = 27, the
// layer bottoms 12.4, 30.5 and 70 (y 17.4, 35.5, 75) at rows round(94.75) =
// 95, round(193.30) = 193 and round(408.39) = 408, inside the 422 rows.
TEST(SideView, PixelRowsOfTheDesignedClientArea) {
    TProgramData p = Example("belled_sand_lrfd.kv8d");
    TSideViewGeometry g;
    g.Activate(p);
    g.Fit(754, 422);
    ASSERT_FALSE(g.NoDraw);
    EXPECT_NEAR(g.Window.Right, 3 * (754.0 / 422) / (6.0 / 77.5), 1e-9);
    EXPECT_NEAR(g.Window.Left, -g.Window.Right, 1e-12);
    EXPECT_NEAR(g.Window.Bottom, 77.5, 1e-12);
    EXPECT_EQ(g.PixelY(5, 422), 27);
    EXPECT_EQ(g.PixelY(12.4 + 5, 422), 95);
    EXPECT_EQ(g.PixelY(30.5 + 5, 422), 193);
    EXPECT_EQ(g.PixelY(70 + 5, 422), 408);
    EXPECT_EQ(g.PixelX(0, 754), 377);
    // the mouse on the ground line reads depth 0.0 (27 / 422 x 77.5 - 5 = -0.04)
    EXPECT_EQ(SideDepthCaption(g.FromPixel(100, 27, 754, 422).y - SideGroundY(p)), "  Depth:    0.0");
}

// A tall window stretches downward from the top: 40 x 800 gives a = (0.05) /
// (6 / 77.5) = 0.6458, so the window reaches down to 77.5 / 0.6458 = 120.
TEST(SideView, TallWindowStretchesDownward) {
    TProgramData p = Example("belled_sand_lrfd.kv8d");
    TSideViewGeometry g;
    g.Activate(p);
    g.Fit(40, 800);
    EXPECT_NEAR(g.Window.Bottom, 120.0, 1e-9);
    EXPECT_DOUBLE_EQ(g.Window.Left, -3.0);
    EXPECT_EQ(g.PixelY(5, 800), 33);  // 800 x 5 / 120 = 33.3
}

TEST(SideView, StraightShaftHasAnEmptyBellAndTheProfileExtendsTheExtent) {
    TProgramData p = TwoLayers();
    p.RATIO = 1;
    p.BELANGL = 30;
    TSideViewGeometry g;
    g.Activate(p);
    ASSERT_EQ(g.Data.size(), 4u);
    EXPECT_DOUBLE_EQ(g.Data[3].TopLeft.y, g.Data[3].BottomLeft.y);
    EXPECT_DOUBLE_EQ(g.Data[3].BottomRight.y, 36.0);  // G 6 + PD 30
    // the profile (40) is deeper than the shaft: its bottom below the ground
    // (40 + G 6 = 46) and G / 2 = 3 below it, so that its last line shows
    EXPECT_DOUBLE_EQ(g.Extent.Bottom, 49.0);
    EXPECT_EQ(p.PD, 30.0);
}

// The drawn length is the 3D view's: a design-load project (METHOD 1) the
// last layer's bottom, whatever PD holds; a proposed length as given; no
// length yet the last layer's bottom. The project is never changed.
struct ShaftLengthCase {
    const char* Name;
    int Method;
    double PD;
    double Drawn;  // TwoLayers: last bottom 40
};

static void PrintTo(const ShaftLengthCase& c, std::ostream* os) { *os << c.Name; }

class SideShaftLengthTest : public ::testing::TestWithParam<ShaftLengthCase> {};

TEST_P(SideShaftLengthTest, SameLengthAsThe3DView) {
    const ShaftLengthCase c = GetParam();
    TProgramData p = TwoLayers();
    p.METHOD = c.Method;
    p.PD = c.PD;
    EXPECT_DOUBLE_EQ(SideShaftLength(p), c.Drawn);
    TSideViewGeometry g;
    g.Activate(p);
    ASSERT_EQ(g.Data.size(), 4u);
    EXPECT_DOUBLE_EQ(g.Data[3].BottomLeft.y, c.Drawn + SideGroundY(p));
    EXPECT_EQ(p.PD, c.PD);
}

INSTANTIATE_TEST_SUITE_P(SideView, SideShaftLengthTest,
                         ::testing::Values(ShaftLengthCase{"DesignLoad", 1, 0, 40},
                                           ShaftLengthCase{"ProposedLength", 2, 30, 30},
                                           ShaftLengthCase{"NoLengthYet", 2, 0, 40}),
                         [](const ::testing::TestParamInfo<ShaftLengthCase>& info) {
                             return std::string(info.param.Name);
                         });

// Depth-scale spacing: the least step is minGap / pixelsPerUnit, rounded up
// to 1, 2 or 5 times a power of ten.
struct DepthStepCase {
    const char* Name;
    double PixelsPerUnit, MinGap, Step;
};

static void PrintTo(const DepthStepCase& c, std::ostream* os) { *os << c.Name; }

class SideDepthStepTest : public ::testing::TestWithParam<DepthStepCase> {};

TEST_P(SideDepthStepTest, OneTwoFive) {
    const DepthStepCase c = GetParam();
    EXPECT_DOUBLE_EQ(SideDepthStep(c.PixelsPerUnit, c.MinGap), c.Step);
}

INSTANTIATE_TEST_SUITE_P(
    SideView, SideDepthStepTest,
    ::testing::Values(DepthStepCase{"DesignedWindow", 422 / 77.5, 45, 10},  // 45 / 5.445 = 8.26 -> 10
                      DepthStepCase{"OnePixelAFoot", 1, 45, 50},             // 45 -> 50
                      DepthStepCase{"Fine", 100, 45, 0.5},                   // 0.45 -> 0.5
                      DepthStepCase{"Coarse", 0.3, 45, 200},                 // 150 -> 200
                      DepthStepCase{"Exact", 4.5, 45, 10},                   // exactly 10
                      DepthStepCase{"NoScale", 0, 45, 0}, DepthStepCase{"NoGap", 5, 0, 0}),
    [](const ::testing::TestParamInfo<DepthStepCase>& info) { return std::string(info.param.Name); });

TEST(SideView, DepthAndWaterLabels) {
    EXPECT_EQ(SideDepthLabel(0, " ft"), "0 ft");
    EXPECT_EQ(SideDepthLabel(2.5, " m"), "2.5 m");
    EXPECT_EQ(SideWaterLabel(8.5, " ft"), "Water table 8.5 ft");
    TProgramData p = TwoLayers();
    for (auto [wtd, shown] : {std::pair{0.0, true}, {40.0, true}, {40.5, false}, {-1.0, false}}) {
        p.WTD = wtd;
        EXPECT_EQ(SideWaterShown(p), shown) << wtd;
    }
}

// The printed title block of the LRFD example (a design-load project: the
// shaft reaches the last layer's bottom, 70 ft; water table 8.5 ft). In SI
// the conversion gives 70 x 0.3048 = 21.336 m and 8.5 x 0.3048 = 2.5908 m,
// written to a hundredth as the layer labels are.
TEST(SideView, TitleBlockLengthsWithoutConversionNoise) {
    TProgramData p = Example("belled_sand_lrfd.kv8d");
    EXPECT_EQ(SideTitleUnitsLine(p), "Depths in ft below the ground surface; shaft length 70 ft; water table at 8.5 ft");
    p.SetUnits(2);
    EXPECT_EQ(SideTitleUnitsLine(p), "Depths in m below the ground surface; shaft length 21.34 m; water table at 2.59 m");
    EXPECT_EQ(SideWaterLabel(p.WTD, " m"), "Water table 2.59 m");
}

TEST(SideView, ZeroDiameterStopsTheDrawing) {
    TProgramData p = TwoLayers();
    p.DSTART = 0;
    TSideViewGeometry g;
    g.Activate(p);
    g.Fit(754, 422);
    EXPECT_TRUE(g.NoDraw);
    // while set, nothing is recomputed
    g.Data.clear();
    p.DSTART = 3;
    g.Activate(p);
    EXPECT_TRUE(g.Data.empty());
}

TEST(SideView, EmptyProfileKeepsTheDefaultExtent) {
    TProgramData p = TwoLayers();
    p.Tables->D->SetRowCount(0);
    TSideViewGeometry g;
    g.Activate(p);
    EXPECT_TRUE(g.Data.empty());
    EXPECT_DOUBLE_EQ(g.Extent.Left, -10.0);
    EXPECT_DOUBLE_EQ(g.Extent.Bottom, 10.0);
    g.Fit(100, 100);
    EXPECT_FALSE(g.NoDraw);
}

// Printout on a 1100 x 850 page: Z = 5 + 70 = 75, one scale 0.8 x 850 / 75
// for both directions; the ground at round(5 / 75 x 680) + 85 = 130.
TEST(SideView, PrintScale) {
    TProgramData p = Example("belled_sand_lrfd.kv8d");
    auto m = SidePrintMap(p, 1100, 850);
    EXPECT_DOUBLE_EQ(m.Z, 75.0);
    EXPECT_EQ(m.Y(5), 130);
    EXPECT_EQ(m.Y(75), 680 + 85);
    EXPECT_EQ(m.X(0), 550);
    EXPECT_EQ(m.X(3), 550 + 27);  // 3 / 75 x 680 = 27.2
    EXPECT_EQ(SideUnitWord(p), " ft");
}
