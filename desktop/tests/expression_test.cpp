/*
 * Tests the expression evaluator against hand-computed values, exact error messages, arithmetic
 * failures, a custom decimal separator, the length bound and the function-name check. Syntax
 * errors arrive as EAssignError with the prefix "Entry could not be evaluated:" and a carriage
 * return. Failures such as division by zero arrive as EMathError instead.
 */
#include "expression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "errors.h"

using namespace korvan::desk;

namespace {

struct ValueCase {
    const char* text;
    double expected;  // hand-computed
};

// Prints only the quoted and escaped expression, so a failing parameter is named by its input.
void PrintTo(const ValueCase& c, std::ostream* os) { *os << ::testing::PrintToString(std::string(c.text)); }

class EvaluatorValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(EvaluatorValue, GivesHandComputedResult) {
    const auto& c = GetParam();
    // The tolerance is relative for results above 1 and absolute below: for 255 it is 2.55e-10,
    // and for 0.002 it stays 1e-12.
    EXPECT_NEAR(EvaluateExpression(c.text), c.expected, 1e-12 * std::max(1.0, std::fabs(c.expected)))
        << c.text;
}

// These cases fix rules that differ from the usual ones. ^ groups left to right, = binds looser
// than +, and functions take an operand without parentheses. round sends ties to the even integer,
// & and | and = give 0 or 1, and 7.9%3 gives 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, EvaluatorValue,
    ::testing::Values(
        ValueCase{"2+3*4", 14}, ValueCase{"(2+3)*4", 20}, ValueCase{"2^3^2", 64},  // (2^3)^2
        ValueCase{"-2^2", 4},                                                    // sign belongs to operand
        ValueCase{"7%3", 1}, ValueCase{"7.9%3", 1}, ValueCase{"1&0", 0}, ValueCase{"2&3", 1},
        ValueCase{"0|3", 1}, ValueCase{"0|0", 0}, ValueCase{"3=3", 1}, ValueCase{"3=4", 0},
        ValueCase{"1+2=3", 1},  // = binds loosest
        ValueCase{"sin-30", 0.98803162409286178},  // sin(-30 rad) = -sin(30 rad)
        ValueCase{"sin(30)", -0.98803162409286178}, ValueCase{"1e-3*2", 0.002}, ValueCase{"5-(-3)", 8},
        ValueCase{"10-4-3", 3},  // left to right
        ValueCase{"12/4/3", 1}, ValueCase{"$FF", 255}, ValueCase{"$ff", 255}, ValueCase{"4!", 24},
        ValueCase{"-3!", -6}, ValueCase{"0!", 1}, ValueCase{"pi", std::numbers::pi},
        ValueCase{"-PI", -std::numbers::pi}, ValueCase{"e", std::numbers::e},
        ValueCase{"2*pi", 2 * std::numbers::pi}, ValueCase{" 1 +\t2 ", 3},
        ValueCase{"cosec(1)", 1.1883951057781212},   // 1/sin(1)
        ValueCase{"cos0", 1}, ValueCase{"sinh1", 1.1752011936438014}, ValueCase{"sqrt(16)+1", 5},
        ValueCase{"abs-2.5", 2.5}, ValueCase{"frac2.75", 0.75}, ValueCase{"int-2.75", -2},
        ValueCase{"round2.5", 2}, ValueCase{"round3.5", 4},  // ties to even
        ValueCase{"ceil1.2", 2}, ValueCase{"floor-1.2", -2}, ValueCase{"log1000", 3}, ValueCase{"ln(e)", 1},
        ValueCase{"arctan1*4", std::numbers::pi}, ValueCase{"2*(3+(4-1))", 12}, ValueCase{"---5", -5},
        ValueCase{"1.5E2", 150}, ValueCase{"3*-2", -6}, ValueCase{"1/3*3", 1}));

struct ErrorCase {
    const char* text;
    const char* message;
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << ::testing::PrintToString(std::string(c.text)); }

class EvaluatorError : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(EvaluatorError, RaisesTheEntryText) {
    const auto& c = GetParam();
    try {
        EvaluateExpression(c.text);
        FAIL() << "no error for " << c.text;
    } catch (const EAssignError& e) {
        EXPECT_EQ(std::string(e.what()), std::string("Entry could not be evaluated:\r") + c.message) << c.text;
    }
}

