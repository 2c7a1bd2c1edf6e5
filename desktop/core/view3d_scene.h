#pragma once
// The 3D view's scene without OpenGL: extents, colours, names and
// labels, and the primitives of the soil list (water table and layer blocks)
// and of the shaft list (shaft solid and result diagrams), and the camera
// with its mouse modes. The widget (results/view3d*) renders the primitives
// with fixed-function OpenGL and GLU.
#include <array>
#include <string>
#include <vector>

#include "graph_model.h"
#include "program_data.h"

namespace korvan::desk {

struct TVec3 {
    double x = 0, y = 0, z = 0;
};

struct TRgba {
    double r = 0, g = 0, b = 0, a = 1;
};

// The fields of TDlgBlock that choose what is drawn.
struct TView3DOptions {
    bool ShowShaft = true;
    bool ShowWaterLevel = true;
    bool ShowSoilLayers = true;
    bool ShowLocalAxes = true;
    bool ShowSoilLayerLabels = false;
    bool ShowSoilLayerDepthLabels = false;
    bool ShowUltimateEffects = false;
    bool ShowSkinFriction = true;
    bool ShowTipResistance = true;
    bool ShowTotalCapacity = true;
    int ShowUltimateResults = 0;  // 0 ultimate (pltCombine), 1 design (pltCombineD)
    bool ShowUltimateEffectsValues = false;
    double UltimateEffectsFactor = 1;
};

// Layer colour by row index (modulo 10) and layer name by soil type code.
TRgba LayerColour3D(int row);
std::string LayerName3D(int type, int row);
// Exponent notation (4 digits, 2 exponent digits) when |v| <= 0.001 or
// |v| >= 100000, else fixed notation with 3 decimals.
std::string GetValueLabel(double v);
// A depth label of the soil blocks: the depth in its shortest form and the
// unit, "12.4 ft" or "3.5 m".
std::string DepthLabel3D(double depth, int units);
// A diagram's value label: GetValueLabel and the force unit, "412.300 tons"
// or "1834.000 kN".
std::string ForceLabel3D(double value, int units);
// Colour of a result diagram: the series palette's colour of the combined
// plots' curve c (0 skin friction, 1 tip resistance, 2 total capacity).
TRgba DiagramColour3D(int curve);

// The result diagrams lie in the plane that faces the viewer of the first
// view, on the right of the shaft: from one diameter off the axis out to
// one diameter + S for the largest value, S = kDiagramReach x D x the size
// factor. At the default factor 1 the largest value reaches 11.5 D, two
// diameters inside the soil blocks' half-width of 12.5 D (room for the
// value's label).
inline constexpr double kDiagramReach = 10.5;
inline constexpr double kDiagramLineWidth = 2;
// Value labels of the diagrams stand kValueLabelSpacing x the deepest depth
// apart: the first view fits twice that depth into the drawing's height, so
// they are 4 % of the height apart (20 pixels in a 560-pixel view, more than
// the labels' 16-pixel boxes).
inline constexpr double kValueLabelSpacing = 0.08;

// Scene coordinates: x is the depth axis (depth d at x = -d, ground x = 0);
// y and z are horizontal. The soil blocks span y in [-B, B] and z in [-W, W].
struct TSceneDims {
    double D = 0;      // stem diameter DSTART
    double L = 0;      // shaft length
    double B = 0;      // 12.5 D
    double W = 0;      // max(B, WTD when positive)
    double Zmax = 0;   // deepest point
    double HorizontalExtent = 0;  // 2 W
    double Largest = 0;           // max(2 Zmax, W, B)
    TVec3 Centre;                 // (-Zmax / 2, 0, 0)
};
// The shaft length: PD, or the last layer's bottom when METHOD = 1.
double ShaftLength3D(const TProgramData& project);
TSceneDims GetMaxDims(const TProgramData& project);
// min((w - 50) / horizontal extent, (h - 50) / largest dimension); a zero
// extent gives 1.
double FitScale(const TSceneDims& dims, int w, int h);
// Depth range of the orthographic projection: (largest / (2 B)) x (min(w, h)
// / 2) x 640 (a zero B counts as 1).
double DepthRange(const TSceneDims& dims, int w, int h);
// Bell height of the 3D view: |D RATIO - D| / 2 / tan(BELANGL x 3.14 / 180).
double BellHeight3D(double d, double ratio, double bellAngle);

enum class TPrimKind {
    LineLoop,  // closed outline through Points
    Lines,     // Points taken in pairs
    Polygon,   // filled convex polygon through Points (counter-clockwise seen from outside)
    Cylinder,  // frustum along the depth axis from Depth0 (diameter Diam0) to Depth1 (Diam1), 20 facets
    Disc,      // filled disc of diameter Diam0 across the axis at Depth0
    Ring,      // circle of diameter Diam0 at Depth0
    Label      // Text at Points[0] in the bitmap font
};

struct TPrim {
    TPrimKind Kind = TPrimKind::LineLoop;
    TRgba Colour;
    std::vector<TVec3> Points;
    double Depth0 = 0, Depth1 = 0, Diam0 = 0, Diam1 = 0;
    std::string Text;
    bool TwoSided = false;  // drawn without back-face culling
    bool Lit = false;       // a solid shaded by the light
    double Width = 1;       // line width in pixels (outlines and lines)
};

inline constexpr int kShaftFacets = 20;

// Soil list (DrawSoilLayers): water level and layer blocks with labels.
std::vector<TPrim> BuildSoilPrims(const TProgramData& project, const TView3DOptions& options, const TSceneDims& dims);
// Shaft list (DrawPileCap): the shaft and, with ShowUltimateEffects, the
// result diagrams of `combined` (pltCombine or pltCombineD; may be null).
std::vector<TPrim> BuildShaftPrims(const TProgramData& project, const TGraphPlot* combined,
                                   const TView3DOptions& options, const TSceneDims& dims);
// Axes of the given length from the origin: "X" along +z (blue), "Y" along
// +y (green), "D" along -x (red), labelled at their ends.
std::vector<TPrim> BuildAxesPrims(double length);

// Size factor steps of the "Combined Plots" dialog's up-down control.
double SizeFactorUp(double f);
double SizeFactorDown(double f);

inline constexpr double kZoomInFactor = 1.4142;
inline constexpr double kZoomOutFactor = 0.7071135624381275633;

using TMat3 = std::array<double, 9>;  // row-major

// The view state: three angles (degrees) applied about z, y and x in this
// order after the base turn that makes the depth axis point down on the
// screen, the user zoom and the pan offset (scene units). Screen vectors
// have x to the right and y up, in pixels from the drawing's centre.
class TView3DCamera {
public:
    enum Mode { None = 0, Pan = 1, Zoom = 2, Rotate = 3, ZoomWindow = 4 };

