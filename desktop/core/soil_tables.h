#pragma once
// The project's tables: the soil-layer table D (one row per layer, each row
// holding the layer's parameter table), the nine parameter-table templates
// and the table of depths for generated t-z curves.
#include <array>
#include <memory>
#include <string>

#include "grid_table.h"

namespace korvan::desk {

// Soil type codes.
enum SoilType : int {
    kSand = 1, kClay = 2, kShale = 3, kStrongRock = 4, kDecomposedRock = 5,
    kWeakRock = 6, kStrongRockSideAndBase = 7, kGravellySand = 8, kGravel = 9
};

// Columns of D.
enum SoilLayerColumn : int {
    kColSoilType = 0, kColBottomDepth = 1, kColLayerData = 2, kColMaxSide = 3,
    kColMaxEnd = 4, kColLrfdSide = 5, kColLrfdEnd = 6
};

// Columns of the parameter tables, per layout.
namespace sand { enum : int { UnitWeight, FrictionAngle, BlowCount, Ko, Beta, Method, InterfaceAngle, OCR }; }
namespace clay { enum : int { UnitWeight, Cohesion, BlowCount, Alpha, Nc }; }
namespace strongrock { enum : int { RockStrength, ConcreteStrength, Spacing, Thickness, SocketDiameter, Modulus, RQD }; }
namespace decomposed { enum : int { UnitWeight, BlowCount, Poisson, YoungsModulus, SocketDiameter }; }
namespace weakrock { enum : int { RockStrength, InterfaceCondition, Slump, InterfaceAngle, SocketDiameter, Modulus, RQD }; }
namespace gravel { enum : int { UnitWeight, BlowCount, Beta }; }

class TProjectTables {
public:
    TProjectTables();
    ~TProjectTables();

    TTableRegistry Registry;  // declared first: outlives every table
    // Templates in soil-type order (identifiers 1 to 7, 31, 32).
    std::array<std::unique_ptr<TGridTable>, 9> Templates;
    std::unique_ptr<TGridTable> D;           // identifier 21
    std::unique_ptr<TGridTable> TblTZDepth;  // identifier 10

    // The layer's parameter table (row 0 top, row 1 bottom), or none for a
    // layer whose type has no layout.
    TGridTable* LayerData(int layer) const { return D->GetObjValue(kColLayerData, layer); }
    int LayerType(int layer) const { return D->GetIntValue(kColSoilType, layer); }

    // Every table empty, then topped up to its minimum rows.
    void Reset();
    // Passes the unit system to every table.
    void SetUnits(int units);
    bool Changed() const;
    void ResetChanged();
    bool SameValues(const TProjectTables& other, double relTol = 0.0) const;
};

// Choice texts of D's soil-type column, codes 1 to 9.
extern const std::array<const char*, 9> kSoilTypeChoices;

}  // namespace korvan::desk
