#include "view3d_scene.h"

#include <gtest/gtest.h>

#include <cmath>

#include "project_file.h"
#include "series_palette.h"

using namespace korvan::desk;

namespace {

TProgramData Example(const std::string& name) {
    return ReadVersion8(std::string(KORVAN_EXAMPLES_DIR) + "/" + name);
}

TProgramData TwoLayers() {
    TProgramData p;
    p.DSTART = 1;
    p.PD = 30;
    p.METHOD = 2;
    p.WTD = 5;
    p.Tables->D->SetRowCount(2);
    p.Tables->D->SetFloatValue(kColBottomDepth, 0, 10);
    p.Tables->D->SetIntValue(kColSoilType, 1, kClay);
    p.Tables->D->SetFloatValue(kColBottomDepth, 1, 40);
    return p;
}

int CountKind(const std::vector<TPrim>& prims, TPrimKind kind) {
    int n = 0;
    for (const auto& p : prims) n += p.Kind == kind;
    return n;
}

std::vector<TPrim> OfKind(const std::vector<TPrim>& prims, TPrimKind kind) {
    std::vector<TPrim> out;
    for (const auto& p : prims)
        if (p.Kind == kind) out.push_back(p);
    return out;
}

}  // namespace

TEST(View3D, LayerColoursAndNames) {
    EXPECT_DOUBLE_EQ(LayerColour3D(0).r, 0.8);
    EXPECT_DOUBLE_EQ(LayerColour3D(0).g, 0.55);
    EXPECT_DOUBLE_EQ(LayerColour3D(6).b, 0.8);
    EXPECT_DOUBLE_EQ(LayerColour3D(8).g, 0.15);
    // index 10 takes the colour of index 0
    EXPECT_DOUBLE_EQ(LayerColour3D(10).r, LayerColour3D(0).r);
    EXPECT_DOUBLE_EQ(LayerColour3D(10).g, LayerColour3D(0).g);
    EXPECT_DOUBLE_EQ(LayerColour3D(13).b, LayerColour3D(3).b);
    EXPECT_EQ(LayerName3D(4, 0), "Strong Rock(FHWA)");
    EXPECT_EQ(LayerName3D(5, 0), "Decomposed Rock");
    EXPECT_EQ(LayerName3D(12, 3), "Layer 4");
}

TEST(View3D, ValueLabels) {
    EXPECT_EQ(GetValueLabel(12.4), "12.400");
    EXPECT_EQ(GetValueLabel(0.002), "0.002");
    EXPECT_EQ(GetValueLabel(0.001), "1.000E-03");
    EXPECT_EQ(GetValueLabel(100000), "1.000E+05");
    EXPECT_EQ(GetValueLabel(99999.5), "99999.500");
    EXPECT_EQ(GetValueLabel(0), "0.000E+00");
}

// Belled example: D 2.5, design load so L = the last bottom 70; B = 31.25;
// WTD 8.5 < B so W = B; Zmax 70; largest = 140.
TEST(View3D, ExtentsOfTheBelledExample) {
    TProgramData p = Example("belled_sand_lrfd.kv8d");
    auto d = GetMaxDims(p);
    EXPECT_DOUBLE_EQ(d.D, 2.5);
    EXPECT_DOUBLE_EQ(d.L, 70.0);
    EXPECT_DOUBLE_EQ(d.B, 31.25);
    EXPECT_DOUBLE_EQ(d.W, 31.25);
    EXPECT_DOUBLE_EQ(d.Zmax, 70.0);
    EXPECT_DOUBLE_EQ(d.HorizontalExtent, 62.5);
    EXPECT_DOUBLE_EQ(d.Largest, 140.0);
    EXPECT_DOUBLE_EQ(d.Centre.x, -35.0);
    // fit scale min(550 / 62.5, 350 / 140) = 2.5 on a 600 x 400 drawing
    EXPECT_DOUBLE_EQ(FitScale(d, 600, 400), 2.5);
    // depth range (140 / 62.5) x 200 x 640
    EXPECT_DOUBLE_EQ(DepthRange(d, 600, 400), 140.0 / 62.5 * 200 * 640);
}