    double AngleX = 0, AngleY = 0, AngleZ = 0;
    double UserZoom = 1;
    TVec3 PanOffset;

    // Scene -> screen rotation: base turn, then z, y, x.
    TMat3 Rotation() const;
    // A screen vector turned into the scene frame (the transposed rotation).
    TVec3 ScreenToScene(double sx, double sy) const;

    // Left button pressed at the mouse position (pixels, y down).
    void Press(double mx, double my);
    // Mouse moved with the left button held, in `mode`, on a w x h drawing
    // whose fit scale is `fit`.
    void Drag(Mode mode, double mx, double my, bool shift, int w, int h, double fit);
    // Left button released; only the zoom window acts here.
    void Release(Mode mode, double mx, double my, int w, int h, double fit);
    void Zooming(double factor) { UserZoom *= factor; }
    void Restart();

    // Press position and the rectangle being dragged (zoom window).
    double PressX = 0, PressY = 0, CurrentX = 0, CurrentY = 0;
    bool Dragging = false;

private:
    double fAngleX0 = 0, fAngleY0 = 0, fAngleZ0 = 0, fZoom0 = 1;
    TVec3 fPan0;
    TMat3 fRotation0{};
};

// The base turn of the picture (degrees about z).
inline constexpr double kBaseTurnZ = 90.0;

}  // namespace korvan::desk
