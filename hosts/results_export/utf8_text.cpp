#include "results_export/utf8_text.h"

namespace korvan::results {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool inRange(unsigned char c, unsigned char low, unsigned char high) { return c >= low && c <= high; }

// The length of the well-formed sequence starting at `at`, or 0 with
// `subpart` set to how many bytes form the longest valid beginning of one.
std::size_t sequenceLength(std::string_view s, std::size_t at, std::size_t& subpart) {
  const unsigned char lead = static_cast<unsigned char>(s[at]);
  subpart = 1;
  if (lead < 0x80) return 1;
  // The sequence's length and the range of its second byte, which rules
  // out overlong forms, surrogates and code points above U+10FFFF.
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;
  if (inRange(lead, 0xC2, 0xDF)) {
    length = 2;
  } else if (inRange(lead, 0xE0, 0xEF)) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (inRange(lead, 0xF0, 0xF4)) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  for (std::size_t k = 1; k < length; ++k) {
    if (at + k >= s.size()) return 0;
    const unsigned char c = static_cast<unsigned char>(s[at + k]);
    if (k == 1 ? !inRange(c, low, high) : !inRange(c, 0x80, 0xBF)) return 0;
    subpart = k + 1;
  }
  return length;
}

}  // namespace

std::string validUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    std::size_t subpart = 1;
    const std::size_t length = sequenceLength(text, at, subpart);
    if (length > 0) {
      out.append(text.substr(at, length));
      at += length;
    } else {
      out.append(kReplacement);
      at += subpart;
    }
  }
  return out;
}

}  // namespace korvan::results
