/*
 * Describes a shaft-and-soil 3D scene as plain data, with no renderer: extents, colours and labels
 * are derived from the project, and the water table, soil layers, shaft and result curves become
 * lists of TPrim. GetMaxDims is the starting point, and its TSceneDims feeds FitScale, DepthRange
 * and each Build function, which all place depth d at x = -d. The camera keeps angles, zoom and
 * pan. Press snapshots that state, and Drag and Release rebuild it from the snapshot and the total
 * mouse offset since the press, so Press must come before them.
 */
#include "view3d_scene.h"

#include <algorithm>
#include <cmath>

#include "label_format.h"
#include "number_format.h"
#include "series_palette.h"
#include "soil_tables.h"

namespace korvan::desk {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Indexed through LayerColour3D modulo 10; entries give only red, green and blue, so alpha takes
// TRgba's default of 1.
constexpr std::array<TRgba, 10> kLayerColours = {{
    {0.8, 0.55, 0},
    {0.55, 0.4, 0.2},
    {0.4, 0.4, 0.2},
    {0.4, 0.4, 0.55},
    {0, 0.5, 0.5},
    {0.2, 0.2, 0.55},
    {0.8, 0, 0.8},
    {0.4, 0.4, 0.55},
    {0.15, 0.15, 0.45},
    {0.65, 0.4, 0.2},
}};

constexpr TRgba kBlue{0, 0, 1, 1};
constexpr TRgba kBlack{0, 0, 0, 1};
constexpr TRgba kOrange{1, 0.5, 0, 1};
constexpr TRgba kGrey{0.25, 0.25, 0.25, 1};
constexpr TRgba kOlive{0.5, 0.5, 0, 1};
constexpr TRgba kDarkOlive{0.25, 0.25, 0, 1};

TRgba WithAlpha(TRgba c, double a) {
    c.a = a;
    return c;
}

// Cylinder, Disc and Ring primitives leave Points empty and are described by their Depth and Diam
// fields instead.
TPrim Make(TPrimKind kind, TRgba colour, std::vector<TVec3> points = {}) {
    TPrim p;
    p.Kind = kind;
    p.Colour = colour;
    p.Points = std::move(points);
    return p;
}

TPrim LabelAt(const TVec3& at, const std::string& text, TRgba colour = kBlack) {
    TPrim p = Make(TPrimKind::Label, colour, {at});
    p.Text = text;
    return p;
}

// The six faces of the box (outward, counter-clockwise) and its 12 edges.
void AddBox(std::vector<TPrim>& out, TVec3 lo, TVec3 hi, TRgba colour, double fillAlpha) {
    double x0 = lo.x, y0 = lo.y, z0 = lo.z, x1 = hi.x, y1 = hi.y, z1 = hi.z;
    std::vector<std::vector<TVec3>> faces = {
        {{x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}},
        {{x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}},
        {{x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}},
        {{x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}},
        {{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}},
        {{x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}},
    };
    // All 12 edges form one Lines primitive, always opaque whatever fillAlpha is, and it is pushed
    // before the six translucent faces.
    TPrim edges = Make(TPrimKind::Lines, WithAlpha(colour, 1));
    // At each x end, four segments go round the square in the y-z plane: 8 edges, 16 points.
    for (double x : {x0, x1}) {
        edges.Points.insert(edges.Points.end(), {{x, y0, z0}, {x, y1, z0}, {x, y1, z0}, {x, y1, z1},
                                                 {x, y1, z1}, {x, y0, z1}, {x, y0, z1}, {x, y0, z0}});
    }
    // The four edges parallel to x join the two end squares, bringing the total to 24 points.
    for (double y : {y0, y1})
        for (double z : {z0, z1}) edges.Points.insert(edges.Points.end(), {{x0, y, z}, {x1, y, z}});
    out.push_back(edges);
    for (auto& f : faces) out.push_back(Make(TPrimKind::Polygon, WithAlpha(colour, fillAlpha), std::move(f)));
}

// An inverted pyramid: apex at (x, y, z), square base of side s at x + s.
void AddInvertedPyramid(std::vector<TPrim>& out, double x, double y, double z, double s) {
    // The base lies at x + s, which is shallower than the apex since depth runs along -x, so the
    // pyramid points down onto the plane at x.
    double h = s / 2, xb = x + s;
    TVec3 apex{x, y, z};
    TVec3 b0{xb, y - h, z - h}, b1{xb, y + h, z - h}, b2{xb, y + h, z + h}, b3{xb, y - h, z + h};
    TPrim outline = Make(TPrimKind::Lines, kBlue,
                         {b0, b1, b1, b2, b2, b3, b3, b0, apex, b0, apex, b1, apex, b2, apex, b3});
    out.push_back(outline);
    TRgba fill = WithAlpha(kBlue, 0.5);
    // Four triangular sides and the square base, each drawn without back-face culling.
    for (auto face : std::vector<std::vector<TVec3>>{{apex, b1, b0}, {apex, b2, b1}, {apex, b3, b2}, {apex, b0, b3},
                                                     {b0, b1, b2, b3}}) {
        TPrim p = Make(TPrimKind::Polygon, fill, std::move(face));
        p.TwoSided = true;
        out.push_back(p);
    }
}

TPrim Round(TPrimKind kind, double depth, double diameter, TRgba colour) {
    TPrim p = Make(kind, colour);
    p.Depth0 = p.Depth1 = depth;
    p.Diam0 = p.Diam1 = diameter;
    // Only a Disc is lit and two-sided; a Ring stays an unlit outline.
    p.TwoSided = kind == TPrimKind::Disc;
    p.Lit = kind == TPrimKind::Disc;
    return p;
}

TPrim Frustum(double depth0, double depth1, double diam0, double diam1, TRgba colour) {
    TPrim p = Make(TPrimKind::Cylinder, colour);
    p.Depth0 = depth0;
    p.Depth1 = depth1;
    p.Diam0 = diam0;
    p.Diam1 = diam1;
    p.Lit = true;
    return p;
}

double LastLayerBottom(const TProgramData& project) {
    // Requires Tables->D to be set; an empty table gives depth 0.
    const TGridTable& d = *project.Tables->D;
    return d.RowCount() > 0 ? d.GetFloatValue(kColBottomDepth, d.RowCount() - 1) : 0.0;
}

}  // namespace

