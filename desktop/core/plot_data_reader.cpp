#include "plot_data_reader.h"

#include <algorithm>
#include <cstdint>

#include "errors.h"
#include "number_format.h"
#include "word_reader.h"

namespace korvan::desk {

namespace {

const char* const kRunError = "An error occured in running the main program.";
const char* const kInvalid = "This file either invalid or incomplete.";

// Counts beyond these cannot come from a run (the depth profile has 504
// feet, design charts at most 100 lengths x 20 diameters); a damaged file
// must not make the reader allocate without bound.
constexpr int kMaxCount = 100000;

// Points of one graph. The counts of a file are bounded one by one, but a
// graph holds curves times points: a run writes at most 100 cases of 506
// rows, 20 design-chart curves of 100 lengths, some 600 t-z curves of 10
// points. A damaged file must not make the graphs allocate more before its
// first value is read. (Counts are not weighed against the rest of the
// file: after an early stop the file holds fewer cases than its header
// says, and the cases it holds are read.)
constexpr int64_t kMaxPoints = 250000;

int ReadCount(TWordReader& r) {
    int n = r.ReadInteger();
    if (n < 0 || n > kMaxCount) throw EInOutError(kInvalid);
    return n;
}

void NeedPoints(int64_t curves, int64_t points) {
    if (curves * points > kMaxPoints) throw EInOutError(kInvalid);
}

struct Context {
    TProgramData& p;
    TResultGraphs& g;
    bool elevation;
    double E;
    std::string unitWord;
    TPlotDetails& details;
    double Vertical(double depth) const { return elevation ? E - depth : depth; }
};

// Load distribution: each curve is named by the load at the shaft's head,
// the mean load of its topmost segment (the row of the smallest depth; the
// rows run from the tip upward).
void NameLoadCurves(TGraphPlot& plt, int units) {
    const std::string unit = units == 1 ? " tons" : " kN";
    for (int k = 0; k < plt.LineCount(); ++k) {
        TLine& line = plt.GetLines(k);
        if (line.Count() == 0) continue;
        const TFloatPoint* top = &line.fData.front();
        for (const TFloatPoint& pt : line.fData)
            if (pt.y < top->y) top = &pt;
        line.fValueS = "Top load " + FormatGeneral(top->x, 4) + unit;
    }
}

// Sections 5a and 5b: t-z curves, named by their depth, points (z, t).
void ReadTzCurves(TWordReader& r, TGraphPlot& plt, const Context& ctx, std::vector<double>& depths) {
    int n = ReadCount(r);
    NeedPoints(n, 10);
    plt.SetLineCount(n);
    plt.SetCount(10);
    for (int k = 0; k < n; ++k) {
        r.ReadInteger();  // curve number
        r.ReadInteger();  // point count: always 10 pairs
        double depth = r.ReadFloat();
        depths.push_back(depth);
        TLine& line = plt.GetLines(k);
        line.fValueS = "Depth " + FormatShortest(depth) + ctx.unitWord;
        for (int j = 0; j < 10; ++j) {
            double t = r.ReadFloat();
            double z = r.ReadFloat();
            line.Point(j) = {z, t};
        }
    }
    // Depths are written to two decimals, so curves of thin or skipped
    // increments near the head can share one depth: their curve number
    // keeps every legend entry distinct.
    const size_t first = depths.size() - static_cast<size_t>(std::max(n, 0));
    for (int k = 0; k < n; ++k) {
        const double d = depths[first + k];
        if (std::count(depths.begin() + static_cast<std::ptrdiff_t>(first), depths.end(), d) > 1)
            plt.GetLines(k).fValueS += " (curve " + std::to_string(k + 1) + ")";
    }
}

void ReadQwCurves(TWordReader& r, TGraphPlot& plt, const Context& ctx) {
    int n = ReadCount(r);
    NeedPoints(n, 10);
    plt.SetLineCount(n);
    plt.SetCount(10);
    for (int k = 0; k < n; ++k) {
        r.ReadInteger();  // diameter number
        double diameter = r.ReadFloat();
        ctx.details.qwDiameters.push_back(diameter);
        r.ReadInteger();  // point count
        TLine& line = plt.GetLines(k);
        line.fValueS = "Dia=" + FormatShortest(diameter) + ctx.unitWord;
        for (int j = 0; j < 10; ++j) {
            double q = r.ReadFloat();
            double w = r.ReadFloat();
            line.Point(j) = {w, q};
        }
    }
}

// Chart n (0-based) of T; C curves of D points.
void ReadPltChart(TGraphPlot& plt, int ntop, int ndata, int ntry, int n, TWordReader& r, bool si,
                  TPlotDetails& details) {
    if (n >= ntry) return;
    plt.SetLineCount(ntop);
    plt.SetCount(ndata);
    double m = r.ReadFloat();
    details.chartSettlements.push_back(m);
    details.chartDiameters.emplace_back();
    plt.fCaption = "Design Chart (" + FormatShortest(m) + (si ? "-m" : "-in") + " movement)";
    plt.UserCaption = plt.fCaption;
    for (int k = 0; k < ntop; ++k) {
        double b = r.ReadFloat();
        details.chartDiameters.back().push_back(b);
        TLine& line = plt.GetLines(k);
        line.fValueS = si ? "Dia=" + FormatShortest(b) + " m" : "Dia=" + FormatShortest(b / 12) + " ft";
        for (int j = 0; j < ndata; ++j) {
            double depth = r.ReadFloat();
            double capacity = r.ReadFloat();
            line.Point(j) = {capacity, depth};
        }
    }
    // depths in inches and capacities in pounds in both systems
    for (int k = 0; k < ntop; ++k)
        for (auto& pt : plt.GetLines(k).fData) {
            if (si) {
                pt.y /= 39.37;
                pt.x /= 224.82014388489208633;
            } else {
                pt.y /= 12;
                pt.x /= 2000;
            }
        }
}

void Read(TWordReader& r, Context& ctx, TPlotReadResult& res) {
    TProgramData& p = ctx.p;
    TResultGraphs& g = ctx.g;
    TGraphPlot* depth8[] = {&g.pltSkin, &g.FSpltSkin, &g.pltTip,     &g.FSpltTip,
                            &g.pltTotal, &g.FSpltTotal, &g.pltCombine, &g.pltCombineD};
    for (auto* plt : depth8) {
        plt->fYCaption = ctx.elevation ? "Elevation" : "Depth";
        plt->Yreversed = ctx.elevation;
    }
    g.pltSkin.fShowFontWidth = true;
    g.pltCombine.fShowFontWidth = true;

    // The header: cases, rows of the first case, curve sets.
    const int N = ReadCount(r);
    const int P = ReadCount(r);
    const int S = r.ReadInteger();
    NeedPoints(std::max(N, 15), P);  // the load-distribution graph holds 15 curves
    TGraphPlot* cases9[] = {&g.pltSkin,   &g.pltTip,   &g.pltTotal, &g.FSpltSkin, &g.FSpltTip,
                            &g.FSpltTotal, &g.pltAxial, &g.pltUpper, &g.pltLower};
    for (auto* plt : cases9) plt->SetLineCount(N);
    g.pltLoad.SetLineCount(15);
    for (auto* plt : {&g.pltCombine, &g.pltCombineD, &g.pltCombinedSettle}) plt->SetLineCount(3);

    if (p.NLRFD == 1) {
        g.FSpltSkin.fXCaption = "LRFD Side Resistance ";
        g.FSpltTip.fXCaption = "LRFD Tip Resistance ";
        g.FSpltTotal.fXCaption = "LRFD Total Resistance ";
        g.pltCombineD.fXCaption = "LRFD Resistance ";
    } else if (p.NLRFD == 2) {
        g.FSpltSkin.fXCaption = "Side Resistance/F.S. ";
        g.FSpltTip.fXCaption = "Tip Resistance/F.S. ";
        g.FSpltTotal.fXCaption = "Total Resistance/F.S. ";
        g.pltCombineD.fXCaption = "Resistance/F.S. ";
    }
    if (p.KCYCL > 1) g.FSpltTip.fXCaption = "Self-Weight";
    for (auto* plt : {&g.pltCombine, &g.pltCombineD}) {
        plt->GetLines(0).fValueS = "  Skin Friction";
        plt->GetLines(1).fValueS = p.KCYCL == 1 ? "  Tip Resistance" : "  Self-Weight";
        plt->GetLines(2).fValueS = "  Total Capacity";
    }
    g.pltCombinedSettle.GetLines(0).fValueS = "  Trend (Averaged)";
    g.pltCombinedSettle.GetLines(1).fValueS = "  Upper Bound";
    g.pltCombinedSettle.GetLines(2).fValueS = "  Lower Bound";

    TGraphPlot* depth6[] = {&g.pltSkin, &g.pltTip, &g.pltTotal, &g.FSpltSkin, &g.FSpltTip, &g.FSpltTotal};
    for (auto* plt : depth6) plt->SetCount(P);
    g.pltCombine.SetCount(P);
    g.pltCombineD.SetCount(P);
    for (auto* plt : {&g.pltAxial, &g.pltUpper, &g.pltLower, &g.pltCombinedSettle}) plt->SetCount(16);
    g.pltLoad.SetCount(P - 2);

    p.ID2 = S;
    TPlotDetails& details = ctx.details;
    details.caseCounts.push_back(N);
    details.caseCurveSets.push_back(S);
    for (auto* plt : cases9) plt->SetUnits(p.fUnits);
    for (auto* plt : {&g.pltLoad, &g.pltCombine, &g.pltCombineD, &g.pltCombinedSettle}) plt->SetUnits(p.fUnits);

    int Pc = P;
    for (int c = 0; c < N; ++c) {
        details.caseRows.push_back(Pc);
        // A case of more rows than the first is read whole, so the file stays
        // in step; the graphs keep P points.
        for (int i = 0; i < std::max(P, Pc); ++i) {
            if (i < Pc) {
                double d = r.ReadFloat(), us = r.ReadFloat(), ut = r.ReadFloat(), utot = r.ReadFloat();
                double ds, dt, dtot;
                if (p.Yesnewversion) {
                    ds = r.ReadFloat();
                    dt = r.ReadFloat();
                    dtot = r.ReadFloat();
                    if (p.KCYCL > 1) dt = ut;
                } else {
                    r.ReadFloat();  // not used
                    // a factor of safety of 0 would divide by zero: no factor then
                    ds = p.FST > 0 ? us / p.FST : us;
                    dt = p.KCYCL == 1 ? (p.FSB > 0 ? ut / p.FSB : ut) : ut;
                    dtot = ds + dt;
                }
                if (i >= P) continue;
                double v = ctx.Vertical(d);
                const double values[6] = {us, ut, utot, ds, dt, dtot};
                for (int k = 0; k < 6; ++k) depth6[k]->GetData(c, i) = {values[k], v};
            } else if (i > 0) {
                for (auto* plt : depth6) plt->GetData(c, i) = plt->GetData(c, i - 1);
            }
        }
        if (P > 0 && g.pltTip.GetData(c, P - 1).x < 0.0001) g.pltTip.GetData(c, P - 1).x = 0.00001;

        auto readSettlement = [&](TGraphPlot& plt, std::vector<std::vector<TFloatPoint>>& tips) {
            plt.GetData(c, 0) = {0, 0};
            tips.emplace_back();
            for (int j = 1; j <= 15; ++j) {
                double load = r.ReadFloat(), settlement = r.ReadFloat();
                double tipLoad = r.ReadFloat(), tipMovement = r.ReadFloat();
                plt.GetData(c, j) = {load, settlement};
                tips.back().push_back({tipLoad, tipMovement});
            }
        };
        readSettlement(g.pltAxial, details.tipAveraged);
        if (S > 2) {
            readSettlement(g.pltUpper, details.tipUpper);
            readSettlement(g.pltLower, details.tipLower);
        }
        if (c < N - 1) {
            details.caseCounts.push_back(r.ReadInteger());
            Pc = ReadCount(r);
            details.caseCurveSets.push_back(r.ReadInteger());
        }
    }

    if (p.IChart == 1) {
        int T = ReadCount(r), C = ReadCount(r), D = ReadCount(r);
        if (T > 0) NeedPoints(C, D);
        for (int n = 0; n < 10; ++n)
            ReadPltChart(g.PltChart[static_cast<size_t>(n)], C, D, T, n, r, p.fUnits != 1, details);
        // charts beyond ten have no graph: read past them to stay in step
        for (int n = 10; n < T; ++n) {
            r.ReadFloat();
            for (int k = 0; k < C; ++k) {
                r.ReadFloat();
                for (int j = 0; j < 2 * D; ++j) r.ReadFloat();
            }
        }
    }

    for (auto* plt : cases9) {
        for (int c = 0; c < N; ++c) {
            std::string name;
            if (p.IPENT != 0) {
                double v = P > 0 ? g.pltSkin.GetData(c, P - 1).y : 0.0;
                name = "L =" + FormatShortest(v) + ctx.unitWord;
            } else {
                double step = p.IChart > 0 ? p.DIAMINCR : (p.fUnits == 1 ? 0.5 : 0.152);
                name = "Dia=" + FormatShortest(p.DSTART + c * step) + ctx.unitWord;
            }
            plt->GetLines(c).fValueS = name;
        }
    }

    auto copyCurve = [](TGraphPlot& to, int k, const TGraphPlot& from) {
        if (from.LineCount() > 0) to.GetLines(k).fData = from.GetLines(0).fData;
    };
    copyCurve(g.pltCombine, 0, g.pltSkin);
    copyCurve(g.pltCombine, 1, g.pltTip);
    copyCurve(g.pltCombine, 2, g.pltTotal);
    copyCurve(g.pltCombineD, 0, g.FSpltSkin);
    copyCurve(g.pltCombineD, 1, g.FSpltTip);
    copyCurve(g.pltCombineD, 2, g.FSpltTotal);
    copyCurve(g.pltCombinedSettle, 0, g.pltAxial);
    copyCurve(g.pltCombinedSettle, 1, g.pltUpper);
    copyCurve(g.pltCombinedSettle, 2, g.pltLower);
    for (TGraphPlot* plt : {&g.pltTip, &g.pltTotal, &g.FSpltTip, &g.FSpltTotal})
        for (int i = 0; i < plt->LineCount(); ++i) StartAtFirstComputedPoint(plt->GetLines(i));
    for (TGraphPlot* plt : {&g.pltCombine, &g.pltCombineD})
        for (int i = 1; i < std::min(3, plt->LineCount()); ++i) StartAtFirstComputedPoint(plt->GetLines(i));

    for (auto* plt : depth8) AddLayersGraphPlot(*plt, p);

    r.SkipRestOfLine();
    if (r.HasMoreWords()) {
        if (p.PrintTZCurves == 1) ReadTzCurves(r, g.pltTzAdd, ctx, details.tzAddDepths);
        ReadTzCurves(r, g.pltTz, ctx, details.tzDepths);
        ReadQwCurves(r, g.pltQw, ctx);
        res.showtzcurves = true;
        r.SkipRestOfLine();
        if (r.HasMoreWords()) {
            for (int k = 0; k < 15; ++k)
                for (int j = 0; j < P - 2; ++j) {
                    double depth = r.ReadFloat(), load = r.ReadFloat();
                    r.ReadFloat();
                    g.pltLoad.GetData(k, j) = {load, depth};
                }
            NameLoadCurves(g.pltLoad, ctx.p.fUnits);
            res.showloadcurves = true;
        }
    }
}

TPlotReadResult Run(TWordReader* reader, const std::string& openError, TProgramData& p, TResultGraphs& g,
                    TPlotDetails* details) {
    TPlotReadResult res;
    TPlotDetails unused;
    Context ctx{p, g, p.UseElevation == 1, p.ValElevation, p.fUnits == 1 ? " ft" : " m",
                details ? *details : unused};
    try {
        if (!reader) throw EInOutError(openError);
        Read(*reader, ctx, res);
    } catch (const EInOutError& e) {
        res.OK = false;
        res.Message = kRunError;
        res.Detail = e.what();
    }
    for (auto* plt : g.All()) plt->SetUnits(p.fUnits);
    return res;
}

}  // namespace

void AddLayersGraphPlot(TGraphPlot& plt, const TProgramData& project) {
    bool hasPoint = false;
    for (int i = 0; i < plt.LineCount(); ++i) hasPoint = hasPoint || plt.GetLines(i).Count() > 0;
    if (!hasPoint) return;
    struct Label {
        const char* text;
        double pattern;
    };
    static constexpr Label kLabels[9] = {{" SAND ", 7},  {" CLAY ", 1},      {" SHALE ", 8},
                                         {" ROCK ", 9},  {" WEAK ROCK ", 10}, {" GW ", 12},
                                         {" ROCK ", 9},  {" GW ", 11},        {" GRAVEL ", 12}};
    const TGridTable& D = *project.Tables->D;
    const bool elevation = project.UseElevation == 1;
    plt.SetLayerLineCount(D.RowCount());
    for (int r = 0; r < D.RowCount(); ++r) {
        TLine& line = plt.GetLayerLines(r);
        line.SetCount(1);
        int type = D.GetIntValue(kColSoilType, r);
        line.fValueS = "LAYER " + std::to_string(r + 1);
        if (type >= 1 && type <= 9) {
            line.fValueS = kLabels[type - 1].text;
            line.Point(0).x = kLabels[type - 1].pattern;
        }
        double depth = D.GetFloatValue(kColBottomDepth, r);
        line.Point(0).y = elevation ? project.ValElevation - depth : depth;
    }
    plt.LayersTop = elevation ? project.ValElevation : 0;
}

TPlotReadResult ReadPlotData(const std::string& plotFile, TProgramData& project, TResultGraphs& graphs,
                             TPlotDetails* details) {
    std::unique_ptr<TWordReader> reader;
    std::string openError;
    try {
        reader = std::make_unique<TWordReader>(plotFile);
    } catch (const EInOutError& e) {
        openError = e.what();
    }
    return Run(reader.get(), openError, project, graphs, details);
}

TPlotReadResult ReadPlotDataText(const std::string& text, TProgramData& project, TResultGraphs& graphs,
                                 TPlotDetails* details) {
    auto reader = TWordReader::FromText(text);
    return Run(&reader, "", project, graphs, details);
}

}  // namespace korvan::desk