TEST(View3D, DeepWaterTableWidensTheBlocks) {
    TProgramData p = TwoLayers();
    p.WTD = 20;  // deeper than 12.5 D = 12.5
    auto d = GetMaxDims(p);
    EXPECT_DOUBLE_EQ(d.B, 12.5);
    EXPECT_DOUBLE_EQ(d.W, 20.0);
    EXPECT_DOUBLE_EQ(d.HorizontalExtent, 40.0);
    auto prims = BuildSoilPrims(p, TView3DOptions{}, d);
    // the layer blocks span z in [-20, 20] and y in [-12.5, 12.5]
    auto polys = OfKind(prims, TPrimKind::Polygon);
    double zmax = 0, ymax = 0;
    for (const auto& poly : polys)
        for (const auto& v : poly.Points) {
            zmax = std::max(zmax, v.z);
            ymax = std::max(ymax, v.y);
        }
    EXPECT_DOUBLE_EQ(zmax, 20.0);
    EXPECT_DOUBLE_EQ(ymax, 12.5);
}

TEST(View3D, DesignLoadProjectWithoutLengthReachesTheLastLayer) {
    TProgramData p = TwoLayers();
    p.METHOD = 1;
    p.PD = 0;
    EXPECT_DOUBLE_EQ(ShaftLength3D(p), 40.0);
    p.METHOD = 2;
    EXPECT_DOUBLE_EQ(ShaftLength3D(p), 0.0);
}

TEST(View3D, BellHeight) {
    EXPECT_NEAR(BellHeight3D(1, 2, 30), 0.5 / std::tan(30 * 3.14 / 180), 1e-15);
    EXPECT_DOUBLE_EQ(BellHeight3D(1, 2, 0), 0.0);
}

TEST(View3D, SoilListHasWaterAndOneBlockPerLayer) {
    TProgramData p = TwoLayers();
    auto d = GetMaxDims(p);
    TView3DOptions o;
    auto prims = BuildSoilPrims(p, o, d);
    // water: outline + fill, 25 pyramids of 5 faces and an outline each;
    // layers: 2 x (6 faces + edges)
    EXPECT_EQ(CountKind(prims, TPrimKind::LineLoop), 1);
    EXPECT_EQ(CountKind(prims, TPrimKind::Polygon), 1 + 25 * 5 + 2 * 6);
    EXPECT_EQ(CountKind(prims, TPrimKind::Lines), 25 + 2);
    EXPECT_EQ(CountKind(prims, TPrimKind::Label), 0);
    // water rectangle at x = -WTD, blue, opaque; fill alpha 0.75
    const TPrim& rect = prims[0];
    EXPECT_DOUBLE_EQ(rect.Points[0].x, -5.0);
    EXPECT_DOUBLE_EQ(rect.Colour.b, 1.0);
    EXPECT_DOUBLE_EQ(prims[1].Colour.a, 0.75);
    // second layer's block from 10 to 40, colour of index 1, fill alpha 0.5
    auto polys = OfKind(prims, TPrimKind::Polygon);
    const TPrim& face = polys[1 + 25 * 5 + 6];
    EXPECT_DOUBLE_EQ(face.Colour.r, 0.55);
    EXPECT_DOUBLE_EQ(face.Colour.a, 0.5);
    double xmin = 0, xmax = -100;
    for (int f = 0; f < 6; ++f)
        for (const auto& v : polys[static_cast<size_t>(1 + 25 * 5 + 6 + f)].Points) {
            xmin = std::min(xmin, v.x);
            xmax = std::max(xmax, v.x);
        }
    EXPECT_DOUBLE_EQ(xmin, -40.0);
    EXPECT_DOUBLE_EQ(xmax, -10.0);

    o.ShowWaterLevel = false;
    o.ShowSoilLayerDepthLabels = true;
    o.ShowSoilLayerLabels = true;
    prims = BuildSoilPrims(p, o, d);
    auto labels = OfKind(prims, TPrimKind::Label);
    ASSERT_EQ(labels.size(), 5u);  // depths 0, 10, 40 and two names
    EXPECT_EQ(labels[0].Text, "0 ft");
    EXPECT_EQ(labels[1].Text, "Sand");
    EXPECT_DOUBLE_EQ(labels[1].Points[0].x, -5.0);
    EXPECT_EQ(labels[2].Text, "10 ft");
    EXPECT_EQ(labels[3].Text, "40 ft");
    EXPECT_EQ(labels[4].Text, "Clay");

    o.ShowSoilLayers = false;
    EXPECT_TRUE(BuildSoilPrims(p, o, d).empty());
}