TRgba LayerColour3D(int row) {
    // C++ keeps the sign of the remainder, so row -3 gives -3, corrected to index 7.
    int i = row % 10;
    if (i < 0) i += 10;
    return kLayerColours[static_cast<size_t>(i)];
}

std::string LayerName3D(int type, int row) {
    switch (type) {
        case 1: return "Sand";
        case 2: return "Clay";
        case 3: return "Shale";
        case 4: return "Strong Rock(FHWA)";
        case 5: return "Decomposed Rock";
        case 6: return "Weak Rock";
        case 7: return "Strong Rock";
        case 8: return "Gravelly Sand";
        case 9: return "Gravel";
        // Rows are zero-based, so an unknown type on row 4 reads "Layer 5".
        default: return "Layer " + std::to_string(row + 1);
    }
}

std::string GetValueLabel(double v) {
    double a = std::fabs(v);
    // Zero also takes exponent notation, since |0| <= 0.001; 250 takes fixed notation and 0.0005
    // exponent notation.
    if (a <= 0.001 || a >= 100000) return FormatExponent(v, 4, 2);
    return FormatFixed(v, 0, 3);
}

std::string DepthLabel3D(double depth, int units) {
    // two decimals at most: the table's depths, not binary noise
    const double shown = std::round(depth * 100) / 100;
    // Units code 2 is metric; every other code is labelled in feet.
    return FormatShortest(shown == 0 ? 0.0 : shown) + (units == 2 ? " m" : " ft");
}

std::string ForceLabel3D(double value, int units) { return GetValueLabel(value) + (units == 2 ? " kN" : " tons"); }

TRgba DiagramColour3D(int curve) {
    const TRgb8 c = SeriesColour(curve);
    return {c.r / 255.0, c.g / 255.0, c.b / 255.0, 1};
}

double ShaftLength3D(const TProgramData& project) {
    // With METHOD 1 the shaft reaches the bottom of the last soil layer, whatever PD says.
    return project.METHOD == 1 ? LastLayerBottom(project) : project.PD;
}

