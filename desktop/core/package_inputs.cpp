/*
 * Builds the input summary that goes into a package: a title block of label and value pairs and a
 * list of tables, each with a title, headings and rows of text cells. InputSummary produces tables
 * in a fixed order: shaft, layers, LRFD factors only when NLRFD is 1, one parameter table per row
 * of table D, water table and factors, controls, and the t-z depths only when PrintTZCurves is 1.
 * Every number passes through InputNumber, and every unit token string is expanded for the
 * program's unit system. A layer's top is the previous row's bottom depth, with the first layer
 * starting at 0.
 */
#include "package_inputs.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "soil_parameters.h"
#include "soil_tables.h"
#include "unit_tokens.h"

namespace korvan::desk {

namespace {

// Every table expands unit token strings such as "L2" or "F/L2^2" through this one call, so a
// table's unit texts follow the unit system passed in.
std::string Unit(const char* tokens, int units) { return ExpandEditUnits(tokens, units); }

// Turns a braced list of cells into a row vector, so push_back receives a whole row.
std::vector<std::string> Row(std::initializer_list<std::string> cells) { return cells; }

// Any method value other than the three named ones reads "none chosen".
const char* SandMethodName(int method) {
    switch (method) {
        case kKoMethod: return "Ko method";
        case kBetaMethod: return "Beta method";
        case kChenKulhawyMethod: return "Chen and Kulhawy";
        default: return "none chosen";
    }
}

// Soil types are 1-based: type 3 reads kSoilTypeChoices[2]. A type of 0, a negative type or one
// past the list's size reads "unknown type N" instead of indexing out of range.
std::string SoilTypeName(int type) {
    if (type >= 1 && type <= static_cast<int>(kSoilTypeChoices.size()))
        return kSoilTypeChoices[static_cast<std::size_t>(type - 1)];
    return "unknown type " + std::to_string(type);
}

// Splits the text on whitespace by stream extraction and rejoins it with single blanks, which
// drops leading and trailing blanks: "  a   b " becomes "a b".
std::string CollapseBlanks(const std::string& s) {
    std::istringstream in(s);
    std::string word, out;
    while (in >> word) out += (out.empty() ? "" : " ") + word;
    return out;
}

// A layer's limit of unit side friction or end bearing: 0 leaves the
// computed values unlimited, which a bare 0 in the table would hide.
std::string LimitText(double v) { return v == 0 ? "no limit" : InputNumber(v); }

// The rows present depend on METHOD and KCYCL, so the table's length varies from project to
// project.
TPackageTable ShaftTable(const TProgramData& p) {
    const int u = p.Units();
    TPackageTable t{"Drilled shaft", {"Quantity", "Value", "Unit"}, {}};
    t.Rows.push_back(Row({"Minimum shaft diameter, B", InputNumber(p.DSTART), Unit("L2", u)}));
    // A maximum of 0 (or below the minimum) means the minimum alone; the
    // report's echo prints the larger of the two, and so does the package.
    t.Rows.push_back(Row({"Maximum shaft diameter, B", InputNumber(std::max(p.DSTART, p.DIALIM)), Unit("L2", u)}));
    // A ratio of 0, or of exactly 1, is a straight shaft.
    t.Rows.push_back(Row({"Ratio of base to shaft diameter, Bb/B",
                          p.RATIO == 0 || p.RATIO == 1 ? InputNumber(p.RATIO) + " (no bell)" : InputNumber(p.RATIO),
                          ""}));
    t.Rows.push_back(Row({"Angle of bell to the vertical", InputNumber(p.BELANGL), "deg"}));
    t.Rows.push_back(Row({"Upper exclusion zone, Lue", InputNumber(p.TOPLENG), Unit("L2", u)}));
    t.Rows.push_back(Row({"Bottom exclusion zone, Lle", InputNumber(p.BS), Unit("L2", u)}));
    t.Rows.push_back(Row({"Modulus of elasticity of the shaft", InputNumber(p.EPILE), Unit("F/L^2", u)}));
    // METHOD 1 shows the design load; any other value shows the proposed shaft length instead.
    if (p.METHOD == 1)
        t.Rows.push_back(Row({"Design load", InputNumber(p.LPD), Unit("F2", u)}));
    else
        t.Rows.push_back(Row({"Proposed shaft length", InputNumber(p.PD), Unit("L2", u)}));
    // Any KCYCL above 1 counts as uplift, and only then does the uplift reduction factor row
    // appear.
    t.Rows.push_back(Row({"Loading", p.KCYCL > 1 ? "uplift" : "compression", ""}));
    if (p.KCYCL > 1) t.Rows.push_back(Row({"Reduction factor for uplift loading", InputNumber(p.RCYCL), ""}));
    return t;
}

TPackageTable LayerTable(const TProgramData& p) {
    const int u = p.Units();
    TPackageTable t{"Soil layers", {"Layer", "Soil type", "Top", "Bottom", "Max. side friction", "Max. end bearing"}, {}};
    // Each depth or stress heading gets its unit in parentheses, for example "Top (" + unit + ")".
    t.Headings[2] += " (" + Unit("L2", u) + ")";
    t.Headings[3] += " (" + Unit("L2", u) + ")";
    t.Headings[4] += " (" + Unit("F/L2^2", u) + ")";
    t.Headings[5] += " (" + Unit("F/L2^2", u) + ")";
    // Table D holds one row per layer. The loop carries `top` forward, so each layer's top is the
    // bottom depth of the row before it.
    const TGridTable& d = *p.Tables->D;
    double top = 0;
    for (int i = 0; i < d.RowCount(); ++i) {
        const double bottom = d.GetFloatValue(kColBottomDepth, i);
        t.Rows.push_back({std::to_string(i + 1), SoilTypeName(d.GetIntValue(kColSoilType, i)), InputNumber(top),
                          InputNumber(bottom), LimitText(d.GetFloatValue(kColMaxSide, i)),
                          LimitText(d.GetFloatValue(kColMaxEnd, i))});
        top = bottom;
    }
    return t;
}

// The LRFD resistance factors of the layers, a table of their own: as two
// more columns of the layer table they left the soil types a few letters
// ("decomposed ...", "strong rock (F...").
TPackageTable LrfdTable(const TProgramData& p) {
    TPackageTable t{"LRFD resistance factors", {"Layer", "Soil type", "Side friction", "End bearing"}, {}};
    const TGridTable& d = *p.Tables->D;
    for (int i = 0; i < d.RowCount(); ++i)
        t.Rows.push_back({std::to_string(i + 1), SoilTypeName(d.GetIntValue(kColSoilType, i)),
                          InputNumber(d.GetFloatValue(kColLrfdSide, i)), InputNumber(d.GetFloatValue(kColLrfdEnd, i))});
    return t;
}

// The layer's type selects a soil page. That page's field list decides which parameters appear and
// their captions and units. Values[f][0] is the value at the layer's top and Values[f][1] the
// value at its bottom.
TPackageTable LayerParameters(const TProgramData& p, int layer, double top, double bottom) {
    const int u = p.Units();
    const int type = p.Tables->LayerType(layer);
    const SoilPage page = PageOfType(type);
    TPackageTable t{"Layer " + std::to_string(layer + 1) + ": " + SoilTypeName(type) + ", " + InputNumber(top) +
                        " to " + InputNumber(bottom) + " " + Unit("L2", u),
                    {"Parameter", "Unit", "At the top", "At the bottom"},
                    {}};
    const TLayerParameters values = LoadLayerParameters(p.Tables->LayerData(layer), type);
    // Only sand layers carry a side-friction method, so only their tables start with it.
    if (page == SoilPage::Sand) t.Rows.push_back(Row({"Side-friction method", "", SandMethodName(values.Method), ""}));
    const std::vector<TParameterField>& fields = PageFields(page);
    // The loop stops at the shorter of the field list and the loaded values, so surplus entries on
    // either side are left out rather than read past the end.
    for (std::size_t f = 0; f < fields.size() && f < values.Values.size(); ++f) {
        if (!fields[f].Visible) continue;
        // A field whose unit token string is empty gets a blank unit cell instead of an expansion.
        const std::string unit = fields[f].Units[0] ? Unit(fields[f].Units, u) : "";
        t.Rows.push_back(Row({fields[f].Caption, unit, InputNumber(values.Values[f][0]),
                              InputNumber(values.Values[f][1])}));
    }
    return t;
}

// Under LRFD the resistance factors already appear per layer, so only the ASD branch adds the two
// factors of safety.
TPackageTable SafetyTable(const TProgramData& p) {
    TPackageTable t{"Water table and factors", {"Quantity", "Value", "Unit"}, {}};
    t.Rows.push_back(Row({"Depth of water table", InputNumber(p.WTD), Unit("L2", p.Units())}));
    if (p.NLRFD == 1) {
        t.Rows.push_back(Row({"Design method", "LRFD (resistance factors per layer above)", ""}));
    } else {
        t.Rows.push_back(Row({"Design method", "ASD (factors of safety)", ""}));
        t.Rows.push_back(Row({"Factor of safety on the ultimate side friction", InputNumber(p.FST), ""}));
        t.Rows.push_back(Row({"Factor of safety on the ultimate base capacity", InputNumber(p.FSB), ""}));
    }
    return t;
}

TPackageTable ControlsTable(const TProgramData& p) {
    const int u = p.Units();
    const std::string len = Unit("L2", u);
    TPackageTable t{"Analysis controls", {"Control", "Value", "Unit"}, {}};
    // IMOD 1 selects the linear profile; any other value is reported as the maximum at any depth.
    t.Rows.push_back(Row({"End bearing in sands",
                          p.IMOD == 1 ? "linear from zero at ground to the maximum at 10 diameters"
                                      : "maximum values at any depth",
                          ""}));
    t.Rows.push_back(Row({"Output increment", InputNumber(p.PINC), len}));
    if (p.UseElevation == 1) t.Rows.push_back(Row({"Elevation of the top of the shaft", InputNumber(p.ValElevation), len}));
    // Multiple lengths and design charts each list their own minimum length and increment, so the
    // two rows appear twice when both are on.
    if (p.IPENT != 0) {
        t.Rows.push_back(Row({"Multiple shaft lengths", "evaluated", ""}));
        t.Rows.push_back(Row({"Minimum shaft length", InputNumber(p.PDMIN), len}));
        t.Rows.push_back(Row({"Shaft length increment", InputNumber(p.PDINCR), len}));
    }
    // The settlement rows stop at NPOINTPD or at the size of PDSETT, whichever is smaller. Only
    // the first of these rows carries the label.
    if (p.IChart != 0) {
        t.Rows.push_back(Row({"Design charts", "computed", ""}));
        t.Rows.push_back(Row({"Minimum shaft length", InputNumber(p.PDMIN), len}));
        t.Rows.push_back(Row({"Shaft length increment", InputNumber(p.PDINCR), len}));
        t.Rows.push_back(Row({"Shaft diameter increment", InputNumber(p.DIAMINCR), len}));
        // one settlement a row: ten of them joined would not fit the value column
        for (int k = 0; k < p.NPOINTPD && k < static_cast<int>(p.PDSETT.size()); ++k)
            t.Rows.push_back(Row({k == 0 ? "Chart settlements" : "",
                                  InputNumber(p.PDSETT[static_cast<std::size_t>(k)]), Unit("L", u)}));
    }
    if (p.PrintTZCurves == 1)
        t.Rows.push_back(Row({"Additional t-z curves", "at the depths of their own table", ""}));
    return t;
}

// The depths of the additional t-z curves, one a row (up to 50 of them).
TPackageTable TzDepthTable(const TProgramData& p) {
    // Each row of TblTZDepth becomes one numbered row, and its depth is read from column 0.
    TPackageTable t{"Additional t-z curves", {"Curve", "Depth (" + Unit("L2", p.Units()) + ")"}, {}};
    const TGridTable& z = *p.Tables->TblTZDepth;
    for (int i = 0; i < z.RowCount(); ++i)
        t.Rows.push_back(Row({std::to_string(i + 1), InputNumber(z.GetFloatValue(0, i))}));
    return t;
}

}  // namespace

// Zero, including -0, is "0". A whole number below 1e12 in magnitude is printed with no decimals,
// so 4000000 stays "4000000". Anything else gets 6 significant digits in general form, so
// 0.1523456 reads "0.152346" and 1e13 reads "1e+13".
std::string InputNumber(double v) {
    if (v == 0) return "0";
    char buf[64];
    // whole numbers as they were entered (a modulus of 4000000, not 4e+06);
    // to_chars, not printf: the package prints a decimal point whatever the
    // user's locale, as the report beside it does
    const bool whole = std::fabs(v) < 1e12 && v == std::floor(v);
    const auto end = whole ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 0).ptr
                           : std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 6).ptr;
    return std::string(buf, end);
}

