/*
 * Turns arbitrary bytes into valid UTF-8, then measures, cuts and wraps such text by whole
 * characters, using widths from a caller-supplied advance function. All functions except ValidUtf8
 * expect valid input, because CharacterStarts counts every non-continuation byte as the start of a
 * character.
 */
#include "text_fit.h"

#include <algorithm>

#include "utf8_sequence.h"

namespace korvan::desk {

namespace {

bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The byte offsets where the characters of a valid UTF-8 text begin.
std::vector<std::size_t> CharacterStarts(std::string_view s) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (!Continuation(static_cast<unsigned char>(s[i]))) starts.push_back(i);
    return starts;
}

}  // namespace

std::string ValidUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        std::size_t subpart = 1;
        const std::size_t n = Utf8SequenceLength(bytes, i, subpart);
        if (n > 0) {
            out.append(bytes.substr(i, n));
            i += n;
            continue;
        }
        // a Latin-1 character: U+0080 to U+00FF in two bytes
        const auto c = static_cast<unsigned char>(bytes[i]);
        // 0xE9 becomes 0xC3 0xA9: the lead is 0xC0 | (0xE9 >> 6) and the trail is 0x80 | the low
        // six bits. Each such byte grows to two, so the output can reach twice the input.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
        ++i;
    }
    return out;
}

std::size_t Utf8Length(std::string_view text) { return CharacterStarts(text).size(); }

std::string_view Utf8Prefix(std::string_view text, std::size_t count) {
    const std::vector<std::size_t> starts = CharacterStarts(text);
    // starts[count] is the byte offset where character count + 1 begins, so the prefix stops just
    // before it. A count at or beyond the length returns the whole text.
    return count < starts.size() ? text.substr(0, starts[count]) : text;
}

std::vector<std::string> WrapToWidth(std::string_view text, double width, const TTextAdvance& advance) {
    std::vector<std::string> lines;
    std::string line;
    auto fits = [&](std::string_view s) { return advance(s) <= width; };
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
        if (i >= text.size()) break;
        std::size_t j = i;
        while (j < text.size() && text[j] != ' ' && text[j] != '\t' && text[j] != '\n' && text[j] != '\r') ++j;
        std::string_view word = text.substr(i, j - i);
        i = j;
        if (!line.empty()) {
            const std::string joined = line + " " + std::string(word);
            if (fits(joined)) {
                line = joined;
                continue;
            }
            lines.push_back(line);
            line.clear();
        }
        // a word wider than a line: as many characters as fit (at least one) per line
        while (!fits(word)) {
            const std::vector<std::size_t> starts = CharacterStarts(word);
            auto prefixBytes = [&](std::size_t chars) { return chars < starts.size() ? starts[chars] : word.size(); };
            // take starts at 1, so each pass cuts at least one character even when that character
            // alone is too wide, which lets the loop end. The remainder, which fits, becomes the
            // open line and can still take the words that follow.
            std::size_t take = 1;
            while (take + 1 <= starts.size() && fits(word.substr(0, prefixBytes(take + 1)))) ++take;
            const std::size_t cut = prefixBytes(take);
            lines.emplace_back(word.substr(0, cut));
            word.remove_prefix(cut);
            if (word.empty()) break;
        }
        line = std::string(word);
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::vector<std::string> KeepLines(std::vector<std::string> lines, std::size_t maxLines, double width,
                                   const TTextAdvance& advance) {
    // A maxLines of 0 acts as 1. When nothing is dropped, the lines return unchanged with no
    // ellipsis.
    const std::size_t keep = std::max<std::size_t>(1, maxLines);
    if (lines.size() <= keep) return lines;
    lines.resize(keep);
    std::string& last = lines.back();
    const std::string ellipsis = "\xE2\x80\xA6";
    while (!last.empty() && advance(last + ellipsis) > width) {
        // Steps back over continuation bytes to the lead byte, so one whole character is erased.
        // If the line runs empty, the ellipsis stands alone even if it is too wide.
        std::size_t cut = last.size() - 1;
        while (cut > 0 && Continuation(static_cast<unsigned char>(last[cut]))) --cut;
        last.erase(cut);
    }
    last += ellipsis;
    return lines;
}

}  // namespace korvan::desk