TSceneDims GetMaxDims(const TProgramData& project) {
    TSceneDims d;
    d.D = project.DSTART;
    d.L = ShaftLength3D(project);
    // For D = 3, B = 37.5; a water table depth of 50 then widens W to 50, and a non-positive WTD
    // leaves W = B.
    d.B = 12.5 * d.D;
    d.W = project.WTD > 0 ? std::max(d.B, project.WTD) : d.B;
    d.Zmax = std::max(d.L, LastLayerBottom(project));
    d.HorizontalExtent = 2 * d.W;
    d.Largest = std::max({2 * d.Zmax, d.W, d.B});
    d.Centre = {-d.Zmax / 2, 0, 0};
    return d;
}

double FitScale(const TSceneDims& dims, int w, int h) {
    if (dims.HorizontalExtent == 0 || dims.Largest == 0) return 1;
    // Pixels per scene unit with a 50-pixel margin: w = 650, h = 550, extent 100 and largest 200
    // give min(6, 2.5) = 2.5.
    double s = std::min((w - 50) / dims.HorizontalExtent, (h - 50) / dims.Largest);
    // A drawing smaller than the 50-pixel margin would turn the picture
    // inside out; keep it small instead.
    return s > 0 ? s : 1e-3;
}

double DepthRange(const TSceneDims& dims, int w, int h) {
    double b2 = 2 * dims.B;
    double ratio = b2 != 0 ? dims.Largest / b2 : 1.0;
    // With Largest = 2B and a 400 x 300 drawing, zr = 1 x 150 x 640 = 96000; anything not above 1
    // becomes 1.
    double zr = ratio * (std::min(w, h) / 2.0) * 640;
    return zr > 1 ? zr : 1.0;
}

double BellHeight3D(double d, double ratio, double bellAngle) {
    double t = std::tan(bellAngle * 3.14 / 180);
    // A zero bell angle would divide by zero, so it gives no bell height.
    if (t == 0) return 0;
    // D = 3, RATIO 2 and 45 degrees give |6 - 3| / 2 / about 0.9992, about 1.5.
    return std::fabs(d * ratio - d) / 2 / t;
}

std::vector<TPrim> BuildSoilPrims(const TProgramData& project, const TView3DOptions& options,
                                  const TSceneDims& dims) {
    std::vector<TPrim> out;
    const double B = dims.B, W = dims.W;
    if (options.ShowWaterLevel) {
        // The water plane at depth WTD covers the soil blocks' footprint: an outline, then a
        // translucent two-sided fill.
        double x = -project.WTD;
        std::vector<TVec3> rect = {{x, -B, -W}, {x, B, -W}, {x, B, W}, {x, -B, W}};
        out.push_back(Make(TPrimKind::LineLoop, kBlue, rect));
        TPrim fill = Make(TPrimKind::Polygon, WithAlpha(kBlue, 0.75), rect);
        fill.TwoSided = true;
        out.push_back(fill);
        double s = dims.D / 2;
        // A 5 x 5 grid of pyramids of side D/2, each centred in its cell: i = 0 gives y = -B +
        // B/5.
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 5; ++j)
                AddInvertedPyramid(out, x, -B + (i + 0.5) * 2 * B / 5, -W + (j + 0.5) * 2 * W / 5, s);
    }
    if (options.ShowSoilLayers) {
        const TGridTable& d = *project.Tables->D;
        // Labels are gathered apart and appended after every box, so they come after the blocks in
        // the list.
        std::vector<TPrim> labels;
        for (int r = 0; r < d.RowCount(); ++r) {
            // A layer's top is the previous row's bottom and the first starts at ground 0; rows
            // are taken in table order.
            double top = r == 0 ? 0.0 : d.GetFloatValue(kColBottomDepth, r - 1);
            double bottom = d.GetFloatValue(kColBottomDepth, r);
            AddBox(out, {-bottom, -B, -W}, {-top, B, W}, LayerColour3D(r), 0.5);
            if (options.ShowSoilLayerDepthLabels) {
                // Each layer's top depth sits at corner (B, W), and the last layer adds its bottom
                // too, so n layers give n + 1 depth labels.
                labels.push_back(LabelAt({-top, B, W}, DepthLabel3D(top, project.Units())));
                if (r == d.RowCount() - 1)
                    labels.push_back(LabelAt({-bottom, B, W}, DepthLabel3D(bottom, project.Units())));
            }
            if (options.ShowSoilLayerLabels)
                labels.push_back(
                    LabelAt({-(top + bottom) / 2, B, -W}, LayerName3D(d.GetIntValue(kColSoilType, r), r)));
        }
        out.insert(out.end(), labels.begin(), labels.end());
    }
    return out;
}

