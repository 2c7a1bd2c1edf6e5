// Texts of the calculation package fitted for printing: bytes of any code
// page made valid UTF-8, and words wrapped to a measured width without
// running past it or breaking a character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text_fit.h"

namespace korvan::desk {
namespace {

struct Utf8Case {
    const char* Name;
    std::string Bytes;
    std::string Expected;
};

void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.Name; }

class ValidUtf8Test : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(ValidUtf8Test, KeepsUtf8AndReadsOtherBytesAsLatin1) {
    EXPECT_EQ(ValidUtf8(GetParam().Bytes), GetParam().Expected);
}

// Expected bytes worked by hand from the UTF-8 encoding: a Latin-1 byte
// 0xXY (U+00XY, 8 bits b7..b0) becomes 110000b7b6 10b5..b0, so 0xFF is
// C3 BF, 0xFE is C3 BE, 0xE6 is C3 A6, 0x97 is C2 97.
INSTANTIATE_TEST_SUITE_P(
    Bytes, ValidUtf8Test,
    ::testing::Values(
        Utf8Case{"AsciiUnchanged", "Sand & \"clay\" <40 ft>", "Sand & \"clay\" <40 ft>"},
        // e-acute (C3 A9), en dash (E2 80 93), CJK (E6 97 A5), emoji (F0 9F 98 80)
        Utf8Case{"WellFormedKept", "Caf\xC3\xA9 \xE2\x80\x93 \xE6\x97\xA5 \xF0\x9F\x98\x80",
                 "Caf\xC3\xA9 \xE2\x80\x93 \xE6\x97\xA5 \xF0\x9F\x98\x80"},
        Utf8Case{"Latin1Bytes", "Bad \xFF\xFE", "Bad \xC3\xBF\xC3\xBE"},
        // the engine cuts a title at 72 bytes, here inside E6 97 A5
        Utf8Case{"CutSequence", "x\xE6\x97", "x\xC3\xA6\xC2\x97"},
        // an overlong '/' (C0 AF) and a surrogate (ED A0 80) are not UTF-8
        Utf8Case{"Overlong", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
        Utf8Case{"Surrogate", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Widths of the cases: one unit a character, a 'W' two (a wide letter of a
// proportional font).
double Units(std::string_view s) {
    double w = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;  // inside a character
        w += s[i] == 'W' ? 2 : 1;
    }
    return w;
}

struct WrapCase {
    const char* Name;
    std::string Text;
    double Width;
    std::vector<std::string> Lines;
};

void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.Name; }

class WrapToWidthTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapToWidthTest, LinesNeverWiderThanTheWidth) {
    const WrapCase& c = GetParam();
    const std::vector<std::string> lines = WrapToWidth(c.Text, c.Width, Units);
    EXPECT_EQ(lines, c.Lines);
    // (only a single character may be wider than the line)
    for (const std::string& line : lines) {
        if (Utf8Length(line) > 1) {
            EXPECT_LE(Units(line), c.Width) << line;
        }
    }
}

// Each worked by hand with the widths above.
INSTANTIATE_TEST_SUITE_P(
    Rules, WrapToWidthTest,
    ::testing::Values(
        // "aa bb" is 5 wide; "aa bb cc" 8
        WrapCase{"WordsFillLines", "aa bb cc", 5, {"aa bb", "cc"}},
        // a title of W's without blanks, 20 wide at 8 a line: 4 W's a line
        WrapCase{"LongWordBroken", "WWWWWWWWWW", 8, {"WWWW", "WWWW", "WW"}},
        // "cdefghij" breaks into 4 + 4; "ghij k" (6) does not fit 4
        WrapCase{"BrokenWordsRestJoinsNext", "ab cdefghij k", 4, {"ab", "cdef", "ghij", "k"}},
        // "WW aW" is 2+2+1+1+2 = 8 > 4: "WW" (4) and "aW" (3)
        WrapCase{"WideLetters", "WW aW", 4, {"WW", "aW"}},
        // five two-byte characters at 2 a line: never cut inside one
        WrapCase{"Utf8NotCutInsideACharacter", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 2,
                 {"\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9", "\xC3\xA9"}},
        // a letter wider than the line still gets a line of its own
        WrapCase{"LetterWiderThanALine", "aWa", 1.5, {"a", "W", "a"}},
        WrapCase{"BlanksOnlyNoLines", "  \t ", 10, {}}),
    [](const auto& info) { return std::string(info.param.Name); });

struct KeepCase {
    const char* Name;
    std::vector<std::string> Lines;
    std::size_t MaxLines;
    double Width;
    std::vector<std::string> Kept;
};

void PrintTo(const KeepCase& c, std::ostream* os) { *os << c.Name; }

class KeepLinesTest : public ::testing::TestWithParam<KeepCase> {};

TEST_P(KeepLinesTest, LeftOutLinesShowAsAnEllipsis) {
    const KeepCase& c = GetParam();
    EXPECT_EQ(KeepLines(c.Lines, c.MaxLines, c.Width, Units), c.Kept);
}

// Worked by hand with the widths above; the ellipsis (E2 80 A6) is one
// character, 1 wide.
INSTANTIATE_TEST_SUITE_P(
    Rules, KeepLinesTest,
    ::testing::Values(
        KeepCase{"FewerLinesUnchanged", {"ab", "cd"}, 2, 2, {"ab", "cd"}},
        // "cd" + ellipsis is 3 wide, more than 2: "c" + ellipsis
        KeepCase{"LastKeptLineShortened", {"ab", "cd", "ef"}, 2, 2, {"ab", "c\xE2\x80\xA6"}},
        // room for the ellipsis: the line stays whole
        KeepCase{"LastKeptLineWhole", {"ab", "cd", "ef"}, 2, 3, {"ab", "cd\xE2\x80\xA6"}},
        // never cut inside the two-byte e-acute
        KeepCase{"CutBetweenCharacters", {"a\xC3\xA9\xC3\xA9", "x"}, 1, 2, {"a\xE2\x80\xA6"}},
        KeepCase{"AtLeastOneLine", {"ab", "cd"}, 0, 3, {"ab\xE2\x80\xA6"}}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace korvan::desk
