/*
 * Tests a reader that splits text into lines of words separated by blanks and tabs, then hands out
 * words, integers, floats or whole lines in order. Reading past the last word raises EInOutError
 * with a generic message. A word that is not the expected number raises it with the line and item,
 * both counted from 1, separated from the reason by "\r".
 */
#include <unistd.h>
#include "word_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "errors.h"

using namespace korvan::desk;

namespace {

// Runs f and returns the message of an EInOutError it throws, or "(no error)" if it throws none,
// so tests can compare the exact text. Other exceptions pass through.
std::string ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const EInOutError& e) {
        return e.what();
    }
    return "(no error)";
}

}  // namespace

TEST(WordReader, SplitsOnBlanksAndTabsWithoutEmptyWords) {
    // The "\r" before "\n" makes no word, so the first line counts 3.
    auto r = TWordReader::FromText("  alpha \t beta\t\tgamma   \r\n\tdelta\n");
    EXPECT_EQ(r.LineCount(), 2);  // a final line break ends the last line, it opens none
    EXPECT_EQ(r.WordCount(0), 3);
    EXPECT_EQ(r.WordCount(1), 1);
    EXPECT_EQ(r.ReadWord(), "alpha");
    EXPECT_EQ(r.ReadWord(), "beta");
    EXPECT_EQ(r.ReadWord(), "gamma");
    EXPECT_EQ(r.ReadWord(), "delta");
    EXPECT_EQ(ErrorOf([&] { r.ReadWord(); }), "This file either invalid or incomplete.");
}

// Even empty text counts as one line with no words.
TEST(WordReader, EmptyTextIsOneEmptyLine) {
    auto r = TWordReader::FromText("");
    EXPECT_EQ(r.LineCount(), 1);
    EXPECT_EQ(r.WordCount(0), 0);
    EXPECT_FALSE(r.HasMoreWords());
    EXPECT_EQ(ErrorOf([&] { r.ReadWord(); }), "This file either invalid or incomplete.");
}

TEST(WordReader, IntegersAcceptWholeNumbersOnly) {
    auto r = TWordReader::FromText("12 12.0 3.0 -7 2147483647\n3.5\n");
    EXPECT_EQ(r.ReadInteger(), 12);
    EXPECT_EQ(r.ReadInteger(), 12);
    EXPECT_EQ(r.ReadInteger(), 3);
    EXPECT_EQ(r.ReadInteger(), -7);
    EXPECT_EQ(r.ReadInteger(), 2147483647);
    EXPECT_EQ(ErrorOf([&] { r.ReadInteger(); }),
              "Error on Line 2 Item 1\rAn integer was expected but not found.");
}

// 2147483648 is one past the largest 32-bit int, so it is refused.
TEST(WordReader, IntegerOutsideThirtyTwoBitsFails) {
    auto r = TWordReader::FromText("1 2147483648");
    r.ReadInteger();
    EXPECT_EQ(ErrorOf([&] { r.ReadInteger(); }),
              "Error on Line 1 Item 2\rAn integer was expected but not found.");
}

// A leading "+" and a bare leading point are accepted. For example, 0.1234E+02 reads as 12.34.
TEST(WordReader, FloatsWithPointAndExponent) {
    auto r = TWordReader::FromText("0.5 -2 1E-6 0.1234E+02 +3.25e1 .5");
    EXPECT_DOUBLE_EQ(r.ReadFloat(), 0.5);
    EXPECT_DOUBLE_EQ(r.ReadFloat(), -2.0);
    EXPECT_DOUBLE_EQ(r.ReadFloat(), 1e-6);
    EXPECT_DOUBLE_EQ(r.ReadFloat(), 12.34);
    EXPECT_DOUBLE_EQ(r.ReadFloat(), 32.5);
    EXPECT_DOUBLE_EQ(r.ReadFloat(), 0.5);
}

TEST(WordReader, WordWhereANumberBelongsNamesLineAndItem) {
    auto r = TWordReader::FromText("1 2\n3 4 x5 6\n");
    r.ReadFloat();
    r.ReadFloat();
    r.ReadFloat();
    r.ReadFloat();
    EXPECT_EQ(ErrorOf([&] { r.ReadFloat(); }),
              "Error on Line 2 Item 3\rA floating point number was expected but not found.");
}

