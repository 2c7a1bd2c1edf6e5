#include "value_rule.h"

#include <gtest/gtest.h>

#include "data_edit.h"

using namespace korvan::desk;

namespace {

// Each rule of the data windows with a value it refuses and one it accepts;
// the message names the field and the range.
struct RuleCase {
    const char* name;
    TValueRule rule;
    const char* units;
    double refused;
    double accepted;
    const char* message;  // for the refused value, field "F"
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class ValueRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ValueRules, RefusesOutsideAndNamesFieldAndRange) {
    const RuleCase& c = GetParam();
    EXPECT_FALSE(RuleProblem("F", c.accepted, c.rule, c.units));
    const auto problem = RuleProblem("F", c.refused, c.rule, c.units);
    ASSERT_TRUE(problem);
    EXPECT_EQ(*problem, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ValueRules,
    ::testing::Values(
        RuleCase{"zeroDiameter", Positive(30.0), "ft", 0, 3, "F must be greater than 0 ft and at most 30 ft; 0 ft was entered."},
        RuleCase{"negativeDiameter", Positive(30.0), "m", -1, 0.9, "F must be greater than 0 m and at most 30 m; -1 m was entered."},
        RuleCase{"diameterAboveLimit", Positive(30.0), "ft", 31, 30, "F must be greater than 0 ft and at most 30 ft; 31 ft was entered."},
        RuleCase{"zeroFactorOfSafety", Positive(), "", 0, 2.5, "F must be greater than 0; 0 was entered."},
        RuleCase{"bellRatioBelowOne", ZeroOrAtLeast(1, 10.0), "", 0.5, 0, "F must be 0 or from 1 to 10; 0.5 was entered."},
        RuleCase{"bellRatioOne", ZeroOrAtLeast(1, 10.0), "", -2, 1, "F must be 0 or from 1 to 10; -2 was entered."},
        RuleCase{"negativeWaterDepth", NonNegative(), "ft", -1, 0, "F must be at least 0 ft; -1 ft was entered."},
        RuleCase{"bellAngle", NonNegative(90.0), "deg", 95, 45, "F must be from 0 deg to 90 deg; 95 deg was entered."}),
    [](const auto& info) { return std::string(info.param.name); });

// At the field: the value typed is refused as it stands (nothing is
// clamped), the loaded value left untouched is not held against the rule,
// and expressions are still evaluated.
TEST(FieldRule, RefusedAtTheFieldWithCaptionAndUnits) {
    TDataEditLogic e;
    e.SetCaption("&Minimum Shaft Diameter  ");
    e.SetUnitsString("L2");
    e.SetUnits(1);
    e.SetRule(Positive(30.0));
    e.SetText("0");
    e.SetLoadedText("0");
    EXPECT_TRUE(e.Validate().OK);  // the project's own 0, untouched
    e.SetText("0.0");
    const auto v = e.Validate();
    EXPECT_FALSE(v.OK);
    EXPECT_EQ(e.Text(), "0.0");
    EXPECT_EQ(v.Message.rfind("Minimum Shaft Diameter must be greater than 0 ", 0), 0u) << v.Message;
    e.SetText("2*1.5");
    EXPECT_TRUE(e.Validate().OK);
    EXPECT_EQ(e.Text(), "3");
}

}  // namespace
