// Whole runs through the engine compared with checked-in outputs.
//
// Values checked by hand before the expected files were checked in:
//  sand_english (3 ft straight shaft, beta method, estimated beta):
//   - row 1.0 ft: sigma'v(1) = 115.15 psf (first slice 115 + 3/20 pcf);
//     N(1) = 10.4, beta = (1.5 - 0.135) * 10.4/15 = 0.9464; sigma'm = 115.15
//     - 118/2 = 56.15 psf; f = 0.9464 * 56.15 / 2000 = 0.02657 tsf; QS =
//     f * 3.142 * 3 = 0.250 tons (plot row "0.250E+00", report "0.3").
//   - row 1.0 ft QB: base points at 3..7 ft weighted 0.2, 0.4, 0.6, 0.533,
//     0.467 over q = 0.6 N * 7.0695 sq ft * z/30 = 4.751, 6.561, 8.483,
//     10.519, 12.669 tons gives 20.187 / 2.2 = 9.18 tons.
//   - the soil information: beta at the top 1.5 * 10/15 = 1.000, at 20 ft
//     1.5 - 0.135 * sqrt(20) = 0.896; gravelly sand at 20 ft 1.418.
//  belled_sand_lrfd (2.5 ft stem, 6 ft bell at 30 degrees, TOPLEN 2, BS 1):
//   - END OF STEM TO BASE 3.5 / (2 tan(30/57.29)) + 0.25 = 3.281 ft;
//     VOLUME OF UNDERREAM 1.944 cu.yd; AREA OF ONE PERCENT STEEL
//     0.36 * 3.142 * 6.25 = 7.069 sq.in.
//   - the first row lies at 7.281 ft (first increment at 3 ft + H + BS) and
//     the table stops at the first LRFD QU above 250 tons (258.75).
//  sand_si_uplift: the uplift heading "WT" and the lengths in whole metres.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "run_fixture.h"

namespace korvan::test {
namespace {

namespace fs = std::filesystem;

struct GoldenCase {
  const char* project;  // path relative to the source tree's roots below
  bool example;         // from examples/ (else engine/tests/data/)
  int code;
};

fs::path projectPath(const GoldenCase& c) {
  return fs::path(c.example ? KORVAN_EXAMPLES : KORVAN_TEST_DATA) / (std::string(c.project) + ".kv8d");
}

class WholeRun : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(WholeRun, OutputsMatchTheCheckedFiles) {
  const GoldenCase& c = GetParam();
  ScratchRun run(projectPath(c));
  EXPECT_EQ(run.run(), c.code);
  const bool update = std::getenv("KORVAN_UPDATE_GOLDEN") != nullptr;
  for (const char* ext : {"kv8o", "kv8r", "kv8p", "kv8z"}) {
    const fs::path expected = fs::path(KORVAN_TEST_DATA) / "expected" / (std::string(c.project) + "." + ext);
    if (update) {
      writeFile(expected, run.output(ext));
      continue;
    }
    ASSERT_TRUE(fs::exists(expected)) << expected;
    EXPECT_EQ(run.output(ext), readFile(expected)) << "output ." << ext << " of " << c.project;
  }
}

INSTANTIATE_TEST_SUITE_P(Projects, WholeRun,
                         ::testing::Values(GoldenCase{"sand_english", true, 0},
                                           GoldenCase{"belled_sand_lrfd", true, 0},
                                           GoldenCase{"sand_si_uplift", true, 0},
                                           GoldenCase{"need_another_layer", false, 7}),
                         [](const auto& info) { return std::string(info.param.project); });

TEST(WholeRun, TwoRunsInOneProcessGiveIdenticalFiles) {
  ScratchRun first(fs::path(KORVAN_EXAMPLES) / "belled_sand_lrfd.kv8d");
  ScratchRun second(fs::path(KORVAN_EXAMPLES) / "belled_sand_lrfd.kv8d");
  ASSERT_EQ(first.run(), 0);
  ASSERT_EQ(second.run(), 0);
  for (const char* ext : {"kv8o", "kv8r", "kv8p", "kv8z"}) {
    EXPECT_EQ(first.output(ext), second.output(ext)) << ext;
  }
}

TEST(WholeRun, ReportOpensWithBannerFileLocationsAndDate) {
  ScratchRun run(fs::path(KORVAN_EXAMPLES) / "sand_english.kv8d");
  ASSERT_EQ(run.run(), 0);
  const std::string report = run.output("kv8o");
  const std::string expectedStart =
      "     " + std::string(73, '=') + "\n\n" +
      "                      KORVAN for Windows, Version 2017.8.5    \n\n" +
      "                    VERTICALLY LOADED DRILLED SHAFT ANALYSIS\n\n" +
      "     " + std::string(73, '=') + "\n\n\n" +
      "     Path to file locations      : \n"
      "     Name of input data file     : sand_english.kv8d\n"
      "     Name of output file         : sand_english.kv8o\n"
      "     Name of plot output file    : sand_english.kv8p\n"
      "     Name of runtime file        : sand_english.kv8r\n\n\n" +
      "     " + std::string(73, '-') + "\n" +
      "                          Time and Date of Analysis\n" +
      "     " + std::string(73, '-') + "\n" +
      // 15 blanks, the date, 5 blanks and the time: 56 characters.
      "               Date:  March 05, 2021     Time:  09:07:03\n\n";
  EXPECT_EQ(report.substr(0, expectedStart.size()), expectedStart);
  // The curve report carries the same banner and date.
  EXPECT_NE(run.output("kv8z").find("Date:  March 05, 2021     Time:  09:07:03"), std::string::npos);
}

}  // namespace
}  // namespace korvan::test
