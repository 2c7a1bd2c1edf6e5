// Range rules inside the grids: the layer window's cells and the t-z depth
// table refuse values outside physical sense with a message naming the
// field and the range, and store nothing.
#include <gtest/gtest.h>

#include "errors.h"
#include "program_data.h"
#include "project_check.h"
#include "soil_layers.h"

using namespace korvan::desk;

namespace {

// A profile of three layers ending at 10, 25 and 40 ft; the LRFD sheet.
TSoilLayerSheet ThreeLayers(TProgramData& p) {
    TProjectTables& t = *p.Tables;
    t.D->SetRowCount(3);
    const double bottoms[] = {10, 25, 40};
    for (int r = 0; r < 3; ++r) t.D->SetFloatValue(kColBottomDepth, r, bottoms[r]);
    TSoilLayerSheet sheet;
    sheet.Load(t, true);
    return sheet;
}

struct LayerCellCase {
    const char* name;
    int layer;  // 0-based
    int cell;
    double refused;
    double accepted;
    const char* message;  // the units as the English window names them
};

void PrintTo(const LayerCellCase& c, std::ostream* os) { *os << c.name; }

class LayerCellRules : public ::testing::TestWithParam<LayerCellCase> {};

TEST_P(LayerCellRules, RefusedWithFieldAndRange) {
    const LayerCellCase& c = GetParam();
    TProgramData p;
    const TSoilLayerSheet sheet = ThreeLayers(p);
    const TValueRule rule = LayerCellRule(sheet, c.layer, c.cell);
    const std::string units = c.cell <= 0 ? "ft" : (c.cell <= 2 ? "lbs/ft^2" : "");
    EXPECT_FALSE(RuleProblem("", c.accepted, rule, units));
    const auto problem = RuleProblem("", c.refused, rule, units);
    ASSERT_TRUE(problem);
    EXPECT_EQ(*problem, c.message);
}

// Bounds from the profile 10 / 25 / 40 ft; limits 0 = no limit; LRFD
// resistance factors are at most 1 by their definition.
INSTANTIATE_TEST_SUITE_P(
    Cells, LayerCellRules,
    ::testing::Values(
        LayerCellCase{"firstBottomAtSurface", 0, 0, 0, 5,
                      "The depth at the bottom of layer 1 must be greater than 0 ft and less than 25 ft "
                      "(the bottom of layer 2); 0 ft was entered."},
        LayerCellCase{"bottomAboveLayerAbove", 1, 0, 10, 10.5,
                      "The depth at the bottom of layer 2 must be greater than 10 ft (the bottom of layer 1) and "
                      "less than 40 ft (the bottom of layer 3); 10 ft was entered."},
        LayerCellCase{"bottomBelowLayerBelow", 1, 0, 41, 39.5,
                      "The depth at the bottom of layer 2 must be greater than 10 ft (the bottom of layer 1) and "
                      "less than 40 ft (the bottom of layer 3); 41 ft was entered."},
        // at the bottom of the layer below, that layer would have no thickness
        LayerCellCase{"bottomAtLayerBelow", 1, 0, 40, 39.5,
                      "The depth at the bottom of layer 2 must be greater than 10 ft (the bottom of layer 1) and "
                      "less than 40 ft (the bottom of layer 3); 40 ft was entered."},
        LayerCellCase{"lastBottomUnbounded", 2, 0, 25, 1000,
                      "The depth at the bottom of layer 3 must be greater than 25 ft (the bottom of layer 2); "
                      "25 ft was entered."},
        LayerCellCase{"negativeSideLimit", 0, 1, -1, 0,
                      "The maximum side friction of layer 1 must be at least 0 lbs/ft^2; -1 lbs/ft^2 was entered."},
        LayerCellCase{"negativeEndLimit", 2, 2, -0.5, 20000,
                      "The maximum end bearing of layer 3 must be at least 0 lbs/ft^2; -0.5 lbs/ft^2 was entered."},
        LayerCellCase{"zeroSideFactor", 0, 3, 0, 0.55,
                      "The LRFD resistance factor for side friction of layer 1 must be greater than 0 and at most 1; "
                      "0 was entered."},
        LayerCellCase{"endFactorAboveOne", 1, 4, 1.2, 1,
                      "The LRFD resistance factor for end bearing of layer 2 must be greater than 0 and at most 1; "
                      "1.2 was entered."}),
    [](const auto& info) { return std::string(info.param.name); });

// A depth of a t-z curve typed into the table editor: refused at the cell
// (the cell keeps its value), accepted within the profile.
struct TzCase {
    const char* name;
    const char* typed;
    bool accepted;
    double stored;  // the cell afterwards
    const char* message;
};

void PrintTo(const TzCase& c, std::ostream* os) { *os << c.name; }

class TzDepthRule : public ::testing::TestWithParam<TzCase> {};

TEST_P(TzDepthRule, EditorRefusesOutsideTheProfile) {
    const TzCase& c = GetParam();
    TProgramData p;
    ThreeLayers(p);
    TGridTable& tz = *p.Tables->TblTZDepth;
    tz.SetFloatValue(0, 0, 12);
    tz.ResetChanged();
    SetTzDepthRule(p);
    if (c.accepted) {
        EXPECT_NO_THROW(tz.EditCell(0, 0, c.typed));
    } else {
        try {
            tz.EditCell(0, 0, c.typed);
            ADD_FAILURE() << "accepted " << c.typed;
        } catch (const EAssignError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    EXPECT_EQ(tz.GetFloatValue(0, 0), c.stored);
    EXPECT_EQ(tz.Changed(), c.accepted);
}

// The profile ends at 40 ft; the cell held 12 ft before.
INSTANTIATE_TEST_SUITE_P(
    Depths, TzDepthRule,
    ::testing::Values(
        TzCase{"belowProfile", "45", false, 12,
               "The depth of a t-z curve must be greater than 0 ft and at most 40 ft (the depth of the soil "
               "profile); 45 ft was entered."},
        TzCase{"atSurface", "0", false, 12,
               "The depth of a t-z curve must be greater than 0 ft and at most 40 ft (the depth of the soil "
               "profile); 0 ft was entered."},
        TzCase{"negativeExpression", "5-10", false, 12,
               "The depth of a t-z curve must be greater than 0 ft and at most 40 ft (the depth of the soil "
               "profile); -5 ft was entered."},
        TzCase{"atProfileBottom", "40", true, 40, ""},
        TzCase{"expressionInside", "2*10", true, 20, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A file may hold any depth: only the editor's entries are checked.
TEST(TzDepthRuleTest, ValuesReadAreNotChecked) {
    TProgramData p;
    ThreeLayers(p);
    SetTzDepthRule(p);
    TGridTable& tz = *p.Tables->TblTZDepth;
    EXPECT_NO_THROW(tz.SetStringValue(0, 0, "45"));
    EXPECT_EQ(tz.GetFloatValue(0, 0), 45.0);
}

}  // namespace
