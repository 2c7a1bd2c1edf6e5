// Tip movement for a chosen settlement, read off a trend load-settlement
// curve, against values worked by hand.
#include <gtest/gtest.h>

#include "settlement/design_charts.h"

namespace korvan {
namespace {

// Top movements 0.01, 0.02, ..., 0.15 in; tip movements half of them,
// except rows 9 and 10, whose top movements are equal (0.09).
SettlementCurve trend() {
  SettlementCurve c{};
  for (int i = 0; i < kTipMovements; ++i) {
    c[i].topMovement = 0.01 * (i + 1);
    c[i].tipMovement = 0.005 * (i + 1);
  }
  c[9].topMovement = 0.09;
  return c;
}

struct SettlementCase {
  double s;
  double tip;
  const char* why;
};

// Failure messages show the case, not its bytes.
void PrintTo(const SettlementCase& c, std::ostream* os) { *os << "settlement " << c.s << ": " << c.why; }

class TipMovementForSettlement : public ::testing::TestWithParam<SettlementCase> {};

TEST_P(TipMovementForSettlement, ReadsTheTrendRows) {
  const SettlementCase& c = GetParam();
  EXPECT_NEAR(tipMovementForSettlement(trend(), c.s), c.tip, 1e-12) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TipMovementForSettlement,
    ::testing::Values(
        SettlementCase{0.005, 0.0, "below the first row: no tip movement"},
        SettlementCase{0.025, 0.0125, "between rows 2 and 3: 0.010 + 0.5 x 0.005"},
        SettlementCase{0.03, 0.015, "on row 3"},
        SettlementCase{0.09, (0.045 + 0.050) / 2.0, "on row 9, repeated by row 10: the mean of their tips"},
        SettlementCase{0.15, 0.075, "on the last row"},
        SettlementCase{0.17, 0.085, "beyond the last row: 0.075 + 0.02 x 0.005 / 0.01"}));

}  // namespace
}  // namespace korvan