TEST(View3D, BelledShaftPieces) {
    TProgramData p = TwoLayers();
    p.RATIO = 2;
    p.BELANGL = 30;
    p.TOPLENG = 2;
    p.BS = 1;
    auto d = GetMaxDims(p);
    auto prims = BuildShaftPrims(p, nullptr, TView3DOptions{}, d);
    auto cyl = OfKind(prims, TPrimKind::Cylinder);
    ASSERT_EQ(cyl.size(), 4u);  // top portion, stem, bottom portion, bell
    const double hb = 0.5 / std::tan(30 * 3.14 / 180);
    EXPECT_DOUBLE_EQ(cyl[0].Depth1, 2.0);
    EXPECT_DOUBLE_EQ(cyl[0].Colour.r, 0.25);  // dark olive
    EXPECT_DOUBLE_EQ(cyl[0].Colour.b, 0.0);
    EXPECT_NEAR(cyl[1].Depth1 - cyl[1].Depth0, 30 - 2 - 1 - hb, 1e-12);
    EXPECT_DOUBLE_EQ(cyl[1].Colour.b, 0.25);  // grey
    EXPECT_NEAR(cyl[3].Depth1, 30.0, 1e-12);
    EXPECT_DOUBLE_EQ(cyl[3].Diam0, 1.0);
    EXPECT_DOUBLE_EQ(cyl[3].Diam1, 2.0);
    auto rings = OfKind(prims, TPrimKind::Ring);
    ASSERT_EQ(rings.size(), 4u);  // top, below the top portion, above the bottom portion, bell base
    EXPECT_DOUBLE_EQ(rings[0].Colour.g, 0.5);
    EXPECT_DOUBLE_EQ(rings[3].Diam0, 2.0);
    EXPECT_DOUBLE_EQ(rings[3].Depth0, 30.0);

    p.RATIO = 0;
    prims = BuildShaftPrims(p, nullptr, TView3DOptions{}, d);
    cyl = OfKind(prims, TPrimKind::Cylinder);
    ASSERT_EQ(cyl.size(), 3u);
    EXPECT_DOUBLE_EQ(cyl[0].Colour.r, 0.5);  // olive
    EXPECT_DOUBLE_EQ(cyl[1].Depth1 - cyl[1].Depth0, 27.0);

    TView3DOptions o;
    o.ShowShaft = false;
    EXPECT_TRUE(BuildShaftPrims(p, nullptr, o, d).empty());
}