std::vector<TPrim> BuildShaftPrims(const TProgramData& project, const TGraphPlot* combined,
                                   const TView3DOptions& options, const TSceneDims& dims) {
    std::vector<TPrim> out;
    if (!options.ShowShaft) return out;
    const double D = dims.D, L = dims.L;
    // A bell is drawn only when both RATIO and BELANGL are positive.
    const bool belled = project.RATIO > 0 && project.BELANGL > 0;
    const double hb = belled ? BellHeight3D(D, project.RATIO, project.BELANGL) : 0.0;
    // The top length and the BS section take olive, darker when the shaft is belled.
    const TRgba ignored = belled ? kDarkOlive : kOlive;

    // A ring and a disc close the shaft at ground level.
    out.push_back(Round(TPrimKind::Ring, 0, D, kOrange));
    out.push_back(Round(TPrimKind::Disc, 0, D, kGrey));
    double depth = 0;
    if (project.TOPLENG > 0) {
        out.push_back(Frustum(0, project.TOPLENG, D, D, ignored));
        out.push_back(Round(TPrimKind::Ring, project.TOPLENG, D, kOrange));
        depth = project.TOPLENG;
    }
    // The stem fills what the other sections leave: L = 40, TOPLENG 5, BS 3 and hb 1.5 give 30.5,
    // so the stem runs 5 to 35.5, BS 35.5 to 38.5 and the bell 38.5 to 40. A non-positive
    // remainder draws no stem.
    double stem = L - project.TOPLENG - project.BS - hb;
    if (stem > 0) {
        out.push_back(Frustum(depth, depth + stem, D, D, kGrey));
        depth += stem;
    }
    if (project.BS > 0) {
        out.push_back(Round(TPrimKind::Ring, depth, D, kOrange));
        out.push_back(Frustum(depth, depth + project.BS, D, D, ignored));
        depth += project.BS;
    }
    if (belled) {
        double dBell = D * project.RATIO;
        out.push_back(Frustum(depth, depth + hb, D, dBell, kGrey));
        // The bottom disc and ring are placed at L itself rather than at the running depth.
        out.push_back(Round(TPrimKind::Disc, L, dBell, kGrey));
        out.push_back(Round(TPrimKind::Ring, L, dBell, kOrange));
    } else {
        out.push_back(Round(TPrimKind::Disc, L, D, kGrey));
        out.push_back(Round(TPrimKind::Ring, L, D, kOrange));
    }

    if (!options.ShowUltimateEffects || combined == nullptr) return out;
    // At most the first three curves are used. The scale m is the largest |x| over all of them,
    // shown or not, so every diagram keeps the same scale.
    const int curves = std::min(3, combined->LineCount());
    double m = 0;
    for (int c = 0; c < curves; ++c)
        for (const auto& p : combined->GetLines(c).fData) m = std::max(m, std::fabs(p.x));
    // All values zero leave nothing to scale, and the diagrams are skipped.
    if (m == 0) return out;
    const double s = kDiagramReach * D * options.UltimateEffectsFactor;
    const bool shown[3] = {options.ShowSkinFriction, options.ShowTipResistance, options.ShowTotalCapacity};
    const TRgba colours[3] = {DiagramColour3D(kSkinSeries), DiagramColour3D(kTipSeries),
                              DiagramColour3D(kTotalSeries)};
    auto depthOf = [&](double v) {
        // With elevations, a curve's y is an elevation and becomes a depth: ValElevation 100 and y
        // 80 give 20, which BS 3 turns into 17. The result is clamped at ground.
        double d = project.UseElevation == 1 ? project.ValElevation - v : v;
        if (project.BS > 0) d -= project.BS;
        return std::max(d, 0.0);
    };
    int labelRow = 0;  // value labels of the shown diagrams, one below the other
    std::vector<TPrim> labels;  // drawn after every diagram, which would cover them
    for (int c = 0; c < curves; ++c) {
        if (!shown[c]) continue;
        const auto& pts = combined->GetLines(c).fData;
        // Each pair of neighbouring points makes a quadrilateral from one diameter off the axis
        // out to the scaled value, so a curve of n points draws n - 1 outlines.
        for (size_t j = 1; j < pts.size(); ++j) {
            double d0 = depthOf(pts[j - 1].y), d1 = depthOf(pts[j].y);
            // across is -y: to the right of the shaft on the screen
            TPrim q = Make(TPrimKind::LineLoop, colours[c],
                           {{-d1, -D, 0}, {-d0, -D, 0}, {-d0, -(D + pts[j - 1].x / m * s), 0},
                            {-d1, -(D + pts[j].x / m * s), 0}});
            q.Width = kDiagramLineWidth;
            out.push_back(std::move(q));
        }
        if (options.ShowUltimateEffectsValues && !pts.empty()) {
            // The label goes to the point of largest signed x, not largest magnitude.
            auto it = std::max_element(pts.begin(), pts.end(),
                                       [](const TFloatPoint& a, const TFloatPoint& b) { return a.x < b.x; });
            // the three maxima often lie at one depth (the tip): each label a
            // row lower than the one before, so that they do not overlap
            const double below = labelRow++ * kValueLabelSpacing * dims.Zmax;
            // The label stands half a diameter beyond the curve's tip at that point.
            labels.push_back(LabelAt({-(depthOf(it->y) + below), -(1.5 * D + it->x / m * s), 0},
                                     ForceLabel3D(it->x, project.Units()), colours[c]));
        }
    }
    out.insert(out.end(), labels.begin(), labels.end());
    return out;
}

