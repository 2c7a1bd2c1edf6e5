// Rock projects whose parameters lie outside what the socket methods can
// use run to their end: the runtime file names the layer and says what was
// used instead, and no output holds a NaN or an infinity.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "run_fixture.h"

namespace korvan::test {
namespace {

namespace fs = std::filesystem;

// English project, design length given (proposed length in record 5).
std::string project(const std::string& record4, const std::string& record5, const std::string& layers) {
  return "Rock parameters\n1 \n2 1 1 1 0 2 0 0 0 0 0\n" + record4 + "\n" + record5 + "\n" + layers;
}

const std::string kSand = "1 10 \n0.0 115 32 0 10 0 0 0.55 0.5 \n0.0 118 34 0 20 0 0 0.55 0.5 \n1 \n0.45 0.4 \n";

// Strong rock (side and base) from 10 to 40 ft: strength of rock and
// concrete, spacing and thickness of discontinuities, socket, modulus, RQD.
std::string strongRock(const std::string& top, const std::string& bottom) {
  return "7 40 \n" + top + " 0.55 0.5 \n" + bottom + " 0.55 0.5 \n";
}

// Weak rock from 10 to 40 ft.
std::string weakRock(const std::string& top, const std::string& bottom) {
  return "6 40 \n" + top + " 0.55 0.5 \n" + bottom + " 0.55 0.5 \n";
}

const std::string kShaft = "3 0 0 0 0 0 4000000";
const std::string kLength20 = "2 8 20 2 2.5";

struct RockCase {
  const char* name;
  std::string text;
  const char* extension;  // the output that holds the message
  const char* message;
};

// Failure messages show the case, not its bytes.
void PrintTo(const RockCase& c, std::ostream* os) { *os << c.name; }

class RockRuns : public ::testing::TestWithParam<RockCase> {};

std::string scratchProject(const std::string& text) {
  static int serial = 0;
  const fs::path source = fs::temp_directory_path() /
                          ("korvan_rock_" + std::to_string(::getpid()) + "_" + std::to_string(++serial) + ".kv8d");
  writeFile(source, text);
  return source.string();
}

TEST_P(RockRuns, RunToTheEndWithAClearMessage) {
  const RockCase& c = GetParam();
  const fs::path source = scratchProject(c.text);
  ScratchRun run(source);
  fs::remove(source);
  ASSERT_EQ(run.run(), 0) << run.output("kv8r");
  EXPECT_NE(run.output(c.extension).find(c.message), std::string::npos) << run.output(c.extension);
  for (const char* ext : {"kv8o", "kv8p", "kv8r"}) {
    const std::string text = run.output(ext);
    EXPECT_EQ(text.find("NaN"), std::string::npos) << ext;
    EXPECT_EQ(text.find("Inf"), std::string::npos) << ext;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RockRuns,
    ::testing::Values(
        RockCase{"StrongRockWithoutSpacing",
                 project(kShaft, kLength20,
                         kSand + strongRock("400000 500000 0 0.01 3 0 2000000 80 0",
                                            "500000 500000 0 0.01 3 0 2000000 80 0")),
                 "kv8r", "NOTE: LAYER  2 (STRONG ROCK): THE SPACING OF DISCONTINUITIES IS 0;"},
        RockCase{"StrongRockWithoutSocket",
                 project(kShaft, kLength20,
                         kSand + strongRock("400000 500000 2 0.01 0 0 2000000 80 0",
                                            "500000 500000 2 0.01 0 0 2000000 80 0")),
                 "kv8r", "NOTE: LAYER  2 (STRONG ROCK): NO SOCKET DIAMETER IS GIVEN;"},
        RockCase{"StrongRockWithoutModulus",
                 project(kShaft, kLength20,
                         kSand + strongRock("400000 500000 2 0.01 3 0 0 80 0", "500000 500000 2 0.01 3 0 0 80 0")),
                 "kv8r", "NO ELASTIC MODULUS OF THE INTACT ROCK IS GIVEN;"},
        RockCase{"WeakRockWithoutModulus",
                 project(kShaft, kLength20, kSand + weakRock("50000 1 7 30 3 0 0 80 0", "60000 1 7 30 3 0 0 80 0")),
                 "kv8r", "NOTE: LAYER  2 (WEAK ROCK): NO ELASTIC MODULUS OF THE INTACT ROCK IS GIVEN;"},
        RockCase{"WeakRockWithoutStrength",
                 project(kShaft, kLength20,
                         kSand + weakRock("0 1 7 30 3 0 100000 80 0", "0 1 7 30 3 0 100000 80 0")),
                 "kv8r", "NO COMPRESSIVE STRENGTH OF THE ROCK IS GIVEN;"},
        RockCase{"SmoothWeakRockWithoutFriction",
                 project(kShaft, kLength20,
                         kSand + weakRock("50000 2 7 0 3 0 100000 80 0", "60000 2 7 0 3 0 100000 80 0")),
                 "kv8r", "NO INTERFACE FRICTION ANGLE IS GIVEN FOR ITS SMOOTH SOCKET;"},
        // Weak rock from the surface (a project that stopped with code 14
        // before the rock methods existed) now has its socket curve.
        RockCase{"WeakRockFromTheSurface",
                 project(kShaft, "1 10 30 2 2.5",
                         "6 30 \n50000 1 7 30 3 0 100000 80 0 0.55 0.5 \n50000 1 7 30 3 0 100000 80 0 0.55 0.5 \n"),
                 "kv8o", "LOAD SETTLEMENT RELATIONSHIP"},
        // A 2 ft socket from 10 ft: at the increment ending at 51 ft the socket
        // is 41 ft long, L/D = 41 / 2 = 20.50 > 20 (the length to the design
        // depth, 30 ft, gives Ld/D = 15, inside the range).
        RockCase{"LongWeakRockSocket",
                 project("2 0 0 0 0 0 3600000", "2 8 40 2 2.5",
                         kSand + "6 60 \n50000 1 7 30 2 0 100000 100 0 0.55 0.5 \n"
                                 "60000 1 7 30 2 0 100000 100 0 0.55 0.5 \n"),
                 "kv8r", "SOCKET LENGTH/SOCKET DIAMETER =     20.50"}),
    [](const auto& info) { return std::string(info.param.name); });

// The last 15 lines of the plot data: the rock-tip curve rows.
std::vector<std::vector<double>> curveRows(const std::string& plot) {
  std::vector<std::string> lines;
  std::istringstream in(plot);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::vector<std::vector<double>> rows;
  for (std::size_t k = lines.size() - 15; k < lines.size(); ++k) {
    std::istringstream row(lines[k]);
    std::vector<double> values;
    for (double v; row >> v;) values.push_back(v);
    rows.push_back(values);
  }
  return rows;
}

// With the rock at the surface no soil lies above the socket: the lower- and
// upper-bound side curves have nothing to act on and both curves are the
// socket's own (tip columns = top columns).
TEST(RockRunsOfStrongRock, FromTheSurfaceTheTwoCurvesAreOne) {
  const fs::path source = scratchProject(
      project(kShaft, "1 8 20 2 2.5",
              strongRock("400000 500000 2 0.01 3 0 2000000 80 0", "500000 500000 3 0.02 3 0 2500000 90 0")));
  ScratchRun run(source);
  fs::remove(source);
  ASSERT_EQ(run.run(), 0);
  const auto rows = curveRows(run.output("kv8p"));
  ASSERT_EQ(rows.size(), 15u);
  for (const auto& r : rows) {
    ASSERT_EQ(r.size(), 4u);
    EXPECT_GT(r[0], 0.0);
    EXPECT_EQ(r[0], r[2]);
    EXPECT_EQ(r[1], r[3]);
  }
}

// An RQD beyond 100 % or a negative strength describes no rock: the reader
// refuses it with code 12 and the range (line 12 is the rock's top line:
// lines 1 to 5 are the records, 6 to 10 the sand block, 11 the rock's layer line).
TEST(RockRunsOutsideTheRanges, AreRefusedWithTheRange) {
  const struct {
    const char* name;
    std::string text;
    const char* message;
  } cases[] = {
      {"RQD above a hundred",
       project(kShaft, kLength20,
               kSand + strongRock("400000 500000 2 0.01 3 0 2000000 150 0", "500000 500000 2 0.01 3 0 2000000 150 0")),
       "line 12: the value for the RQD at the top of layer 2 must lie between 0 and 100 %, found \"150\""},
      {"negative strength",
       project(kShaft, kLength20,
               kSand + strongRock("-400000 500000 2 0.01 3 0 2000000 80 0", "-500000 500000 2 0.01 3 0 2000000 80 0")),
       "line 12: the value for the rock compressive strength at the top of layer 2 must lie between 0 and "
       "10000000 lb/ft2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path source = scratchProject(c.text);
    ScratchRun run(source);
    fs::remove(source);
    EXPECT_EQ(run.run(), 12);
    EXPECT_NE(run.output("kv8r").find(c.message), std::string::npos) << run.output("kv8r");
  }
}

// The rock-tip tables of a report: the 15 rows under each heading.
std::vector<std::vector<std::string>> rockTables(const std::string& report) {
  std::vector<std::string> lines;
  std::istringstream in(report);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::vector<std::vector<std::string>> tables;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind(std::string(22, ' ') + "TOP  LOAD     TOP MOVEMENT", 0) != 0) continue;
    std::vector<std::string> rows;
    for (std::size_t k = i + 2; k < i + 17 && k < lines.size(); ++k) rows.push_back(lines[k]);
    tables.push_back(rows);
  }
  return tables;
}

// Clay, then gravel (no side curve of its own), sand and strong rock at the
// tip: gravel and rock make a socket of the bottom two layers (sand and
// rock), and the gravel above it is walked with the side ratio last looked
// up (in the clay above it). A shaft's curve must not take that ratio from
// the shaft computed before it: the second shaft of a length series (37 ft)
// has the curve of the same shaft analysed alone.
std::string gravelAboveSocket(bool series, const char* length) {
  return std::string("Strong rock below gravel\n1 \n2 1 1 1 0 2 ") + (series ? "1" : "0") +
         " 0 0 0 0\n3 0 0 0 0 0 4000000\n4 8 " + length + " 2 2.5\n" + (series ? "37 3\n" : "") +
         "2 5 \n0 120 0.0 1500 10 0 0 0.55 0.5 \n0 120 0.0 1800 12 0 0 0.55 0.5 \n0.5 0.55 \n"
         "9 10 \n130 40 0 0 0 0.55 0.5 \n130 45 0 0 0 0.55 0.5 \n"
         "1 20 \n0.0 115 32 0 10 0 0 0.55 0.5 \n0.0 118 34 0 20 0 0 0.55 0.5 \n1 \n0.45 0.4 \n"
         "7 60 \n400000 500000 2 0.01 3 0 2000000 80 0 0.55 0.5 \n"
         "500000 500000 3 0.02 3 0 2500000 90 0 0.55 0.5 \n";
}

TEST(RockRunsOfStrongRock, AShaftsCurveDoesNotDependOnTheShaftBefore) {
  const fs::path seriesSource = scratchProject(gravelAboveSocket(true, "40"));
  ScratchRun series(seriesSource);
  fs::remove(seriesSource);
  ASSERT_EQ(series.run(), 0);
  const fs::path aloneSource = scratchProject(gravelAboveSocket(false, "37"));
  ScratchRun alone(aloneSource);
  fs::remove(aloneSource);
  ASSERT_EQ(alone.run(), 0);
  const auto inSeries = rockTables(series.output("kv8o"));
  const auto single = rockTables(alone.output("kv8o"));
  ASSERT_EQ(inSeries.size(), 2u);
  ASSERT_EQ(single.size(), 1u);
  EXPECT_EQ(inSeries[1], single[0]);
}

}  // namespace
}  // namespace korvan::test