TEST(View3D, ResultDiagrams) {
    TProgramData p = TwoLayers();
    p.BS = 1;
    TGraphPlot g;
    g.SetLineCount(3);
    g.SetCount(3);
    // side 0, 10, 20; tip 0, 5, 40 (M = 40); total 0, 15, 30 at depths 0, 5, 10
    const double xs[3][3] = {{0, 10, 20}, {0, 5, 40}, {0, 15, 30}};
    for (int c = 0; c < 3; ++c)
        for (int j = 0; j < 3; ++j) g.GetData(c, j) = {xs[c][j], 5.0 * j};
    TView3DOptions o;
    auto d = GetMaxDims(p);
    EXPECT_EQ(CountKind(BuildShaftPrims(p, &g, o, d), TPrimKind::LineLoop), 0);
    o.ShowUltimateEffects = true;
    o.UltimateEffectsFactor = 2;  // S = 10.5 D x 2 = 21
    o.ShowTipResistance = false;
    o.ShowUltimateEffectsValues = true;
    auto prims = BuildShaftPrims(p, &g, o, d);
    auto loops = OfKind(prims, TPrimKind::LineLoop);
    ASSERT_EQ(loops.size(), 4u);  // two pairs for side and for total
    // side, pair 2: depths 5 - 1 = 4 and 10 - 1 = 9; across -y from D out
    // to D + x / M x S, in the plane z = 0
    const TPrim& q = loops[1];
    EXPECT_DOUBLE_EQ(q.Points[0].x, -9.0);
    EXPECT_DOUBLE_EQ(q.Points[0].y, -1.0);
    EXPECT_DOUBLE_EQ(q.Points[1].x, -4.0);
    EXPECT_DOUBLE_EQ(q.Points[2].y, -(1 + 10.0 / 40 * 21));  // -6.25
    EXPECT_DOUBLE_EQ(q.Points[3].y, -(1 + 20.0 / 40 * 21));  // -11.5
    EXPECT_DOUBLE_EQ(q.Points[3].z, 0.0);
    EXPECT_DOUBLE_EQ(q.Width, 2.0);
    // the first point's depth 0 - 1 is held at 0
    EXPECT_DOUBLE_EQ(loops[0].Points[1].x, 0.0);
    auto labels = OfKind(prims, TPrimKind::Label);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].Text, "20.000 tons");
    EXPECT_DOUBLE_EQ(labels[0].Points[0].y, -(1.5 + 20.0 / 40 * 21));  // -12
    EXPECT_DOUBLE_EQ(labels[0].Points[0].x, -9.0);  // the first label at its maximum
    EXPECT_EQ(labels[1].Text, "30.000 tons");
    // the second label a row (0.08 x Zmax 40 = 3.2) below the maximum at 9
    EXPECT_DOUBLE_EQ(labels[1].Points[0].x, -(9.0 + 3.2));

    // elevations: the vertical value is turned back into a depth
    p.UseElevation = 1;
    p.ValElevation = 100;
    for (int c = 0; c < 3; ++c)
        for (int j = 0; j < 3; ++j) g.GetData(c, j).y = 100 - 5.0 * j;
    auto loops2 = OfKind(BuildShaftPrims(p, &g, o, d), TPrimKind::LineLoop);
    EXPECT_DOUBLE_EQ(loops2[1].Points[0].x, -9.0);
}

// The diagrams take the colours of the combined plots' curves: skin
// friction, tip resistance and total capacity are curves 0, 1 and 2 there,
// drawn in the series palette's colours 0, 1 and 2.
struct DiagramColourCase {
    const char* Name;
    bool Skin, Tip, Total;
    int Series;
};

static void PrintTo(const DiagramColourCase& c, std::ostream* os) { *os << c.Name; }

class DiagramColours : public ::testing::TestWithParam<DiagramColourCase> {};

TEST_P(DiagramColours, SameAsTheTwoDimensionalPlots) {
    const DiagramColourCase c = GetParam();
    TProgramData p = TwoLayers();
    TGraphPlot g;
    g.SetLineCount(3);
    g.SetCount(2);
    for (int k = 0; k < 3; ++k) g.GetData(k, 1) = {10.0 * (k + 1), 10};
    TView3DOptions o;
    o.ShowUltimateEffects = true;
    o.ShowSkinFriction = c.Skin;
    o.ShowTipResistance = c.Tip;
    o.ShowTotalCapacity = c.Total;
    auto loops = OfKind(BuildShaftPrims(p, &g, o, GetMaxDims(p)), TPrimKind::LineLoop);
    ASSERT_EQ(loops.size(), 1u);
    const TRgb8 want = SeriesColour(c.Series);
    EXPECT_DOUBLE_EQ(loops[0].Colour.r * 255, want.r);
    EXPECT_DOUBLE_EQ(loops[0].Colour.g * 255, want.g);
    EXPECT_DOUBLE_EQ(loops[0].Colour.b * 255, want.b);
}

INSTANTIATE_TEST_SUITE_P(View3D, DiagramColours,
                         ::testing::Values(DiagramColourCase{"Skin", true, false, false, kSkinSeries},
                                           DiagramColourCase{"Tip", false, true, false, kTipSeries},
                                           DiagramColourCase{"Total", false, false, true, kTotalSeries}),
                         [](const ::testing::TestParamInfo<DiagramColourCase>& info) {
                             return std::string(info.param.Name);
                         });

