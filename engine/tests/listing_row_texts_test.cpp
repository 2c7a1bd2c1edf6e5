// The reuse of printed capacity-listing rows: a row's text comes back only
// for the same diameter, the same foot and bit-identical values; rows with
// NaN or infinity are formatted every time so that each one is counted.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "capacity/listing_row_texts.h"

namespace korvan {
namespace {

struct CountingFormat {
  int* calls;
  void operator()(std::string& out, const CapacityRow& r) const {
    ++*calls;
    out += "row " + std::to_string(r.length) + " qs " + std::to_string(r.qs) + "\n";
  }
};

CapacityRow rowAt(double length, double qs) { return CapacityRow{length, 0.1, qs, 25.7, qs + 25.7, 10.5, 10.4, 222.96}; }

TEST(ListingRowTexts, ReusesTheTextOfTheSameRowOfTheSameDiameter) {
  ListingRowTexts texts;
  int calls = 0;
  std::string first, second;
  texts.append(first, 3, 12, rowAt(12.0, 28.4), CountingFormat{&calls});
  texts.append(second, 3, 12, rowAt(12.0, 28.4), CountingFormat{&calls});
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(second, first);
  EXPECT_FALSE(first.empty());
}

TEST(ListingRowTexts, FormatsAgainWhateverDiffers) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    int diameter, x;
    CapacityRow row;
  };
  const CapacityRow base = rowAt(12.0, 28.4);
  CapacityRow zeroVolume = base;
  zeroVolume.volume = 0.0;
  CapacityRow lastBit = base;
  lastBit.qs = std::nextafter(base.qs, 100.0);
  const Case cases[] = {
      {"another diameter", 4, 12, base},
      {"another foot", 3, 13, base},
      {"a value one bit apart", 3, 12, lastBit},
      {"beyond the diameters of a series", 21, 12, base},
      {"beyond the depth profile", 3, 504, base},
      {"the foot before the first", 3, 0, base},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ListingRowTexts texts;
    int calls = 0;
    std::string out;
    texts.append(out, 3, 12, base, CountingFormat{&calls});
    texts.append(out, c.diameter, c.x, c.row, CountingFormat{&calls});
    EXPECT_EQ(calls, 2);
  }
  // 0.0 and -0.0 compare equal but need not print alike.
  {
    ListingRowTexts texts;
    int calls = 0;
    std::string out;
    CapacityRow minusZero = zeroVolume;
    minusZero.volume = -0.0;
    texts.append(out, 1, 5, zeroVolume, CountingFormat{&calls});
    texts.append(out, 1, 5, minusZero, CountingFormat{&calls});
    EXPECT_EQ(calls, 2);
  }
  // A row holding NaN or infinity is never kept, even when repeated.
  for (const double odd : {nan, inf, -inf}) {
    ListingRowTexts texts;
    int calls = 0;
    std::string out;
    CapacityRow r = base;
    r.last = odd;
    for (int i = 0; i < 3; ++i) texts.append(out, 2, 7, r, CountingFormat{&calls});
    EXPECT_EQ(calls, 3);
  }
}

}  // namespace
}  // namespace korvan
