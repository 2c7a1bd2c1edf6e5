#pragma once
// Evaluator of the arithmetic expressions that every numeric entry accepts.
// It works by rewriting the text: parentheses innermost first, then the
// operators class by class from left to right, every intermediate result
// written back as a number.
#include <string>

namespace korvan::desk {

// Whole expression. Errors: EAssignError with the entry texts; EMathError
// when the arithmetic itself fails (division by zero, overflow, NaN).
double EvaluateExpression(const std::string& text, char decimalSeparator = '.');

// One operand: constant, number, function application, factorial, hex.
double EvaluateTerm(const std::string& text, char decimalSeparator = '.');

// True when the text (any case) is exactly a function name, "!" or "$".
bool IsFunctionName(const std::string& text);

// |x| * (|x| - 1) * ... * 1 with the sign of x; x must be whole.
double Factorial(double x);

}  // namespace korvan::desk