std::vector<TPrim> BuildAxesPrims(double length) {
    std::vector<TPrim> out;
    const TVec3 o{0, 0, 0};
    const TVec3 ends[3] = {{0, 0, length}, {0, length, 0}, {-length, 0, 0}};
    const TRgba colours[3] = {{0, 0, 1, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}};
    const char* names[3] = {"X", "Y", "D"};
    for (int i = 0; i < 3; ++i) {
        out.push_back(Make(TPrimKind::Lines, colours[i], {o, ends[i]}));
        out.push_back(LabelAt(ends[i], names[i], colours[i]));
    }
    return out;
}

namespace {

// Decade and leading digit of f > 0. The small allowance keeps 0.3 (whose
// quotient by 0.1 falls just below 3) on its digit.
void Decade(double f, double& d, int& k) {
    // For f = 0.3, d = 0.1 and 0.3 / 0.1 is 2.9999999999999996; the allowance lifts it past 3, so
    // k = 3.
    d = std::pow(10.0, std::floor(std::log10(f)));
    k = static_cast<int>(f / d * (1 + 1e-12));
    if (k < 1) k = 1;
}

}  // namespace

double SizeFactorUp(double f) {
    // Zero, negative and NaN factors all give 1.
    if (!(f > 0)) return 1;
    double d;
    int k;
    Decade(f, d, k);
    // 1 steps to 2, 9 to 10 and 10 to 20; k can only reach 10 through the allowance, and then the
    // next step is 20 d.
    return k >= 10 ? 20 * d : (k + 1) * d;
}

double SizeFactorDown(double f) {
    if (!(f > 0)) return 1;
    double d;
    int k;
    Decade(f, d, k);
    // 3 steps to 2, 1 to 0.9, 0.9 to 0.8 and 10 to 9.
    return k == 1 ? 0.9 * d : (k - 1) * d;
}

namespace {

TMat3 Mul(const TMat3& a, const TMat3& b) {
    TMat3 r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double s = 0;
            for (int k = 0; k < 3; ++k) s += a[static_cast<size_t>(i * 3 + k)] * b[static_cast<size_t>(k * 3 + j)];
            r[static_cast<size_t>(i * 3 + j)] = s;
        }
    return r;
}

TMat3 RotX(double deg) {
    double c = std::cos(deg * kPi / 180), s = std::sin(deg * kPi / 180);
    return {1, 0, 0, 0, c, -s, 0, s, c};
}
TMat3 RotY(double deg) {
    double c = std::cos(deg * kPi / 180), s = std::sin(deg * kPi / 180);
    return {c, 0, s, 0, 1, 0, -s, 0, c};
}
TMat3 RotZ(double deg) {
    double c = std::cos(deg * kPi / 180), s = std::sin(deg * kPi / 180);
    return {c, -s, 0, s, c, 0, 0, 0, 1};
}

// Transposed matrix times (x, y, z).
TVec3 MulT(const TMat3& m, double x, double y, double z) {
    // A rotation's transpose is its inverse, so this maps a screen vector back into the scene
    // frame.
    return {m[0] * x + m[3] * y + m[6] * z, m[1] * x + m[4] * y + m[7] * z, m[2] * x + m[5] * y + m[8] * z};
}

}  // namespace

