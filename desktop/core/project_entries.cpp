/*
 * Binds the scalar entries of the data windows to project fields and stores edits into the
 * project. The entry tables are function-local statics, built on the first call. Each row reaches
 * its field through a pointer to member. Every Store function goes through Assign, so it can
 * report whether anything changed. The proposed length and the design load clear each other, and
 * StoreSettlements evaluates every cell before it writes any.
 */
#include "project_entries.h"

#include <algorithm>
#include <cmath>

#include "errors.h"
#include "expression.h"

namespace korvan::desk {

const std::array<TFieldEntry, 7>& ShaftEntries() {
    // Rows follow DSTART ... EPILE. Where a row has an upper limit, its rule carries the same
    // number.
    static const std::array<TFieldEntry, 7> entries = {{
        {"Minimum Shaft Diameter, B, to be Considered", "L2", 30.0, &TProgramData::DSTART,
         "Practical minimum value is 2 ft or 0.6 m", "", Positive(30.0)},
        {"Maximum Shaft Diameter, B, to be Considered", "L2", 30.0, &TProgramData::DIALIM,
         "Practical maximum is 12 ft or 3.6 m", "(Enter 0 if same as minimum)", NonNegative(30.0)},
        {"&Ratio of Base Diameter to Shaft Diameter,  Bb/B", "", 10.0, &TProgramData::RATIO,
         "Usual value for belled shafts is 3", "(Enter 0 for straight shaft)", ZeroOrAtLeast(1, 10.0)},
        {"&Angle of Bell with Respect to Vertical,  Ang ", "deg", 90.0, &TProgramData::BELANGL,
         "Usual value for belled shafts is 45 degrees", "(Enter 0 for straight shaft)", NonNegative(90.0)},
        {"Length of &Upper Exclusion Zone without Skin Friction, Lue", "L2", std::nullopt, &TProgramData::TOPLENG,
         "", "", NonNegative()},
        {"Length of Bottom Portion of Shaft without Skin Friction, Lle", "L2", 100.0, &TProgramData::BS,
         "From top of bell for belled shafts or from base for straight shafts", "", NonNegative(100.0)},
        {"&Modulus of Elasticity of Drilled Shaft ", "F/L^2", 300000000.0, &TProgramData::EPILE, "", "", Positive(300000000.0)},
    }};
    return entries;
}

const TFieldEntry& WaterTableEntry() {
    static const TFieldEntry entry = {"&Depth of water table", "L2", std::nullopt, &TProgramData::WTD, "", "", NonNegative()};
    return entry;
}

const std::array<TFieldEntry, 2>& SafetyEntries() {
    static const std::array<TFieldEntry, 2> entries = {{
        {"The F.S. applied to the ultimate &side friction", "", std::nullopt, &TProgramData::FST, "", "", FactorOfSafety()},
        {"The F.S. applied to the ultimate &base capacity", "", std::nullopt, &TProgramData::FSB, "", "", FactorOfSafety()},
    }};
    return entries;
}

bool MaxDiameterEditable(const TProgramData& p) { return !(p.METHOD == 2 && p.IPENT == 1); }

bool StoreLoading(TProgramData& p, bool uplift, double reduction) {
    bool changed = Assign(p.KCYCL, uplift ? 2 : 1);
    // Assign is called before ||, so each field is written even after an earlier one changed;
    // changed || Assign would skip it. Compression ignores reduction and stores RCYCL 1.
    changed = Assign(p.RCYCL, uplift ? reduction : 1.0) || changed;
    return changed;
}

bool StoreProposedLength(TProgramData& p, double length) {
    bool changed = Assign(p.PD, length);
    // A length of 0 or less leaves the design load as it is.
    if (length > 0) changed = Assign(p.LPD, 0.0) || changed;
    return changed;
}

bool StoreDesignLoad(TProgramData& p, double load) {
    bool changed = Assign(p.LPD, load);
    if (load > 0) changed = Assign(p.PD, 0.0) || changed;
    return changed;
}

std::string TitleEntryText(const std::string& text) {
    std::string out;
    int characters = 0;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // length of the UTF-8 sequence that starts here
        size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        // A sequence cut off at the end of the text is copied only as far as the text goes.
        n = std::min(n, text.size() - i);
        // The CR of a CR LF pair is dropped before the length check, so the LF alone becomes one
        // blank: "AB\r\nC" gives "AB C".
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;  // CR LF is one line break
            continue;
        }
        // Checked before appending, so exactly kTitleLength characters are kept.
        if (characters == kTitleLength) break;
        if (c == '\r' || c == '\n')
            out += ' ';
        else
            out.append(text, i, n);
        ++characters;
        i += n;
    }
    return out;
}

bool StoreTitle(TProgramData& p, const std::string& text) { return Assign(p.Title, TitleEntryText(text)); }

bool StorePrintTZCurves(TProgramData& p, bool checked) { return Assign(p.PrintTZCurves, checked ? 1 : 0); }

std::optional<int> SettlementRows(double numberOfPoints) {
    if (!std::isfinite(numberOfPoints)) return std::nullopt;
    // In the default rounding mode, nearbyint rounds half to even: 2.5 gives 2, 0.4 gives 0 and so
    // no rows, and 10.4 gives 10.
    const double n = std::nearbyint(numberOfPoints);
    if (n < 1 || n > 10) return std::nullopt;
    return static_cast<int>(n);
}

double StepNumberOfPoints(double value, bool up) {
    // At a limit the untruncated value comes back: 10.7 stepped up stays 10.7, while 3.6 stepped
    // up gives 4.
    const double t = std::trunc(value);
    if (up && t < 10) return t + 1;
    if (!up && t > 1) return t - 1;
    return value;
}

TSettlementStore StoreSettlements(TProgramData& p, double numberOfPoints, const std::vector<std::string>& cells) {
    TSettlementStore r;
    // the entry keeps the number within 1 ... 10; anything else is brought there
    const double rounded = std::isfinite(numberOfPoints) ? std::nearbyint(numberOfPoints) : 1.0;
    const int n = static_cast<int>(std::clamp(rounded, 1.0, 10.0));
    // Values go to a copy first, so a refused cell leaves PDSETT untouched.
    std::array<double, 10> values = p.PDSETT;
    for (int i = 0; i < n; ++i) {
        // Cells missing from the vector count as blank and are refused.
        const std::string text = i < static_cast<int>(cells.size()) ? cells[static_cast<size_t>(i)] : std::string();
        try {
            if (text.empty()) throw EAssignError("Entry cannot be blank.");
            values[static_cast<size_t>(i)] = EvaluateExpression(text);
        } catch (const EAssignError& e) {
            r.OK = false;
            // For a non-blank text, the evaluator's own message is replaced by the common wording.
            r.Message = text.empty() ? e.what() : text + " is not a valid number.";
        } catch (const EMathError&) {
            r.OK = false;
            r.Message = text + " is not a valid number.";
        }
        // The first refused cell ends the store before NPOINTPD or any settlement is written.
        if (!r.OK) return r;
    }
    r.Changed = Assign(p.NPOINTPD, n);
    // Settlements beyond n keep their old values.
    for (size_t i = 0; i < static_cast<size_t>(n); ++i) r.Changed = Assign(p.PDSETT[i], values[i]) || r.Changed;
    return r;
}

}  // namespace korvan::desk
