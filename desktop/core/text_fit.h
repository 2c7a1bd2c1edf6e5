#pragma once
// Text of a project and its run fitted for printing: bytes made into valid
// UTF-8, and words wrapped onto lines no wider than a measured width.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace korvan::desk {

// The bytes as UTF-8: well-formed UTF-8 sequences are kept, every other
// byte is read as a Latin-1 character (a title typed in an older program's
// 8-bit code page, or cut by the engine in the middle of a character).
// ASCII comes out unchanged.
std::string ValidUtf8(std::string_view bytes);

// The number of characters (code points) of a valid UTF-8 text.
std::size_t Utf8Length(std::string_view text);

// The first `count` characters of a valid UTF-8 text (all of it when it is
// shorter), never ending inside a character.
std::string_view Utf8Prefix(std::string_view text, std::size_t count);

// The width of a text in the units of the page (the caller's font metrics).
using TTextAdvance = std::function<double(std::string_view)>;

// The blank-separated words of a valid UTF-8 text on lines no wider than
// `width`: a line takes as many words as fit, one blank between them; a word
// wider than a whole line is broken between characters. No words, no lines.
std::vector<std::string> WrapToWidth(std::string_view text, double width, const TTextAdvance& advance);

// At most `maxLines` of `lines` (at least one is kept): when some are left
// out, the last kept line ends in an ellipsis ("\u2026"), shortened by
// characters until it fits `width`.
std::vector<std::string> KeepLines(std::vector<std::string> lines, std::size_t maxLines, double width,
                                   const TTextAdvance& advance);

}  // namespace korvan::desk
