#include "expression.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string_view>
#include <vector>

#include "errors.h"
#include "number_format.h"

namespace korvan::desk {

namespace {

const std::string kPrefix = "Entry could not be evaluated:\r";
constexpr size_t kMaxEntryLength = 1000;

[[noreturn]] void Fail(const std::string& reason) { throw EAssignError(kPrefix + reason); }

// Failed arithmetic reports as the runtime's floating-point exceptions do.
double Checked(double v) {
    if (std::isnan(v)) throw EMathError("Invalid floating point operation");
    if (std::isinf(v)) throw EMathError("Floating point overflow");
    return v;
}

struct Function {
    std::string_view name;
    double (*apply)(double);
};

// 1/x of the reciprocal functions: csc 0 and cotan 0 fail as 1/0 does.
double Reciprocal(double x) {
    if (x == 0.0) throw EMathError("Floating point division by zero");
    return 1.0 / x;
}

// Tried in this order: every longer name comes before a shorter name it
// begins with ("cosec" before "cos", "sinh" before "sin").
const std::array<Function, 25> kFunctions = {{
    {"arctanh", [](double x) { return std::atanh(x); }},
    {"cosec", [](double x) { return Reciprocal(std::sin(x)); }},
    {"arctan", [](double x) { return std::atan(x); }},
    {"csc", [](double x) { return Reciprocal(std::sin(x)); }},
    {"cotan", [](double x) { return Reciprocal(std::tan(x)); }},
    {"abs", [](double x) { return std::fabs(x); }},
    {"tanh", [](double x) { return std::tanh(x); }},
    {"frac", [](double x) { return x - std::trunc(x); }},
    {"tan", [](double x) { return std::tan(x); }},
    {"int", [](double x) { return std::trunc(x); }},
    {"arccosh", [](double x) { return std::acosh(x); }},
    {"ln", [](double x) { return std::log(x); }},
    {"arccos", [](double x) { return std::acos(x); }},
    {"round", [](double x) { return std::nearbyint(x); }},  // ties to even
    {"cosh", [](double x) { return std::cosh(x); }},
    {"ceil", [](double x) { return std::ceil(x); }},
    {"cos", [](double x) { return std::cos(x); }},
    {"floor", [](double x) { return std::floor(x); }},
    {"sec", [](double x) { return Reciprocal(std::cos(x)); }},
    {"log", [](double x) { return std::log10(x); }},
    {"arcsinh", [](double x) { return std::asinh(x); }},
    {"sqrt", [](double x) { return std::sqrt(x); }},
    {"arcsin", [](double x) { return std::asin(x); }},
    {"sinh", [](double x) { return std::sinh(x); }},
    {"sin", [](double x) { return std::sin(x); }},
}};

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

bool IsOperatorChar(char c) {
    return c == '%' || c == '&' || c == '*' || c == '+' || c == '/' || c == '=' || c == '^' || c == '|';
}

// Characters after which a minus belongs to the number that follows.
bool SignsFollowingMinus(char c) { return IsOperatorChar(c) || c == 'E' || c == 'e' || c == '-'; }

std::string Intermediate(double v, char sep) { return FormatGeneral(v, 18, sep); }

double Apply(char op, double a, double b) {
    switch (op) {
        case '^': return Checked(std::pow(a, b));
        case '*': return Checked(a * b);
        case '/':
            if (b == 0.0) throw EMathError(a == 0.0 ? "Invalid floating point operation"
                                                    : "Floating point division by zero");
            return Checked(a / b);
        case '%': {
            double ia = std::trunc(a), ib = std::trunc(b);
            if (ib == 0.0) throw EMathError("Division by zero");
            return std::fmod(ia, ib);
        }
        case '&': return (a != 0.0 && b != 0.0) ? 1.0 : 0.0;
        case '+': return Checked(a + b);
        case '-': return Checked(a - b);
        case '|': return (a != 0.0 || b != 0.0) ? 1.0 : 0.0;
        case '=': return a == b ? 1.0 : 0.0;
    }
    return 0.0;
}

}  // namespace

bool IsFunctionName(const std::string& text) {
    std::string t = Lower(text);
    if (t == "!" || t == "$") return true;
    return std::any_of(kFunctions.begin(), kFunctions.end(), [&](const Function& f) { return f.name == t; });
}

double Factorial(double x) {
    if (!std::isfinite(x) || std::trunc(x) != x) Fail("! (factoral) applicable to integers only");
    double n = std::fabs(x);
    if (n > 170) throw EMathError("Floating point overflow");
    double r = 1.0;
    for (double k = 2; k <= n; k += 1) r *= k;
    return x < 0 ? -r : r;
}

double EvaluateTerm(const std::string& text, char decimalSeparator) {
    std::string t;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '-' && i + 1 < text.size() && text[i + 1] == '-') {
            ++i;  // two minus signs cancel
            continue;
        }
        t += text[i];
    }
    t = Lower(t);
    if (t == "pi") return std::numbers::pi;
    if (t == "-pi") return -std::numbers::pi;
    if (t == "e") return std::numbers::e;
    if (t == "-e") return -std::numbers::e;
    for (const auto& f : kFunctions)
        if (t.starts_with(f.name))
            return Checked(f.apply(EvaluateTerm(t.substr(f.name.size()), decimalSeparator)));
    if (!t.empty() && t.back() == '!')
        return Factorial(EvaluateTerm(t.substr(0, t.size() - 1), decimalSeparator));
    if (!t.empty() && t[0] == '$') {
        std::string hex = t.substr(1);
        if (hex.empty() || hex.size() > 16 || !std::all_of(hex.begin(), hex.end(), [](unsigned char c) {
                return std::isxdigit(c);
            }))
            Fail("invalid use of $ (hex function)");
        return static_cast<double>(std::stoull(hex, nullptr, 16));
    }
    auto v = ParseDecimal(t, decimalSeparator);
    if (!v) Fail("invalid character(s) in expression");
    return Checked(*v);
}

