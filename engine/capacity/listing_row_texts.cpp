/*
 * Reduces a listing row to the bit patterns of its eight values, tells whether all of them are
 * finite, and finds or creates the cache slot for one diameter and whole foot. A diameter's slots
 * are allocated on its first lookup.
 */
#include "capacity/listing_row_texts.h"

#include <bit>
#include <cmath>

namespace korvan {

ListingRowTexts::Bits ListingRowTexts::bitsOf(const CapacityRow& r) {
  // Bits, not values: -0.0 equals 0.0 but may print differently.
  return {std::bit_cast<std::uint64_t>(r.length), std::bit_cast<std::uint64_t>(r.volume),
          std::bit_cast<std::uint64_t>(r.qs),     std::bit_cast<std::uint64_t>(r.qb),
          std::bit_cast<std::uint64_t>(r.qu),     std::bit_cast<std::uint64_t>(r.col6),
          std::bit_cast<std::uint64_t>(r.col7),   std::bit_cast<std::uint64_t>(r.last)};
}

bool ListingRowTexts::allFinite(const CapacityRow& r) {
  for (const double v : {r.length, r.volume, r.qs, r.qb, r.qu, r.col6, r.col7, r.last}) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

ListingRowTexts::Entry* ListingRowTexts::entryFor(int diameter, int x) {
  // Diameter counter 0, foot 0 and anything past the tables give no slot, so append then formats
  // the row every time.
  if (diameter < 1 || diameter > kMaxDiameterCases || x < 1 || x >= kProfileSize) return nullptr;
  if (byDiameter_.empty()) byDiameter_.resize(kMaxDiameterCases);
  std::vector<Entry>& rows = byDiameter_[static_cast<std::size_t>(diameter - 1)];
  // Slot 0 of each diameter stays unused, since x starts at 1.
  if (rows.empty()) rows.resize(kProfileSize);
  return &rows[static_cast<std::size_t>(x)];
}

}  // namespace korvan
