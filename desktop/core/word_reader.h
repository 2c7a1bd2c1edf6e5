#pragma once
// TWordReader: a whole text file in memory, split into words per line, handed
// out one word at a time as text, integer or real, with line awareness.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvan::desk {

// One line: its words and OrigString, the line as read without its line
// end, kept as places in the reader's one copy of the text. Large plot-data
// files have tens of thousands of lines; a string per word and per line
// would cost more than the numbers they hold.
struct TWordContainer {
    uint32_t Begin = 0, End = 0;            // OrigString: text [Begin, End)
    uint32_t FirstWord = 0, WordCount = 0;  // the line's words in fWords
};

// The whole text of a file. Raises EInOutError naming the file when it is
// missing, is no regular file (a directory, a device) or cannot be read.
std::string ReadTextFile(const std::string& fileName);

class TWordReader {
public:
    // Reads the file; raises EInOutError when it cannot be opened.
    explicit TWordReader(const std::string& fileName);
    // Builds a reader over text already in memory (same splitting rules).
    static TWordReader FromText(const std::string& text);

    bool Eof() const { return Line == static_cast<int>(fLines.size()); }
    bool AtStartOfLine() const { return Item == 0; }
    int CurrentLineWordCount() const;
    int LineCount() const { return static_cast<int>(fLines.size()); }
    int NumberLines() const { return LineCount(); }
    int WordCount(int index) const;

    std::string ReadWord();
    int32_t ReadInteger();
    double ReadFloat();
    std::string ReadWords();
    std::string ReadLine();
    int CountWordsLine();

    // True while a word remains to be read from the current position on.
    bool HasMoreWords() const;
    // Ignores what remains of the current line: the next word comes from the
    // start of the following line. Does nothing at the start of a line that
    // nothing has been read from yet.
    void SkipRestOfLine();

    int Line = 0;  // 0-based index of the current line
    int Item = 0;  // 0-based index of the next word in the current line

private:
    TWordReader() = default;
    void Load(std::string text);
    std::string_view Word(int line, int item) const;
    // Moves to the next word to hand out; raises when the file is used up.
    void Advance();
    std::string ErrorPrefix() const;

    struct TWordSpan {
        uint32_t Begin, Length;
    };
    std::string fText;
    std::vector<TWordContainer> fLines;
    std::vector<TWordSpan> fWords;
    bool fLineTouched = false;  // a word of the current line has been handed out
};

}  // namespace korvan::desk
