#pragma once
// Well-formed UTF-8, byte by byte: the one reading of it for the texts of a
// project and its run, whether they are printed (the calculation package) or
// written for scripts (CSV).
#include <cstddef>
#include <string_view>

namespace korvan::desk {

// The length of the well-formed UTF-8 sequence starting at `at` (1 for
// ASCII), or 0 when there is none: overlong forms, surrogates and code points
// above U+10FFFF are not. `subpart` is set to how many bytes form the longest
// valid beginning of a sequence (at least 1), the unit that replacement
// characters stand for.
std::size_t Utf8SequenceLength(std::string_view s, std::size_t at, std::size_t& subpart);

}  // namespace korvan::desk