// At the default size factor the diagrams show in the first view. TwoLayers
// (D 1, profile to 40, blocks 12.5 wide each side) on a 640 x 480 drawing:
// fit scale min((640 - 50) / 25, (480 - 50) / 80) = 5.375 pixels a foot. The
// largest value reaches from y = -1 to -(1 + 10.5) across; the first view
// turns -y to the right on the screen, so the diagram is 10.5 x 5.375 =
// 56.4 pixels wide (seen edge-on, as a diagram in the plane y = 0 would be,
// it is 0 wide).
TEST(View3D, DiagramsVisibleAtTheDefaultSizeFactor) {
    TProgramData p = TwoLayers();
    TGraphPlot g;
    g.SetLineCount(3);
    g.SetCount(2);
    for (int k = 0; k < 3; ++k) g.GetData(k, 1) = {100.0, 20};
    TView3DOptions o;
    o.ShowUltimateEffects = true;
    ASSERT_DOUBLE_EQ(o.UltimateEffectsFactor, 1.0);
    const TSceneDims dims = GetMaxDims(p);
    const double fit = FitScale(dims, 640, 480);
    EXPECT_DOUBLE_EQ(fit, 5.375);
    const TMat3 r = TView3DCamera{}.Rotation();
    double left = 1e9, right = -1e9;
    for (const TPrim& q : OfKind(BuildShaftPrims(p, &g, o, dims), TPrimKind::LineLoop))
        for (const TVec3& v : q.Points) {
            const double sx = (r[0] * v.x + r[1] * v.y + r[2] * v.z) * fit;
            left = std::min(left, sx);
            right = std::max(right, sx);
        }
    EXPECT_NEAR(right - left, 10.5 * 5.375, 1e-9);
    EXPECT_NEAR(left, 1 * 5.375, 1e-9);  // to the right of the shaft, one diameter off the axis
}

struct LabelCase {
    const char* Name;
    double Value;
    int Units;
    const char* Depth;
    const char* Force;
};

static void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.Name; }

class View3DLabels : public ::testing::TestWithParam<LabelCase> {};

// Depths of the blocks in the table's own form with the unit; diagram values
// as GetValueLabel with the force unit of the graphs (tons or kN).
TEST_P(View3DLabels, ValuesCarryTheirUnits) {
    const LabelCase c = GetParam();
    EXPECT_EQ(DepthLabel3D(c.Value, c.Units), c.Depth);
    EXPECT_EQ(ForceLabel3D(c.Value, c.Units), c.Force);
}

INSTANTIATE_TEST_SUITE_P(View3D, View3DLabels,
                         ::testing::Values(LabelCase{"Ground", 0, 1, "0 ft", "0.000E+00 tons"},
                                           LabelCase{"English", 12.4, 1, "12.4 ft", "12.400 tons"},
                                           LabelCase{"Si", 3.5, 2, "3.5 m", "3.500 kN"},
                                           LabelCase{"BinaryNoise", 70.0004, 1, "70 ft", "70.000 tons"}),
                         [](const ::testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.Name); });

TEST(View3D, SizeFactorSteps) {
    EXPECT_DOUBLE_EQ(SizeFactorUp(1), 2);
    EXPECT_DOUBLE_EQ(SizeFactorUp(9), 10);
    EXPECT_DOUBLE_EQ(SizeFactorUp(10), 20);
    EXPECT_NEAR(SizeFactorUp(0.3), 0.4, 1e-15);
    EXPECT_DOUBLE_EQ(SizeFactorDown(2), 1);
    EXPECT_DOUBLE_EQ(SizeFactorDown(1), 0.9);
    EXPECT_NEAR(SizeFactorDown(0.9), 0.8, 1e-15);
    EXPECT_DOUBLE_EQ(SizeFactorDown(10), 9);
    EXPECT_DOUBLE_EQ(SizeFactorUp(0), 1);
    EXPECT_DOUBLE_EQ(SizeFactorDown(-3), 1);
}

