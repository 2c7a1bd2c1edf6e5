// The undo history's copies of a project: restoring one puts back every
// value bit for bit (also across a unit switch, a deleted layer or a
// changed soil type), and the change between two is named for the Edit menu.
#include "project_snapshot.h"

#include <gtest/gtest.h>

#include <functional>

#include "soil_layers.h"

using namespace korvan::desk;

namespace {

// Two layers: sand to 10 ft (unit weight 110 / 115 pcf), clay to 1/3 of 100
// ft (a value no decimal text holds exactly); a shaft of 2.5 ft.
void TwoLayers(TProgramData& p) {
    TProjectTables& t = *p.Tables;
    t.D->SetRowCount(2);
    ChangeSoilType(t, 1, kClay);
    t.D->SetFloatValue(kColBottomDepth, 0, 10);
    t.D->SetFloatValue(kColBottomDepth, 1, 100.0 / 3.0);
    t.LayerData(0)->SetFloatValue(sand::UnitWeight, 0, 110);
    t.LayerData(0)->SetFloatValue(sand::UnitWeight, 1, 115);
    p.DSTART = 2.5;
}

struct Mutation {
    const char* name;
    std::function<void(TProgramData&)> change;
    const char* described;
};

void PrintTo(const Mutation& c, std::ostream* os) { *os << c.name; }

class SnapshotRestore : public ::testing::TestWithParam<Mutation> {};

TEST_P(SnapshotRestore, PutsEveryValueBackAndNamesTheChange) {
    TProgramData p;
    TwoLayers(p);
    const TProjectSnapshot before = TakeSnapshot(p);
    GetParam().change(p);
    const TProjectSnapshot after = TakeSnapshot(p);
    ASSERT_FALSE(before == after);
    EXPECT_EQ(DescribeChange(before, after), GetParam().described);

    RestoreSnapshot(p, before);
    EXPECT_TRUE(TakeSnapshot(p) == before);
    // the hand-set values themselves, bit for bit
    EXPECT_EQ(p.Units(), 1);
    EXPECT_EQ(p.DSTART, 2.5);
    EXPECT_EQ(p.Tables->D->RowCount(), 2);
    EXPECT_EQ(p.Tables->D->GetFloatValue(kColBottomDepth, 1), 100.0 / 3.0);
    EXPECT_EQ(p.Tables->LayerType(1), kClay);
    ASSERT_NE(p.Tables->LayerData(0), nullptr);
    EXPECT_EQ(p.Tables->LayerData(0)->GetFloatValue(sand::UnitWeight, 1), 115.0);

    RestoreSnapshot(p, after);  // and Redo
    EXPECT_TRUE(TakeSnapshot(p) == after);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, SnapshotRestore,
    ::testing::Values(
        Mutation{"field", [](TProgramData& p) { p.DSTART = 3; }, "minimum shaft diameter"},
        Mutation{"unitSwitch", [](TProgramData& p) { p.SetUnits(2); }, "unit system"},
        Mutation{"layerAdded", [](TProgramData& p) { p.Tables->D->SetRowCount(3); }, "add soil layer"},
        Mutation{"layerDeleted", [](TProgramData& p) { p.Tables->D->DeleteRowGroup(0); }, "delete soil layer"},
        Mutation{"layerDepth",
                 [](TProgramData& p) { p.Tables->D->SetFloatValue(kColBottomDepth, 1, 40); }, "soil layer 2"},
        Mutation{"soilType", [](TProgramData& p) { ChangeSoilType(*p.Tables, 0, kGravel); }, "type of soil layer 1"},
        Mutation{"layerParameter",
                 [](TProgramData& p) { p.Tables->LayerData(0)->SetFloatValue(sand::UnitWeight, 1, 120); },
                 "parameters of soil layer 1"},
        Mutation{"tzDepth", [](TProgramData& p) { p.Tables->TblTZDepth->SetFloatValue(0, 0, 5); }, "t-z depth 1"},
        Mutation{"tzRowAdded", [](TProgramData& p) { p.Tables->TblTZDepth->AddRowGroup(); }, "add t-z depth"}),
    [](const auto& info) { return std::string(info.param.name); });

// Undo never renames the project: the file name is the project's own.
TEST(SnapshotTest, FileNameIsKept) {
    TProgramData p;
    p.FileName = "a.kv8d";
    const TProjectSnapshot s = TakeSnapshot(p);
    p.FileName = "b.kv8d";
    EXPECT_TRUE(TakeSnapshot(p) == s);
    RestoreSnapshot(p, s);
    EXPECT_EQ(p.FileName, "b.kv8d");
}

}  // namespace
