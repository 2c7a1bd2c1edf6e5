#pragma once
// What the soil-layer window does to the soil-layer table D: new layers, a
// change of soil type that carries the values two types share, and the
// window's working copy of D (types, bottom depths, limits and LRFD
// factors) with its add, insert, delete and write-back.
#include <array>
#include <vector>

#include "soil_tables.h"
#include "value_rule.h"

namespace korvan::desk {

inline constexpr int kMaxSoilLayers = 40;

// D row `layer` becomes a new layer: sand with a fresh parameter table (all
// zeros), bottom depth 0, no limits, both LRFD factors 1.
void InitSoilLayerValues(TProjectTables& tables, int layer);

// Gives layer `layer` the soil type `newType`. A different type brings a
// fresh parameter table; the values the old and the new type share (unit
// weight, blow counts, Beta, the sand method / weak-rock interface code,
// ...) are carried over, top and bottom apart; a carried column the old
// type had no value for becomes 0. The same type changes nothing.
void ChangeSoilType(TProjectTables& tables, int layer, int newType);

// The layer window's working copy of D: one row per layer with its type and
// the numbers of the grid (bottom depth, maximum side friction, maximum end
// bearing, and with LRFD the two resistance factors). Numbers reach D only
// by WriteBack; type changes, additions, insertions and deletions reach D
// at once.
class TSoilLayerSheet {
public:
    enum Cell : int { Depth = 0, MaxSide = 1, MaxEnd = 2, LrfdSide = 3, LrfdEnd = 4 };
    struct Row {
        int Type = kSand;
        std::array<double, 5> Values{0, 0, 0, 1, 1};
    };

    // Builds the rows from D; `lrfd` adds the two factor columns. The focus
    // goes to the first layer.
    void Load(const TProjectTables& tables, bool lrfd);
    bool Lrfd() const { return fLrfd; }
    // Number cells shown: 3, or 5 with LRFD.
    int NumberCells() const { return fLrfd ? 5 : 3; }
    int LayerCount() const { return static_cast<int>(fRows.size()); }
    const Row& Layer(int layer) const { return fRows.at(static_cast<size_t>(layer)); }

    // Layer (0-based) last touched: the insert and delete position; -1 when
    // there is no layer.
    int Focus() const { return fFocus; }
    void SetFocus(int layer);

    // A number entered in a row (the cell only; D waits for WriteBack).
    void SetValue(int layer, int cell, double value);
    // A soil type chosen in a row; written into D at once (ChangeSoilType).
    void ChangeType(TProjectTables& tables, int layer, int type);

    bool CanAdd() const { return LayerCount() < kMaxSoilLayers; }
    bool CanDelete() const { return LayerCount() > 0; }
    // A new last layer, which takes the focus.
    void Add(TProjectTables& tables);
    // A new layer in place of the focused one, which moves down with every
    // layer below it; the new layer keeps the focus.
    void Insert(TProjectTables& tables);
    // Removes the focused layer; the focus stays on its row, or on the new
    // last layer.
    void Delete(TProjectTables& tables);

    // D gets one row per layer with the rows' types and numbers (the factors
    // only with LRFD); the focus goes back to the first layer. True when D
    // changed.
    bool WriteBack(TProjectTables& tables);

private:
    std::vector<Row> fRows;
    bool fLrfd = false;
    int fFocus = -1;
};

// The physical range of a number cell of the layer window, checked when the
// cell is left: a bottom depth below the bottom of the layer above (below
// the ground surface for the first) and not below the bottom of the layer
// under it; limits of unit side and end resistance at least 0 (0: no
// limit); LRFD resistance factors greater than 0 and at most 1.
TValueRule LayerCellRule(const TSoilLayerSheet& sheet, int layer, int cell);
// The cell's units as unit tokens ("L2", "F/L2^2", "" for a factor).
const char* LayerCellUnits(int cell);

}  // namespace korvan::desk