TEST(View3D, ZoomInThenOutReturnsToOne) {
    TView3DCamera c;
    c.Zooming(kZoomInFactor);
    c.Zooming(kZoomOutFactor);
    EXPECT_NEAR(c.UserZoom, 1.0, 1e-4);
}

TEST(View3D, DepthAxisPointsDownOnTheScreen) {
    TView3DCamera c;
    auto r = c.Rotation();
    // scene (-1, 0, 0) (one unit deeper) -> screen y = row 1 = -1
    double sy = r[3] * -1;
    EXPECT_NEAR(sy, -1.0, 1e-12);
    // a screen vector pointing up is the scene's -depth direction (+x)
    auto v = c.ScreenToScene(0, 1);
    EXPECT_NEAR(v.x, 1.0, 1e-12);
}

TEST(View3D, MouseModes) {
    const int w = 600, h = 400;
    const double fit = 2.5;
    TView3DCamera c;
    // pan: 50 px to the right moves the scene by 50 / 2.5 = 20 units along
    // the scene direction that shows to the right (-y after the base turn)
    c.Press(100, 100);
    c.Drag(TView3DCamera::Pan, 150, 100, false, w, h, fit);
    EXPECT_NEAR(c.PanOffset.y, -20.0, 1e-12);
    EXPECT_NEAR(c.PanOffset.x, 0.0, 1e-12);
    c.Release(TView3DCamera::Pan, 150, 100, w, h, fit);
    // shift keeps only the larger of dx, dy
    c.Restart();
    c.Press(100, 100);
    c.Drag(TView3DCamera::Pan, 110, 50, true, w, h, fit);
    EXPECT_NEAR(c.PanOffset.y, 0.0, 1e-12);
    EXPECT_NEAR(c.PanOffset.x, 20.0, 1e-12);  // 50 px up
    c.Release(TView3DCamera::Pan, 110, 50, w, h, fit);

    // zoom: 100 px down on a 400 px drawing: 1 x (1 - 0.25)
    c.Restart();
    c.Press(0, 100);
    c.Drag(TView3DCamera::Zoom, 0, 200, false, w, h, fit);
    EXPECT_DOUBLE_EQ(c.UserZoom, 0.75);
    c.Release(TView3DCamera::Zoom, 0, 200, w, h, fit);

    // rotate: 60 px right on a 600 px drawing is 9 degrees about the screen
    // vertical, which is the scene's x axis after the base turn
    c.Restart();
    c.Press(0, 0);
    c.Drag(TView3DCamera::Rotate, 60, 0, false, w, h, fit);
    EXPECT_NEAR(c.AngleX, 9.0, 1e-12);
    EXPECT_NEAR(c.AngleY, 0.0, 1e-12);
    EXPECT_NEAR(c.AngleZ, 0.0, 1e-12);
    c.Release(TView3DCamera::Rotate, 60, 0, w, h, fit);

    // zoom window: a 150 x 100 box centred 100 px right of the centre
    c.Restart();
    c.Press(325, 150);
    c.Drag(TView3DCamera::ZoomWindow, 475, 250, false, w, h, fit);
    EXPECT_DOUBLE_EQ(c.UserZoom, 1.0);  // nothing before the release
    c.Release(TView3DCamera::ZoomWindow, 475, 250, w, h, fit);
    EXPECT_DOUBLE_EQ(c.UserZoom, 4.0);  // min(400 / 100, 600 / 150)
    EXPECT_NEAR(c.PanOffset.y, 100 / fit, 1e-12);  // brought back to the centre
    // a box without height does nothing
    c.Restart();
    c.Press(10, 10);
    c.Release(TView3DCamera::ZoomWindow, 50, 10, w, h, fit);
    EXPECT_DOUBLE_EQ(c.UserZoom, 1.0);

    c.AngleY = 30;
    c.Zooming(2);
    c.Restart();
    EXPECT_EQ(c.AngleY, 0.0);
    EXPECT_EQ(c.UserZoom, 1.0);
}
