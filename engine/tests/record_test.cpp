// Records and fields. Every expected text below was worked out by hand from
// the edit-descriptor rules; where a value's binary representation decides
// the rounding, the comment gives its exact decimal expansion.
//
// Exact ties (0.25 in F5.1, say) may round either way, so the cases avoid
// them: 0.35 is stored as 0.34999999999999997..., 0.45 as 0.45000000000000001...

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <random>
#include <climits>
#include <limits>
#include <locale>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/record.h"

namespace korvan {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct RecordCase {
  const char* name;
  const char* format;
  std::vector<FmtArg> args;
  std::string expected;
};

void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name << " " << c.format; }

std::string caseName(const testing::TestParamInfo<RecordCase>& info) { return info.param.name; }

class RecordTest : public testing::TestWithParam<RecordCase> {};

TEST_P(RecordTest, Formats) {
  const RecordCase& c = GetParam();
  EXPECT_EQ(record(c.format, c.args), c.expected) << "format " << c.format;
}

INSTANTIATE_TEST_SUITE_P(Literals, RecordTest, testing::Values(
    RecordCase{"TextAndBlanks", "('Pile',2X,'tip')", {}, "Pile  tip\n"},
    RecordCase{"DoubledQuote", "('It''s')", {}, "It's\n"},
    RecordCase{"DoubleQuoteLiteral", "(\"say \"\"hi\"\"\")", {}, "say \"hi\"\n"},
    RecordCase{"ParensAndCommaInside", "('a(b,c)')", {}, "a(b,c)\n"},
    RecordCase{"BlanksKeptInsideLiteral", "(' a b ')", {}, " a b \n"},
    RecordCase{"BlanksIgnoredOutside", "( I 3 , F 6 . 2 )", {7, 1.5}, "  7  1.50\n"},
    RecordCase{"LowerCaseDescriptors", "(i3,f5.1,1x,a)", {4, 2.26, "z"}, "  4  2.3 z\n"},
    RecordCase{"NoOuterParens", "'d=',F4.1", {2.0}, "d= 2.0\n"},
    RecordCase{"EmptyFormat", "", {}, "\n"},
    RecordCase{"EmptyParens", "()", {}, "\n"}),
    caseName);

INSTANTIATE_TEST_SUITE_P(Text, RecordTest, testing::Values(
    RecordCase{"PaddedRight", "(A5,'|')", {"ab"}, "ab   |\n"},
    RecordCase{"CutToWidth", "(A3,'|')", {"abcdef"}, "abc|\n"},
    RecordCase{"ExactWidth", "(A4,'|')", {"abcd"}, "abcd|\n"},
    RecordCase{"EmptyText", "(A2,'|')", {""}, "  |\n"},
    RecordCase{"PlainA", "(A,'|')", {"Sandy clay"}, "Sandy clay|\n"},
    RecordCase{"StdString", "(A6)", {std::string("Rock")}, "Rock  \n"}),
    caseName);

INSTANTIATE_TEST_SUITE_P(Integer, RecordTest, testing::Values(
    RecordCase{"Positive", "(I5)", {42}, "   42\n"},
    RecordCase{"Negative", "(I5)", {-42}, "  -42\n"},
    RecordCase{"MinimumDigits", "(I5.3,I5.3)", {7, -7}, "  007 -007\n"},
    RecordCase{"MinimumDigitsTooMany", "(I2.4)", {7}, "**\n"},
    RecordCase{"Zero", "(I1)", {0}, "0\n"},
    RecordCase{"NegativeFitsExactly", "(I3)", {-99}, "-99\n"},
    RecordCase{"Overflow", "(I3,'|',I3)", {1234, -100}, "***|***\n"},
    RecordCase{"MinimalWidth", "(I0,'|')", {12345}, "12345|\n"},
    RecordCase{"LongLongMin", "(I20)", {LLONG_MIN}, "-9223372036854775808\n"},
    RecordCase{"LongArgument", "(I4)", {2017L}, "2017\n"},
    // A real given to I is truncated toward zero.
    RecordCase{"RealTruncated", "(3I4)", {3.99, -3.99, -0.5}, "   3  -3   0\n"},
    RecordCase{"RealTooLargeForAnyInteger", "(I4,I4)", {1.0e30, kNaN}, "********\n"}),
    caseName);

