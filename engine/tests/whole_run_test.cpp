// Whole runs through the engine compared with checked-in outputs, and values
// worked by hand found at their places in a run's outputs (the HandChecked
// table at the end, each row with its arithmetic).
#include <gtest/gtest.h>

#include <algorithm>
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
  const char* sideFile = nullptr;  // a file the engine names itself, compared too
};

// Failure messages show the project, not the case's bytes.
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.project; }

// The first line where two texts differ, both versions shown, instead of
// the two whole files.
std::string firstDifference(const std::string& actual, const std::string& expected) {
  std::size_t a = 0, e = 0;
  for (int line = 1;; ++line) {
    const std::size_t aEnd = actual.find('\n', a), eEnd = expected.find('\n', e);
    const std::string aLine = a > actual.size() ? "(end of file)" : actual.substr(a, aEnd == std::string::npos ? std::string::npos : aEnd - a);
    const std::string eLine = e > expected.size() ? "(end of file)" : expected.substr(e, eEnd == std::string::npos ? std::string::npos : eEnd - e);
    if (aLine != eLine || (aEnd == std::string::npos) != (eEnd == std::string::npos)) {
      return "first difference at line " + std::to_string(line) + "\n  expected: " + eLine + "\n  actual:   " + aLine;
    }
    if (aEnd == std::string::npos) return "no difference";
    a = aEnd + 1;
    e = eEnd + 1;
  }
}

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
    const std::string actual = run.output(ext), wanted = readFile(expected);
    EXPECT_TRUE(actual == wanted) << "output ." << ext << " of " << c.project << ": "
                                  << firstDifference(actual, wanted);
  }
  if (c.sideFile != nullptr) {
    const fs::path expected = fs::path(KORVAN_TEST_DATA) / "expected" / (std::string(c.project) + "." + c.sideFile);
    const std::string side = readFile(run.dir() / c.sideFile);
    if (update) {
      writeFile(expected, side);
    } else {
      const std::string wanted = readFile(expected);
      EXPECT_TRUE(side == wanted) << c.sideFile << " of " << c.project << ": " << firstDifference(side, wanted);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Projects, WholeRun,
                         ::testing::Values(GoldenCase{"sand_english", true, 0},
                                           GoldenCase{"belled_sand_lrfd", true, 0},
                                           GoldenCase{"sand_si_uplift", true, 0},
                                           GoldenCase{"need_another_layer", false, 7},
                                           GoldenCase{"clay_belled_fs", false, 0},
                                           GoldenCase{"sand_clay_si", false, 0, "TZDATA.DAT"},
                                           GoldenCase{"decomposed_rock_tip", false, 0},
                                           GoldenCase{"strength_curve_stop", false, 2, "TZDATA.DAT"},
                                           GoldenCase{"charts_english", false, 0, "CHART.DAT"},
                                           GoldenCase{"charts_si", false, 0, "CHART.DAT"},
                                           GoldenCase{"tz_depths", false, 0},
                                           GoldenCase{"weak_rock_socket", false, 0},
                                           GoldenCase{"strong_rock_end_bearing", false, 0},
                                           GoldenCase{"strong_rock_side_base_si", false, 0},
                                           GoldenCase{"weak_rock_warnings", false, 0}),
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

// Values worked by hand (the comments at the top give the arithmetic), found
// at their line and column (both from 1) of a run's output. They are read
// from the run, not from the expected files, so they hold whatever the
// expected files are regenerated to.
struct HandCheck {
  const char* project;
  bool example;
  const char* file;  // extension of the output, or the name of a file the engine names itself
  int line;
  int column;
  const char* value;
};

void PrintTo(const HandCheck& c, std::ostream* os) {
  *os << c.project << (std::string(c.file).find('.') == std::string::npos ? "." : " ") << c.file << ":" << c.line << ":" << c.column << " " << c.value;
}

class HandChecked : public ::testing::TestWithParam<HandCheck> {};

TEST_P(HandChecked, ValueAtItsPlace) {
  const HandCheck& c = GetParam();
  ScratchRun run(fs::path(c.example ? KORVAN_EXAMPLES : KORVAN_TEST_DATA) / (std::string(c.project) + ".kv8d"));
  run.run();
  const std::string file(c.file);
  const std::string text = file.find('.') == std::string::npos ? run.output(file) : readFile(run.dir() / file);
  std::size_t at = 0;
  for (int l = 1; l < c.line && at != std::string::npos; ++l) {
    at = text.find('\n', at);
    if (at != std::string::npos) ++at;
  }
  ASSERT_NE(at, std::string::npos) << "the output has fewer than " << c.line << " lines";
  const std::string line = text.substr(at, text.find('\n', at) - at);
  const std::size_t col = static_cast<std::size_t>(c.column - 1);
  const std::string value(c.value);
  EXPECT_EQ(line.substr(std::min(col, line.size()), value.size()), value) << line;
  // The value is the whole field: one that grew on either side ("4" in
  // "42" or "14") does not pass.
  const char next = col + value.size() < line.size() ? line[col + value.size()] : ' ';
  EXPECT_TRUE(next == ' ' || next == '\r') << line;
  EXPECT_TRUE(col == 0 || col > line.size() || line[col - 1] == ' ') << line;
}

INSTANTIATE_TEST_SUITE_P(
    Table, HandChecked,
    ::testing::Values(
        // sand_english (3 ft straight shaft, beta method, estimated beta),
        // row 1.0 ft: sigma'v(1) = 115.15 psf (first slice 115 + 3/20 pcf);
        // N(1) = 10.4, beta = (1.5 - 0.135) x 10.4/15 = 0.9464; sigma'm =
        // 115.15 - 118/2 = 56.15 psf; f = 0.9464 x 56.15 / 2000 = 0.02657 tsf;
        // QS = f x 3.142 x 3 = 0.2505 tons: "0.250E+00" in the plot data,
        // "0.3" in the report (its VOLUME 0.3 comes first on the line).
        HandCheck{"sand_english", true, "kv8p", 4, 14, "0.250E+00"},
        HandCheck{"sand_english", true, "kv8o", 157, 25, "0.3"},
        // QB at 1.0 ft: base points 3..7 ft weighted 0.2, 0.4, 0.6, 0.533,
        // 0.467 over q = 0.6 N x 7.0695 sq ft x z/30 = 4.751, 6.561, 8.483,
        // 10.519, 12.669 tons: 20.187 / 2.2 = 9.18 tons.
        HandCheck{"sand_english", true, "kv8p", 4, 25, "0.918E+01"},
        HandCheck{"sand_english", true, "kv8o", 157, 34, "9.2"},
        // Soil information: beta at the top 1.5 x 10/15 = 1.000; at 20 ft
        // 1.5 - 0.135 sqrt(20) = 0.896; the gravelly sand at 20 ft
        // 2.0 - 0.15 (0.3048 x 20)^0.75 = 1.418.
        HandCheck{"sand_english", true, "kv8o", 52, 60, "0.100E+01"},
        HandCheck{"sand_english", true, "kv8o", 62, 60, "0.896E+00"},
        HandCheck{"sand_english", true, "kv8o", 74, 60, "0.142E+01"},
        // Load-settlement, trend line: the first tip movement, 1e-5 in,
        // mobilizes the cohesionless base curve's first segment (0.175 at
        // w/B = 0.005): 144.7 tons x 0.175 x (1e-5 / 36) / 0.005 = 0.1407E-02
        // tons; the last three tip movements follow the 3 ft stem: 0.625,
        // 0.9 and 1.8 in.
        HandCheck{"sand_english", true, "kv8o", 209, 40, "0.1407E-02"},
        HandCheck{"sand_english", true, "kv8o", 209, 56, "0.1000E-04"},
        HandCheck{"sand_english", true, "kv8o", 221, 56, "0.6250E+00"},
        HandCheck{"sand_english", true, "kv8o", 222, 56, "0.9000E+00"},
        HandCheck{"sand_english", true, "kv8o", 223, 56, "0.1800E+01"},

        // belled_sand_lrfd (2.5 ft stem, 6 ft bell at 30 degrees, TOPLEN 2,
        // BS 1): END OF STEM TO BASE H = 3.5 / (2 tan(30/57.29)) + 0.25 =
        // 3.281 ft; AREA OF ONE PERCENT STEEL 0.36 x 3.142 x 6.25 = 7.069
        // sq.in.; VOLUME OF UNDERREAM 1.944 cu.yd.
        HandCheck{"belled_sand_lrfd", true, "kv8o", 159, 38, "3.281"},
        HandCheck{"belled_sand_lrfd", true, "kv8o", 163, 38, "7.069"},
        HandCheck{"belled_sand_lrfd", true, "kv8o", 165, 38, "1.944"},
        // The first row lies at 3 ft + H + BS = 7.281 ft; the table stops
        // at the first LRFD QU above 250 tons, the length the design load
        // needs: 29 + H + 1 = 33.281 ft, printed "33.3" in the table and
        // "SHAFT LENGTH = 33.2807 FT" in the t-z headers of a design-load run.
        HandCheck{"belled_sand_lrfd", true, "kv8o", 183, 7, "7.3"},
        HandCheck{"belled_sand_lrfd", true, "kv8o", 209, 6, "33.3"},
        HandCheck{"belled_sand_lrfd", true, "kv8z", 29, 38, "33.2807"},

        // sand_si_uplift (0.9 m stem, uplift): the base column is the shaft's
        // weight "WT", the lengths run in whole metres; the weight of 1 m of
        // shaft is pi/4 x 0.9^2 x 1 m x 23.563 kN/m3 (150 pcf concrete) =
        // 14.99 kN, of 2 m 29.98 kN (above the water table).
        HandCheck{"sand_si_uplift", true, "kv8o", 153, 31, "WT"},
        HandCheck{"sand_si_uplift", true, "kv8o", 155, 7, "1.0"},
        HandCheck{"sand_si_uplift", true, "kv8o", 155, 32, "14.99"},
        HandCheck{"sand_si_uplift", true, "kv8o", 156, 32, "29.98"},

        // clay_belled_fs (3 ft stem, 7.5 ft bell in clay, TOPLEN 5, design
        // load 300): layer 1 alpha 0.55 with cu = 0; Nc completed 6 (1 + 0)
        // = 6 at the top and 6 (1 + 0.2 x 8/3) = 9.2 held to 9 at 8 ft.
        HandCheck{"clay_belled_fs", false, "kv8o", 51, 60, "0.550E+00"},
        HandCheck{"clay_belled_fs", false, "kv8o", 52, 60, "0.600E+01"},
        HandCheck{"clay_belled_fs", false, "kv8o", 63, 60, "0.900E+01"},
        // Rows 20.1 to 21.1 ft (z = 16 to 17 ft below TOPLEN): cu(17) = 1500
        // + 1000 x 9/22 = 1909.09 psf, f = 0.55 x 1909.09 / 2000 = 0.525 tsf;
        // QS grows by 0.525 x 3.142 x 3 = 4.95 tons, from 47.4 to 52.3.
        HandCheck{"clay_belled_fs", false, "kv8o", 216, 24, "52.3"},
        // H = 4.5 / (2 tan(30/57.29)) + 0.25 = 4.147 ft; the table stops at
        // 50.1 ft, the first QDN above 300 tons (304.2); SHAFT LENGTH in the
        // t-z headers 46 + H = 50.1466 ft.
        HandCheck{"clay_belled_fs", false, "kv8o", 153, 38, "4.147"},
        HandCheck{"clay_belled_fs", false, "kv8o", 245, 6, "50.1"},
        HandCheck{"clay_belled_fs", false, "kv8o", 245, 59, "304.2"},
        HandCheck{"clay_belled_fs", false, "kv8z", 29, 38, "50.1466"},
        // The bell puts the tip 4.147 ft below the last increment and the
        // curves are still computed: trend tip load at 1e-5 in, cohesive
        // base curve 0.395 at w/B = 0.005, B = 90 in: 541.4 tons x 0.395 x
        // (1e-5 / 90) / 0.005 = 0.4752E-02 tons.
        HandCheck{"clay_belled_fs", false, "kv8o", 258, 40, "0.4752E-02"},

        // sand_clay_si (1.2 m shaft, water table at 4.5 m, proposed 15 m):
        // the table stops at the first foot at or below 15 m, 50 ft = 15.24
        // m; the first tip movement 1e-5 in = 1e-5 / 39.37 = 0.2540E-06 m;
        // the last, 0.05 B = 0.05 x 47.24 in = 2.362 in = 0.6000E-01 m.
        HandCheck{"sand_clay_si", false, "kv8p", 102, 3, "0.152E+02"},
        HandCheck{"sand_clay_si", false, "kv8o", 204, 56, "0.2540E-06"},
        HandCheck{"sand_clay_si", false, "kv8o", 218, 56, "0.6000E-01"},
        // Clay shale at the bottom and no rock: the notice on rock weaker
        // than 1000 psi closes the report.
        HandCheck{"sand_clay_si", false, "kv8o", 263, 1, "ROCK WITH COMPRESSIVE STRENGTH LESS THAN 1000 PSI (6894 kPA)"},
        // TZDATA.DAT holds the lower-bound computation, the last of the run;
        // its load transfer stays in inches, pounds and psi: the first tip
        // movement is 1e-5 in, not metres.
        HandCheck{"sand_clay_si", false, "TZDATA.DAT", 249, 14, "0.1000E-04"},

        // decomposed_rock_tip (3 ft socket in decomposed rock, proposed 35
        // ft): E = 8000 psi = 1.152e6 psf, rho = (5000 + 8000)/2/8000 =
        // 0.8125, socket 35 ft from the surface, lambda = 2.6 Ec/E = 1170,
        // zeta = ln(2 x 35/3 x (2.5 (1.5 rho - 0.25) + 0.25)) gives K =
        // 0.106312; with QS = 177.0 tons the first point is Pt/10 = 18.54
        // tons at 0.01369 in. The averaged curve alone: curve set 0 in the
        // plot header.
        HandCheck{"decomposed_rock_tip", false, "kv8o", 194, 21, "0.1854E+02"},
        HandCheck{"decomposed_rock_tip", false, "kv8o", 194, 38, "0.1369E-01"},
        HandCheck{"decomposed_rock_tip", false, "kv8p", 1, 39, "0"},

        // charts_english (diameters 2 to 3.5 ft by 0.5, lengths 40, 35, 30
        // ft): (3.5 - 2)/0.5 + 1 = 4 cases in the first plot header; the
        // chart records "3 4 3": three settlements, four diameters, three
        // lengths; the first CHART.DAT record: curve 3, 40 segments, D = 24
        // in, L = 480 in.
        HandCheck{"charts_english", false, "kv8p", 1, 13, "4"},
        HandCheck{"charts_english", false, "kv8p", 513, 13, "3"},
        HandCheck{"charts_english", false, "kv8p", 513, 26, "4"},
        HandCheck{"charts_english", false, "kv8p", 513, 39, "3"},
        HandCheck{"charts_english", false, "CHART.DAT", 1, 13, "3"},
        HandCheck{"charts_english", false, "CHART.DAT", 1, 25, "40"},
        HandCheck{"charts_english", false, "CHART.DAT", 1, 28, "24.0000000"},
        HandCheck{"charts_english", false, "CHART.DAT", 1, 39, "480.000000"},

        // charts_si (diameters 0.6 to 1.65 m by 0.15: eight): each
        // settlement block prints two column groups, the second with 0.6 +
        // 7 x 0.15 = 1.65 m alone; lengths 40 ft = 12.19 m (the first foot at
        // or below 12 m) and 33 ft = 10.06 m.
        HandCheck{"charts_si", false, "kv8o", 2104, 5, "12.19"},
        HandCheck{"charts_si", false, "kv8o", 2105, 5, "10.06"},
        HandCheck{"charts_si", false, "kv8o", 2108, 15, "1.65"},

        // tz_depths (additional curves at 0, 10, 22.5 and 34 ft): curve 2 at
        // 10 ft in sand: N = 16, beta = 1.5 - 0.135 sqrt(10) = 1.0731,
        // sigma'v = 1161 - 2 x 62.4 = 1036.2 psf, sigma'm = 1036.2 - (118 -
        // 62.4)/2 = 1008.4 psf, f = 0.54105 tsf = 7.5146 psi; trend point 2:
        // 0.335 x 7.5146 = 2.517 psi at 0.001 x 36 = 0.036 in; the last point
        // at 0.1 x 36 = 3.6 in.
        HandCheck{"tz_depths", false, "kv8o", 220, 48, "0.2517E+01"},
        HandCheck{"tz_depths", false, "kv8o", 220, 64, "0.3600E-01"},
        HandCheck{"tz_depths", false, "kv8o", 228, 64, "0.3600E+01"},

        // strength_curve_stop (one clay 0-40 ft, 30 ft shaft, additional t-z
        // curves at 10 and 45 ft): the strength curve ends at the tip, 30 ft
        // = 360 in; the curve at 45 ft = 540 in lies beyond it, once per
        // curve set (three); the load-settlement routine still writes its
        // opening heading and the shaft lines (3 ft, 30 ft) of the curve
        // report.
        HandCheck{"strength_curve_stop", false, "kv8o", 174, 23, "0.540E+03"},
        HandCheck{"strength_curve_stop", false, "kv8o", 177, 23, "0.540E+03"},
        HandCheck{"strength_curve_stop", false, "kv8o", 180, 23, "0.540E+03"},
        HandCheck{"strength_curve_stop", false, "kv8o", 184, 6, "AXIAL LOAD VS SETTLEMENT CURVES"},
        HandCheck{"strength_curve_stop", false, "kv8z", 29, 38, "30.0000"},

        // weak_rock_socket (clay over weak rock, smooth closed joints, stems
        // 3 and 3.5 ft, proposed 30 ft). Row 16 ft, the first rock foot: qu
        // = 42255.14 psf, M(7 in, zc 22.5 ft) = 0.820587, sigma_n = 2769.48
        // psf, alpha(1.30901, qu) = 0.122767, jointing 0.882286 (Em/Ei
        // 0.705714): f = 4576.9 / 2000 tsf over pi x 3.014286 ft, 21.67 tons
        // on the clay's 0.55 x 30500 / 2000 x 3.142 x 3 = 79.06: 100.7 tons.
        HandCheck{"weak_rock_socket", false, "kv8o", 170, 23, "100.7"},
        // Row 15 ft QB: the base points 16 to 21 ft carry 2.5 qu (the modulus
        // rule gives more, 169861 > 105638 psf at 16 ft), 0.7854 D^2 2.5 qu /
        // 2000 = 385.86 ... 422.81 tons, weighted 0.2 .. 0.467: 895.39 / 2.2
        // = 407.0 tons.
        HandCheck{"weak_rock_socket", false, "kv8o", 169, 32, "407.0"},
        // Curve point 1 (tip at 30 ft, D = 3.214286 ft, w = 0.00009 D): mean
        // Ei of 35 increments and this step 9042.857 tsf, Em = 7104.96 tsf,
        // Ls = 15 ft, n = 0.076478, Omega 1.932062, Gamma 0.657432, theta =
        // 0.04853: fs = 256.4 psf, qb = 2765.4 psf; Q = (158121 + 38831 +
        // 22440) / 2000 = 109.70 tons at 0.00347 + 0.00939 (shortening) =
        // 0.01286 in.
        HandCheck{"weak_rock_socket", false, "kv8o", 193, 21, "0.1097E+03"},
        HandCheck{"weak_rock_socket", false, "kv8o", 193, 38, "0.1286E-01"},
        // Case 2 (3.5 ft stem, sockets x 7/6) keeps its own side above the
        // socket, 0.55 x 30500 / 2000 x 3.142 x 3.5 = 92.24 tons: point 1 is
        // 133.08 tons at 0.01242 in.
        HandCheck{"weak_rock_socket", false, "kv8o", 283, 21, "0.1331E+03"},
        HandCheck{"weak_rock_socket", false, "kv8o", 283, 38, "0.1242E-01"},

        // strong_rock_end_bearing (sand, clay, type 4 rock from 14 ft, 1500
        // tons): no side in rock above 1000 psi (QS stays 46.9); base 3
        // qu/2000 x 0.7854 x 9 x (3 + s/3) / (10 sqrt(1 + 300 delta / s)) at
        // each base point, rows 14 and 17 ft averaging 15..20 and 18..23 ft:
        // 3631.1 and 3701.2 tons; the table stops at 17 ft, QDN 1504.0 >
        // 1500.
        HandCheck{"strong_rock_end_bearing", false, "kv8o", 191, 24, "46.9"},
        HandCheck{"strong_rock_end_bearing", false, "kv8o", 191, 31, "3631.1"},
        HandCheck{"strong_rock_end_bearing", false, "kv8o", 194, 31, "3701.2"},
        HandCheck{"strong_rock_end_bearing", false, "kv8o", 194, 58, "1504.0"},
        // Socket 14 to 17 ft: Er = 162000 tsf, RQD 85 gives Em = 0.60 Er =
        // 97200 tsf, Ec/Em = 2.96 and L/D = 1: I = 0.5, smax = 3701.2 x 0.5 /
        // (97200 x 9) = 0.0021155. Point 1: Ps = 314.93 tons, w0 = 0.03804
        // in; with the clay (40.18 tons) and the sand above by the
        // lower-bound curves: 330.8 tons at 0.06526 in.
        HandCheck{"strong_rock_end_bearing", false, "kv8o", 203, 21, "0.3308E+03"},
        HandCheck{"strong_rock_end_bearing", false, "kv8o", 203, 38, "0.6526E-01"},

        // strong_rock_side_base_si (clay over type 7 rock, 0.9 m socket,
        // stems 1.0 and 1.152 m, proposed 8 m). Case 1 at 5 m (16.404 ft):
        // rock side 2.5 sqrt(q/144) 144 / 2000 tsf, q = min(QUR, QUCON), over
        // pi x 2.95272 ft on the clay's 76.37 tons: QS = 3445.21 kN; QB with
        // n = 5 base points of the socket: 9815.92 kN; at 8 m 11788.13 and
        // 11196.06 kN.
        HandCheck{"strong_rock_side_base_si", false, "kv8o", 161, 21, "3445.21"},
        HandCheck{"strong_rock_side_base_si", false, "kv8o", 161, 30, "9815.92"},
        HandCheck{"strong_rock_side_base_si", false, "kv8o", 164, 20, "11788.13"},
        HandCheck{"strong_rock_side_base_si", false, "kv8o", 164, 29, "11196.06"},
        // Curve: Ls = 27 - 13 ft, Em = 62655 x 0.20 = 12531 tsf, Ec/Em =
        // 22.5, L/D = 4.7414: I = 0.34933; point 1: 590.87 kN at 0.5123E-03
        // m.
        HandCheck{"strong_rock_side_base_si", false, "kv8o", 169, 21, "0.5909E+03"},
        HandCheck{"strong_rock_side_base_si", false, "kv8o", 169, 38, "0.5123E-03"},

        // weak_rock_warnings (1.5 ft rough socket with open joints, soft rock
        // core): Ld/D = (12 - 10) / 1.5 = 1.33; Ec/Em = 259200 / (727.2 x
        // 0.0675) = 5280.53 at 11 ft. Row 11 ft: fa = 0.5 qu x 0.485 =
        // 7396.25 psf, n = 1308.04 / 30500, theta = 0.29574: fs = 1796.56
        // psf, 4.23 tons on the sand's 6.4: QS 10.6 tons.
        HandCheck{"weak_rock_warnings", false, "kv8o", 168, 54, "1.33"},
        HandCheck{"weak_rock_warnings", false, "kv8o", 174, 36, "5280.53"},
        HandCheck{"weak_rock_warnings", false, "kv8o", 163, 24, "10.6"},

        // top_portion_below_layer (8 ft stem, ignored top portion 9.5 ft,
        // Ko = 1 sands with delta = 30 deg over a clay): the walk starts at
        // 9.5 ft, so the sand above 10 ft gets one increment, ending at 10.5
        // ft below its own bottom. The sand below was entered down to 11.6
        // ft and is made whole (12 ft) only when the walk reaches it: at
        // 10.5 ft its one slice from 10 to 11 ft weighs 60 + 80/1 = 140 pcf,
        // sigma'v = 1000 + 0.5 x 140 = 1070 psf (100 pcf above 10 ft), f =
        // 1070 tan(30/57.29) / 2000 = 0.30892 tsf over 3.142 x 8 ft: 7.765
        // tons. At 11 ft the layer is whole, 10 to 12 ft in two slices of
        // 100 and 140 pcf: sigma'v = 1100 psf, 7.983 tons. Both increments
        // reach tip index 11: QS 15.75 tons (with the 12-ft bottom already
        // at 10.5 ft the first would be 7.620 and QS 15.6).
        HandCheck{"top_portion_below_layer", false, "kv8o", 171, 24, "15.7"},
        HandCheck{"top_portion_below_layer", false, "kv8p", 4, 14, "0.157E+02"},

        // weak_rock_mean_modulus (rough socket with closed joints, 0 to 4 ft,
        // over sand: stems of 2 and 2.5 ft, shaft length 20 ft). At 1 ft:
        // zc = 20/2 = 10 ft, M = 1 - (1 - 0.98254) x 10/13.12 = 0.98669 at a
        // slump of 8 in, sigma_n = 1480.04 psf, n = sigma_n / qu = 0.07400;
        // RQD 70: Em/Ei = 0.7, joints 0.88, fa = 0.5 x 20000 x 0.88 = 8800
        // psf. The socket is one diameter long (L/D = 1): Omega = 0.70,
        // Gamma = 0.50, theta = 2000 Em 0.7 (0.05 D) / (3.1416 D fa 0.5).
        // First stem: Ei(1 ft) = 32000 psi, Em = 32000 x 0.072 x 0.7 = 1612.8
        // tsf, theta = 8.1672, fs = 8800 (n + (theta - n)(1 - n) / (1 - 2n +
        // theta)) = 7963.4 psf, QS = 7963.4 / 2000 x 3.142 x 2 = 25.0 tons.
        // Second stem: its mean modulus is its own (the first stem's four
        // feet of 32000 to 8000 psi do not run on into it although that tip
        // stood in sand), so at 1 ft theta and fs are the first stem's (D
        // cancels): QS = 7963.4 / 2000 x 3.142 x 2.5 = 31.27 tons, as the
        // 2.5-ft stem analysed alone gives (30.05 with the first stem's
        // evaluations in the mean).
        HandCheck{"weak_rock_mean_modulus", false, "kv8o", 153, 24, "25.0"},
        HandCheck{"weak_rock_mean_modulus", false, "kv8o", 279, 24, "31.3"}),
    [](const auto& info) {
      const HandCheck& c = info.param;
      std::string file(c.file);
      std::replace(file.begin(), file.end(), '.', '_');
      return std::string(c.project) + "_" + file + "_line" + std::to_string(c.line) + "_col" +
             std::to_string(c.column);
    });

}  // namespace
}  // namespace korvan::test