// Messages are compared as whole strings after the common prefix, so any change of wording breaks
// these cases.
INSTANTIATE_TEST_SUITE_P(
    Cases, EvaluatorError,
    ::testing::Values(ErrorCase{"", "entry cannot be blank"},
                      ErrorCase{" \t ", "invalid expression"},  // no operand once the blanks are gone
                      ErrorCase{"((2)", "invalid character(s) in expression"},
                      ErrorCase{"2)", "() (parentheses) do not match"},
                      ErrorCase{"2.5!", "! (factoral) applicable to integers only"},
                      ErrorCase{"$G1", "invalid use of $ (hex function)"},
                      ErrorCase{"$", "invalid use of $ (hex function)"},
                      ErrorCase{"abc", "invalid character(s) in expression"},
                      ErrorCase{"2+", "invalid expression"}, ErrorCase{"*3", "invalid expression"},
                      ErrorCase{"2**3", "invalid expression"},
                      ErrorCase{"1,5", "invalid character(s) in expression"}));

// An entry that parses but has no finite value throws EMathError rather than EAssignError. For
// example, 200! is about 7.9e374, beyond the largest double.
TEST(Evaluator, ArithmeticFailuresAreMathErrors) {
    EXPECT_THROW(EvaluateExpression("1/0"), EMathError);
    EXPECT_THROW(EvaluateExpression("5%0"), EMathError);
    EXPECT_THROW(EvaluateExpression("sqrt-1"), EMathError);
    EXPECT_THROW(EvaluateExpression("200!"), EMathError);
    EXPECT_THROW(EvaluateExpression("csc0"), EMathError);  // 1/sin 0
    EXPECT_THROW(EvaluateExpression("cotan0"), EMathError);
}

// With ',' as separator, 1,5 reads as 1.5. The second case also needs the intermediate 1/4 to be
// written back with a comma before 0,25 is added.
TEST(Evaluator, UserDecimalSeparator) {
    EXPECT_DOUBLE_EQ(EvaluateExpression("1,5*2", ','), 3.0);
    // intermediate results are written back with the same separator
    EXPECT_DOUBLE_EQ(EvaluateExpression("(1/4)+0,25", ','), 0.5);
}

// A text of more than 1000 characters (blanks aside) is refused before it
// is evaluated; one of 1000 evaluates, whatever its intermediate results
// add to its length.
TEST(Evaluator, EntryLengthIsBounded) {
    // 499 opening and 499 closing parentheses around one digit make 999 characters, one under the
    // bound, and trailing blanks do not count toward it.
    const std::string nested = std::string(499, '(') + "1" + std::string(499, ')');  // 999 characters
    EXPECT_EQ(EvaluateExpression(nested), 1.0);
    EXPECT_EQ(EvaluateExpression(nested + " \t "), 1.0);
    try {
        // One more pair of parentheses makes 1001 characters, which is refused with its own
        // message.
        EvaluateExpression("(" + nested + ")");  // 1001
        FAIL() << "no error for 1001 characters";
    } catch (const EAssignError& e) {
        EXPECT_EQ(std::string(e.what()), "Entry could not be evaluated:\rentry longer than 1000 characters");
    }
    // 166 thirds, each written back as 18 digits: 166 * 1/3 + 1
    std::string thirds = "(";
    // The text is 1 + 166 * 6 + 2 = 999 characters, so it passes the bound even though the
    // written-back thirds lengthen the working text.
    for (int i = 0; i < 166; ++i) thirds += "(1/3)+";
    EXPECT_NEAR(EvaluateExpression(thirds + "1)"), 166.0 / 3 + 1, 1e-12);
}

// Names match regardless of case, and the symbols ! and $ count as functions. A name with trailing
// digits does not, and neither does the constant pi.
TEST(Evaluator, FunctionNames) {
    EXPECT_TRUE(IsFunctionName("SIN"));
    EXPECT_TRUE(IsFunctionName("!"));
    EXPECT_TRUE(IsFunctionName("$"));
    EXPECT_FALSE(IsFunctionName("sin3"));
    EXPECT_FALSE(IsFunctionName("pi"));
}

}  // namespace