INSTANTIATE_TEST_SUITE_P(Fixed, RecordTest, testing::Values(
    RecordCase{"LeadingZeroWritten", "(F5.1)", {0.5}, "  0.5\n"},
    RecordCase{"LeadingZeroDroppedWhenNarrow", "(F3.2)", {0.5}, ".50\n"},
    RecordCase{"NegativeLeadingZeroDropped", "(F4.2)", {-0.5}, "-.50\n"},
    RecordCase{"TooNarrowEvenWithoutZero", "(F2.2)", {0.5}, "**\n"},
    RecordCase{"NegativeRoundsToZero", "(F6.2)", {-0.001}, "  0.00\n"},
    RecordCase{"NegativeZero", "(F6.2)", {-0.0}, "  0.00\n"},
    RecordCase{"General", "(F9.3)", {1234.5678}, " 1234.568\n"},
    RecordCase{"NegativeFitsExactly", "(F7.3)", {-12.3456}, "-12.346\n"},
    RecordCase{"NegativeOverflow", "(F6.3)", {-12.3456}, "******\n"},
    RecordCase{"HugeOverflow", "(F8.2)", {1.0e10}, "********\n"},
    // 0.35 = 0.34999999999999997..., 0.15 = 0.14999999999999999...
    RecordCase{"BinaryBelowHalfRoundsDown", "(2F4.1)", {0.35, 0.15}, " 0.3 0.1\n"},
    // 1.005 = 1.00499999999999989..., 2.675 = 2.67499999999999982...
    RecordCase{"BinaryBelowHalfTwoDecimals", "(2F5.2)", {1.005, 2.675}, " 1.00 2.67\n"},
    // 0.45 = 0.45000000000000001..., 99.995 = 99.99500000000000454...
    RecordCase{"BinaryAboveHalfRoundsUp", "(F4.1,F7.2)", {0.45, 99.995}, " 0.5 100.00\n"},
    RecordCase{"RoundingCarriesIntoNewDigit", "(F5.2,'|',F4.2)", {9.996, 9.996}, "10.00|****\n"},
    RecordCase{"NoDecimalsKeepsPoint", "(F5.0,F5.0)", {3.0, 2.6}, "   3.   3.\n"},
    RecordCase{"NoDecimalsNegativeRoundsToZero", "(F2.0)", {-0.4}, "0.\n"},
    RecordCase{"MinimalWidth", "(F0.2,'|',F0.2)", {3.14159, -0.5}, "3.14|-0.50\n"},
    RecordCase{"IntegerArgument", "(F6.2)", {3}, "  3.00\n"},
    RecordCase{"RepeatCount", "(3F5.1)", {1.0, 2.5, -3.0}, "  1.0  2.5 -3.0\n"}),
    caseName);

