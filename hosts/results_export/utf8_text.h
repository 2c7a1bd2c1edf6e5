// Text from project and runtime files made valid UTF-8 for the results
// files: a project title may hold any bytes (an old code page, a damaged
// file), while readers of CSV and JSON expect UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace korvan::results {

// `text` with every ill-formed sequence replaced by U+FFFD, one for each
// maximal subpart (the practice the Unicode Standard recommends, and the one
// the JSON writer follows); well-formed text comes back unchanged.
std::string validUtf8(std::string_view text);

}  // namespace korvan::results
