#include "project_check.h"

#include <algorithm>

#include "number_format.h"

namespace korvan::desk {

namespace {

std::string Num(double v) { return FormatGeneral(v, 6, '.'); }

// The unit-weight column of a layer type's parameter table, -1 for rock
// types (they carry no unit weight).
int UnitWeightColumn(int type) {
    switch (type) {
        case kSand: return sand::UnitWeight;
        case kClay:
        case kShale: return clay::UnitWeight;
        case kDecomposedRock: return decomposed::UnitWeight;
        case kGravellySand:
        case kGravel: return gravel::UnitWeight;
        default: return -1;
    }
}

// The ends of a layer a value is missing at: "top", "bottom" or both.
std::string Ends(bool top, bool bottom) { return top && bottom ? "top and bottom" : top ? "top" : "bottom"; }

// What a layer lacks to have any strength at its top (row 0) or bottom
// (row 1), in words; null when it has some. A sand needs a friction angle
// or a blow count (the engine stops each increment with an error without
// both), a clay or shale a cohesion or a blow count, a rock socket the
// rock's compressive strength (without it the rock carries nothing) and
// the modulus of the intact rock (its settlement needs one).
const char* MissingStrength(int type, const TGridTable& data, int row) {
    const auto none = [&](int column) {
        const TColumn& c = data.GetColumn(column);
        // blow counts are whole numbers, the rest reals
        const double v = c.Type() == ColumnType::Int ? c.GetIntValue(row) : c.GetFloatValue(row);
        return !(v > 0);
    };
    switch (type) {
        case kSand:
            return none(sand::FrictionAngle) && none(sand::BlowCount) ? "neither a friction angle nor a blow count"
                                                                      : nullptr;
        case kClay:
        case kShale:
            return none(clay::Cohesion) && none(clay::BlowCount) ? "neither a cohesion nor a blow count" : nullptr;
        case kStrongRock:
        case kStrongRockSideAndBase:
            return none(strongrock::RockStrength) ? "no rock compressive strength"
                   : none(strongrock::Modulus)    ? "no elastic modulus of the rock"
                                                  : nullptr;
        case kWeakRock:
            return none(weakrock::RockStrength) ? "no rock compressive strength"
                   : none(weakrock::Modulus)    ? "no elastic modulus of the rock"
                                                : nullptr;
        default: return nullptr;
    }
}

}  // namespace

double ProfileDepth(const TProgramData& p) {
    double deepest = 0;
    const TGridTable& D = *p.Tables->D;
    for (int row = 0; row < D.RowCount(); ++row) deepest = std::max(deepest, D.GetFloatValue(kColBottomDepth, row));
    return deepest;
}

namespace {

// A depth of the shaft's model may not lie below the soil profile, once
// the profile has a depth.
TValueRule WithinProfile(TValueRule rule, const char* field, const TProgramData& p) {
    rule.Field = field;
    const double depth = ProfileDepth(p);
    if (depth > 0) {
        rule.Max = depth;
        rule.MaxReason = "the depth of the soil profile";
    }
    return rule;
}

}  // namespace

TValueRule ProposedLengthRule(const TProgramData& p) {
    return WithinProfile(NonNegative(), "The proposed length", p);
}

TValueRule TzDepthRule(const TProgramData& p) { return WithinProfile(Positive(), "The depth of a t-z curve", p); }

void SetTzDepthRule(TProgramData& p) {
    if (auto* column = dynamic_cast<TFloatColumn*>(&p.Tables->TblTZDepth->GetColumn(0))) column->Rule = TzDepthRule(p);
}

std::vector<std::string> ProjectProblems(const TProgramData& p) {
    std::vector<std::string> out;
    const bool si = p.Units() == 2;
    const std::string len = si ? " m" : " ft";

    // Drilled-shaft properties
    if (!(p.DSTART > 0)) out.push_back("Drilled-Shaft Properties: the shaft diameter is " + Num(p.DSTART) + len +
                                       "; it must be greater than 0.");
    if (p.IPENT == 0 && p.DIALIM != 0 && p.DIALIM < p.DSTART)
        out.push_back("Drilled-Shaft Properties: the maximum shaft diameter (" + Num(p.DIALIM) + len +
                      ") is smaller than the minimum shaft diameter (" + Num(p.DSTART) + len + ").");
    if (p.RATIO != 0 && p.RATIO < 1)
        out.push_back("Drilled-Shaft Properties: the bell ratio is " + Num(p.RATIO) +
                      "; it must be 0 (no bell) or at least 1.");
    if (p.RATIO > 1 && !(p.BELANGL > 0 && p.BELANGL < 90))
        out.push_back("Drilled-Shaft Properties: a bell needs a bell angle between 0 and 90 degrees (it is " +
                      Num(p.BELANGL) + ").");
    if (!(p.EPILE > 0))
        out.push_back("Drilled-Shaft Properties: the modulus of the shaft's concrete is " + Num(p.EPILE) +
                      "; it must be greater than 0.");

    // Soil layers
    const TGridTable& D = *p.Tables->D;
    double deepest = 0;
    if (D.RowCount() == 0) out.push_back("Soil Layer Data: the profile has no soil layer.");
    for (int row = 0; row < D.RowCount(); ++row) {
        const std::string layer = "Soil Layer Data: layer " + std::to_string(row + 1);
        const double bottom = D.GetFloatValue(kColBottomDepth, row);
        if (!(bottom > deepest))
            out.push_back(layer + " ends at " + Num(bottom) + len + ", not below " +
                          (row == 0 ? std::string("the ground surface") : "the layer above it (" + Num(deepest) + len + ")") +
                          ".");
        else
            deepest = bottom;
        const int type = p.Tables->LayerType(row);
        const int col = UnitWeightColumn(type);
        const TGridTable* data = p.Tables->LayerData(row);
        if (col >= 0 && data) {
            const bool top = !(data->GetFloatValue(col, 0) > 0), bottom = !(data->GetFloatValue(col, 1) > 0);
            if (top || bottom) out.push_back(layer + " has no unit weight at its " + Ends(top, bottom) + ".");
        }
        if (data) {
            const char* top = MissingStrength(type, *data, 0);
            const char* bottom = MissingStrength(type, *data, 1);
            // the same lack at both ends is one line
            if (top && bottom && std::string(top) == bottom) {
                out.push_back(layer + " has " + top + " at its " + Ends(true, true) + ".");
            } else {
                if (top) out.push_back(layer + " has " + top + " at its " + Ends(true, false) + ".");
                if (bottom) out.push_back(layer + " has " + bottom + " at its " + Ends(false, true) + ".");
            }
        }
    }

    // Length or load
    if (p.PD > 0) {
        if (deepest > 0 && p.PD > deepest)
            out.push_back("Computation Methods: the shaft length (" + Num(p.PD) + len +
                          ") reaches below the soil profile (" + Num(deepest) + len + ").");
    } else if (!(p.LPD > 0)) {
        out.push_back("Computation Methods: neither a shaft length nor a design load is given.");
    }

    // Factors of safety (allowable stress design)
    const auto factorOutside = [](double fs) { return !(fs >= kMinFactorOfSafety && fs <= kMaxFactorOfSafety); };
    if (p.NLRFD == 2 && (factorOutside(p.FST) || factorOutside(p.FSB)))
        out.push_back("Factor of Safety: the factors for side and tip (" + Num(p.FST) + ", " + Num(p.FSB) +
                      ") must be from 1 to 99.99.");

    if (p.WTD < 0) out.push_back("Water Table: the depth " + Num(p.WTD) + len + " is above the ground surface.");

    // Additional t-z curves
    if (p.PrintTZCurves == 1) {
        const TGridTable& tz = *p.Tables->TblTZDepth;
        for (int i = 0; i < tz.RowCount(); ++i) {
            const double z = tz.GetFloatValue(0, i);
            if (deepest > 0 && z > deepest)
                out.push_back("Additional t-z curves: the depth " + Num(z) + len + " is below the soil profile (" +
                              Num(deepest) + len + ").");
        }
    }
    return out;
}

}  // namespace korvan::desk
