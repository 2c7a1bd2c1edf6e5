/*
 * Describes the entries on each page of the soil-parameter dialog and moves values between a page
 * and a layer's two-row parameter table. Each soil type maps to a page, and each page's field list
 * fixes the order of TLayerParameters::Values and the table column of each entry.
 * LoadLayerParameters fills one top/bottom pair per field and picks int or float access from the
 * column type. StoreLayerParameters writes the pairs back the same way; for sand it first
 * normalises the method and zeroes the coefficients the other methods use. SandMethodState gives
 * the entries and notes that match each method.
 */
#include "soil_parameters.h"

#include <cmath>
#include <limits>

#include "soil_tables.h"

namespace korvan::desk {

namespace {

// Friction angles of soils and of concrete on rock stay well below 60
// degrees; the engine refuses larger ones (their tangent grows without bound).
constexpr double kMaxFrictionAngle = 60.0;

// Coefficients that 0 leaves to the program, with the largest value that
// still has a meaning, and why.
TValueRule Coefficient(double max, const char* reason) {
    // Zero stays allowed through NonNegative, and the reason text explains the maximum in
    // messages.
    TValueRule rule = NonNegative(max);
    rule.MaxReason = reason;
    return rule;
}
// Ko never exceeds the passive coefficient tan^2(45 + phi/2), 13.93 at the
// largest friction angle accepted (60 degrees).
constexpr double kMaxKo = 13.93;
// The largest beta of the program's own beta rules (gravel at the surface).
constexpr double kMaxBeta = 3.0;
// The overconsolidation exponent m lies between 0 and 1 (0.6 to 0.8 usual).
constexpr double kMaxExponent = 1.0;
// The program holds an estimated alpha to at most 1.2 and an estimated Nc
// to at most 9 (clay; 7 for clay shale).
constexpr double kMaxAlpha = 1.2;
// Clay shale shares the clay page and so also gets this limit of 9.
constexpr double kMaxNc = 9.0;

const std::vector<TParameterField> kSandFields = {
    {"1. Total Unit Weight", "F/L2^3", sand::UnitWeight, false, false, true, Positive()},
    {"2. Coefficient of Lateral Earth Pressure, Ko", "", sand::Ko, false, false, true,
     Coefficient(kMaxKo, "the passive coefficient at a 60-degree friction angle")},
    {"3. Beta Value (*)", "", sand::Beta, false, false, true, Coefficient(kMaxBeta, "the largest beta of the beta rules")},
    {"4. Preconsolidation Stress Exponent (**) (m)", "", sand::OCR, false, false, true,
     Coefficient(kMaxExponent, "an exponent of the overconsolidation ratio")},
    {"5. Blow Counts from SPT", "", sand::BlowCount, true},
    {"6. Friction Angle (***)", "Deg", sand::FrictionAngle, false, false, true, NonNegative(kMaxFrictionAngle)},
    {"7. Interface Angle (****)", "Deg", sand::InterfaceAngle, false, false, false, NonNegative(kMaxFrictionAngle)},
};

// Cohesion keeps the default NonNegative() rule, so 0 is accepted.
const std::vector<TParameterField> kClayFields = {
    {"1. Total Unit Weight", "F/L2^3", clay::UnitWeight, false, false, true, Positive()},
    {"2. Cohesion", "F/L2^2", clay::Cohesion},
    {"3. Blow Counts from SPT (*)", "", clay::BlowCount, true},
    {"4. Alpha Factor (**)", "", clay::Alpha, false, false, true, Coefficient(kMaxAlpha, "the largest alpha the program uses")},
    {"5. Bearing Capacity Coefficient, Nc (**)", "", clay::Nc, false, false, true,
     Coefficient(kMaxNc, "the largest Nc of a deep base")},
};

const std::vector<TParameterField> kRockFields = {
    // strengths, moduli and the joint spacing (the base rule divides by it)
    // of a rock have no meaning at 0
    {"1. Rock Compressive Strength", "F/L2^2", strongrock::RockStrength, false, false, true, Positive()},
    {"2. Concrete Compressive Strength", "F/L2^2", strongrock::ConcreteStrength, false, false, true, Positive()},
    {"3. Discontinuity Spacing", "L2", strongrock::Spacing, false, false, true, Positive()},
    {"4. Discontinuity Thickness", "L2", strongrock::Thickness},
    {"5. Socket Diameter", "L2", strongrock::SocketDiameter},
    {"6. Elastic Modulus", "F/L^2", strongrock::Modulus, false, false, true, Positive()},
    {"7. RQD, %", "", strongrock::RQD, false, false, true, NonNegative(100.0)},
};

// Poisson's ratio is held between 0 and 0.5; socket diameter and Young's modulus take the default
// rule.
const std::vector<TParameterField> kDecomposedFields = {
    {"1. Total Unit Weight", "F/L2^3", decomposed::UnitWeight, false, false, true, Positive()},
    {"2. Blow Counts from SPT", "", decomposed::BlowCount, true},
    {"3. Poisson Ratio", "", decomposed::Poisson, false, false, true, NonNegative(0.5)},
    {"5. Socket Diameter", "L2", decomposed::SocketDiameter},
    {"6. Young Modulus (optional)", "F/L^2", decomposed::YoungsModulus},
};

// Choice marks a drop-down entry; its table column is an enum, not a float, so load and store
// treat it as a whole number.
const std::vector<TParameterField> kWeakRockFields = {
    {"1. Interface Condition Index (*)", "", weakrock::InterfaceCondition, false, true},
    {"2. Rock Compressive Strength", "F/L2^2", weakrock::RockStrength, false, false, true, Positive()},
    {"3. Concrete Slump", "L", weakrock::Slump},
    {"4. Interface Friction Angle", "Deg", weakrock::InterfaceAngle, false, false, true, NonNegative(kMaxFrictionAngle)},
    {"5. Socket Diameter", "L2", weakrock::SocketDiameter},
    {"6. Elastic Modulus of Rock Core", "F/L^2", weakrock::Modulus, false, false, true, Positive()},
    {"7. RQD, %", "", weakrock::RQD, false, false, true, NonNegative(100.0)},
};

// Gravelly sand and gravel both use this page.
const std::vector<TParameterField> kGravelFields = {
    {"1. Total Unit Weight", "F/L2^3", gravel::UnitWeight, false, false, true, Positive()},
    {"2. Blow Counts from SPT", "", gravel::BlowCount, true},
    {"3. Beta Value", "", gravel::Beta, false, false, true, Coefficient(kMaxBeta, "the largest beta of the beta rules")},
};

// Guards load and store: codes outside kSand to kGravel read as zeros and write nothing.
bool KnownType(int type) { return type >= kSand && type <= kGravel; }

// Index of a sand column in the sand page's field list.
size_t SandField(int column) {
    // Linear search of the sand fields; a column not in the list gives index 0.
    for (size_t i = 0; i < kSandFields.size(); ++i)
        if (kSandFields[i].Column == column) return i;
    return 0;
}

}  // namespace

SoilPage PageOfType(int type) {
    switch (type) {
        case kSand: return SoilPage::Sand;
        case kClay:
        case kShale: return SoilPage::Clay;
        case kStrongRock:
        case kStrongRockSideAndBase: return SoilPage::Rock;
        case kDecomposedRock: return SoilPage::DecomposedRock;
        case kWeakRock: return SoilPage::WeakRock;
        // The default covers gravelly sand and gravel as well as any unknown code.
        default: return SoilPage::Gravel;
    }
}

const char* PageTabCaption(SoilPage page) {
    switch (page) {
        case SoilPage::Sand: return "Sand";
        case SoilPage::Clay: return "Clay";
        case SoilPage::Rock: return "Rock";
        case SoilPage::DecomposedRock: return "Decomp. Rock";
        case SoilPage::WeakRock: return "Weak Rock";
        case SoilPage::Gravel: return "Gravel";
    }
    // Reached only for a value outside the enumerators.
    return "";
}

std::string PageHeading(int type) {
    switch (type) {
        case kSand: return "Sand (FHWA Spec.)";
        case kClay: return "Clay (FHWA Spec.)";
        case kShale: return "Shale (Reese and Aurora)";
        case kStrongRock: return "Strong Rock (FHWA Spec. - use either side friction or end bearing)";
        case kStrongRockSideAndBase: return "Strong Rock (FHWA Spec. - side friction + end bearing)";
        case kDecomposedRock: return "Decomposed Rock/Gravel (FHWA Spec.)";
        case kWeakRock: return "Weak Rock (FHWA Spec.)";
        case kGravel: return "Gravel (Rollins et al)";
        default: return "Gravelly Sand (Rollins et al)";  // the gravel page's own heading
    }
}

const std::vector<TParameterField>& PageFields(SoilPage page) {
    switch (page) {
        case SoilPage::Sand: return kSandFields;
        case SoilPage::Clay: return kClayFields;
        case SoilPage::Rock: return kRockFields;
        case SoilPage::DecomposedRock: return kDecomposedFields;
        case SoilPage::WeakRock: return kWeakRockFields;
        case SoilPage::Gravel: return kGravelFields;
    }
    return kGravelFields;
}

TSandMethodState SandMethodState(int method) {
    // Each flag is true only for its own method, so kNoMethod or any other code leaves every entry
    // disabled and every note hidden.
    const bool ko = method == kKoMethod, beta = method == kBetaMethod, ck = method == kChenKulhawyMethod;
    // Order follows TSandMethodState. Example: kBetaMethod yields BetaEnabled, EstimateNote,
    // IgnoreFrictionAngleNote and InterfaceAngleNote true; kKoMethod enables Ko and the interface
    // angle.
    return {ko, beta, ck, ko || ck, beta, ck, ko || beta, ko || beta || ck};
}

int RoundHalfEven(double v) {
    // NaN and infinities become 0.
    if (!std::isfinite(v)) return 0;
    const double r = std::nearbyint(v);  // default rounding: to nearest, ties to even
    // Examples: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2; results beyond the int32_t range are
    // clamped to its limits.
    if (r >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (r <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int>(r);
}

TLayerParameters LoadLayerParameters(const TGridTable* table, int type) {
    const auto& fields = PageFields(PageOfType(type));
    TLayerParameters p;
    // Values is sized to the page first, so a missing table or unknown type still returns one zero
    // pair per field.
    p.Values.assign(fields.size(), {0.0, 0.0});
    if (!table || !KnownType(type)) return p;
    for (size_t i = 0; i < fields.size(); ++i) {
        const TParameterField& f = fields[i];
        for (int r = 0; r < 2; ++r) {
            // Any non-float column, integer or enum, is read through GetIntValue.
            const bool whole = table->GetColumn(f.Column).Type() != ColumnType::Float;
            p.Values[i][static_cast<size_t>(r)] =
                whole ? table->GetIntValue(f.Column, r) : table->GetFloatValue(f.Column, r);
        }
    }
    // The method comes from the top row only; StoreLayerParameters writes it to both rows.
    if (type == kSand) p.Method = table->GetIntValue(sand::Method, 0);
    return p;
}

void StoreLayerParameters(TGridTable* table, int type, const TLayerParameters& values) {
    if (!table || !KnownType(type)) return;
    const auto& fields = PageFields(PageOfType(type));
    // A Values list sized for another page is not written at all.
    if (values.Values.size() != fields.size()) return;
    // The copy lets the clearing below leave the caller's values untouched.
    std::vector<std::array<double, 2>> v = values.Values;
    if (type == kSand) {
        // only the chosen method's coefficients survive
        int method = values.Method;
        // Example: method 0 or 7 is stored as Chen and Kulhawy, which zeroes Beta and Ko but keeps
        // OCR and the interface angle.
        if (method != kKoMethod && method != kBetaMethod) method = kChenKulhawyMethod;
        auto clear = [&](int column) { v[SandField(column)] = {0.0, 0.0}; };
        if (method == kKoMethod) {
            clear(sand::Beta);
            clear(sand::OCR);
        } else if (method == kBetaMethod) {
            clear(sand::Ko);
            clear(sand::InterfaceAngle);
            clear(sand::OCR);
        } else {
            clear(sand::Beta);
            clear(sand::Ko);
        }
        table->SetIntValue(sand::Method, 0, method);
        table->SetIntValue(sand::Method, 1, method);
    }
    for (size_t i = 0; i < fields.size(); ++i) {
        const TParameterField& f = fields[i];
        const bool whole = table->GetColumn(f.Column).Type() != ColumnType::Float;
        for (int r = 0; r < 2; ++r) {
            const double x = v[i][static_cast<size_t>(r)];
            // Integer and enum columns are rounded with RoundHalfEven, so 12.5 blow counts are
            // stored as 12.
            if (whole)
                table->SetIntValue(f.Column, r, RoundHalfEven(x));
            else
                table->SetFloatValue(f.Column, r, x);
        }
    }
}

}  // namespace korvan::desk
