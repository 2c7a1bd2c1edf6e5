// Whole runs whose parameters run out within a layer: the side resistance
// of a shaft never falls as the shaft grows.
#include <gtest/gtest.h>

#include <filesystem>

#include "../fuzz/output_checks.h"
#include "run_fixture.h"

namespace korvan::test {
namespace {

namespace fs = std::filesystem;

// A clay layer from 1 to 3 ft whose blow count falls from 10 to 0 and
// which holds the end of a 1.9-ft ignored top portion: its last increment
// ends at 3.9 ft, below its bottom, where the blow count extrapolates to
// 10 - 10 x 2.9/2 = -4.5, a negative undrained strength. That increment
// took some 2 tons off the side resistance of every longer shaft: QS fell
// from the row at 2.9 ft to the one at 4 ft.
TEST(SideResistanceRuns, NeverFallsAsTheShaftGrows) {
  ScratchRun run(fs::path(KORVAN_TEST_DATA) / "clay_blow_count_runs_out.kv8d");
  ASSERT_EQ(run.run(), 0);
  EXPECT_LT(fuzz::sideResistanceFallsAt(run.output("kv8p")), 0.0);
}

// The check itself: QS falling within a case is found at the row where it
// falls; a new case (its seven-value first row) starts afresh.
TEST(SideResistanceRuns, TheCheckFindsAFallWithinACase) {
  const std::string firstRow = "  0.190E+01   0.0   0.0  0.0 0.0  0.0  0.0 \n";
  const std::string rising = firstRow + "  0.290E+01  0.236E+00  0.129E+02  0.131E+02  0.118E+00\n"
                                        "  0.515E+01  0.527E+01\n"
                                        "  0.400E+01  0.221E+01  0.148E+02  0.170E+02  0.110E+01\n";
  EXPECT_LT(fuzz::sideResistanceFallsAt(rising), 0.0);
  EXPECT_LT(fuzz::sideResistanceFallsAt(rising + firstRow + "  0.290E+01  0.100E+00  0.1E+02  0.1E+02  0.1E+00\n"),
            0.0);
  EXPECT_DOUBLE_EQ(
      fuzz::sideResistanceFallsAt(rising + "  0.500E+01  0.869E-01  0.148E+02  0.149E+02  0.435E-01\n"), 5.0);
}

}  // namespace
}  // namespace korvan::test