INSTANTIATE_TEST_SUITE_P(Exponent, RecordTest, testing::Values(
    RecordCase{"Positive", "(E10.3)", {12.34}, " 0.123E+02\n"},
    RecordCase{"NegativeRounded", "(E10.3)", {-1234.5}, "-0.123E+04\n"},
    RecordCase{"Zero", "(E10.3,E10.3)", {0.0, -0.0}, " 0.000E+00 0.000E+00\n"},
    RecordCase{"One", "(E10.3)", {1.0}, " 0.100E+01\n"},
    RecordCase{"BelowOne", "(E10.3)", {0.5}, " 0.500E+00\n"},
    // 0.99996E-03 rounds up to 1.00E-03 and the carry moves the exponent.
    RecordCase{"CarryIntoExponent", "(E10.3)", {0.00099996}, " 0.100E-02\n"},
    // 0.0009995 is stored as 0.00099949999999999995..., below the half.
    RecordCase{"BinaryBelowHalfNoCarry", "(E10.3)", {0.0009995}, " 0.999E-03\n"},
    RecordCase{"ExactWidth", "(E9.3)", {12.34}, "0.123E+02\n"},
    RecordCase{"LeadingZeroDropped", "(E8.3,'|',E9.3)", {12.34, -12.34}, ".123E+02|-.123E+02\n"},
    RecordCase{"Overflow", "(E7.3)", {12.34}, "*******\n"},
    // 6.02214076e23 = 602214075999999987023872
    RecordCase{"FourDigits", "(E12.4)", {6.02214076e23}, "  0.6022E+24\n"},
    // 9.87e98 = 9869999999999999675...e98, so 0.987E+99 is the last two-digit exponent.
    RecordCase{"LargestTwoDigitExponent", "(E10.3)", {9.87e98}, " 0.987E+99\n"},
    RecordCase{"ThreeDigitExponent", "(E10.3)", {1.23e99}, " 0.123+100\n"},
    RecordCase{"ThreeDigitNegativeExponent", "(E10.3)", {1.5e-120}, " 0.150-119\n"},
    RecordCase{"IntegerArgument", "(E10.3)", {5}, " 0.500E+01\n"}),
    caseName);

INSTANTIATE_TEST_SUITE_P(NonFinite, RecordTest, testing::Values(
    RecordCase{"NaN", "(F8.2,F3.1,F2.1)", {kNaN, kNaN, kNaN}, "     NaNNaN**\n"},
    RecordCase{"PlusInfinity", "(F10.2,F8.2,F7.2,F2.1)", {kInf, kInf, kInf, kInf},
               "  InfinityInfinity    Inf**\n"},
    RecordCase{"MinusInfinity", "(F10.2,F9.2,F8.2,F3.1)", {-kInf, -kInf, -kInf, -kInf},
               " -Infinity-Infinity    -Inf***\n"},
    RecordCase{"ExponentField", "(E10.3,E10.3,E4.1)", {kNaN, -kInf, kInf}, "       NaN -Infinity Inf\n"}),
    caseName);

INSTANTIATE_TEST_SUITE_P(Groups, RecordTest, testing::Values(
    RecordCase{"RepeatedDescriptor", "(3I3)", {1, 2, 3}, "  1  2  3\n"},
    RecordCase{"RepeatedGroup", "(2(I2,'x'))", {1, 2}, " 1x 2x\n"},
    RecordCase{"NestedGroups", "(2(A1,2(I1)))", {"a", 1, 2, "b", 3, 4}, "a12b34\n"},
    RecordCase{"RepeatedBlanks", "('[',3X,']')", {}, "[   ]\n"}),
    caseName);

INSTANTIATE_TEST_SUITE_P(Slashes, RecordTest, testing::Values(
    RecordCase{"LeadingSlash", "(/I3)", {5}, "\n  5\n"},
    RecordCase{"ConsecutiveSlashes", "(I3//I3)", {1, 2}, "  1\n\n  2\n"},
    RecordCase{"SlashBetweenCommas", "(I3,/,I3)", {1, 2}, "  1\n  2\n"},
    RecordCase{"TrailingSlash", "('a'/)", {}, "a\n\n"},
    RecordCase{"RepeatedSlash", "(2/'a')", {}, "\n\na\n"},
    RecordCase{"OnlySlashes", "(//)", {}, "\n\n\n"}),
    caseName);

// Output stops at the first data descriptor that finds no argument; what
// comes before it is still written.
INSTANTIATE_TEST_SUITE_P(Exhaustion, RecordTest, testing::Values(
    RecordCase{"LiteralBeforeMissingValue", "('n=',I3,' m=',I3)", {4}, "n=  4 m=\n"},
    RecordCase{"NoArgumentsAtAll", "('a',I2,'b')", {}, "a\n"},
    RecordCase{"BlanksAndLiteral", "(I2,3X,'|',I2)", {1}, " 1   |\n"},
    RecordCase{"SlashBeforeMissingValue", "(I3,/,I3)", {1}, "  1\n\n"},
    RecordCase{"InsideRepeatedGroup", "(2(I2,'x'))", {1}, " 1x\n"}),
    caseName);

