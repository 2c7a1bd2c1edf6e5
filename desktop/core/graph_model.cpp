/*
 * Implements the graph model: bounds-checked access to curves and layer lines, curve naming for
 * the legend, and setting up the result graphs from the catalogue. A TGraphPlot owns its curves
 * and layer lines through unique pointers, and each TLine points back to its owner, which
 * GetLineName uses for default names. New curves take the point count of curve 0, and SetCount
 * resizes every curve alike.
 */
#include "graph_model.h"

#include "errors.h"
#include "graph_catalogue.h"
#include "number_format.h"
#include "unit_tokens.h"

namespace korvan::desk {

// A new curve holds count points, each (0, 0).
TLine::TLine(TGraphPlot* owner, double value, int count) : fData(static_cast<size_t>(count)), fValue(value), Owner(owner) {}

void TLine::SetCount(int n) { fData.resize(static_cast<size_t>(n < 0 ? 0 : n)); }

TFloatPoint& TLine::Point(int j) {
    // Both overloads throw ETableError for an index outside 0 to Count() - 1.
    if (j < 0 || j >= Count()) throw ETableError("Index out of bounds");
    return fData[static_cast<size_t>(j)];
}

const TFloatPoint& TLine::Point(int j) const {
    if (j < 0 || j >= Count()) throw ETableError("Index out of bounds");
    return fData[static_cast<size_t>(j)];
}

// The name comes from the first source that applies: fValueS when set, then fDefLineNames at the
// curve's position, then the owner's fCurveName followed by fValue. The third curve of an unnamed
// graph has fValue 3. Layer lines have position -1, so they skip the default names.
std::string TLine::GetLineName() const {
    if (!fValueS.empty()) return fValueS;
    int index = Owner ? Owner->IndexOfLine(this) : -1;
    if (index >= 0 && index < static_cast<int>(Owner->fDefLineNames.size()))
        return Owner->fDefLineNames[static_cast<size_t>(index)];
    return (Owner ? Owner->fCurveName : std::string("Curve #")) + FormatShortest(fValue);
}

// Each new curve gets the point count of curve 0 and the value LineCount() + 1, so curves stay of
// equal length and are numbered 1, 2, 3 in order.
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
    // Layer lines are numbered and sized the same way, from the first layer line.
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

void TGraphPlot::ActivateShownCurves() {
    // With the limit on, curves 0 to 19 are active and later ones inactive; with it off, every
    // curve is active. Visibility is left untouched.
    for (int i = 0; i < LineCount(); ++i) GetLines(i).fActive = !(fLimitActive && i >= kShownCurveLimit);
}

std::string TGraphPlot::XUnitsText() const { return ExpandGraphUnits(fXUnits, fUnits); }
std::string TGraphPlot::YUnitsText() const { return ExpandGraphUnits(fYUnits, fUnits); }

TResultGraphs::TResultGraphs() {
    for (const TGraphInfo& info : GraphCatalogue()) {
        TGraphPlot& g = info.Graph(*this);
        g.fCaption = info.Caption;
        g.fXCaption = info.XCaption;
        g.fXUnits = info.XUnits;
        g.fYCaption = info.YCaption;
        g.fYUnits = info.YUnits;
        g.fXOnTop = info.XOnTop;
        // Only design charts (Chart > 0) let the vertical axis span the data.
        g.YSpansData = info.Chart > 0;
    }
}

std::vector<TGraphPlot*> TResultGraphs::All() {
    std::vector<TGraphPlot*> all = {&pltSkin,  &pltTip,   &pltTotal, &FSpltSkin,         &FSpltTip, &FSpltTotal,
                                    &pltCombine, &pltCombineD, &pltAxial, &pltUpper, &pltLower,
                                    &pltCombinedSettle, &pltLoad, &pltTz, &pltTzAdd, &pltQw};
    // The 16 named graphs come first, then the 10 charts, 26 in all; this order differs from the
    // catalogue's menu order.
    for (auto& c : PltChart) all.push_back(&c);
    return all;
}

void StartAtFirstComputedPoint(TLine& line) {
    line.fFirstDrawn = 0;
    // Only x is tested: for x values 0, 0, 5.2 the first drawn point is 2; a curve whose x values
    // are all 0 keeps 0.
    for (int j = 0; j < line.Count(); ++j)
        if (line.Point(j).x != 0) {
            line.fFirstDrawn = j;
            return;
        }
}

}  // namespace korvan::desk
