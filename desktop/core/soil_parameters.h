#pragma once
// What the soil-parameter dialog shows and stores: one page per family of
// soil types with a pair of entries (top and bottom of the layer) per
// parameter, the sand side-friction methods and the coefficients each of
// them keeps, and the reading and writing of a layer's parameter table.
#include <array>
#include <string>
#include <vector>

#include "value_rule.h"

#include "grid_table.h"

namespace korvan::desk {

enum class SoilPage { Sand, Clay, Rock, DecomposedRock, WeakRock, Gravel };

// One pair of entries: its caption, unit tokens ("" none, "Deg" shown as
// it is) and the parameter-table column it shows.
struct TParameterField {
    const char* Caption;
    const char* Units;
    int Column;
    bool Integer = false;  // shown whole, stored rounded (halves to even)
    bool Choice = false;   // a drop-down list of 1 ... 4 (0: nothing chosen)
    bool Visible = true;   // loaded and stored, never shown
    // The physical range checked at the entry; 0 stays allowed where the
    // program then estimates the value (Ko, Beta, blow counts, ...).
    TValueRule Rule = NonNegative();
};

// The page of a soil type; codes outside 1 to 9 get the gravel page.
SoilPage PageOfType(int type);
const char* PageTabCaption(SoilPage page);
// Heading over the page's entries for the layer's type.
std::string PageHeading(int type);
// The page's entries in the order they are shown.
const std::vector<TParameterField>& PageFields(SoilPage page);

// Side-friction procedures of sand ("Method" column): 1 Ko, 2 Beta, 3 Chen
// and Kulhawy; 0 or any other value: none chosen.
enum SandMethod : int { kNoMethod = 0, kKoMethod = 1, kBetaMethod = 2, kChenKulhawyMethod = 3 };

// Which sand entries are enabled and which notes show for a method.
struct TSandMethodState {
    bool KoEnabled, BetaEnabled, ExponentEnabled, InterfaceAngleEnabled;
    bool EstimateNote, ExponentNote, IgnoreFrictionAngleNote, InterfaceAngleNote;
};
TSandMethodState SandMethodState(int method);

// The values of a page: [field][0] top, [field][1] bottom, in the order of
// PageFields; for sand also the method of the top row.
struct TLayerParameters {
    std::vector<std::array<double, 2>> Values;
    int Method = kNoMethod;
};

// Reads the page's values from a layer's parameter table (none: zeros).
TLayerParameters LoadLayerParameters(const TGridTable* table, int type);
// Writes them back: integer columns rounded to the nearest integer (halves
// to even); for sand the chosen method (none counts as Chen and Kulhawy) is
// stored in both rows and the coefficients of the other methods become 0.
// A type outside 1 to 9 or a missing table writes nothing.
void StoreLayerParameters(TGridTable* table, int type, const TLayerParameters& values);

// Rounding of the integer entries: to the nearest integer, halves to even.
int RoundHalfEven(double v);

}  // namespace korvan::desk
