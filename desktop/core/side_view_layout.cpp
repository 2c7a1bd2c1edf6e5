/*
 * Computes the side view's shaft sections, extent, fitted window, print mapping and label texts
 * from a project's soil-layer table and shaft dimensions. Activate fills Data and Extent, Fit then
 * stretches Extent into Window for the client's aspect ratio, and the pixel methods map through
 * Window, so Fit must follow each Activate. Fit sets NoDraw on a zero or non-finite size; from
 * then on Activate and Fit return at once.
 */
#include "side_view_layout.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "label_format.h"
#include "number_format.h"
#include "view3d_scene.h"

namespace korvan::desk {

namespace {

// Indexed by soil code minus one; colours are 0xRRGGBB.
constexpr std::array<TSideSoilType, 9> kSoilTypes = {{
    {"Sand", TSideHatch::Vertical, 0xC0C0C0},
    {"Clay", TSideHatch::BackwardDiagonal, 0x808000},
    {"Shale", TSideHatch::DiagonalCross, 0x800080},
    {"Strong Rock", TSideHatch::Cross, 0xA6CAF0},
    {"Decomposed Rock/Gravel", TSideHatch::Cross, 0x800000},
    {"Weak Rock", TSideHatch::Cross, 0x00FFFF},
    {"Strong Rock", TSideHatch::Cross, 0xA6CAF0},
    {"Gravelly Sand", TSideHatch::DiagonalCross, 0x0000FF},
    {"Gravel", TSideHatch::DiagonalCross, 0xFF00FF},
}};

bool Finite(double v) { return std::isfinite(v); }

TSideSection Section(double y0, double y1, double w0, double w1) {
    TSideSection s;
    s.TopLeft = {-w0 / 2, y0};
    s.TopRight = {w0 / 2, y0};
    s.BottomLeft = {-w1 / 2, y1};
    s.BottomRight = {w1 / 2, y1};
    return s;
}

}  // namespace

const TSideSoilType* SideSoilType(int code) {
    if (code < 1 || code > 9) return nullptr;
    return &kSoilTypes[static_cast<size_t>(code - 1)];
}

std::vector<TSideLayer> SideLayers(const TProgramData& project) {
    std::vector<TSideLayer> layers;
    // The project's D table must exist, as it is dereferenced without a check.
    const TGridTable& d = *project.Tables->D;
    for (int r = 0; r < d.RowCount(); ++r) {
        TSideLayer l;
        l.Row = r;
        l.Type = d.GetIntValue(kColSoilType, r);
        l.Bottom = d.GetFloatValue(kColBottomDepth, r);
        // Each layer's top is the previous row's bottom, so the rows are read as contiguous layers
        // from the ground down in row order.
        l.Top = r == 0 ? 0.0 : d.GetFloatValue(kColBottomDepth, r - 1);
        layers.push_back(l);
    }
    return layers;
}

double SideBellHeight(double d0, double ratio, double bellAngle) {
    // Worked example: d0 = 3, ratio 2, angle 45 gives (1 / 2 × 3) / tan(45°) ≈ 1.5.
    if (bellAngle > 0 && ratio > 1) return ((ratio - 1) / 2 * d0) / std::tan(bellAngle * 3.1416 / 180);
    return 0;
}

int RoundPixel(double v) {
    if (!Finite(v)) return 0;
    // Clamping before the cast keeps large or huge values within int range; nearbyint rounds in
    // the current rounding mode, which is to nearest-even by default.
    v = std::clamp(v, -1.0e9, 1.0e9);
    return static_cast<int>(std::nearbyint(v));
}

double SideShaftLength(const TProgramData& project) {
    auto layers = SideLayers(project);
    const double lastBottom = layers.empty() ? 0.0 : layers.back().Bottom;
    const double length = ShaftLength3D(project);
    // A length under 0.0001 counts as none given and falls back to the last layer's bottom, or 0
    // without layers.
    return length < 0.0001 ? lastBottom : length;
}

double SideDepthStep(double pixelsPerUnit, double minGap) {
    // The negated comparisons also reject NaN for either argument.
    if (!(pixelsPerUnit > 0) || !Finite(pixelsPerUnit) || !(minGap > 0)) return 0;
    // Worked example: pixelsPerUnit 10, minGap 25 gives least 2.5, decade 1; 1 and 2 fall short,
    // so 5 is returned. The 1e-12 tolerance lets a least that equals a candidate up to rounding
    // still pick it.
    const double least = minGap / pixelsPerUnit;
    double decade = std::pow(10.0, std::floor(std::log10(least)));
    for (;;) {
        for (double m : {1.0, 2.0, 5.0})
            if (m * decade >= least * (1 - 1e-12)) return m * decade;
        decade *= 10;
    }
}

std::string SideDepthLabel(double depth, const std::string& unitWord) {
    // Depths within 1e-9 of zero are passed as exactly 0.
    return FormatShortest(std::fabs(depth) < 1e-9 ? 0.0 : depth) + unitWord;
}

std::string SideLengthText(double value, const std::string& unitWord) {
    const double shown = std::round(value * 100) / 100;
    // Rounding to hundredths first, e.g. 21.3360000000853 → 2133.60… → 2134 → 21.34; a -0.0 result
    // compares equal to 0 and is replaced by +0.0.
    return FormatShortest(shown == 0 ? 0.0 : shown) + unitWord;
}

std::string SideWaterLabel(double depth, const std::string& unitWord) {
    return "Water table " + SideLengthText(depth, unitWord);
}

std::string SideTitleUnitsLine(const TProgramData& project) {
    const std::string unitWord = SideUnitWord(project);
    std::string line = "Depths in" + unitWord + " below the ground surface; shaft length " +
                       SideLengthText(SideShaftLength(project), unitWord);
    if (SideWaterShown(project)) line += "; water table at " + SideLengthText(project.WTD, unitWord);
    return line;
}

bool SideWaterShown(const TProgramData& project) {
    auto layers = SideLayers(project);
    // A negative WTD means no water table is drawn; a depth equal to the last layer's bottom is
    // still shown.
    return !layers.empty() && project.WTD >= 0 && project.WTD <= layers.back().Bottom;
}

void TSideViewGeometry::Activate(const TProgramData& project) {
    if (NoDraw) return;
    Data.clear();
    auto layers = SideLayers(project);
    if (layers.empty()) return;
    double lastBottom = layers.back().Bottom;
    const double length = SideShaftLength(project);

    double d0 = project.DSTART;
    double hb = SideBellHeight(d0, project.RATIO, project.BELANGL);
    // The stem takes what the length leaves after the top portion, the bottom portion and the
    // bell, e.g. length 30, TOPLENG 2, BS 1, hb 1.5 gives 25.5.
    double ls = length - project.BS - project.TOPLENG - hb;
    double g = SideGroundY(project);
    if (!Finite(hb) || !Finite(ls) || !Finite(g) || !Finite(project.RATIO))
        throw std::invalid_argument("Invalid argument to the shaft geometry");

    // Sections stack downward from the ground line g, each starting where the previous ended; only
    // the bell widens, from d0 to d0 × RATIO.
    double y = g;
    auto add = [&](double height, double w0, double w1) {
        Data.push_back(Section(y, y + height, w0, w1));
        y += height;
    };
    add(project.TOPLENG, d0, d0);
    add(ls, d0, d0);
    add(project.BS, d0, d0);
    add(hb, d0, d0 * project.RATIO);

    // Starting from zeros keeps x = 0 and y = 0 (the space above the ground line) inside the
    // extent.
    Extent = {0, 0, 0, 0};
    for (const auto& s : Data) {
        Extent.Left = std::min({Extent.Left, s.TopLeft.x, s.BottomLeft.x});
        Extent.Right = std::max({Extent.Right, s.TopRight.x, s.BottomRight.x});
        Extent.Top = std::min(Extent.Top, s.TopLeft.y);
        Extent.Bottom = std::max(Extent.Bottom, s.BottomLeft.y);
    }
    // Worked example: DSTART 3 gives g = 6; with the last bottom at 40 the bottom is max(shaft
    // bottom, 46) + 3.
    Extent.Bottom = std::max(Extent.Bottom, lastBottom + g) + g / 2;
}

void TSideViewGeometry::Fit(int cw, int ch) {
    if (NoDraw || cw <= 0 || ch <= 0) return;
    TWorldRect w = Extent;
    double width = Extent.Right - Extent.Left;
    double height = Extent.Bottom - Extent.Top;
    // The original's floating-point unit trapped here on 0/0 and x/0; a zero
    // or non-finite extent stops the drawing the same way.
    if (!Finite(width) || !Finite(height) || width == 0 || height == 0) {
        NoDraw = true;
        return;
    }
    // a compares the client's aspect with the picture's: a ≥ 1 widens the x bounds by a, otherwise
    // the y bounds grow by 1 / a, so one axis keeps its span and both get one scale. Example:
    // client 800×400 and extent 10 wide by 20 high give a = 2 / 0.5 = 4, so Left and Right are
    // multiplied by 4.
    double a = (static_cast<double>(cw) / ch) / (width / height);
    if (!Finite(a) || a == 0) {
        NoDraw = true;
        return;
    }
    if (a >= 1) {
        w.Left = a * w.Left;
        w.Right = a * w.Right;
    } else {
        w.Top = w.Top / a;
        w.Bottom = w.Bottom / a;
    }
    if (!Finite(w.Left) || !Finite(w.Right) || !Finite(w.Top) || !Finite(w.Bottom)) {
        NoDraw = true;
        return;
    }
    Window = w;
}

int TSideViewGeometry::PixelX(double x, int cw) const {
    double span = Window.Right - Window.Left;
    // A zero span yields pixel 0 instead of dividing by zero.
    if (span == 0) return 0;
    return RoundPixel(cw * (x - Window.Left) / span);
}

int TSideViewGeometry::PixelY(double y, int ch) const {
    double span = Window.Bottom - Window.Top;
    if (span == 0) return 0;
    return RoundPixel(ch * (y - Window.Top) / span);
}

TWorldPoint TSideViewGeometry::FromPixel(double px, double py, int cw, int ch) const {
    TWorldPoint p;
    // A zero or negative client size leaves that coordinate at 0.
    if (cw > 0) p.x = px / cw * (Window.Right - Window.Left) + Window.Left;
    if (ch > 0) p.y = py / ch * (Window.Bottom - Window.Top) + Window.Top;
    return p;
}

// The page's horizontal centre is the shaft axis and 10% of the height is the top margin; each
// term is rounded separately before adding.
int TSidePrintMap::X(double x) const { return RoundPixel(0.5 * PW) + RoundPixel(x / Z * 0.8 * PH); }
int TSidePrintMap::Y(double y) const { return RoundPixel(y / Z * 0.8 * PH) + RoundPixel(0.1 * PH); }

TSidePrintMap SidePrintMap(const TProgramData& project, double pageWidth, double pageHeight) {
    TSidePrintMap m;
    m.PW = pageWidth;
    m.PH = pageHeight;
    auto layers = SideLayers(project);
    // The scale spans from the picture's top to the last layer's bottom, so that depth maps to 90%
    // of the page height.
    double z = SideGroundY(project) + (layers.empty() ? 0.0 : layers.back().Bottom);
    // A zero scale (no depth at all) would divide by zero: draw at one unit.
    m.Z = (z != 0 && Finite(z)) ? z : 1.0;
    return m;
}

std::string SideLayerLabel(int row, double top, double bottom, int type, const std::string& unitWord) {
    const TSideSoilType* t = SideSoilType(type);
    // An unknown type code leaves the name empty after the final "; ".
    return "Layer " + std::to_string(row + 1) + "; depth= " + FormatFixed(top, 8, 2) + " - " +
           FormatFixed(bottom, 8, 2) + unitWord + "; " + (t ? t->Name : "");
}

// Any units code other than 1 is written as metres.
std::string SideUnitWord(const TProgramData& project) { return project.Units() == 1 ? " ft" : " m"; }

std::string SideDepthCaption(double depth) { return "  Depth: " + FormatFixed(depth, 6, 1); }

}  // namespace korvan::desk
