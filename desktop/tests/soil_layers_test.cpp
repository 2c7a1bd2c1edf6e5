// Soil layers: the change of soil type with the values two types share, new
// layers, and the layer window's working copy of the soil-layer table.
#include "soil_layers.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using namespace korvan::desk;

namespace {

// Fills both rows of a layer's table with distinct values: row r, column c
// gets (r + 1) * 100 + c + 1 (integer columns the same number), so that a
// value that moves to another column or row is noticed.
void FillDistinct(TGridTable& t) {
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < t.ColCount(); ++c) {
            const int v = (r + 1) * 100 + c + 1;
            if (t.GetColumn(c).Type() == ColumnType::Float)
                t.SetFloatValue(c, r, v + 0.5);
            else
                t.SetIntValue(c, r, v);
        }
}

double Value(const TGridTable& t, int col, int row) {
    return t.GetColumn(col).Type() == ColumnType::Float ? t.GetFloatValue(col, row) : t.GetIntValue(col, row);
}

struct Carried {
    int fromColumn;  // -1: nothing carried, the column becomes 0
    int toColumn;
};

struct TypeChangeCase {
    const char* name;
    int from, to;
    std::vector<Carried> columns;  // every column of the new layout
};

// The carried columns, by the slots of the two layouts.
const TypeChangeCase kTypeChanges[] = {
    // same family: every value stays
    {"StrongRockToSideAndBase", kStrongRock, kStrongRockSideAndBase, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}},
    {"SideAndBaseToStrongRock", kStrongRockSideAndBase, kStrongRock, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}},
    {"GravellySandToGravel", kGravellySand, kGravel, {{0, 0}, {1, 1}, {2, 2}}},
    {"ClayToShale", kClay, kShale, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}},
    // clay to sand: unit weight and blow counts; the method becomes 0 (none)
    {"ClayToSand", kClay, kSand, {{0, 0}, {-1, 1}, {2, 2}, {-1, 3}, {-1, 4}, {-1, 5}, {-1, 6}, {-1, 7}}},
    // sand to gravel: unit weight, blow counts (sand column 2), Beta (sand column 4)
    {"SandToGravel", kSand, kGravel, {{0, 0}, {2, 1}, {4, 2}}},
    // sand to weak rock: the method code becomes the interface condition,
    // the interface angle goes along
    {"SandToWeakRock", kSand, kWeakRock, {{-1, 0}, {5, 1}, {-1, 2}, {6, 3}, {-1, 4}, {-1, 5}, {-1, 6}}},
    {"WeakRockToSand", kWeakRock, kSand, {{-1, 0}, {-1, 1}, {-1, 2}, {-1, 3}, {-1, 4}, {1, 5}, {3, 6}, {-1, 7}}},
    // decomposed rock and rock: Young's modulus and socket diameter change places
    {"DecomposedToRock", kDecomposedRock, kStrongRock, {{-1, 0}, {-1, 1}, {-1, 2}, {-1, 3}, {3, 4}, {4, 5}, {-1, 6}}},
    {"RockToDecomposed", kStrongRock, kDecomposedRock, {{-1, 0}, {-1, 1}, {-1, 2}, {4, 3}, {5, 4}}},
    // weak rock to strong rock: strength, socket, modulus, RQD
    {"WeakRockToStrongRock", kWeakRock, kStrongRockSideAndBase, {{0, 0}, {-1, 1}, {-1, 2}, {-1, 3}, {4, 4}, {5, 5}, {6, 6}}},
};

void PrintTo(const TypeChangeCase& c, std::ostream* os) { *os << c.name; }

class SoilTypeChange : public ::testing::TestWithParam<TypeChangeCase> {};

TEST_P(SoilTypeChange, CarriesTheSharedValuesTopAndBottomApart) {
    const TypeChangeCase& c = GetParam();
    TProjectTables t;
    t.D->SetIntValue(kColSoilType, 0, c.from);
    TGridTable* before = t.LayerData(0);
    ASSERT_NE(before, nullptr);
    FillDistinct(*before);
    std::vector<std::vector<double>> old(2);
    for (int r = 0; r < 2; ++r)
        for (int col = 0; col < before->ColCount(); ++col) old[static_cast<size_t>(r)].push_back(Value(*before, col, r));

    ChangeSoilType(t, 0, c.to);
    EXPECT_EQ(t.LayerType(0), c.to);
    const TGridTable* after = t.LayerData(0);
    ASSERT_NE(after, nullptr);
    ASSERT_EQ(static_cast<int>(c.columns.size()), after->ColCount());
    for (const Carried& k : c.columns)
        for (int r = 0; r < 2; ++r) {
            const double want = k.fromColumn < 0 ? 0.0 : old[static_cast<size_t>(r)][static_cast<size_t>(k.fromColumn)];
            EXPECT_EQ(Value(*after, k.toColumn, r), want) << "column " << k.toColumn << " row " << r;
        }
}