// Arguments left at the end of the format: a new line, then again from the
// last top-level group, or from the start when there is none.
INSTANTIATE_TEST_SUITE_P(Reversion, RecordTest, testing::Values(
    RecordCase{"SingleDescriptor", "(I3)", {1, 2, 3}, "  1\n  2\n  3\n"},
    RecordCase{"FromStartWithoutGroup", "('h',2I3)", {1, 2, 3, 4, 5}, "h  1  2\nh  3  4\nh  5\n"},
    RecordCase{"FromLastGroup", "('T',I2,2(F5.1))", {1, 1.0, 2.0, 3.0, 4.0},
               "T 1  1.0  2.0\n  3.0  4.0\n"},
    RecordCase{"GroupWithoutOuterParens", "I2,(I3)", {1, 2, 3}, " 1  2\n  3\n"},
    RecordCase{"GroupInsideOuterParens", "('x',(I2),I3)", {1, 2, 3, 4}, "x 1  2\n 3  4\n"},
    RecordCase{"DoubleOuterParens", "((I2))", {1, 2}, " 1\n 2\n"},
    RecordCase{"LastOfSeveralGroups", "(2(I1),'-',(I2))", {1, 2, 3, 4}, "12- 3\n 4\n"},
    RecordCase{"GroupCountKept", "(I1,2(I2))", {1, 2, 3, 4, 5, 6}, "1 2 3\n 4 5\n 6\n"}),
    caseName);

