#include "graph_model.h"

#include "errors.h"
#include "number_format.h"
#include "unit_tokens.h"

namespace korvan::desk {

TLine::TLine(TGraphPlot* owner, double value, int count) : fData(static_cast<size_t>(count)), fValue(value), Owner(owner) {}

void TLine::SetCount(int n) { fData.resize(static_cast<size_t>(n < 0 ? 0 : n)); }

TFloatPoint& TLine::Point(int j) {
    if (j < 0 || j >= Count()) throw ETableError("Index out of bounds");
    return fData[static_cast<size_t>(j)];
}

const TFloatPoint& TLine::Point(int j) const {
    if (j < 0 || j >= Count()) throw ETableError("Index out of bounds");
    return fData[static_cast<size_t>(j)];
}

std::string TLine::GetLineName() const {
    if (!fValueS.empty()) return fValueS;
    int index = Owner ? Owner->IndexOfLine(this) : -1;
    if (index >= 0 && index < static_cast<int>(Owner->fDefLineNames.size()))
        return Owner->fDefLineNames[static_cast<size_t>(index)];
    return (Owner ? Owner->fCurveName : std::string("Curve #")) + FormatShortest(fValue);
}

void TGraphPlot::SetLineCount(int n) {
    n = n < 0 ? 0 : n;
    while (LineCount() > n) fData.pop_back();
    while (LineCount() < n) fData.push_back(std::make_unique<TLine>(this, LineCount() + 1, Count()));
}

void TGraphPlot::SetCount(int n) {
    for (auto& l : fData) l->SetCount(n);
}

void TGraphPlot::SetLayerLineCount(int n) {
    n = n < 0 ? 0 : n;
    while (LayerLineCount() > n) gData.pop_back();
    while (LayerLineCount() < n)
        gData.push_back(std::make_unique<TLine>(this, LayerLineCount() + 1, LayerCount()));
}

void TGraphPlot::SetLayerCount(int n) {
    for (auto& l : gData) l->SetCount(n);
}

TLine& TGraphPlot::GetLines(int i) const {
    if (i < 0 || i >= LineCount()) throw ETableError("Index out of bounds");
    return *fData[static_cast<size_t>(i)];
}

TLine& TGraphPlot::GetLayerLines(int i) const {
    if (i < 0 || i >= LayerLineCount()) throw ETableError("Index out of bounds");
    return *gData[static_cast<size_t>(i)];
}

int TGraphPlot::IndexOfLine(const TLine* line) const {
    for (size_t i = 0; i < fData.size(); ++i)
        if (fData[i].get() == line) return static_cast<int>(i);
    return -1;
}

std::string TGraphPlot::XUnitsText() const { return ExpandGraphUnits(fXUnits, fUnits); }
std::string TGraphPlot::YUnitsText() const { return ExpandGraphUnits(fYUnits, fUnits); }

namespace {
void Define(TGraphPlot& g, const char* caption, const char* x, const char* xu, const char* y, const char* yu,
            bool xOnTop = true) {
    g.fCaption = caption;
    g.fXCaption = x;
    g.fXUnits = xu;
    g.fYCaption = y;
    g.fYUnits = yu;
    g.fXOnTop = xOnTop;
}
}  // namespace

TResultGraphs::TResultGraphs() {
    Define(pltSkin, "Ultimate Skin Friction vs Depth", "Ultimate Skin Friction ", "F2", "Depth ", "L2");
    Define(pltTip, "Ultimate Tip Resistance vs Depth", "Ultimate Tip Resistance ", "F2", "Depth ", "L2");
    Define(pltTotal, "Ultimate Total Capacity vs Depth", "Ultimate Total Capacity ", "F2", "Depth ", "L2");
    Define(FSpltSkin, "ASD/LRFD Skin Friction vs Depth ", "Skin Friction w/F.S.", "F2", "Depth", "L2");
    Define(FSpltTip, "ASD/LRFD Tip Resistance vs Depth ", "Tip Resistance w/F.S.", "F2", "Depth", "L2");
    Define(FSpltTotal, "ASD/LRFD Total Capacity vs Depth", "Total Capacity w/F.S.", "F2", "Depth", "L2");
    Define(pltCombine, "Combined Plots vs Depth (ultimate)", "Ultimate Axial Capacity", "F2", "Depth", "L2");
    Define(pltCombineD, "Combined Plots vs Depth (ASD/LRFD)", "Axial Capacity w/F. S.", "F2", "Depth", "L2");
    Define(pltAxial, "Axial Load vs Settlement (averaged)", "Axial Load ", "F2", "Settlement ", "L");
    Define(pltUpper, "Axial Load vs Settlement (upper bound)", "Axial Load (upper bound)", "F2", "Settlement", "L");
    Define(pltLower, "Axial Load vs Settlement (lower bound)", "Axial Load (lower bound)", "F2", "Settlement", "L");
    Define(pltCombinedSettle, "Combined Plots of Load vs Settlement", "Axial Load", "F2", "Settlement", "L");
    Define(pltLoad, "Load Distribution", "Total Capacity ", "F2", "Depth ", "L2");
    Define(pltTz, "t-z curves (averaged)", "Axial Displacement, z", "L", "Unit Load Transfer, t", "F/L^2", false);
    Define(pltTzAdd, "Additional t-z curves (averaged)", "Axial Displacement, z", "L", "Unit Load Transfer, t",
           "F/L^2", false);
    Define(pltQw, "Q-w curves (averaged)", "Tip Displacement, w", "L", "Tip Load, Q", "F2", false);
    for (int k = 0; k < 10; ++k) {
        std::string caption = k < 9 ? "Design Chart " + std::to_string(k + 1) : "Design Chart  10";
        Define(PltChart[static_cast<size_t>(k)], caption.c_str(), "Axial Capacity", "F2", "Depth", "L2");
    }
}

std::vector<TGraphPlot*> TResultGraphs::All() {
    std::vector<TGraphPlot*> all = {&pltSkin,  &pltTip,   &pltTotal, &FSpltSkin,         &FSpltTip, &FSpltTotal,
                                    &pltCombine, &pltCombineD, &pltAxial, &pltUpper, &pltLower,
                                    &pltCombinedSettle, &pltLoad, &pltTz, &pltTzAdd, &pltQw};
    for (auto& c : PltChart) all.push_back(&c);
    return all;
}

}  // namespace korvan::desk
