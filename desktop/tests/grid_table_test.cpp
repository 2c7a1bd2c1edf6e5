/*
 * Exercises TGridTable and the project tables built on it. Edits typed through EditCell are parsed
 * as expressions and checked against column limits, while the Set*Value writers skip those checks.
 * A unit switch rescales only columns with a units string. In TProjectTables each layer row owns a
 * nested table whose layout follows the soil-type cell, whose ID tracks the row number, and whose
 * changes and units reach the holder.
 */
#include "grid_table.h"

#include <gtest/gtest.h>

#include "errors.h"
#include "soil_tables.h"

using namespace korvan::desk;

namespace {

// Returns the message of the EAssignError that f throws, or "(no error)" when f returns normally;
// other exception types pass through.
std::string AssignErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const EAssignError& e) {
        return e.what();
    }
    return "(no error)";
}

// Three columns, each with a default, and two rows: an integer limited to 0..100 defaulting to 7,
// a real with a units string, and a text column. A fresh row shows the defaults.
struct SimpleTable {
    TTableRegistry reg;
    TGridTable t{reg};
    TIntColumn* ints;
    TFloatColumn* reals;
    TStringColumn* texts;
    SimpleTable() {
        ints = &t.AddColumn<TIntColumn>();
        ints->Minimum = 0;
        ints->Maximum = 100;
        ints->Default = 7;
        reals = &t.AddColumn<TFloatColumn>();
        reals->UnitsString = "L2";
        reals->Default = 1.5;
        texts = &t.AddColumn<TStringColumn>();
        texts->Default = "x";
        t.SetRowCount(2);
    }
};

}  // namespace

TEST(GridTable, RowCountCutsAndExtendsWithDefaults) {
    SimpleTable s;
    s.t.SetRowCount(-3);
    EXPECT_EQ(s.t.RowCount(), 0);
    s.t.SetRowCount(2);
    s.t.SetIntValue(0, 1, 42);
    s.t.SetRowCount(5);
    EXPECT_EQ(s.t.RowCount(), 5);
    EXPECT_EQ(s.t.GetIntValue(0, 1), 42);
    EXPECT_EQ(s.t.GetIntValue(0, 4), 7);
    EXPECT_EQ(s.t.GetFloatValue(1, 4), 1.5);
    EXPECT_EQ(s.t.GetStringValue(2, 4), "x");
}

TEST(GridTable, InsertAndDeleteRowGroups) {
    SimpleTable s;
    s.t.SetIntValue(0, 0, 10);
    s.t.SetIntValue(0, 1, 11);
    // Inserting at row 1 pushes the old 11 down to row 2 and puts the default 7 in row 1; deleting
    // row 0 then leaves that default row first.
    s.t.InsertRowGroup(1);
    EXPECT_EQ(s.t.RowCount(), 3);
    EXPECT_EQ(s.t.GetIntValue(0, 1), 7);
    EXPECT_EQ(s.t.GetIntValue(0, 2), 11);
    s.t.DeleteRowGroup(0);
    EXPECT_EQ(s.t.GetIntValue(0, 0), 7);
    EXPECT_EQ(s.t.RowCount(), 2);
}

TEST(GridTable, RealCellsTakeExpressions) {
    SimpleTable s;
    s.t.EditCell(1, 0, "2*3");
    EXPECT_EQ(s.t.GetFloatValue(1, 0), 6.0);
    EXPECT_EQ(AssignErrorOf([&] { s.t.EditCell(1, 0, ""); }), "Entry cannot be blank.");
    EXPECT_EQ(AssignErrorOf([&] { s.t.EditCell(1, 0, "abc"); }), "abc is not a valid number.");
    EXPECT_EQ(s.t.GetFloatValue(1, 0), 6.0);  // the cell keeps its value
    // This is still true from the accepted 2*3 edit; the refused edits do not clear it.
    EXPECT_TRUE(s.t.Changed());
    // Reading a real back as a string gives eight significant digits, so 1/3 prints as 0.33333333.
    s.t.SetFloatValue(1, 1, 1.0 / 3.0);
    EXPECT_EQ(s.t.GetStringValue(1, 1), "0.33333333");
}

// One typed entry for the integer column with limits 0..100: the expected error text, or the value
// stored when it is accepted.
struct IntEntryCase {
    const char* text;
    const char* error;  // nullptr: accepted
    int32_t stored;
};

static void PrintTo(const IntEntryCase& c, std::ostream* os) { *os << ::testing::PrintToString(std::string(c.text)); }

class IntegerEntry : public ::testing::TestWithParam<IntEntryCase> {};