// Scans the report line by line and uses the first line that holds "Date:" with "Time:" after it;
// other lines are skipped. "Date:  a   b  Time: c" gives "a b c". If no line matches, the result
// is empty.
std::string RunDateOfReport(const std::string& reportText) {
    std::istringstream in(reportText);
    std::string line;
    while (std::getline(in, line)) {
        const auto date = line.find("Date:");
        const auto time = line.find("Time:");
        if (date == std::string::npos || time == std::string::npos || time < date) continue;
        // The offsets of 5 skip the labels "Date:" and "Time:" themselves.
        return CollapseBlanks(line.substr(date + 5, time - date - 5)) + " " + CollapseBlanks(line.substr(time + 5));
    }
    return {};
}

// An empty run date reads "not stated in the report". Units read SI only for kSI, and any other
// unit system reads English.
TTitleBlock TitleBlock(const TProgramData& p, const std::string& projectFile, const std::string& runDate,
                       const std::string& programVersion) {
    return {
        {"Project", p.Title},
        {"Project file", projectFile},
        {"Run", runDate.empty() ? "not stated in the report" : runDate},
        {"Program", "KORVAN " + programVersion},
        {"Units", p.Units() == kSI ? "SI (m, kN)" : "English (ft, tons)"},
        {"Design method", p.NLRFD == 1 ? "LRFD" : "ASD"},
    };
}

// Layer tops are computed here the same way LayerTable does, so the parameter table titles match
// the depths in the layer table.
std::vector<TPackageTable> InputSummary(const TProgramData& p) {
    std::vector<TPackageTable> tables = {ShaftTable(p), LayerTable(p)};
    if (p.NLRFD == 1) tables.push_back(LrfdTable(p));
    double top = 0;
    const TGridTable& d = *p.Tables->D;
    for (int i = 0; i < d.RowCount(); ++i) {
        const double bottom = d.GetFloatValue(kColBottomDepth, i);
        tables.push_back(LayerParameters(p, i, top, bottom));
        top = bottom;
    }
    tables.push_back(SafetyTable(p));
    tables.push_back(ControlsTable(p));
    if (p.PrintTZCurves == 1) tables.push_back(TzDepthTable(p));
    return tables;
}

}  // namespace korvan::desk