TMat3 TView3DCamera::Rotation() const {
    // Applied to a scene point, the x turn acts first and the base turn last.
    return Mul(Mul(Mul(RotZ(kBaseTurnZ), RotZ(AngleZ)), RotY(AngleY)), RotX(AngleX));
}

TVec3 TView3DCamera::ScreenToScene(double sx, double sy) const { return MulT(Rotation(), sx, sy, 0); }

void TView3DCamera::Press(double mx, double my) {
    PressX = CurrentX = mx;
    PressY = CurrentY = my;
    Dragging = true;
    fAngleX0 = AngleX;
    fAngleY0 = AngleY;
    fAngleZ0 = AngleZ;
    fZoom0 = UserZoom;
    fPan0 = PanOffset;
    // The snapshot lets Drag and Release work from the totals since the press instead of adding up
    // small moves.
    fRotation0 = Rotation();
}

void TView3DCamera::Drag(Mode mode, double mx, double my, bool shift, int w, int h, double fit) {
    if (!Dragging) return;
    CurrentX = mx;
    CurrentY = my;
    const double dx = mx - PressX;
    const double dyDown = my - PressY;
    switch (mode) {
        case Pan: {
            double sx = dx, sy = -dyDown;
            // With shift, the smaller component is zeroed, so the pan follows the dominant axis
            // only.
            if (shift) (std::fabs(sx) >= std::fabs(sy) ? sy : sx) = 0;
            double scale = fZoom0 * fit;
            if (scale == 0) return;
            // The pixel offset becomes scene units through the zoom and fit at the press, then is
            // turned by the rotation captured at the press.
            TVec3 v = MulT(fRotation0, sx / scale, sy / scale, 0);
            PanOffset = {fPan0.x + v.x, fPan0.y + v.y, fPan0.z + v.z};
            break;
        }
        case Zoom:
            if (h <= 0) return;
            // Dragging up by half the height gives 1.5 x the press zoom; dragging down by the full
            // height would reach zero, so the zoom is held at 1/1000 of the press zoom.
            UserZoom = std::max(fZoom0 * (1 - dyDown / h), fZoom0 * 1e-3);
            break;
        case Rotate: {
            if (w <= 0 || h <= 0) return;
            // A drag across the full height or width turns 90 degrees. Vertical motion turns about
            // the screen's x axis and horizontal motion about its y axis, expressed in the scene
            // frame and added to the press angles.
            double rx = dyDown * 90 / h, ry = dx * 90 / w;
            if (shift) (std::fabs(rx) >= std::fabs(ry) ? ry : rx) = 0;
            TVec3 r = MulT(fRotation0, rx, ry, 0);
            AngleX = fAngleX0 + r.x;
            AngleY = fAngleY0 + r.y;
            AngleZ = fAngleZ0 + r.z;
            break;
        }
        default: break;
    }
}

void TView3DCamera::Release(Mode mode, double mx, double my, int w, int h, double fit) {
    if (!Dragging) return;
    Dragging = false;
    CurrentX = mx;
    CurrentY = my;
    if (mode != ZoomWindow) return;
    double dx = mx - PressX, dy = my - PressY;
    double scale = fZoom0 * fit;
    if (dx == 0 || dy == 0 || scale == 0) return;
    // The window's centre relative to the drawing's centre, with y flipped to point up.
    double cx = (PressX + mx) / 2 - w / 2.0;
    double cy = -((PressY + my) / 2 - h / 2.0);
    TVec3 v = MulT(fRotation0, cx / scale, cy / scale, 0);
    // Subtracting moves the window's centre to the middle of the view.
    PanOffset = {fPan0.x - v.x, fPan0.y - v.y, fPan0.z - v.z};
    // A 100 x 50 window on a 600 x 500 drawing gives min(10, 6) = 6, so the whole window stays
    // visible.
    UserZoom = fZoom0 * std::min(h / std::fabs(dy), w / std::fabs(dx));
}

void TView3DCamera::Restart() {
    // Only the view state is reset; the press snapshot and the drag flag are left as they are.
    AngleX = AngleY = AngleZ = 0;
    UserZoom = 1;
    PanOffset = {};
}

}  // namespace korvan::desk