// The range check comes before rounding. 100.00000000001 is refused as out of range,
// 50.00000000001 is stored as 50, and 99.5 fails only as a non-integer.
TEST_P(IntegerEntry, LimitsCheckedBeforeRounding) {
    SimpleTable s;
    const auto& c = GetParam();
    std::string err = AssignErrorOf([&] { s.t.EditCell(0, 0, c.text); });
    if (c.error) {
        EXPECT_EQ(err, c.error);
        EXPECT_EQ(s.t.GetIntValue(0, 0), 7);
    } else {
        EXPECT_EQ(err, "(no error)");
        EXPECT_EQ(s.t.GetIntValue(0, 0), c.stored);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, IntegerEntry,
                         ::testing::Values(IntEntryCase{"150", "Entry must be between 0 and 100.", 0},
                                           IntEntryCase{"50.00000000001", nullptr, 50},
                                           IntEntryCase{"99.5", "Entry must be an integer.", 0},
                                           IntEntryCase{"100.00000000001", "Entry must be between 0 and 100.", 0},
                                           IntEntryCase{"-1", "Entry must be between 0 and 100.", 0},
                                           IntEntryCase{"4*25", nullptr, 100},
                                           IntEntryCase{"", "Entry cannot be blank.", 0}));

TEST(GridTable, ReadersWriteIntegersWithoutEditorChecks) {
    SimpleTable s;
    s.t.SetStringValue(0, 0, "150");  // a file may hold what the editor refuses
    EXPECT_EQ(s.t.GetIntValue(0, 0), 150);
}

// A read through another column type's accessor, or of a row past the two that exist, throws
// ETableError rather than EAssignError.
TEST(GridTable, WrongTypeIsAProgrammingError) {
    SimpleTable s;
    EXPECT_THROW(s.t.GetFloatValue(0, 0), ETableError);
    EXPECT_THROW(s.t.GetIntValue(1, 0), ETableError);
    EXPECT_THROW(s.t.GetObjValue(2, 0), ETableError);
    EXPECT_THROW(s.t.GetIntValue(0, 9), ETableError);
}

TEST(GridTable, UnitSwitchConvertsOnlyColumnsWithUnits) {
    SimpleTable s;
    s.t.SetFloatValue(1, 0, 10.0);
    s.t.SetIntValue(0, 0, 9);
    // Only the real column has a units string, so only it is rescaled; the integer column stays at
    // 9. A switch to the current system is a no-op.
    s.t.SetUnits(2);
    // 10 ft = 3.048 m; the factor 3.280839895 carries ten digits
    EXPECT_NEAR(s.t.GetFloatValue(1, 0), 3.048, 1e-9);
    EXPECT_EQ(s.t.GetIntValue(0, 0), 9);
    s.t.SetUnits(2);  // already SI: nothing changes
    EXPECT_NEAR(s.t.GetFloatValue(1, 0), 3.048, 1e-9);
    s.t.SetUnits(1);
    EXPECT_NEAR(s.t.GetFloatValue(1, 0), 10.0, 1e-9);
}

TEST(GridTable, HeadingsCarryUnitText) {
    SimpleTable s;
    s.reals->Heading = {"Depth at Bottom", "of each Layer"};
    auto h = s.reals->DisplayHeadings(1);
    ASSERT_EQ(h.size(), 2u);
    // The unit text in parentheses plus two blanks is added to the second heading line and follows
    // the unit system passed in.
    EXPECT_EQ(h[1], "of each Layer (ft)  ");
    EXPECT_EQ(s.reals->DisplayHeadings(2)[1], "of each Layer (m)  ");
}

TEST(GridTable, MinRowsMustBePositive) {
    SimpleTable s;
    EXPECT_EQ(AssignErrorOf([&] { s.t.SetMinRows(0); }), "Value must be greater than 0");
}

// Identifiers are kept in the shared registry. When b takes a's identifier, a is moved to another
// one, and a negative request is ignored.
TEST(GridTable, IdentifierSwapsWithTheHolder) {
    TTableRegistry reg;
    TGridTable a(reg), b(reg);
    int oldA = a.Identifier();
    b.SetIdentifier(oldA);
    EXPECT_EQ(b.Identifier(), oldA);
    EXPECT_NE(a.Identifier(), oldA);
    b.SetIdentifier(-5);  // ignored
    EXPECT_EQ(b.Identifier(), oldA);
}

// A new project starts with one sand row of zero depth and side limit and resistance factors of 1,
// a two-row sand table, and one t-z depth row at 0.
TEST(SoilTables, NewProjectHasOneSandLayer) {
    TProjectTables p;
    ASSERT_EQ(p.D->RowCount(), 1);
    EXPECT_EQ(p.LayerType(0), kSand);
    EXPECT_EQ(p.D->GetFloatValue(kColBottomDepth, 0), 0.0);
    EXPECT_EQ(p.D->GetFloatValue(kColMaxSide, 0), 0.0);
    EXPECT_EQ(p.D->GetFloatValue(kColLrfdSide, 0), 1.0);
    EXPECT_EQ(p.D->GetFloatValue(kColLrfdEnd, 0), 1.0);
    ASSERT_NE(p.LayerData(0), nullptr);
    EXPECT_EQ(p.LayerData(0)->Caption, "Sand Layer Data");
    EXPECT_EQ(p.LayerData(0)->RowCount(), 2);
    EXPECT_EQ(p.LayerData(0)->GetIntValue(sand::Method, 1), 1);
    ASSERT_EQ(p.TblTZDepth->RowCount(), 1);
    EXPECT_EQ(p.TblTZDepth->GetFloatValue(0, 0), 0.0);
}

// Setting the soil type it already has keeps the nested data. A different type brings a fresh
// template copy with zero cells, and the button caption becomes row number plus caption. Type 0
// leaves the row without layer data.
TEST(SoilTables, ChangingTheTypeGivesAFreshTemplateCopy) {
    TProjectTables p;
    p.D->SetRowCount(3);
    p.D->SetIntValue(kColSoilType, 2, kClay);
    p.LayerData(2)->SetFloatValue(clay::Cohesion, 0, 500);
    p.D->SetIntValue(kColSoilType, 2, kClay);  // same type: untouched
    EXPECT_EQ(p.LayerData(2)->GetFloatValue(clay::Cohesion, 0), 500);
    p.D->SetIntValue(kColSoilType, 2, kSand);
    EXPECT_EQ(p.LayerData(2)->Caption, "Sand Layer Data");
    EXPECT_EQ(p.LayerData(2)->GetFloatValue(sand::UnitWeight, 0), 0.0);
    auto& col = dynamic_cast<TTableColumn&>(p.D->GetColumn(kColLayerData));
    EXPECT_EQ(col.ButtonCaption(2), "3: Sand Layer Data");
    p.D->SetIntValue(kColSoilType, 2, kGravel);
    EXPECT_EQ(col.ButtonCaption(2), "3: Gravel Layer Data");
    p.D->SetIntValue(kColSoilType, 2, 0);  // no layout for type 0
    EXPECT_EQ(p.LayerData(2), nullptr);
}

// Each nested table's ID is its 1-based row and is renumbered by inserts and deletes above it.
// Data moves with the row: Ko 0.4 goes to index 3, then back to 2.
TEST(SoilTables, NestedTablesAreRenumberedAndTitled) {
    TProjectTables p;
    p.D->SetRowCount(3);
    EXPECT_EQ(p.LayerData(2)->ID(), 3);
    EXPECT_EQ(p.LayerData(2)->Title(), "Sand Layer Data  3");  // caption, two blanks, 3
    p.LayerData(2)->SetFloatValue(sand::Ko, 0, 0.4);
    p.D->InsertRowGroup(0);
    EXPECT_EQ(p.LayerData(3)->ID(), 4);
    EXPECT_EQ(p.LayerData(3)->GetFloatValue(sand::Ko, 0), 0.4);
    p.D->DeleteRowGroup(0);
    EXPECT_EQ(p.LayerData(2)->ID(), 3);
    EXPECT_EQ(p.LayerData(2)->GetFloatValue(sand::Ko, 0), 0.4);
}

// An edit in a nested table marks the holder changed, and clearing the holder's flag clears the
// nested flag too.
TEST(SoilTables, ChangesOfNestedTablesReachTheHolder) {
    TProjectTables p;
    EXPECT_FALSE(p.D->Changed());
    p.LayerData(0)->EditCell(sand::Ko, 0, "0.5");
    EXPECT_TRUE(p.D->Changed());
    p.D->SetChanged(false);
    EXPECT_FALSE(p.D->Changed());
    EXPECT_FALSE(p.LayerData(0)->Changed());
}

// Project SetUnits converts nested tables as well as the layer table, each by its own units
// strings: the modulus and side limit change, RQD does not.
TEST(SoilTables, UnitSwitchReachesNestedTables) {
    TProjectTables p;
    p.D->SetIntValue(kColSoilType, 0, kStrongRock);
    auto* rock = p.LayerData(0);
    rock->SetFloatValue(strongrock::Modulus, 0, 1000);  // psi
    rock->SetFloatValue(strongrock::RQD, 0, 80);
    p.D->SetFloatValue(kColMaxSide, 0, 2000);  // psf
    p.SetUnits(2);
    EXPECT_NEAR(rock->GetFloatValue(strongrock::Modulus, 0), 6894.757, 1e-3);  // 1000 psi in kPa
    EXPECT_EQ(rock->GetFloatValue(strongrock::RQD, 0), 80);
    EXPECT_NEAR(p.D->GetFloatValue(kColMaxSide, 0), 95.76052, 1e-4);  // 2000 psf in kPa
    // a layer created in an SI table is an SI table
    p.D->SetRowCount(2);
    EXPECT_EQ(p.LayerData(1)->Units(), 2);
}
