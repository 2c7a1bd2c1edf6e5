/*
 * Holds the open project. The default constructor sets the defaults of New, and Blank leaves every
 * field at its zero default. SetUnits rescales the stored lengths, modulus, load and settlements
 * when the unit system switches, and passes the units on to the tables. SameProject compares two
 * projects within a relative tolerance.
 */
#include "program_data.h"

#include <algorithm>
#include <cmath>

namespace korvan::desk {

// Only the tables object is made, and no Reset, InitPDSET or MarkUnchanged follows, so the fields
// keep their in-class defaults.
TProgramData::TProgramData(BlankTag) : Tables(std::make_unique<TProjectTables>()) {}

TProgramData TProgramData::Blank(const std::string& fileName) {
    TProgramData p{BlankTag{}};
    p.FileName = fileName;
    return p;
}

TProgramData::TProgramData() : Tables(std::make_unique<TProjectTables>()) {
    FileName = "NewKorvan.kv8d";
    fUnits = 1;
    Title = "New Pile";
    // fUnits is already 1, so nothing is converted here; the English defaults below are set
    // afterwards and are never rescaled.
    SetUnits(1);
    PINC = 1.0;
    PrintTZCurves = 0;
    METHOD = 2;
    KCYCL = 1;
    RCYCL = 1.0;
    NPOINTPD = 5;
    FST = 2.5;
    FSB = 3.0;
    ID2 = 1;
    IMOD = 1;
    Yesnewversion = 1;
    NLRFD = 2;
    InitPDSET();
    Tables->Reset();
    MarkUnchanged();
}

void TProgramData::InitPDSET() {
    PDSETT = {0.1, 0.25, 0.5, 0.75, 1, 1, 1, 1, 1, 1};
    // In SI, 0.1 in becomes 0.1 / 39.37007874 = 0.00254 m.
    if (fUnits == 2)
        for (auto& s : PDSETT) s /= factors::kInchesPerMetre;
}

void TProgramData::SetUnits(int value) {
    // 3 clamps to SI and 0 to English. Fields convert only on a real switch, but the tables are
    // told the units every time.
    value = std::clamp(value, 1, 2);
    if (value != fUnits) {
        bool toSI = value == 2;
        double length = toSI ? factors::kMetresPerFoot : factors::kFeetPerMetre;
        double modulus = toSI ? factors::kKPaPerPsi : factors::kPsiPerKPa;
        double load = toSI ? factors::kKNPerTon : factors::kTonsPerKN;
        double settlement = toSI ? factors::kMetresPerInch : factors::kInchesPerMetre;
        for (double* f : {&PINC, &DSTART, &DIALIM, &TOPLENG, &BS, &WTD, &PD, &PDMIN, &PDINCR, &DIAMINCR})
            *f *= length;
        EPILE *= modulus;
        LPD *= load;
        // Only the first NPOINTPD settlements are converted; the clamp keeps a stray count within
        // the ten slots.
        int n = std::clamp(NPOINTPD, 0, static_cast<int>(PDSETT.size()));
        for (int i = 0; i < n; ++i) PDSETT[static_cast<size_t>(i)] *= settlement;
    }
    fUnits = value;
    Tables->SetUnits(value);
}

void TProgramData::MarkUnchanged() {
    DataChanged = false;
    Tables->ResetChanged();
}

bool SameProject(const TProgramData& a, const TProgramData& b, double relTol) {
    auto near = [relTol](double x, double y) {
        // The x == y test handles equal infinities, whose difference is NaN. With relTol 1e-6,
        // 1000 and 1000.0005 are near (0.0005 <= 0.001). A NaN is never near anything.
        return x == y || std::fabs(x - y) <= relTol * std::max(std::fabs(x), std::fabs(y));
    };
    bool same = a.fUnits == b.fUnits && a.Title == b.Title && a.PrintTZCurves == b.PrintTZCurves &&
                a.METHOD == b.METHOD && a.KCYCL == b.KCYCL && a.NPOINTPD == b.NPOINTPD &&
                a.UseElevation == b.UseElevation && a.ID2 == b.ID2 && a.IPENT == b.IPENT && a.IChart == b.IChart &&
                a.IMOD == b.IMOD && a.Yesnewversion == b.Yesnewversion && a.NLRFD == b.NLRFD;
    const double TProgramData::*reals[] = {
        &TProgramData::PINC,  &TProgramData::RCYCL,   &TProgramData::DSTART,   &TProgramData::DIALIM,
        &TProgramData::RATIO, &TProgramData::BELANGL, &TProgramData::TOPLENG,  &TProgramData::BS,
        &TProgramData::EPILE, &TProgramData::WTD,     &TProgramData::PD,       &TProgramData::PDMIN,
        &TProgramData::PDINCR, &TProgramData::DIAMINCR, &TProgramData::FST,    &TProgramData::FSB,
        &TProgramData::LPD,   &TProgramData::ValElevation};
    for (auto m : reals) same = same && near(a.*m, b.*m);
    // All ten settlements are compared, including those beyond NPOINTPD.
    for (size_t i = 0; i < a.PDSETT.size(); ++i) same = same && near(a.PDSETT[i], b.PDSETT[i]);
    return same && a.Tables->SameValues(*b.Tables, relTol);
}

}  // namespace korvan::desk
