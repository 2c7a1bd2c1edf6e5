// The printed rows of the resampled capacity listing, kept per diameter of
// a series for reuse. The shafts of one diameter list the same rows down to
// the shorter one's tip, and the largest design-chart grid lists every foot
// of 2000 shafts (about 160,000 rows, 16 MB of the report): formatting each
// row once per diameter saves most of that work. A row's text is reused
// only when every value is bit for bit the one formatted before, so the
// report is the same as if every row were formatted anew.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "capacity/capacity_state.h"

namespace korvan {

class ListingRowTexts {
 public:
  // Appends the row at whole foot (metre) x of the shaft with the given
  // diameter counter (from 1) to `out`, formatted by `format` unless the
  // same values were formatted there before.
  template <typename Format>
  void append(std::string& out, int diameter, int x, const CapacityRow& row, Format&& format) {
    Entry* entry = entryFor(diameter, x);
    const Bits bits = bitsOf(row);
    if (entry != nullptr && entry->valid && sameBits(entry->bits, bits)) {
      out += entry->text;
      return;
    }
    const std::size_t start = out.size();
    format(out, row);
    // Rows with a NaN or an infinity are formatted every time, so that the
    // record writer counts each of them.
    if (entry != nullptr && allFinite(row)) {
      entry->bits = bits;
      entry->text.assign(out, start, std::string::npos);
      entry->valid = true;
    }
  }

 private:
  using Bits = std::array<std::uint64_t, 8>;
  struct Entry {
    Bits bits{};
    std::string text;
    bool valid = false;
  };

  static Bits bitsOf(const CapacityRow& row);
  // Inline: a call of memcmp per row cost more than the comparison.
  static bool sameBits(const Bits& a, const Bits& b) {
    std::uint64_t differ = 0;
    for (std::size_t i = 0; i < a.size(); ++i) differ |= a[i] ^ b[i];
    return differ == 0;
  }
  static bool allFinite(const CapacityRow& row);
  // The entry of (diameter, x), or null outside the tables of a series.
  Entry* entryFor(int diameter, int x);

  std::vector<std::vector<Entry>> byDiameter_;
};

}  // namespace korvan
