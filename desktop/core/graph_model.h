#pragma once
// Graph model: a graph (TGraphPlot) holds its curves and soil layer lines
// (TLine), the axis texts with their unit tokens and the display settings.
// Drawing is the graph window's business, not this library's.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace korvan::desk {

struct TFloatPoint {
    double x = 0;
    double y = 0;
};

class TGraphPlot;

class TLine {
public:
    TLine(TGraphPlot* owner, double value, int count);
    int Count() const { return static_cast<int>(fData.size()); }
    // Negative counts as 0; removes points at the end or appends (0, 0).
    void SetCount(int n);
    TFloatPoint& Point(int j);
    const TFloatPoint& Point(int j) const;
    std::string GetLineName() const;

    std::vector<TFloatPoint> fData;
    double fValue;        // curve number at creation: 1, 2, 3 ...
    std::string fValueS;  // the curve's name; empty: default name
    bool fVisible = true;
    bool fActive = true;
    // The first point drawn: the points before it are records the engine
    // writes before the first computed value (kept for the export).
    int fFirstDrawn = 0;
    TGraphPlot* Owner;
};

// Lets a tip or total resistance curve start at its first computed point:
// the leading records of 0 (at the ground surface and the top of the
// shaft's first element) would draw a horizontal jump from 0 at the first
// depth. A curve of zeros throughout is drawn whole.
void StartAtFirstComputedPoint(TLine& line);

class TGraphPlot {
public:
    TGraphPlot() = default;
    TGraphPlot(const TGraphPlot&) = delete;
    TGraphPlot& operator=(const TGraphPlot&) = delete;

    int LineCount() const { return static_cast<int>(fData.size()); }
    void SetLineCount(int n);
    int Count() const { return fData.empty() ? 0 : fData.front()->Count(); }  // points of curve 0
    void SetCount(int n);
    int LayerLineCount() const { return static_cast<int>(gData.size()); }
    void SetLayerLineCount(int n);
    int LayerCount() const { return gData.empty() ? 0 : gData.front()->Count(); }
    void SetLayerCount(int n);

    TLine& GetLines(int i) const;
    TFloatPoint& GetData(int i, int j) const { return GetLines(i).Point(j); }
    TLine& GetLayerLines(int i) const;
    TFloatPoint& GetLayerData(int i, int j) const { return GetLayerLines(i).Point(j); }
    // Position of a curve in the curve list, -1 for a layer line.
    int IndexOfLine(const TLine* line) const;

    int Units() const { return fUnits; }
    void SetUnits(int v) { fUnits = v < 1 ? 1 : (v > 3 ? 3 : v); }
    std::string XUnitsText() const;
    std::string YUnitsText() const;

    std::string fCaption;
    std::string UserCaption;
    bool UserCaptionOnTop = false;
    std::string fXCaption, fYCaption;
    std::string fXUnits, fYUnits;
    std::string fCurveName = "Curve #";
    std::vector<std::string> fDefLineNames;
    bool fXOnTop = true;
    bool Yreversed = false;
    // The vertical axis spans the data alone instead of reaching from zero:
    // design charts plot capacity against shaft length, and lengths of 30 to
    // 40 ft on an axis from 0 would crowd the curves into its last quarter.
    bool YSpansData = false;
    double LayersTop = 0;
    bool fShowLegend = true;
    bool fAlwaysShowLegend = false;
    bool fShowLayers = false;
    bool fShowFontWidth = true;
    bool ShowWall = false;
    bool ShowThree = false;
    int WallLineCount = 0;
    int fMarkers = 1;
    int fSizeFont = 10;
    int fLegendFont = 11;
    int fWidthLine = 1;
    bool fLimitActive = true;
    // Curves a graph shows at first: all, or the first kShownCurveLimit of a
    // graph that limits them (a legend of hundreds of curves would cover the
    // drawing). The graph window, its printing and the package start here.
    static constexpr int kShownCurveLimit = 20;
    void ActivateShownCurves();
    // Lets the owner supply a curve name to the legend (curve index, name).
    std::function<void(int, std::string&)> fonGetCaption;

private:
    std::vector<std::unique_ptr<TLine>> fData;  // curves
    std::vector<std::unique_ptr<TLine>> gData;  // layer lines
    int fUnits = 1;
};

// The 26 result graphs of the main window, created with the captions and
// axes of the graph catalogue (graph_catalogue.h).
struct TResultGraphs {
    TResultGraphs();
    TGraphPlot pltSkin, pltTip, pltTotal, FSpltSkin, FSpltTip, FSpltTotal, pltCombine, pltCombineD;
    TGraphPlot pltAxial, pltUpper, pltLower, pltCombinedSettle, pltLoad, pltTz, pltTzAdd, pltQw;
    std::array<TGraphPlot, 10> PltChart;
    std::vector<TGraphPlot*> All();
};

}  // namespace korvan::desk
