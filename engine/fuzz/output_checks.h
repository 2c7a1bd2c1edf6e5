// Properties every engine run must keep, whatever its project file: the
// outputs never hold a NaN or an infinity, and the result is one of the
// documented codes other than the internal error. Shared by the fuzz targets and the regression replay.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace korvan::fuzz {

// The result codes a run may end with whatever its input: the documented
// codes except 16, the internal error, which is a fault of the engine and
// so a finding of the fuzzer.
inline bool acceptedResult(int code) {
  switch (code) {
    case 0: case 2: case 4: case 7: case 10: case 11: case 12: case 13: case 14: case 15:
      return true;
    default:
      return false;
  }
}

// Finds a printed NaN or infinity ("NaN", "Inf", "Infinity") in an output,
// after removing the project's own title, which the report echoes as typed,
// and the quoted words of error messages, which repeat the input.
// Returns the offending line, or an empty string.
inline void eraseAll(std::string& text, std::string_view part) {
  if (part.empty()) return;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
    text.erase(at, part.size());
  }
}

inline std::string nonFiniteLine(std::string text, std::string_view title) {
  // The report prints the title in 72 columns.
  constexpr std::size_t kTitleWidth = 72;
  eraseAll(text, title);
  std::string_view printed = title.substr(0, std::min(title.size(), kTitleWidth));
  while (!printed.empty() && (printed.back() == '\r' || printed.back() == ' ')) printed.remove_suffix(1);
  eraseAll(text, printed);
  // An error message quotes the word it could not read to the end of its
  // line ("... found \"word\""); the word may hold anything, quotes included.
  for (std::size_t at = text.find("found \""); at != std::string::npos; at = text.find("found \"", at)) {
    const std::size_t lineEnd = text.find('\n', at);
    text.erase(at, (lineEnd == std::string::npos ? text.size() : lineEnd) - at);
  }
  for (std::size_t open = text.find('"'); open != std::string::npos; open = text.find('"', open)) {
    const std::size_t close = text.find('"', open + 1);
    const std::size_t lineEnd = text.find('\n', open);
    if (close == std::string::npos || close > lineEnd) break;
    text.erase(open, close - open + 1);
  }
  for (std::string_view token : {"NaN", "Inf"}) {
    const std::size_t at = text.find(token);
    if (at == std::string::npos) continue;
    const std::size_t begin = text.rfind('\n', at);
    const std::size_t end = text.find('\n', at);
    return text.substr(begin == std::string::npos ? 0 : begin + 1,
                       (end == std::string::npos ? text.size() : end) - (begin == std::string::npos ? 0 : begin + 1));
  }
  return {};
}

}  // namespace korvan::fuzz
