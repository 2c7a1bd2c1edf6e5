/*
 * Copies text one sequence at a time, keeping each well-formed UTF-8 sequence and writing the
 * three-byte U+FFFD for each rejected subpart, so the output can be longer than the input.
 */
#include "results_export/utf8_text.h"

#include "utf8_sequence.h"

namespace korvan::results {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

}  // namespace

std::string validUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    std::size_t subpart = 1;
    const std::size_t length = desk::Utf8SequenceLength(text, at, subpart);
    if (length > 0) {
      out.append(text.substr(at, length));
      at += length;
    } else {
      out.append(kReplacement);
      // When the sequence is rejected, reading skips ahead by the length of the rejected subpart
      // that Utf8SequenceLength reports.
      at += subpart;
    }
  }
  return out;
}

}  // namespace korvan::results