// "1,5" is one word and is not read as 1.5.
TEST(WordReader, CommaIsNotADecimalSeparatorInFiles) {
    auto r = TWordReader::FromText("1,5");
    EXPECT_EQ(ErrorOf([&] { r.ReadFloat(); }),
              "Error on Line 1 Item 1\rA floating point number was expected but not found.");
}

// ReadLine returns the whole current line raw, even after a word of it was read, then moves to the
// next line, keeping its blanks.
TEST(WordReader, ReadLineInTheMiddleReturnsWholeLineAndSkipsRest) {
    auto r = TWordReader::FromText("a b c\n  d e  \nf\n");
    EXPECT_EQ(r.ReadWord(), "a");
    EXPECT_EQ(r.ReadLine(), "a b c");
    EXPECT_EQ(r.ReadLine(), "  d e  ");
    EXPECT_EQ(r.ReadWord(), "f");
}

// ReadWords joins words with single blanks across a line break and stops before 12.5 without
// taking it.
TEST(WordReader, ReadWordsStopsBeforeNumberAndSpansLines) {
    auto r = TWordReader::FromText("Sand  layer\ntop 12.5 x\n4");
    EXPECT_EQ(r.ReadWords(), "Sand layer top");
    EXPECT_DOUBLE_EQ(r.ReadFloat(), 12.5);
    EXPECT_EQ(r.ReadWords(), "x");
    EXPECT_EQ(r.ReadWords(), "");  // next word is a number: nothing collected, nothing taken
    EXPECT_EQ(r.ReadInteger(), 4);
}

// CountWordsLine counts the current line's words and moves past that line. Line holds the current
// line's index from 0, so the empty second line counts 0.
TEST(WordReader, CountWordsLineAndPositions) {
    auto r = TWordReader::FromText("1 2 3\n\n4\n");
    EXPECT_TRUE(r.AtStartOfLine());
    EXPECT_EQ(r.CountWordsLine(), 3);
    EXPECT_EQ(r.Line, 1);
    EXPECT_EQ(r.CountWordsLine(), 0);
    EXPECT_EQ(r.ReadInteger(), 4);
    EXPECT_FALSE(r.HasMoreWords());
}

// Lines of only blanks are passed over. Reading 2 leaves Line at 3, the fourth line counted from
// 0.
TEST(WordReader, LineWithoutWordsIsPassedOver) {
    auto r = TWordReader::FromText("1\n\n   \n2");
    EXPECT_EQ(r.ReadInteger(), 1);
    EXPECT_EQ(r.ReadInteger(), 2);
    EXPECT_EQ(r.Line, 3);
}

// The first SkipRestOfLine drops "2 3" after the 1 has been read.
TEST(WordReader, SkipRestOfLine) {
    auto r = TWordReader::FromText("1 2 3\n4 5\n");
    EXPECT_EQ(r.ReadInteger(), 1);
    r.SkipRestOfLine();
    EXPECT_EQ(r.ReadInteger(), 4);
    EXPECT_EQ(r.ReadInteger(), 5);
    r.SkipRestOfLine();  // line used up: continue at the start of the next
    EXPECT_FALSE(r.HasMoreWords());
}

// The constructor itself throws when the file is missing.
TEST(WordReader, MissingFileRaisesInputOutputError) {
    EXPECT_THROW(TWordReader("no/such/file.kv8d"), EInOutError);
}

TEST(WordReader, ReadsFileFromDisk) {
    // The process id in the name keeps tests that run in parallel apart. The CRLF endings check
    // that ReadLine leaves out the "\r".
    auto path = std::filesystem::temp_directory_path() / ("korvan_word_reader_test_" + std::to_string(::getpid()) + ".txt");
    {
        std::ofstream out(path, std::ios::binary);
        out << "Title line\r\n2 \r\n";
    }
    TWordReader r(path.string());
    EXPECT_EQ(r.ReadLine(), "Title line");
    EXPECT_EQ(r.ReadInteger(), 2);
    std::filesystem::remove(path);
}