INSTANTIATE_TEST_SUITE_P(Types, SoilTypeChange, ::testing::ValuesIn(kTypeChanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SoilTypeChange, SameTypeChangesNothing) {
    TProjectTables t;
    TGridTable* sand = t.LayerData(0);
    FillDistinct(*sand);  // the exponent m (column 7) too, which no change carries
    ChangeSoilType(t, 0, kSand);
    EXPECT_EQ(t.LayerData(0), sand);  // the same table
    EXPECT_EQ(sand->GetFloatValue(sand::OCR, 0), 108.5);
    EXPECT_EQ(sand->GetIntValue(sand::Method, 1), 206);
}

TEST(SoilTypeChange, ThereAndBackAcrossFamiliesLosesTheSandExponent) {
    TProjectTables t;
    FillDistinct(*t.LayerData(0));
    ChangeSoilType(t, 0, kClay);
    ChangeSoilType(t, 0, kSand);
    const TGridTable& s = *t.LayerData(0);
    EXPECT_EQ(s.GetFloatValue(sand::UnitWeight, 0), 101.5);
    EXPECT_EQ(s.GetIntValue(sand::BlowCount, 1), 203);
    EXPECT_EQ(s.GetFloatValue(sand::OCR, 0), 0.0);
    EXPECT_EQ(s.GetIntValue(sand::Method, 0), 0);
}

TEST(SoilTypeChange, TypesWithoutLayoutHaveNoTable) {
    TProjectTables t;
    FillDistinct(*t.LayerData(0));
    ChangeSoilType(t, 0, 0);  // a type cell "0"
    EXPECT_EQ(t.LayerType(0), 0);
    EXPECT_EQ(t.LayerData(0), nullptr);
    ChangeSoilType(t, 0, kGravel);  // nothing to carry: zeros
    ASSERT_NE(t.LayerData(0), nullptr);
    EXPECT_EQ(t.LayerData(0)->GetFloatValue(gravel::UnitWeight, 0), 0.0);
}

// ---- working copy -------------------------------------------------------------------

// Three layers: sand, clay, gravel with depths 10, 20, 30 and limits that
// tell them apart.
void ThreeLayers(TProjectTables& t) {
    TGridTable& D = *t.D;
    D.SetRowCount(3);
    const int types[3] = {kSand, kClay, kGravel};
    for (int k = 0; k < 3; ++k) {
        D.SetIntValue(kColSoilType, k, types[k]);
        D.SetFloatValue(kColBottomDepth, k, 10.0 * (k + 1));
        D.SetFloatValue(kColMaxSide, k, 1000.0 + k);
        D.SetFloatValue(kColMaxEnd, k, 2000.0 + k);
        D.SetFloatValue(kColLrfdSide, k, 0.5 + k / 10.0);
        D.SetFloatValue(kColLrfdEnd, k, 0.4 + k / 10.0);
    }
    t.LayerData(0)->SetFloatValue(sand::OCR, 0, 0.6);
    t.LayerData(0)->SetFloatValue(sand::OCR, 1, 0.8);
}

TEST(SoilLayerSheet, LoadsTypesAndNumbers) {
    TProjectTables t;
    ThreeLayers(t);
    TSoilLayerSheet s;
    s.Load(t, false);
    ASSERT_EQ(s.LayerCount(), 3);
    EXPECT_EQ(s.NumberCells(), 3);
    EXPECT_EQ(s.Focus(), 0);
    EXPECT_EQ(s.Layer(1).Type, kClay);
    EXPECT_EQ(s.Layer(2).Values[TSoilLayerSheet::Depth], 30.0);
    EXPECT_EQ(s.Layer(2).Values[TSoilLayerSheet::MaxEnd], 2002.0);
    s.Load(t, true);
    EXPECT_EQ(s.NumberCells(), 5);
    EXPECT_DOUBLE_EQ(s.Layer(1).Values[TSoilLayerSheet::LrfdSide], 0.6);
}

TEST(SoilLayerSheet, NumbersReachTheTableOnlyByWriteBack) {
    TProjectTables t;
    ThreeLayers(t);
    TSoilLayerSheet s;
    s.Load(t, false);
    s.SetValue(2, TSoilLayerSheet::Depth, 35);
    EXPECT_EQ(s.Focus(), 2);
    EXPECT_EQ(t.D->GetFloatValue(kColBottomDepth, 2), 30.0);
    s.SetValue(1, TSoilLayerSheet::LrfdSide, 0.9);  // not a cell of the ASD grid
    EXPECT_TRUE(s.WriteBack(t));
    EXPECT_EQ(t.D->GetFloatValue(kColBottomDepth, 2), 35.0);
    EXPECT_DOUBLE_EQ(t.D->GetFloatValue(kColLrfdSide, 1), 0.6);  // ASD leaves the factors alone
    EXPECT_EQ(s.Focus(), 0);

    s.Load(t, true);
    EXPECT_FALSE(s.WriteBack(t));  // loaded and written back: nothing changed
    s.SetValue(1, TSoilLayerSheet::LrfdSide, 0.9);
    EXPECT_TRUE(s.WriteBack(t));
    EXPECT_EQ(t.D->GetFloatValue(kColLrfdSide, 1), 0.9);
}

TEST(SoilLayerSheet, TypeChangeReachesTheTableAtOnce) {
    TProjectTables t;
    ThreeLayers(t);
    TSoilLayerSheet s;
    s.Load(t, false);
    s.ChangeType(t, 2, kGravellySand);
    EXPECT_EQ(t.LayerType(2), kGravellySand);
    EXPECT_EQ(t.LayerData(2)->Caption, "Gravelly Sand Layer Data");
    EXPECT_EQ(s.Focus(), 2);
}

TEST(SoilLayerSheet, InsertAtTheFirstLayerMovesEveryLayerDown) {
    TProjectTables t;
    ThreeLayers(t);
    TSoilLayerSheet s;
    s.Load(t, true);
    s.Insert(t);
    ASSERT_EQ(t.D->RowCount(), 4);
    ASSERT_EQ(s.LayerCount(), 4);
    EXPECT_EQ(s.Focus(), 0);
    // the old first layer moved down with all its parameters, m included
    EXPECT_EQ(t.LayerType(1), kSand);
    EXPECT_EQ(t.LayerData(1)->GetFloatValue(sand::OCR, 0), 0.6);
    EXPECT_EQ(t.LayerData(1)->GetFloatValue(sand::OCR, 1), 0.8);
    EXPECT_EQ(t.D->GetFloatValue(kColMaxSide, 1), 1000.0);
    EXPECT_EQ(t.LayerType(3), kGravel);
    EXPECT_EQ(s.Layer(3).Values[TSoilLayerSheet::Depth], 30.0);
    // the new first layer: sand with zero values, LRFD factors 1
    EXPECT_EQ(t.LayerType(0), kSand);
    EXPECT_EQ(t.LayerData(0)->GetFloatValue(sand::OCR, 0), 0.0);
    EXPECT_EQ(t.D->GetFloatValue(kColBottomDepth, 0), 0.0);
    EXPECT_EQ(t.D->GetFloatValue(kColLrfdSide, 0), 1.0);
    EXPECT_EQ(s.Layer(0).Values[TSoilLayerSheet::LrfdEnd], 1.0);
    // nested tables carry their row numbers
    EXPECT_EQ(t.LayerData(3)->ID(), 4);
}

TEST(SoilLayerSheet, AddThenDeleteOrInsertWorkOnTheNewLastLayer) {
    TProjectTables t;
    ThreeLayers(t);
    TSoilLayerSheet s;
    s.Load(t, false);
    s.Add(t);
    EXPECT_EQ(s.Focus(), 3);
    EXPECT_EQ(t.D->RowCount(), 4);
    s.Delete(t);
    EXPECT_EQ(t.D->RowCount(), 3);
    EXPECT_EQ(s.Focus(), 2);  // clamped to the new last layer
    EXPECT_EQ(t.LayerType(2), kGravel);

    s.Add(t);
    s.Insert(t);  // before the new last layer
    ASSERT_EQ(t.D->RowCount(), 5);
    EXPECT_EQ(s.Focus(), 3);
    EXPECT_EQ(t.LayerType(2), kGravel);
}

TEST(SoilLayerSheet, DeleteInTheMiddleKeepsTheFocusRow) {
    TProjectTables t;
    ThreeLayers(t);
    TSoilLayerSheet s;
    s.Load(t, false);
    s.SetFocus(1);
    s.Delete(t);
    EXPECT_EQ(s.Focus(), 1);
    EXPECT_EQ(t.LayerType(1), kGravel);
    EXPECT_EQ(s.Layer(1).Values[TSoilLayerSheet::MaxSide], 1002.0);
}

TEST(SoilLayerSheet, FortyLayersAtMost) {
    TProjectTables t;
    TSoilLayerSheet s;
    s.Load(t, false);
    for (int k = 1; k < kMaxSoilLayers; ++k) s.Add(t);
    EXPECT_EQ(s.LayerCount(), 40);
    EXPECT_FALSE(s.CanAdd());
    s.Add(t);
    s.Insert(t);
    EXPECT_EQ(t.D->RowCount(), 40);
    s.Delete(t);
    EXPECT_TRUE(s.CanAdd());
}

TEST(SoilLayerSheet, DeletingTheOnlyLayerLeavesTheTableEmpty) {
    TProjectTables t;
    TSoilLayerSheet s;
    s.Load(t, false);
    ASSERT_TRUE(s.CanDelete());
    s.Delete(t);
    EXPECT_EQ(t.D->RowCount(), 0);
    EXPECT_EQ(s.Focus(), -1);
    EXPECT_FALSE(s.CanDelete());
    s.Delete(t);  // nothing left to delete
    s.WriteBack(t);
    EXPECT_EQ(t.D->RowCount(), 0);
    s.Insert(t);  // without a layer, insert gives the first one
    EXPECT_EQ(t.D->RowCount(), 1);
    EXPECT_EQ(t.LayerType(0), kSand);
}

}  // namespace
