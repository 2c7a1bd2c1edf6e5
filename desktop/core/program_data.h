#pragma once
// TProgramData: the desktop program's record of the open project (title,
// unit system, shaft, loads and factors, analysis switches, design-chart
// settings) together with the project's tables (soil layers, t-z depths).
#include <array>
#include <memory>
#include <string>

#include "soil_tables.h"

namespace korvan::desk {

// The project's fields besides its tables: plain values, copied as a whole
// (the undo history keeps copies of them).
struct TProjectFields {
    int fUnits = 1;
    std::string FileName;
    std::string Title;
    double PINC = 0;
    int PrintTZCurves = 0;
    int METHOD = 0;
    int KCYCL = 0;
    double RCYCL = 0;
    double DSTART = 0;
    double DIALIM = 0;
    double RATIO = 0;
    double BELANGL = 0;
    double TOPLENG = 0;
    double BS = 0;
    double EPILE = 0;
    double WTD = 0;
    double PD = 0;
    double PDMIN = 0;
    double PDINCR = 0;
    double DIAMINCR = 0;
    int NPOINTPD = 0;
    std::array<double, 10> PDSETT{};
    double FST = 0;
    double FSB = 0;
    double LPD = 0;
    double ValElevation = 0;
    int UseElevation = 0;
    int ID2 = 0;
    int IPENT = 0;
    int IChart = 0;
    int IMOD = 0;
    int Yesnewversion = 0;
    int NLRFD = 0;

    bool operator==(const TProjectFields&) const = default;
};

class TProgramData : public TProjectFields {
public:
    // A new project with the defaults of New.
    TProgramData();
    // A project with every field 0 (unit system English, the given file
    // name): the starting point of the file readers, so that fields absent
    // from a file stay 0.
    static TProgramData Blank(const std::string& fileName);

    TProgramData(TProgramData&&) = default;
    TProgramData& operator=(TProgramData&&) = default;

    int Units() const { return fUnits; }
    // Switches the project between English (1) and SI (2), converting every
    // stored quantity and every table.
    void SetUnits(int value);
    // The ten default design-chart settlements (inches, or metres in SI).
    void InitPDSET();

    std::unique_ptr<TProjectTables> Tables;
    // Edited since the last New, read or save.
    bool DataChanged = false;

    bool Changed() const { return DataChanged || Tables->Changed(); }
    void MarkUnchanged();

private:
    struct BlankTag {};
    explicit TProgramData(BlankTag);
};

// Conversion factors of the project fields (multiply).
namespace factors {
inline constexpr double kFeetPerMetre = 3.280839895;
inline constexpr double kMetresPerFoot = 0.3048;
inline constexpr double kPsiPerKPa = 224.8089237 / (39.37007874 * 39.37007874);
inline constexpr double kKPaPerPsi = 0.004448222 / (0.0254 * 0.0254);
inline constexpr double kTonsPerKN = 0.1124044745;
inline constexpr double kKNPerTon = 8.896443;
inline constexpr double kInchesPerMetre = 39.37007874;
inline constexpr double kMetresPerInch = 0.0254;
}  // namespace factors

// Same fields (file name and change flag aside) and same table values;
// reals compared within a relative tolerance.
bool SameProject(const TProgramData& a, const TProgramData& b, double relTol = 0.0);

}  // namespace korvan::desk
