#include "word_reader.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "errors.h"
#include "number_format.h"

namespace korvan::desk {

namespace {

const char* const kIncomplete = "This file either invalid or incomplete.";

bool IsTrimmed(unsigned char c) { return c <= ' '; }  // blanks and control characters

std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    size_t b = 0, e = line.size();
    while (b < e && IsTrimmed(line[b])) ++b;
    while (e > b && IsTrimmed(line[e - 1])) --e;
    // words are cut from the line in place: large plot files have many lines
    while (b < e) {
        size_t cut = line.find_first_of(" \t", b);
        if (cut == std::string::npos || cut >= e) {
            words.emplace_back(line, b, e - b);
            break;
        }
        words.emplace_back(line, b, cut - b);
        b = cut;
        while (b < e && IsTrimmed(line[b])) ++b;
    }
    return words;
}

}  // namespace

TWordReader::TWordReader(const std::string& fileName) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in) throw EInOutError("Cannot open file \"" + fileName + "\". File not found.");
    // read whole into one string: plot files of design-chart grids are large
    std::string text;
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) text.append(buffer, static_cast<size_t>(in.gcount()));
    if (in.bad()) throw EInOutError("Error reading file \"" + fileName + "\".");
    Load(text);
}

TWordReader TWordReader::FromText(const std::string& text) {
    TWordReader r;
    r.Load(text);
    return r;
}

void TWordReader::Load(const std::string& text) {
    fLines.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    size_t pos = 0;
    do {
        size_t nl = text.find('\n', pos);
        std::string line = text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> words = SplitWords(line);
        fLines.push_back({std::move(words), std::move(line)});
        pos = nl == std::string::npos ? text.size() + 1 : nl + 1;
    } while (pos < text.size());
    Line = 0;
    Item = 0;
}

int TWordReader::CurrentLineWordCount() const { return WordCount(Line); }

int TWordReader::WordCount(int index) const {
    if (index < 0 || index >= LineCount()) return 0;
    return static_cast<int>(fLines[static_cast<size_t>(index)].Words.size());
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
    return fLines[static_cast<size_t>(Line)].Words[static_cast<size_t>(Item++)];
}

std::string TWordReader::ErrorPrefix() const {
    // Line and word of the word just taken (Item has moved past it).
    return "Error on Line " + std::to_string(Line + 1) + " Item " + std::to_string(Item) + "\r";
}

double TWordReader::ReadFloat() {
    std::string w = ReadWord();
    auto v = ParseDecimal(w, '.');
    if (!v) throw EInOutError(ErrorPrefix() + "A floating point number was expected but not found.");
    return *v;
}

int32_t TWordReader::ReadInteger() {
    std::string w = ReadWord();
    auto v = ParseDecimal(w, '.');
    if (!v || !std::isfinite(*v) || std::trunc(*v) != *v || *v < -2147483648.0 || *v > 2147483647.0)
        throw EInOutError(ErrorPrefix() + "An integer was expected but not found.");
    return static_cast<int32_t>(*v);
}

std::string TWordReader::ReadWords() {
    std::string out;
    for (;;) {
        Advance();  // raises when the file is used up, as ReadWord does
        const std::string& w = fLines[static_cast<size_t>(Line)].Words[static_cast<size_t>(Item)];
        if (ParseDecimal(w, '.')) return out;
        if (!out.empty()) out += ' ';
        out += w;
        ++Item;
        fLineTouched = true;
    }
}

std::string TWordReader::ReadLine() {
    if (Eof()) throw EInOutError(kIncomplete);
    std::string s = fLines[static_cast<size_t>(Line)].OrigString;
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