namespace {

// The expression without the length check: parentheses evaluate their
// contents through it, which intermediate results may have lengthened.
double Evaluate(const std::string& input, char decimalSeparator) {
    if (input.empty()) Fail("entry cannot be blank");
    std::string text;
    for (char c : input)
        if (c != ' ' && c != '\t') text += c;
    // Only a text that is empty as typed is "blank"; one of blanks alone has
    // no operand left and fails the operand count below.

    // Parentheses, innermost first.
    for (;;) {
        size_t close = text.find(')');
        if (close == std::string::npos) break;
        size_t open = close == 0 ? std::string::npos : text.rfind('(', close - 1);
        if (open == std::string::npos) Fail("() (parentheses) do not match");
        double inner = Evaluate(text.substr(open + 1, close - open - 1), decimalSeparator);
        text.replace(open, close - open + 1, Intermediate(inner, decimalSeparator));
    }

    // Split into operands and operators; a minus is a sign when it starts
    // the text, follows a function name or follows another operator or an E.
    std::vector<std::string> operands;
    std::vector<char> ops;
    std::string current;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        bool isOp = IsOperatorChar(c);
        if (c == '-') {
            bool sign = i == 0 || IsFunctionName(text.substr(0, i)) || SignsFollowingMinus(text[i - 1]);
            isOp = !sign;
        }
        if (isOp) {
            if (!current.empty()) operands.push_back(current);
            current.clear();
            ops.push_back(c);
        } else {
            current += c;
        }
    }
    if (!current.empty()) operands.push_back(current);
    if (operands.size() != ops.size() + 1) Fail("invalid expression");

    // Reduce class by class, each pass from left to right.
    const std::array<std::string_view, 4> classes = {"^", "*/%&", "+-|", "="};
    for (auto cls : classes) {
        size_t i = 0;
        while (i < ops.size()) {
            if (cls.find(ops[i]) == std::string_view::npos) {
                ++i;
                continue;
            }
            double a = EvaluateTerm(operands[i], decimalSeparator);
            double b = EvaluateTerm(operands[i + 1], decimalSeparator);
            operands[i] = Intermediate(Apply(ops[i], a, b), decimalSeparator);
            operands.erase(operands.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            ops.erase(ops.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return EvaluateTerm(operands[0], decimalSeparator);
}

}  // namespace

double EvaluateExpression(const std::string& input, char decimalSeparator) {
    // Evaluation rewrites the text once per parenthesis pair and recurses once
    // per function name or factorial sign, so its time grows with the square
    // of the length: a text far longer than any entry (a paste gone wrong)
    // is refused before it can stall the program or exhaust its stack.
    const auto blanks = std::count_if(input.begin(), input.end(), [](char c) { return c == ' ' || c == '\t'; });
    if (input.size() - static_cast<size_t>(blanks) > kMaxEntryLength)
        Fail("entry longer than " + std::to_string(kMaxEntryLength) + " characters");
    return Evaluate(input, decimalSeparator);
}

}  // namespace korvan::desk