struct ListCase {
  const char* name;
  std::vector<FmtArg> values;
  std::string expected;
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class ListTest : public testing::TestWithParam<ListCase> {};

TEST_P(ListTest, Formats) { EXPECT_EQ(fmt::list(GetParam().values), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(List, ListTest, testing::Values(
    ListCase{"Empty", {}, "\n"},
    ListCase{"Integer", {1}, "            1\n"},
    ListCase{"NegativeInteger", {-42}, "          -42\n"},
    ListCase{"IntegerWiderThanTwelve", {LLONG_MIN}, " -9223372036854775808\n"},
    ListCase{"TextAndInteger", {"Clay", 2}, " Clay            2\n"},
    ListCase{"RealFixed", {1.5, -2.5}, " 1.50000000 -2.50000000\n"},
    ListCase{"Zeros", {0.0, -0.0}, " 0.00000000 0.00000000\n"},
    ListCase{"BelowOne", {0.15}, " 0.150000000\n"},
    ListCase{"NineIntegerDigits", {123456789.0}, " 123456789.\n"},
    ListCase{"LargeUsesExponent", {1234567890.0}, " 0.123456789E+10\n"},
    ListCase{"SmallUsesExponent", {0.05}, " 0.500000000E-01\n"},
    // 0.09999999999 rounds to 0.100000000 at 9 digits and so prints fixed;
    // 999999999.6 rounds to 1.00000000E+09 and so does not.
    ListCase{"RoundedIntoFixedRange", {0.09999999999}, " 0.100000000\n"},
    ListCase{"RoundedOutOfFixedRange", {999999999.6}, " 0.100000000E+10\n"},
    ListCase{"ThreeDigitExponent", {1.0e100}, " 0.100000000+101\n"},
    ListCase{"NonFinite", {kNaN, -kInf}, " NaN -Infinity\n"}),
    [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

TEST(FieldTest, SingleFieldsHaveNoLineEnd) {
  EXPECT_EQ(fmt::I(42, 5), "   42");
  EXPECT_EQ(fmt::I(7, 5, 3), "  007");
  EXPECT_EQ(fmt::I(123, 2), "**");
  EXPECT_EQ(fmt::F(3.14159, 8, 3), "   3.142");
  EXPECT_EQ(fmt::F(-0.001, 5, 2), " 0.00");
  EXPECT_EQ(fmt::E(12.34, 10, 3), " 0.123E+02");
  EXPECT_EQ(fmt::E(-1234.5, 8, 3), "********");
  EXPECT_EQ(fmt::A("ab", 4), "ab  ");
  EXPECT_EQ(fmt::A("abcdef", 2), "ab");
  EXPECT_EQ(fmt::X(3), "   ");
  EXPECT_EQ(fmt::X(0), "");
}

TEST(FieldTest, NegativeSizesAreRejected) {
  EXPECT_THROW(fmt::I(1, -1), std::invalid_argument);
  EXPECT_THROW(fmt::F(1.0, 5, -1), std::invalid_argument);
  EXPECT_THROW(fmt::E(1.0, 10, 0), std::invalid_argument);
  EXPECT_THROW(fmt::A("a", -2), std::invalid_argument);
  EXPECT_THROW(fmt::X(-1), std::invalid_argument);
}

class MalformedFormatTest : public testing::TestWithParam<const char*> {};

TEST_P(MalformedFormatTest, ThrowsNamingTheFormat) {
  const std::string format = GetParam();
  try {
    record(format, {1});
    FAIL() << "no exception for " << format;
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find(format), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Record, MalformedFormatTest, testing::Values(
    "(I5", "I5)", "(I)", "(F9)", "(F9.)", "(E10.0)", "(E0.3)", "(Q5)", "('abc)",
    "(I5,,I5)", "(,I5)", "(I5,)", "(I5 F5.1)", "('x'2/I5)", "(0I5)", "(3'x')", "(A0)",
    "(2(I5)", "((((((((((((((((((((((((((((((((((I5))))))))))))))))))))))))))))))))))"));

TEST(RecordErrorTest, ArgumentOfTheWrongKindThrows) {
  EXPECT_THROW(record("(I5)", {"x"}), std::invalid_argument);
  EXPECT_THROW(record("(F5.1)", {"x"}), std::invalid_argument);
  EXPECT_THROW(record("(E9.2)", {"x"}), std::invalid_argument);
  EXPECT_THROW(record("(A5)", {3}), std::invalid_argument);
  EXPECT_THROW(record("(A)", {1.5}), std::invalid_argument);
  try {
    record("('n=',I5)", {"seven"});
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("('n=',I5)"), std::string::npos) << e.what();
  }
}

TEST(RecordErrorTest, ArgumentsWithoutDescriptorThrow) {
  EXPECT_THROW(record("('x')", {1}), std::invalid_argument);
  // The part that would be repeated holds no data descriptor.
  EXPECT_THROW(record("(I2,('x'))", {1, 2}), std::invalid_argument);
  EXPECT_EQ(record("(I2,('x'))", {1}), " 1x\n");
}

// Restores the C and C++ global locales however the test ends.
class LocaleGuard {
 public:
  LocaleGuard() : cpp_(std::locale()) {
    const char* c = std::setlocale(LC_ALL, nullptr);
    c_ = c ? c : "C";
  }
  ~LocaleGuard() {
    std::locale::global(cpp_);
    std::setlocale(LC_ALL, c_.c_str());
  }

 private:
  std::locale cpp_;
  std::string c_;
};

void expectDecimalPoint() {
  EXPECT_EQ(record("(F6.2,E11.3)", {1.5, -12.34}), "  1.50 -0.123E+02\n");
  EXPECT_EQ(fmt::F(0.5, 4, 2), "0.50");
  EXPECT_EQ(fmt::E(0.5, 9, 3), "0.500E+00");
  EXPECT_EQ(fmt::list({1.5, 1234567890.0}), " 1.50000000 0.123456789E+10\n");
}

struct CommaPoint : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

TEST(RecordLocaleTest, DecimalCommaGlobalLocaleIsIgnored) {
  LocaleGuard guard;
  std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
  ASSERT_EQ(std::use_facet<std::numpunct<char>>(std::locale()).decimal_point(), ',');
  expectDecimalPoint();
}

TEST(RecordLocaleTest, DecimalCommaProcessLocaleIsIgnored) {
  LocaleGuard guard;
  const char* found = nullptr;
  for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE"}) {
    if (std::setlocale(LC_ALL, name) != nullptr) {
      found = name;
      break;
    }
  }
  if (found == nullptr) {
    GTEST_SKIP() << "no decimal-comma locale (de_DE.UTF-8, fr_FR.UTF-8, de_DE) installed";
  }
  ASSERT_EQ(*std::localeconv()->decimal_point, ',');
  expectDecimalPoint();
  std::locale::global(std::locale(found));
  expectDecimalPoint();
}

}  // namespace
}  // namespace korvan

namespace korvan {
namespace {

// The integer-arithmetic fixed form must equal std::to_chars's exact
// rounding digit for digit: random magnitudes, every decimal count of the
// fast path, and values exactly halfway between two outputs.
TEST(FixedDigits, EqualsExactDecimalRounding) {
  std::mt19937_64 random(20261212);
  std::uniform_real_distribution<double> exponent(-12.0, 12.0);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::vector<double> values{0.0, 0.125, 0.375, 2.5, 0.5, 1.5, 1.0625, 1e-300, 5e-324, 999999.9999995,
                             0.0049999999999999999, 0.005, 123456789012.5, 999999999999.0};
  for (int i = 0; i < 200000; ++i) values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
  for (int k = 0; k < 2000; ++k) values.push_back((k + 0.5) / 8.0);  // exact ties at several decimals
  char fast[64], exact[400];
  for (double v : values) {
    for (int d = 0; d <= 6; ++d) {
      const std::size_t len = detail::fixedDigits(v, d, fast, sizeof fast);
      const auto res = std::to_chars(exact, exact + sizeof exact, v, std::chars_format::fixed, d);
      ASSERT_EQ(std::string(fast, len), std::string(exact, res.ptr)) << v << " with " << d << " decimals";
    }
  }
}

}  // namespace
}  // namespace korvan

namespace korvan {
namespace {

TEST(ScientificDigits, EqualsExactDecimalRounding) {
  std::mt19937_64 random(121226);
  std::uniform_real_distribution<double> exponent(-15.0, 12.0);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::vector<double> values{0.125, 9.9995, 9.99949999, 99999.5, 1e-10, 0.00001, 1234.5, 1235.5, 999999999999.0};
  for (int i = 0; i < 200000; ++i) values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
  for (int k = 1; k < 4000; ++k) values.push_back(k / 16.0);  // exact ties at several digits
  // The decades' edges over the whole range handled, where a first guess
  // of the decade from the binary exponent is one off.
  for (int e = -200; e <= 11; ++e) {
    const double edge = std::pow(10.0, e);
    values.push_back(edge);
    values.push_back(std::nextafter(edge, 0.0));
    values.push_back(std::nextafter(edge, 1e300));
    values.push_back(std::ldexp(1.0, static_cast<int>(std::floor(e * 3.3219280948873623))));
  }
  char fast[8], exact[64];
  for (double v : values) {
    for (int sig = 1; sig <= 6; ++sig) {
      const int k = detail::scientificDigits(v, sig, fast);
      if (k == -1000) continue;
      const auto res = std::to_chars(exact, exact + sizeof exact, v, std::chars_format::scientific, sig - 1);
      std::string digits;
      const char* p = exact;
      for (; p < res.ptr && *p != 'e'; ++p) {
        if (*p != '.') digits.push_back(*p);
      }
      const int expected = std::stoi(std::string(p + 1, static_cast<const char*>(res.ptr)));
      ASSERT_EQ(std::string(fast, static_cast<std::size_t>(sig)), digits) << v << " to " << sig << " digits";
      ASSERT_EQ(k, expected) << v << " to " << sig << " digits";
    }
  }
}

}  // namespace
}  // namespace korvan

namespace korvan {
namespace {

// The values a count sees: every NaN or infinity handed to a numeric field,
// however it prints (in full, cut to "Inf", as asterisks in a narrow or an
// integer field); never a text, however it reads.
struct CountCase {
  const char* name;
  const char* format;
  std::vector<FmtArg> args;
  long long expected;  // the NaN and infinite arguments among args
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name << " " << c.format; }

class NonFiniteCountTest : public testing::TestWithParam<CountCase> {};

TEST_P(NonFiniteCountTest, CountsTheNonFiniteArguments) {
  const CountCase& c = GetParam();
  NonFiniteCount count;
  record(c.format, c.args);
  EXPECT_EQ(count.values(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Fields, NonFiniteCountTest, testing::Values(
    CountCase{"FiniteValues", "(F8.2,E10.3,I5)", {1.5, -2.5e10, 7}, 0},
    CountCase{"ZerosAndExtremes", "(F8.2,E10.3,E10.3)", {-0.0, 1e-320, 1.7e308}, 0},
    CountCase{"FixedNaN", "(F8.2)", {kNaN}, 1},
    CountCase{"ExponentInfinities", "(2E10.3)", {kInf, -kInf}, 2},
    CountCase{"CutToInf", "(F5.1)", {kInf}, 1},
    CountCase{"Asterisks", "(F2.1)", {kNaN}, 1},
    CountCase{"RealGivenToInteger", "(I5,I5)", {kNaN, 3.0}, 1},
    CountCase{"TitleThatReadsInfinity", "(A,1X,A)", {"NaN Infinity", "Inf"}, 0},
    CountCase{"RowsOfARepeatedFormat", "(1X,2F8.2)", {1.0, kNaN, kInf, 2.0, kNaN}, 3}),
    [](const testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

TEST(NonFiniteCount, ListOutputCountsToo) {
  NonFiniteCount count;
  fmt::list({1.0, kNaN, "Inf", 2});
  fmt::F(-kInf, 9, 2);
  EXPECT_EQ(count.values(), 2);
}

// A nested count hands its values to the one around it when it ends; a
// detached one keeps them, for a shaft computed ahead whose records may be
// dropped, and its values are added where its records are written.
TEST(NonFiniteCount, NestedAndDetachedCounts) {
  NonFiniteCount run;
  fmt::F(kNaN, 8, 2);
  {
    NonFiniteCount inner;
    fmt::F(kNaN, 8, 2);
    fmt::F(kInf, 8, 2);
    EXPECT_EQ(inner.values(), 2);
    EXPECT_EQ(run.values(), 1);
  }
  EXPECT_EQ(run.values(), 3);
  long long ahead = 0;
  {
    NonFiniteCount job(NonFiniteCount::Mode::Detached);
    fmt::E(kNaN, 10, 3);
    ahead = job.values();
  }
  EXPECT_EQ(ahead, 1);
  EXPECT_EQ(run.values(), 3);
  NonFiniteCount::addToCurrent(ahead);
  EXPECT_EQ(run.values(), 4);
}

TEST(NonFiniteCount, NothingCountedWithoutACount) {
  fmt::F(kNaN, 8, 2);  // no count on this thread: nothing to add to
  NonFiniteCount count;
  EXPECT_EQ(count.values(), 0);
}

}  // namespace
}  // namespace korvan

namespace korvan {
namespace {

// A table collected row by row into one text reads as the rows written one
// after the other: the text before stays, each row ends its own line, and a
// row longer than the format starts its next line from the repeated part.
// Expected rows worked by hand from the descriptors: 1.25 in F6.2 is
// "  1.25", 12.5 in F6.1 is "  12.5", 7 in I3 is "  7".
TEST(RecordFormatAppend, RowsFollowTheTextBefore) {
  const RecordFormat row("(1X,F6.2,F6.1)");
  std::string table = "HEAD\n";
  row.append(table, {1.25, 12.5});
  row.append(table, {-0.004, 99.96});
  row.append(table, {1.0, 2.0, 3.0, 4.0});
  EXPECT_EQ(table,
            "HEAD\n"
            "   1.25  12.5\n"
            "   0.00 100.0\n"
            "   1.00   2.0\n"
            "   3.00   4.0\n");
  std::string single;
  RecordFormat("(I3)").append(single, {7});
  EXPECT_EQ(single, "  7\n");
}

}  // namespace
}  // namespace korvan
