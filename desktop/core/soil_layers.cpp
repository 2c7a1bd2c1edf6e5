/*
 * Edits the soil-layer table D and each layer's parameter table, either directly or through
 * TSoilLayerSheet. ChangeSoilType reads a layer's old parameters into slots keyed by quantity. It
 * then switches the type in D and writes the slots into whatever table D holds for the layer, so
 * shared quantities survive a change of type. TSoilLayerSheet keeps its own rows of a type and
 * five numbers. Add, Insert, Delete and ChangeType act on D at once and keep its rows in step with
 * the sheet, while numbers set by SetValue wait for WriteBack. LayerCellRule and LayerCellUnits
 * describe each number cell for entry checks and display.
 */
#include "soil_layers.h"

#include <algorithm>
#include <cmath>

namespace korvan::desk {

namespace {

// Quantities a change of soil type carries from the old parameter table to
// the new one. Two slots hold different quantities in different layouts:
// the socket slot is the rock socket diameter or the decomposed rock's
// Young's modulus, the modulus slot the rock modulus or the decomposed
// rock's socket diameter; the code slot is the sand method or the weak-rock
// interface condition.
enum Slot : int {
    UnitWeight, BlowCount, FrictionAngle, Ko, Beta, Code, InterfaceAngle, Cohesion, Alpha, Nc, RockStrength,
    ConcreteStrength, Spacing, Thickness, SocketSlot, ModulusSlot, RQD, Poisson, Slump, kSlotCount
};

// One slot read from or written to one column of a layout's parameter table; integer marks the
// columns accessed through the int getters and setters.
struct SlotColumn {
    Slot slot;
    int column;
    bool integer;
};

// Where each layout keeps its slots; the same list is read from the old
// type and written to the new one. The sand exponent m (column 7) is no
// slot.
std::vector<SlotColumn> SlotsOf(int type) {
    switch (type) {
        case kSand:
            return {{UnitWeight, sand::UnitWeight, false}, {BlowCount, sand::BlowCount, true},
                    {FrictionAngle, sand::FrictionAngle, false}, {Ko, sand::Ko, false},
                    {Beta, sand::Beta, false}, {Code, sand::Method, true},
                    {InterfaceAngle, sand::InterfaceAngle, false}};
        // Clay and shale share one list, as do the two strong-rock types, and gravelly sand and
        // gravel, so a change between the types of a pair carries every slot.
        case kClay:
        case kShale:
            return {{UnitWeight, clay::UnitWeight, false}, {BlowCount, clay::BlowCount, true},
                    {Cohesion, clay::Cohesion, false}, {Alpha, clay::Alpha, false}, {Nc, clay::Nc, false}};
        case kStrongRock:
        case kStrongRockSideAndBase:
            return {{RockStrength, strongrock::RockStrength, false},
                    {ConcreteStrength, strongrock::ConcreteStrength, false},
                    {Spacing, strongrock::Spacing, false},
                    {Thickness, strongrock::Thickness, false},
                    {SocketSlot, strongrock::SocketDiameter, false},
                    {ModulusSlot, strongrock::Modulus, false},
                    {RQD, strongrock::RQD, false}};
        case kDecomposedRock:
            return {{UnitWeight, decomposed::UnitWeight, false}, {BlowCount, decomposed::BlowCount, true},
                    {Poisson, decomposed::Poisson, false}, {SocketSlot, decomposed::YoungsModulus, false},
                    {ModulusSlot, decomposed::SocketDiameter, false}};
        case kWeakRock:
            return {{RockStrength, weakrock::RockStrength, false}, {Code, weakrock::InterfaceCondition, true},
                    {Slump, weakrock::Slump, false}, {InterfaceAngle, weakrock::InterfaceAngle, false},
                    {SocketSlot, weakrock::SocketDiameter, false}, {ModulusSlot, weakrock::Modulus, false},
                    {RQD, weakrock::RQD, false}};
        case kGravellySand:
        case kGravel:
            return {{UnitWeight, gravel::UnitWeight, false}, {BlowCount, gravel::BlowCount, true},
                    {Beta, gravel::Beta, false}};
    }
    // An unknown type gets an empty list, so nothing is read from or written to its table.
    return {};
}

// The dynamic_cast on a reference throws std::bad_cast when the column at kColLayerData is not a
// TTableColumn.
TTableColumn& LayerDataColumn(TGridTable& D) { return dynamic_cast<TTableColumn&>(D.GetColumn(kColLayerData)); }

}  // namespace

void InitSoilLayerValues(TProjectTables& tables, int layer) {
    TGridTable& D = *tables.D;
    D.SetIntValue(kColSoilType, layer, kSand);
    // a fresh table even when the row was sand already: a new layer has no values
    LayerDataColumn(D).RebuildRow(layer);
    // Depth 0, both limits 0 and both factors 1 are the defaults of TSoilLayerSheet::Row, so a
    // sheet row added alongside agrees with this D row.
    D.SetFloatValue(kColBottomDepth, layer, 0);
    D.SetFloatValue(kColMaxSide, layer, 0);
    D.SetFloatValue(kColMaxEnd, layer, 0);
    D.SetFloatValue(kColLrfdSide, layer, 1);
    D.SetFloatValue(kColLrfdEnd, layer, 1);
}

void ChangeSoilType(TProjectTables& tables, int layer, int newType) {
    // slot values, [slot][0] top, [slot][1] bottom; unfilled slots are 0
    std::array<std::array<double, 2>, kSlotCount> slots{};
    // Values are taken before the type changes, because the table LayerData returns afterwards may
    // be a fresh one for the new type; with no old table every slot stays 0.
    if (const TGridTable* old = tables.LayerData(layer)) {
        // Both rows, 0 top and 1 bottom, are copied for each slot. Example: clay to sand carries
        // unit weight and blow counts, while friction angle, Ko, Beta, method and interface angle
        // get 0, since clay fills none of those slots.
        for (const SlotColumn& s : SlotsOf(tables.LayerType(layer)))
            for (int r = 0; r < 2; ++r)
                slots[s.slot][static_cast<size_t>(r)] =
                    s.integer ? old->GetIntValue(s.column, r) : old->GetFloatValue(s.column, r);
    }
    tables.D->SetIntValue(kColSoilType, layer, newType);
    TGridTable* now = tables.LayerData(layer);
    // Without a table for the new type the carried values are dropped.
    if (!now) return;
    for (const SlotColumn& s : SlotsOf(newType))
        for (int r = 0; r < 2; ++r) {
            const double v = slots[s.slot][static_cast<size_t>(r)];
            if (s.integer)
                now->SetIntValue(s.column, r, static_cast<int32_t>(std::lround(v)));
            else
                now->SetFloatValue(s.column, r, v);
        }
}

// ---- working copy -------------------------------------------------------------------

void TSoilLayerSheet::Load(const TProjectTables& tables, bool lrfd) {
    const TGridTable& D = *tables.D;
    fLrfd = lrfd;
    fRows.clear();
    for (int k = 0; k < D.RowCount(); ++k) {
        Row row;
        row.Type = D.GetIntValue(kColSoilType, k);
        // All five numbers are copied even without LRFD; the factor cells then hold D's values,
        // and WriteBack leaves D's factors alone.
        row.Values = {D.GetFloatValue(kColBottomDepth, k), D.GetFloatValue(kColMaxSide, k),
                      D.GetFloatValue(kColMaxEnd, k), D.GetFloatValue(kColLrfdSide, k),
                      D.GetFloatValue(kColLrfdEnd, k)};
        fRows.push_back(row);
    }
    fFocus = fRows.empty() ? -1 : 0;
}

void TSoilLayerSheet::SetFocus(int layer) {
    // A layer out of range leaves the focus where it was.
    if (layer >= 0 && layer < LayerCount()) fFocus = layer;
}

void TSoilLayerSheet::SetValue(int layer, int cell, double value) {
    // Cells at or past NumberCells are refused, so without LRFD the factor cells 3 and 4 cannot be
    // set.
    if (layer < 0 || layer >= LayerCount() || cell < 0 || cell >= NumberCells()) return;
    fRows[static_cast<size_t>(layer)].Values[static_cast<size_t>(cell)] = value;
    fFocus = layer;
}

void TSoilLayerSheet::ChangeType(TProjectTables& tables, int layer, int type) {
    // The bound on D's row count keeps ChangeSoilType within D if D holds fewer rows than the
    // sheet.
    if (layer < 0 || layer >= LayerCount() || layer >= tables.D->RowCount()) return;
    fRows[static_cast<size_t>(layer)].Type = type;
    ChangeSoilType(tables, layer, type);
    fFocus = layer;
}

void TSoilLayerSheet::Add(TProjectTables& tables) {
    if (!CanAdd()) return;
    // Row{} is sand with numbers 0, 0, 0, 1, 1, the same values InitSoilLayerValues gives the new
    // D row.
    fRows.push_back(Row{});
    TGridTable& D = *tables.D;
    const int at = LayerCount() - 1;
    // D grows to the sheet's count before its new last row is initialised.
    D.SetRowCount(at + 1);
    InitSoilLayerValues(tables, at);
    fFocus = at;
}

void TSoilLayerSheet::Insert(TProjectTables& tables) {
    if (!CanAdd()) return;
    // without a layer there is nothing to insert before: the new one is the first
    const int at = std::clamp(fFocus, 0, LayerCount());
    // Example: with layers 0 to 2 and focus 1, the new layer takes index 1 and the old layers 1
    // and 2 become 2 and 3, in the sheet and in D alike; with no layers, focus -1 clamps to index
    // 0.
    fRows.insert(fRows.begin() + at, Row{});
    // min keeps the D position within D's row count when D has fewer rows than the sheet.
    tables.D->InsertRowGroup(std::min(at, tables.D->RowCount()));
    InitSoilLayerValues(tables, at);
    fFocus = at;
}

void TSoilLayerSheet::Delete(TProjectTables& tables) {
    if (!CanDelete() || fFocus < 0) return;
    const int at = fFocus;
    fRows.erase(fRows.begin() + at);
    // D loses a row only when it has one at that index.
    if (at < tables.D->RowCount()) tables.D->DeleteRowGroup(at);
    // Example: deleting layer 2 of three leaves the focus on 1; deleting the only layer leaves -1.
    fFocus = std::min(at, LayerCount() - 1);
}

bool TSoilLayerSheet::WriteBack(TProjectTables& tables) {
    TGridTable& D = *tables.D;
    // A different row count counts as a change even when every value written afterwards already
    // matches.
    bool changed = D.RowCount() != LayerCount();
    D.SetRowCount(LayerCount());
    // Writes only values that differ exactly, so an unchanged sheet leaves D untouched and
    // WriteBack returns false.
    auto set = [&](int col, int k, double v) {
        if (D.GetFloatValue(col, k) == v) return;
        D.SetFloatValue(col, k, v);
        changed = true;
    };
    for (int k = 0; k < LayerCount(); ++k) {
        const Row& row = fRows[static_cast<size_t>(k)];
        if (D.GetIntValue(kColSoilType, k) != row.Type) {
            // A type that still differs in D goes through ChangeSoilType, so the shared parameters
            // carry over.
            ChangeSoilType(tables, k, row.Type);
            changed = true;
        }
        set(kColBottomDepth, k, row.Values[Depth]);
        set(kColMaxSide, k, row.Values[MaxSide]);
        set(kColMaxEnd, k, row.Values[MaxEnd]);
        // Without LRFD, D's factor columns are left as they are.
        if (fLrfd) {
            set(kColLrfdSide, k, row.Values[LrfdSide]);
            set(kColLrfdEnd, k, row.Values[LrfdEnd]);
        }
    }
    fFocus = fRows.empty() ? -1 : 0;
    return changed;
}

TValueRule LayerCellRule(const TSoilLayerSheet& sheet, int layer, int cell) {
    // Messages number layers from 1, so index 0 is layer 1.
    const std::string which = " of layer " + std::to_string(layer + 1);
    TValueRule rule;
    switch (cell) {
        case TSoilLayerSheet::Depth: {
            // The lower bound is the bottom of the layer above, or 0 (the surface) for the first
            // layer.
            const double above = layer > 0 ? sheet.Layer(layer - 1).Values[TSoilLayerSheet::Depth] : 0.0;
            rule = MakeRule(above, true, std::nullopt, false);
            rule.Field = "The depth at the bottom" + which;
            if (layer > 0) rule.MinReason = "the bottom of layer " + std::to_string(layer);
            // Example: index 1 with bottoms 10 above and 25 below gets the range 10 to 25, open at
            // 25, with reasons naming layers 1 and 3; a layer below still at 0 sets no upper
            // bound.
            if (layer + 1 < sheet.LayerCount()) {
                const double below = sheet.Layer(layer + 1).Values[TSoilLayerSheet::Depth];
                // a layer below still without its depth (0) does not bound this
                // one; its bottom itself would leave it no thickness
                if (below > above) {
                    rule.Max = below;
                    rule.MaxOpen = true;
                    rule.MaxReason = "the bottom of layer " + std::to_string(layer + 2);
                }
            }
            break;
        }
        case TSoilLayerSheet::MaxSide:
            rule = NonNegative();
            rule.Field = "The maximum side friction" + which;
            break;
        case TSoilLayerSheet::MaxEnd:
            rule = NonNegative();
            rule.Field = "The maximum end bearing" + which;
            break;
        // Every other cell, LrfdSide or LrfdEnd, is a resistance factor and gets the factor rule
        // Positive(1.0).
        default:
            rule = Positive(1.0);
            rule.Field = std::string("The LRFD resistance factor for ") +
                         (cell == TSoilLayerSheet::LrfdSide ? "side friction" : "end bearing") + which;
            break;
    }
    return rule;
}

const char* LayerCellUnits(int cell) {
    switch (cell) {
        case TSoilLayerSheet::Depth: return "L2";
        case TSoilLayerSheet::MaxSide:
        case TSoilLayerSheet::MaxEnd: return "F/L2^2";
        // Factor cells and any unknown cell have no units.
        default: return "";
    }
}

}  // namespace korvan::desk
