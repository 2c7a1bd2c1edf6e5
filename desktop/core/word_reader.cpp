#include "word_reader.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "errors.h"
#include "number_format.h"

namespace korvan::desk {

namespace {

const char* const kIncomplete = "This file either invalid or incomplete.";

bool IsTrimmed(unsigned char c) { return c <= ' '; }  // blanks and control characters

}  // namespace

std::string ReadTextFile(const std::string& fileName) {
    namespace fs = std::filesystem;
    const std::string notFound = "Cannot open file \"" + fileName + "\". File not found.";
    std::error_code ec;
    const fs::file_status status = fs::status(fileName, ec);
    if (!fs::exists(status)) throw EInOutError(notFound);
    // A directory, a device or a pipe given as a file: reading one would
    // fail, never end (/dev/zero) or wait for a writer.
    if (!fs::is_regular_file(status))
        throw EInOutError("Cannot open file \"" + fileName + "\". It is not a regular file.");
    // The word reader keeps places in 32 bits: refused before it is read.
    if (const auto size = fs::file_size(fileName, ec); !ec && size >= UINT32_MAX)
        throw EInOutError("Cannot read file \"" + fileName + "\". It is larger than 4 GB.");
    std::ifstream in(fileName, std::ios::binary);
    if (!in) throw EInOutError(notFound);
    std::string text;
    if (const auto size = fs::file_size(fileName, ec); !ec) text.reserve(static_cast<size_t>(size));
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) text.append(buffer, static_cast<size_t>(in.gcount()));
    if (in.bad()) throw EInOutError("Error reading file \"" + fileName + "\".");
    return text;
}

TWordReader::TWordReader(const std::string& fileName) { Load(ReadTextFile(fileName)); }

TWordReader TWordReader::FromText(const std::string& text) {
    TWordReader r;
    r.Load(text);
    return r;
}

void TWordReader::Load(std::string text) {
    // places are kept in 32 bits
    if (text.size() >= UINT32_MAX) throw EInOutError(kIncomplete);
    fText = std::move(text);
    const std::string& t = fText;
    fLines.reserve(static_cast<size_t>(std::count(t.begin(), t.end(), '\n')) + 1);
    // a word takes at least two characters with its separator; pages of the
    // reserve that no word reaches are never touched
    fWords.reserve(t.size() / 2 + 1);
    size_t pos = 0;
    do {
        size_t nl = t.find('\n', pos);
        size_t end = nl == std::string::npos ? t.size() : nl;
        if (end > pos && t[end - 1] == '\r') --end;
        TWordContainer line;
        line.Begin = static_cast<uint32_t>(pos);
        line.End = static_cast<uint32_t>(end);
        line.FirstWord = static_cast<uint32_t>(fWords.size());
        // trim both ends, then cut off words that end at a blank or tab,
        // trimming the remainder from the left
        size_t b = pos, e = end;
        while (b < e && IsTrimmed(t[b])) ++b;
        while (e > b && IsTrimmed(t[e - 1])) --e;
        // The search for a word's end stays within its line: a search through
        // the rest of the text made a file of many one-word lines (no blank
        // anywhere) take time with the square of its size.
        const std::string_view lineText(t.data() + pos, end - pos);
        while (b < e) {
            size_t cut = lineText.find_first_of(" \t", b - pos);
            cut = cut == std::string_view::npos ? e : std::min(pos + cut, e);
            fWords.push_back({static_cast<uint32_t>(b), static_cast<uint32_t>(cut - b)});
            b = cut;
            while (b < e && IsTrimmed(t[b])) ++b;
        }
        line.WordCount = static_cast<uint32_t>(fWords.size()) - line.FirstWord;
        fLines.push_back(line);
        pos = nl == std::string::npos ? t.size() + 1 : nl + 1;
    } while (pos < t.size());
    Line = 0;
    Item = 0;
}

std::string_view TWordReader::Word(int line, int item) const {
    const TWordContainer& l = fLines[static_cast<size_t>(line)];
    const TWordSpan& w = fWords[l.FirstWord + static_cast<size_t>(item)];
    return std::string_view(fText).substr(w.Begin, w.Length);
}

int TWordReader::CurrentLineWordCount() const { return WordCount(Line); }

int TWordReader::WordCount(int index) const {
    if (index < 0 || index >= LineCount()) return 0;
    return static_cast<int>(fLines[static_cast<size_t>(index)].WordCount);
}

void TWordReader::Advance() {
    // A used-up line passes to the next; lines without words are passed over
    // as well, so a word is never taken from outside its line.
    while (!Eof() && Item >= CurrentLineWordCount()) {
        ++Line;
        Item = 0;
        fLineTouched = false;
    }
    if (Eof()) throw EInOutError(kIncomplete);
}

bool TWordReader::HasMoreWords() const {
    if (Eof()) return false;
    if (Item < CurrentLineWordCount()) return true;
    for (int l = Line + 1; l < LineCount(); ++l)
        if (WordCount(l) > 0) return true;
    return false;
}

std::string TWordReader::ReadWord() {
    Advance();
    fLineTouched = true;
    return std::string(Word(Line, Item++));
}

std::string TWordReader::ErrorPrefix() const {
    // Line and word of the word just taken (Item has moved past it).
    return "Error on Line " + std::to_string(Line + 1) + " Item " + std::to_string(Item) + "\r";
}

double TWordReader::ReadFloat() {
    Advance();
    fLineTouched = true;
    std::string_view w = Word(Line, Item++);
    auto v = ParseDecimal(w, '.');
    // A number beyond the range of a double (1e999) reads as infinity, which
    // no quantity of a project or a run can be and no file can carry back.
    if (!v || !std::isfinite(*v))
        throw EInOutError(ErrorPrefix() + "A floating point number was expected but not found.");
    return *v;
}

int32_t TWordReader::ReadInteger() {
    Advance();
    fLineTouched = true;
    std::string_view w = Word(Line, Item++);
    auto v = ParseDecimal(w, '.');
    if (!v || !std::isfinite(*v) || std::trunc(*v) != *v || *v < -2147483648.0 || *v > 2147483647.0)
        throw EInOutError(ErrorPrefix() + "An integer was expected but not found.");
    return static_cast<int32_t>(*v);
}

std::string TWordReader::ReadWords() {
    std::string out;
    for (;;) {
        Advance();  // raises when the file is used up, as ReadWord does
        const std::string_view w = Word(Line, Item);
        if (ParseDecimal(w, '.')) return out;
        if (!out.empty()) out += ' ';
        out += w;
        ++Item;
        fLineTouched = true;
    }
}

std::string TWordReader::ReadLine() {
    if (Eof()) throw EInOutError(kIncomplete);
    const TWordContainer& line = fLines[static_cast<size_t>(Line)];
    std::string s = fText.substr(line.Begin, line.End - line.Begin);
    ++Line;
    Item = 0;
    fLineTouched = false;
    return s;
}

int TWordReader::CountWordsLine() {
    if (Eof()) throw EInOutError(kIncomplete);
    int n = CurrentLineWordCount();
    ++Line;
    Item = 0;
    fLineTouched = false;
    return n;
}

void TWordReader::SkipRestOfLine() {
    if (Eof() || !fLineTouched) return;
    ++Line;
    Item = 0;
    fLineTouched = false;
}

}  // namespace korvan::desk
