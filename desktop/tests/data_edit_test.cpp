/*
 * Tests the logic behind a numeric entry control. Text given to SetText stays as typed until
 * Validate evaluates it as an expression. A valid entry is then rewritten in the control's display
 * form, while a failed one keeps its text and returns a message. Limits, integer-only mode, hex
 * mode and units change what Validate accepts or how Text and LabelText read.
 */
#include "data_edit.h"

#include <gtest/gtest.h>

using namespace korvan::desk;

TEST(DataEdit, NewControlHoldsZero) {
    TDataEditLogic e;
    EXPECT_EQ(e.Text(), "0");
    EXPECT_EQ(e.Number(), 0.0);
    EXPECT_TRUE(e.Validate().OK);
}

// The value is rounded to eight decimals before it is stored, so Number returns the same shortened
// value that the text shows.
TEST(DataEdit, OneThirdIsShortenedToEightDigits) {
    TDataEditLogic e;
    e.SetText("1/3");
    EXPECT_TRUE(e.Validate().OK);
    EXPECT_EQ(e.Text(), "0.33333333");
    EXPECT_DOUBLE_EQ(e.Number(), 0.33333333);
}

// An integer-only control still evaluates expressions, so 3*4 becomes 12. A non-integer result and
// text that cannot be evaluated get different messages.
TEST(DataEdit, IntegerOnlyMessages) {
    TDataEditLogic e;
    e.SetIntegerOnly(true);
    e.SetText("2.5");
    auto r = e.Validate();
    EXPECT_FALSE(r.OK);
    EXPECT_EQ(r.Message, "Entry must be an integer.");
    EXPECT_EQ(e.Text(), "2.5");  // the text stays
    e.SetText("abc");
    r = e.Validate();
    EXPECT_EQ(r.Message, "Entry must be a valid integer.");
    EXPECT_EQ(e.Text(), "abc");
    e.SetText("3*4");
    EXPECT_TRUE(e.Validate().OK);
    EXPECT_EQ(e.Text(), "12");
}

TEST(DataEdit, EvaluatorMessageForRealControls) {
    TDataEditLogic e;
    e.SetText("abc");
    auto r = e.Validate();
    EXPECT_FALSE(r.OK);
    EXPECT_EQ(r.Message, "Entry could not be evaluated:\rinvalid character(s) in expression");
    EXPECT_FALSE(e.CloseQuery());
}

// An out-of-range value fails validation, but the number is still replaced by the limit it broke:
// 12 against a maximum of 10 leaves 10.
TEST(DataEdit, LimitsReplaceTheValue) {
    TDataEditLogic e;
    e.SetMinVal(0);
    e.SetMaxVal(10);
    e.SetText("12");
    auto r = e.Validate();
    EXPECT_FALSE(r.OK);
    EXPECT_EQ(r.Message, "Entry must be less than or equal to 10");
    EXPECT_EQ(e.Number(), 10.0);
    e.SetText("-0.5");
    r = e.Validate();
    EXPECT_EQ(r.Message, "Entry must be greater than or equal to 0");
    EXPECT_EQ(e.Number(), 0.0);
    e.SetText("0/0");  // arithmetic failure: reported, not a value
    EXPECT_FALSE(e.Validate().OK);
}

// Outside loading, the limit setters keep MinVal at or below MaxVal and keep Number inside the
// range.
TEST(DataEdit, LimitSettersKeepOrderAndNumber) {
    TDataEditLogic e;
    e.SetNumber(5);
    e.SetMaxVal(3);  // the number follows the new maximum
    EXPECT_EQ(e.Number(), 3.0);
    e.SetMinVal(4);  // a minimum above the maximum is cut to it
    EXPECT_EQ(e.MinVal(), 3.0);
    e.SetNumber(-100);  // clamped
    EXPECT_EQ(e.Number(), 3.0);
    TDataEditLogic i;
    i.SetIntegerOnly(true);  // limits obey the 32-bit range
    EXPECT_EQ(i.MaxVal(), 2147483647.0);
    EXPECT_EQ(i.MinVal(), -2147483648.0);
}

// While loading, the limits are stored unchecked even when reversed, and the text is left alone.
TEST(DataEdit, LoadingTakesLimitsAsGiven) {
    TDataEditLogic e;
    e.SetLoading(true);
    e.SetMaxVal(-5);
    e.SetMinVal(7);
    e.SetLoading(false);
    EXPECT_EQ(e.MaxVal(), -5.0);
    EXPECT_EQ(e.MinVal(), 7.0);
    EXPECT_EQ(e.Text(), "0");
}

TEST(DataEdit, LabelWithUnits) {
    TDataEditLogic e;
    e.SetCaption("Length");
    EXPECT_EQ(e.LabelText(), "Length");
    // With units 1 the string L2 reads as ft, and with units 2 as m. Units outside 1 to 3 are
    // clamped, and at 3 the label shows the raw string.
    e.SetUnitsString("L2");
    EXPECT_EQ(e.LabelText(), "Length (ft)");
    e.SetUnits(2);
    EXPECT_EQ(e.LabelText(), "Length (m)");
    e.SetUnits(0);
    EXPECT_EQ(e.Units(), 1);
    e.SetUnits(9);
    EXPECT_EQ(e.Units(), 3);
    EXPECT_EQ(e.LabelText(), "Length (L2)");
}

TEST(DataEdit, HexFormat) {
    TDataEditLogic e;
    // In hex mode the text gets a leading $ and four hex digits, while Number keeps the decimal
    // value.
    e.SetHex(true);
    e.SetText("255");
    EXPECT_TRUE(e.Validate().OK);
    EXPECT_EQ(e.Text(), "$00FF");
    EXPECT_EQ(e.Number(), 255.0);
}

TEST(DataEdit, OperatorKeysExtendSelectedValue) {
    for (char k : std::string("+-/*^=%!")) EXPECT_TRUE(TDataEditLogic::ExtendsSelectedValue(k)) << k;
    EXPECT_FALSE(TDataEditLogic::ExtendsSelectedValue('5'));
}
