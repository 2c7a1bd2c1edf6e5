#pragma once
// Geometry of the side view (elevation view) without drawing: the
// shaft sections, the picture's extent, the world window fitted to the
// client area, the screen and printer transforms, the soil-type table and the
// label texts. The widget (results/side_view) only paints what this gives.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "program_data.h"

namespace korvan::desk {

struct TWorldPoint {
    double x = 0;
    double y = 0;
};

// A shaft section: four world points. x runs across with the shaft axis at
// 0; y runs downward from the top of the picture. Drawn as the polygon
// top-left, top-right, bottom-right, bottom-left.
struct TSideSection {
    TWorldPoint TopLeft, TopRight, BottomLeft, BottomRight;
};

enum class TSideHatch { Vertical, BackwardDiagonal, DiagonalCross, Cross };

struct TSideSoilType {
    const char* Name;
    TSideHatch Hatch;
    uint32_t Colour;  // 0xRRGGBB
};

// The side view's soil-type table for codes 1 to 9; nullptr for others.
const TSideSoilType* SideSoilType(int code);

// Colours of the shaft sections by position (ignored top portion, stem,
// ignored bottom portion, bell).
inline constexpr std::array<uint32_t, 4> kSideSectionColours = {0xFF0000, 0x808080, 0x0000FF, 0x808080};

// One row of the soil-layer table D: top depth (the bottom of the row above,
// 0 for the first), bottom depth, type code.
struct TSideLayer {
    int Row = 0;
    int Type = 0;
    double Top = 0;
    double Bottom = 0;
};
std::vector<TSideLayer> SideLayers(const TProgramData& project);

// G: the ground surface lies at world y = G = 2 x DSTART; depth d at d + G.
inline double SideGroundY(const TProgramData& project) { return 2.0 * project.DSTART; }

// Bell height of the side view: ((RATIO - 1) / 2 x D0) / tan(BELANGL x
// 3.1416 / 180) when BELANGL > 0 and RATIO > 1, else 0.
double SideBellHeight(double d0, double ratio, double bellAngle);

// Pixel rounding as the drawing toolkit of the original rounds (to nearest,
// halves to even).
int RoundPixel(double v);

struct TWorldRect {
    double Left = 0, Right = 0, Top = 0, Bottom = 0;
};

// State of TDlgSideView that is not a widget: sections, extent, window.
class TSideViewGeometry {
public:
    // Set when fitting the picture met an invalid operation; while set
    // nothing is drawn or recomputed.
    bool NoDraw = false;
    std::vector<TSideSection> Data;
    TWorldRect Extent{-10, 10, 0, 10};  // DLeft, DRight, DTop, DBottom
    TWorldRect Window{-10, 10, 0, 10};  // Left, Right, Top, Bottom

    // Rebuilds the sections and the extent: the shaft of SideShaftLength,
    // the whole profile down to the last layer's bottom below the ground,
    // and below it half the room left above the ground, so that the
    // deepest layer's bottom line stays inside the picture. The project is
    // only read. Raises std::invalid_argument when a section cannot be
    // computed.
    void Activate(const TProgramData& project);
    // FormResize: the extent stretched to the client area's aspect ratio;
    // an invalid operation (a zero or non-finite extent) sets NoDraw. An
    // empty client area changes nothing.
    void Fit(int cw, int ch);

    // World -> pixel of a cw x ch client area, and back.
    int PixelX(double x, int cw) const;
    int PixelY(double y, int ch) const;
    TWorldPoint FromPixel(double px, double py, int cw, int ch) const;
    // Whether the sections can be drawn (Right != Left and Bottom != Top).
    bool CanDrawSections() const { return Window.Right != Window.Left && Window.Bottom != Window.Top; }
};

// The shaft length drawn: the one the 3D view draws (the last layer's
// bottom for a design-load project, whose length the run finds, else the
// proposed length), or the last layer's bottom while no length is given.
double SideShaftLength(const TProgramData& project);

// Spacing of the depth scale's ticks: the smallest 1, 2 or 5 times a power
// of ten whose distance on the drawing, `pixelsPerUnit` per length unit, is
// at least `minGap` pixels; 0 when the scale is not positive and finite.
double SideDepthStep(double pixelsPerUnit, double minGap);

// The tick label of the depth scale: the depth in the shortest form with the
// unit word (" ft" or " m"), "0 ft" at the ground.
std::string SideDepthLabel(double depth, const std::string& unitWord);

// A depth or length as the view writes it: to a hundredth of the unit (as
// the layer labels), in the shortest form, with the unit word; a length
// converted between unit systems shows no binary noise (21.34 m, not
// 21.3360000000853 m).
std::string SideLengthText(double value, const std::string& unitWord);

// The water table's label: "Water table " + depth + unit word.
std::string SideWaterLabel(double depth, const std::string& unitWord);

// The printed title block's third line: the depth unit, the shaft length
// drawn and, when it lies within the profile, the water table.
std::string SideTitleUnitsLine(const TProgramData& project);

// Whether the water table lies within the drawn profile (ground to the last
// layer's bottom).
bool SideWaterShown(const TProgramData& project);

// The printed page: world (x, y) -> (round(0.5 PW) + round(x / Z x 0.8 PH),
// round(y / Z x 0.8 PH) + round(0.1 PH)) with Z = G + the last layer's
// bottom depth, one scale for both directions.
struct TSidePrintMap {
    double PW = 0, PH = 0, Z = 1;
    int X(double x) const;
    int Y(double y) const;
};
TSidePrintMap SidePrintMap(const TProgramData& project, double pageWidth, double pageHeight);

// "Layer " + n + "; depth= " + top + " - " + bottom + unitWord + "; " + name,
// the depths fixed with 2 decimals in width 8. unitWord is "" on the screen,
// " ft" or " m" on the printout.
std::string SideLayerLabel(int row, double top, double bottom, int type, const std::string& unitWord = "");
// The unit word of the printout: " ft" (English) or " m" (SI).
std::string SideUnitWord(const TProgramData& project);
// Window caption while the mouse moves: "  Depth: " + depth, fixed, 1
// decimal, width 6.
std::string SideDepthCaption(double depth);

}  // namespace korvan::desk
