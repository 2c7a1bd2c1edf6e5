// Reading of the project file: values, defaults, robustness against damaged
// files, and the echo blocks written while reading.
#include "input/project_reader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "analysis/input_conversion.h"
#include "common/result_codes.h"
#include "input/input_echo.h"
#include "run_fixture.h"

namespace korvan {
namespace {

namespace fs = std::filesystem;
using test::linesOf;

// A run context whose report, runtime file and curve report are files in a
// private temporary directory.
class TempRun {
 public:
  // Names the directory from the process id and a static atomic counter, so every TempRun in this
  // process gets its own directory, and so do test binaries run at the same time. The three
  // channels of ctx are then opened inside it.
  TempRun() {
    static std::atomic<int> counter{0};
    dir_ = fs::temp_directory_path() /
           ("korvan_reader_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::create_directories(dir_);
    ctx.ch.report.open((dir_ / "report").string());
    ctx.ch.runtime.open((dir_ / "runtime").string());
    ctx.ch.curveReport.open((dir_ / "curves").string());
  }
  // Channels are closed before the directory is removed. The error_code overload of remove_all
  // reports failure instead of throwing, so a cleanup that fails cannot throw out of the
  // destructor.
  ~TempRun() {
    closeAll();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // Each accessor closes all three channels before reading, and nothing reopens them, so call
  // these only after every echo the test makes.
  std::string report() { return contents("report"); }
  std::string runtime() { return contents("runtime"); }
  std::string curves() { return contents("curves"); }

  // Public so that a test can pass ctx to the echo functions and keep the project it read alive
  // beside it.
  RunContext ctx;
  ProjectInput project;

 private:
  void closeAll() {
    ctx.ch.report.close();
    ctx.ch.runtime.close();
    ctx.ch.curveReport.close();
  }
  // Closing flushes whatever the channels buffered. Binary mode keeps the bytes exactly as
  // written, so the line endings the tests compare are not translated.
  std::string contents(const char* name) {
    closeAll();
    std::ifstream in(dir_ / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // Unique per instance; removed with everything in it when the instance is destroyed.
  fs::path dir_;
};

// Ends every line with "\n", the last one too, so joined({"a"}) is "a\n" and an empty list gives
// "". This matches report files whose every line is terminated.
std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

// A complete current-generation file with one layer of every soil type,
// length variation, design charts and t-z depths. Some lines end in CR LF,
// some separate values by commas, record 3 continues on a second line and
// record 5 carries an extra value.
const char* const kFullProject =
    "Every soil type\r\n"
    "1 \r\n"
    "2 1 1.0 1 1 2\n"
    "1 1 1 250.5 1\n"
    "3,0,1.5,45,1,0.5,4000000\n"
    "9 15 60 2.5 3 99\n"
    "30 2\n"
    "0 0 0 3\n"
    "0.5 1E-6 1.5e+1 \n"
    // 1 sand, beta method
    "1 10 \n"
    "0.0 120 30 0 10 0 1E-11 0.9 0.8 \n"
    "0.0 125 32 0 20 2000 -5 0.5 0.55 \n"
    "2 \n"
    "0.4 0.5 \n"
    // 2 clay
    "2 20 \n"
    "9 110 0.0 1000 5 0 0 0.9 0.9 \n"
    "8.5 115 0.0 5292 6 1500 40000 0.45 0.4 \n"
    "0.55 0.5 \n"
    // 3 clay shale
    "3 30 \n"
    "7 112 0.0 3000 8 0 0 0.5 0.5 \n"
    "7.5 118 0.0 3200 9 0 0 0.5 0.5 \n"
    "0.6 0.65 \n"
    // 4 strong rock, code written as a real
    "4.0 40 \n"
    "200000 500000 1 0.01 3 0 2000000 80 0 0.5 0.5 \n"
    "210000 510000 1.1 0.02 3.5 0 2100000 85 0 0.55 0.6 \n"
    // 5 decomposed rock
    "5 50 \n"
    "130 60 0.3 50000 2.5 0 0 0.6 0.6 \n"
    "131 70 0.32 60000 2.6 0 0 0.6 0.65 \n"
    // 6 weak rock
    "6 60 \n"
    "40000 1 7 30 3 0 500000 70 0 0.6 0.6 \n"
    "42000 4 6 31 3.2 0 510000 75 0 0.6 0.7 \n"
    // 7 strong rock, side and base
    "7 70 \n"
    "300000 400000 2 0.03 4 0 3000000 90 0 0.5 0.5 \n"
    "310000 410000 2.1 0.04 4.5 0 3100000 95 0 0.5 0.5 \n"
    // 8 gravelly sand
    "8 80 \n"
    "125 30 1.2 0 0 0.5 0.5 \n"
    "126 35 1.3 0 0 0.5 0.5 \n"
    // 9 gravel
    "9 90 \n"
    "130 40 1.5 0 0 0.5 0.5 \n"
    "131 45 1.6 0 0 0.45 0.5 \n"
    "2\r\n"
    "15\r\n"
    "25.5\r\n";

// Reads kFullProject and checks each record against the values written in it.
TEST(ProjectReader, ReadsEveryRecordOfACompleteFile) {
  TempRun run;
  run.project = readProject(linesOf(kFullProject));
  const ProjectInput& p = run.project;

  // "Every soil type" has 15 characters, so 57 blanks pad it to the 72 the title always keeps.
  EXPECT_EQ(p.title, "Every soil type" + std::string(72 - 15, ' '));
  EXPECT_EQ(p.units, 1);
  // Record 3, all 11 values, across two lines.
  EXPECT_EQ(p.method, 2);
  EXPECT_EQ(p.kcycl, 1);
  EXPECT_DOUBLE_EQ(p.rcycl, 1.0);
  EXPECT_DOUBLE_EQ(p.pinc, 1.0);
  EXPECT_EQ(p.imod, 1);
  EXPECT_EQ(p.nlrfd, 2);
  EXPECT_EQ(p.ipent, 1);
  EXPECT_EQ(p.ichart, 1);
  EXPECT_EQ(p.useElevation, 1);
  EXPECT_DOUBLE_EQ(p.valElevation, 250.5);
  EXPECT_EQ(p.printTZCurves, 1);
  // Record 4.
  EXPECT_DOUBLE_EQ(p.dstart, 3.0);
  EXPECT_DOUBLE_EQ(p.dialim, 0.0);
  EXPECT_DOUBLE_EQ(p.ratio, 1.5);
  EXPECT_DOUBLE_EQ(p.belangl, 45.0);
  EXPECT_DOUBLE_EQ(p.topleng, 1.0);
  EXPECT_DOUBLE_EQ(p.bs, 0.5);
  EXPECT_DOUBLE_EQ(p.epile, 4.0e6);
  // Record 5; the sixth value is ignored.
  EXPECT_EQ(p.nl, 9);
  EXPECT_DOUBLE_EQ(p.wtd, 15.0);
  EXPECT_DOUBLE_EQ(p.loadOrLength, 60.0);
  EXPECT_DOUBLE_EQ(p.fst, 2.5);
  EXPECT_DOUBLE_EQ(p.fsb, 3.0);
  // Record 7 replaces record 6: 0.3 x 60 = 18 raised to 6 x 3 + 1 + 0.5.
  EXPECT_DOUBLE_EQ(p.pdmin, 19.5);
  // Record 7 here is "0 0 0 3": the zero increments take the English defaults of 3 and 0.5, not
  // record 6's value of 2.
  EXPECT_DOUBLE_EQ(p.pdincr, 3.0);
  EXPECT_DOUBLE_EQ(p.diamincr, 0.5);
  EXPECT_EQ(p.npointpd, 3);
  // The three settlements come from the line after record 7, written as "0.5 1E-6 1.5e+1", so
  // exponents of either case and an explicit sign all read.
  EXPECT_EQ(p.pdsett, (std::vector<double>{0.5, 1e-6, 15.0}));

  // Nine layers are read, and an entry 0 of type 0 with bottom 0 stands ahead of them, so the list
  // always holds nl + 1 entries.
  ASSERT_EQ(p.layers.size(), 10u);
  EXPECT_EQ(p.layers[0].type, 0);
  EXPECT_DOUBLE_EQ(p.layers[0].bottom, 0.0);
  // The layer lines give only bottoms. Each top is the bottom of the layer above, so layer k spans
  // 10(k - 1) to 10k. Layer 4's code, written "4.0", still gives type 4.
  for (int k = 1; k <= 9; ++k) {
    EXPECT_EQ(p.layers[k].type, k);
    EXPECT_DOUBLE_EQ(p.layers[k].top, 10.0 * (k - 1));
    EXPECT_DOUBLE_EQ(p.layers[k].bottom, 10.0 * k);
  }

  const Layer& sand = p.layers[1];
  EXPECT_EQ(sand.sandMethod, 2);
  EXPECT_DOUBLE_EQ(sand.unitWeight.top, 120.0);
  EXPECT_DOUBLE_EQ(sand.unitWeight.bottom, 125.0);
  EXPECT_DOUBLE_EQ(sand.phi.top, 30.0);
  EXPECT_DOUBLE_EQ(sand.phi.bottom, 32.0);
  // No interface angle given: the friction angle acts at the wall.
  EXPECT_DOUBLE_EQ(sand.delta.top, 30.0);
  EXPECT_DOUBLE_EQ(sand.delta.bottom, 32.0);
  EXPECT_DOUBLE_EQ(sand.blowCount.top, 10.0);
  EXPECT_DOUBLE_EQ(sand.blowCount.bottom, 20.0);
  // A side limit of 0 on the top line reads as no limit.
  EXPECT_DOUBLE_EQ(sand.fmax.top, kNoLimit);
  EXPECT_DOUBLE_EQ(sand.fmax.bottom, 2000.0);
  EXPECT_DOUBLE_EQ(sand.qmax.top, kNoLimit);  // 1E-11 is no limit too
  EXPECT_DOUBLE_EQ(sand.qmax.bottom, -5.0);
  EXPECT_DOUBLE_EQ(sand.coef.top, 0.4);
  EXPECT_DOUBLE_EQ(sand.coef.bottom, 0.5);
  // The resistance factors come from the bottom line.
  EXPECT_DOUBLE_EQ(sand.lrfdSide, 0.5);
  EXPECT_DOUBLE_EQ(sand.lrfdTip, 0.55);

  // Clay has no method line: its coefficient line follows the two parameter lines directly.
  const Layer& clay = p.layers[2];
  EXPECT_DOUBLE_EQ(clay.nc.top, 9.0);
  EXPECT_DOUBLE_EQ(clay.nc.bottom, 8.5);
  EXPECT_DOUBLE_EQ(clay.unitWeight.bottom, 115.0);
  EXPECT_DOUBLE_EQ(clay.cohesion.top, 1000.0);
  EXPECT_DOUBLE_EQ(clay.cohesion.bottom, 5292.0);
  EXPECT_DOUBLE_EQ(clay.blowCount.bottom, 6.0);
  EXPECT_DOUBLE_EQ(clay.fmax.bottom, 1500.0);
  EXPECT_DOUBLE_EQ(clay.qmax.bottom, 40000.0);
  EXPECT_DOUBLE_EQ(clay.coef.top, 0.55);
  EXPECT_DOUBLE_EQ(clay.coef.bottom, 0.5);
  EXPECT_DOUBLE_EQ(clay.lrfdSide, 0.45);
  EXPECT_DOUBLE_EQ(clay.lrfdTip, 0.4);
  // Only sand layers read a side-friction method; other types keep 0.
  EXPECT_EQ(clay.sandMethod, 0);

  const Layer& shale = p.layers[3];
  EXPECT_DOUBLE_EQ(shale.nc.top, 7.0);
  EXPECT_DOUBLE_EQ(shale.cohesion.bottom, 3200.0);
  EXPECT_DOUBLE_EQ(shale.coef.bottom, 0.65);

  // Strong rock has neither a method nor a coefficient line: the next layer's record starts right
  // after its two parameter lines. Its limit values of 0 read as no limit.
  const Layer& strong = p.layers[4];
  EXPECT_DOUBLE_EQ(strong.rockStrength.top, 200000.0);
  EXPECT_DOUBLE_EQ(strong.concreteStrength.top, 500000.0);
  EXPECT_DOUBLE_EQ(strong.spacing.bottom, 1.1);
  EXPECT_DOUBLE_EQ(strong.thickness.bottom, 0.02);
  EXPECT_DOUBLE_EQ(strong.socketDiameter.bottom, 3.5);
  EXPECT_DOUBLE_EQ(strong.fmax.top, kNoLimit);
  EXPECT_DOUBLE_EQ(strong.rockModulus.bottom, 2100000.0);
  EXPECT_DOUBLE_EQ(strong.rqd.bottom, 85.0);
  EXPECT_DOUBLE_EQ(strong.qmax.bottom, kNoLimit);
  EXPECT_DOUBLE_EQ(strong.lrfdSide, 0.55);
  EXPECT_DOUBLE_EQ(strong.lrfdTip, 0.6);

  const Layer& decomposed = p.layers[5];
  EXPECT_DOUBLE_EQ(decomposed.unitWeight.top, 130.0);
  EXPECT_DOUBLE_EQ(decomposed.blowCount.bottom, 70.0);
  EXPECT_DOUBLE_EQ(decomposed.poisson.bottom, 0.32);
  EXPECT_DOUBLE_EQ(decomposed.youngModulus.top, 50000.0);
  EXPECT_DOUBLE_EQ(decomposed.socketDiameter.bottom, 2.6);
  EXPECT_DOUBLE_EQ(decomposed.lrfdTip, 0.65);

  const Layer& weak = p.layers[6];
  EXPECT_DOUBLE_EQ(weak.rockStrength.bottom, 42000.0);
  // The interface condition is an integer per end: [0] comes from the top line and [1] from the
  // bottom line.
  EXPECT_EQ(weak.interfaceCondition[0], 1);
  EXPECT_EQ(weak.interfaceCondition[1], 4);
  EXPECT_DOUBLE_EQ(weak.slump.top, 7.0);
  EXPECT_DOUBLE_EQ(weak.interfaceFriction.bottom, 31.0);
  EXPECT_DOUBLE_EQ(weak.socketDiameter.bottom, 3.2);
  EXPECT_DOUBLE_EQ(weak.rockModulus.top, 500000.0);
  EXPECT_DOUBLE_EQ(weak.rqd.bottom, 75.0);
  EXPECT_DOUBLE_EQ(weak.lrfdTip, 0.7);

  EXPECT_DOUBLE_EQ(p.layers[7].rockStrength.top, 300000.0);
  EXPECT_DOUBLE_EQ(p.layers[7].socketDiameter.bottom, 4.5);

  // The coefficients of gravelly sand and gravel sit on the parameter lines themselves, third
  // value, instead of on a line of their own.
  const Layer& gravellySand = p.layers[8];
  EXPECT_DOUBLE_EQ(gravellySand.unitWeight.top, 125.0);
  EXPECT_DOUBLE_EQ(gravellySand.blowCount.bottom, 35.0);
  EXPECT_DOUBLE_EQ(gravellySand.coef.top, 1.2);
  EXPECT_DOUBLE_EQ(gravellySand.coef.bottom, 1.3);
  EXPECT_DOUBLE_EQ(gravellySand.fmax.top, kNoLimit);
  EXPECT_DOUBLE_EQ(p.layers[9].coef.bottom, 1.6);
  EXPECT_DOUBLE_EQ(p.layers[9].lrfdSide, 0.45);

  // Record 3's last value of 1 makes the reader expect a count and then that many t-z depths after
  // the last layer. Each depth is on its own CR LF line.
  EXPECT_EQ(p.tzDepths, (std::vector<double>{15.0, 25.5}));
}

// The records that control defaults, one file per case; each file has one
// clay layer (bottom 50) so that only the header varies.
struct DefaultsCase {
  const char* name;
  const char* header;  // records 2 to 8
  double pdmin, pdincr, diamincr;
  int npointpd;
};

// Every case builds a file from the title, its header and the same clay layer. Only the
// length-variation and design-chart records differ, and with them the defaults that fill their
// zeros.
TEST(ProjectReader, AppliesTheDefaultsOfLengthVariationAndDesignCharts) {
  const DefaultsCase cases[] = {
      // 0.7 x 40 = 28 against 6 x 2 + 2 + 1 = 15.
      {"record 6, English", "1\n2 1 1 1 1 2 1 0 0 0 0\n2 0 0 0 2 1 3e6\n1 10 40 2 3\n0 0\n", 28.0,
       3.0, 0.0, 0},
      {"record 6, SI", "2\n2 1 1 1 1 2 1 0 0 0 0\n2 0 0 0 2 1 3e6\n1 10 40 2 3\n0 0\n", 28.0,
       1.0, 0.0, 0},
      // The minimum length is raised to 6 x DSTART + TOPLENG + BS.
      {"record 6, short minimum", "1\n2 1 1 1 1 2 1 0 0 0 0\n2 0 0 0 2 1 3e6\n1 10 40 2 3\n5 2\n",
       15.0, 2.0, 0.0, 0},
      // 0.3 x 40 = 12, raised to 15; no settlements still takes a line.
      {"record 7, English", "1\n2 1 1 1 1 2 0 1 0 0 0\n2 0 0 0 2 1 3e6\n1 10 40 2 3\n0 0 0 0\n\n",
       15.0, 3.0, 0.5, 0},
      {"record 7, SI", "2\n2 1 1 1 1 2 0 1 0 0 0\n2 0 0 0 2 1 3e6\n1 10 40 2 3\n0 0 0 -2\n\n",
       15.0, 1.0, 0.15, 0},
      {"record 7 given", "1\n2 1 1 1 1 2 0 1 0 0 0\n2 0 0 0 2 1 3e6\n1 10 40 2 3\n20 4 1 2\n0.25 1\n",
       20.0, 4.0, 1.0, 2},
      // Both present: record 7's values win over record 6's.
      {"records 6 and 7", "1\n2 1 1 1 1 2 1 1 0 0 0\n2 0 0 0 2 1 3e6\n1 10 40 2 3\n30 5\n0 0 0 1\n1\n",
       15.0, 3.0, 0.5, 1},
  };
  // A unit weight of 19 lies in the range of both unit systems.
  const std::string layer = "2 50\n9 19 0 1000 5 0 0 0.5 0.5\n9 19 0 1000 5 0 0 0.5 0.5\n0.5 0.5\n";
  for (const DefaultsCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempRun run;
    run.project = readProject(linesOf(std::string("Defaults\n") + c.header + layer));
    const ProjectInput& p = run.project;
    EXPECT_DOUBLE_EQ(p.pdmin, c.pdmin);
    EXPECT_DOUBLE_EQ(p.pdincr, c.pdincr);
    EXPECT_DOUBLE_EQ(p.diamincr, c.diamincr);
    // The settlement count is kept only as far as values were read. In the SI record-7 case a
    // count of -2 ends as 0 settlements.
    EXPECT_EQ(p.npointpd, c.npointpd);
    EXPECT_EQ(static_cast<int>(p.pdsett.size()), c.npointpd);
    // Two entries, and the layer's cohesion of 1000, show the reader stayed in step after header
    // records of varying length, the blank settlement line among them.
    ASSERT_EQ(p.layers.size(), 2u);
    EXPECT_DOUBLE_EQ(p.layers[1].cohesion.top, 1000.0);
  }
}

// A small valid file; the malformed cases below replace parts of it.
// Lines: 1 title, 2 units, 3 record 3, 4 record 4, 5 record 5, 6 layer,
// 7 and 8 parameters, 9 method, 10 coefficients.
const char* const kSmallProject =
    "Small\n"
    "1\n"
    "1 1 1 1 1 2 0 0 0 0 0\n"
    "3 0 0 0 0 0 4000000\n"
    "1 10 40 2.5 3\n"
    "1 50\n"
    "0.0 120 30 0 10 0 0 0.5 0.55\n"
    "0.0 125 32 20 20 0 0 0.5 0.55\n"
    "1\n"
    "0.4 0.5\n";

// Record 3 of kSmallProject as it stands, used as a search key. It requests a design load (method
// 1), no length series, no charts and no t-z depths.
const char* const kRecord3 = "1 1 1 1 1 2 0 0 0 0 0";

// Replaces only the first occurrence. If the text is absent, it records a non-fatal failure and
// returns the text unchanged, so the case still runs. The keys used here, such as "1 10 40" for
// record 5, each occur once in kSmallProject.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at == std::string::npos) ADD_FAILURE() << "test file lacks " << from;
  else text.replace(at, from.size(), to);
  return text;
}

// Every variant must yield the same sand layer as the plain file. The reader must therefore treat
// commas, CR LF, blank lines, real-valued codes and trailing extra words as equivalent.
TEST(ProjectReader, ReadsNumbersIntegersAndSeparatorsAsTheFormatAllows) {
  struct Case {
    const char* name;
    std::string text;
  };
  // In "integers as reals" the method is written 1.9 and read as 1, so integer fields take the
  // whole part. "Values on following lines" puts a blank line between the layer's code and its
  // bottom.
  const Case cases[] = {
      {"plain", kSmallProject},
      {"CR LF and commas", replaced(replaced(kSmallProject, "1 50\n", "1,50\r\n"), "0.4 0.5\n",
                                    "0.4,0.5\r\n")},
      {"integers as reals", replaced(replaced(kSmallProject, "1 50\n", "1.0 50\n"), "1\n0.4",
                                     "1.9\n0.4")},
      {"exponents and signs", replaced(kSmallProject, "1 50\n", "1E0 +5.0e+1\n")},
      {"values on following lines", replaced(kSmallProject, "1 50\n", "1\n\n50\n")},
      {"extra values ignored", replaced(kSmallProject, "0.4 0.5\n", "0.4 0.5 9 x\n")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempRun run;
    run.project = readProject(linesOf(c.text));
    const Layer& L = run.project.layers.at(1);
    EXPECT_EQ(L.type, kSand);
    EXPECT_DOUBLE_EQ(L.bottom, 50.0);
    EXPECT_EQ(L.sandMethod, 1);
    EXPECT_DOUBLE_EQ(L.coef.bottom, 0.5);
    // An interface angle given at one end is kept as it is.
    EXPECT_DOUBLE_EQ(L.delta.top, 0.0);
    EXPECT_DOUBLE_EQ(L.delta.bottom, 20.0);
  }
}

TEST(ProjectReader, KeepsTitleToSeventyTwoCharactersAndStraightensRatioOne) {
  TempRun run;
  const std::string longTitle(80, 'T');
  std::string text = replaced(kSmallProject, "Small\n", longTitle + "\r\n");
  // Record 4 becomes DSTART 3, DIALIM 3, RATIO 1. A ratio of exactly 1 is stored as 0, the code
  // for a straight shaft.
  text = replaced(text, "3 0 0 0 0 0 4000000", "3 3 1 0 0 0 4000000");
  run.project = readProject(linesOf(text));
  // The 80 characters and the CR are cut to the first 72.
  EXPECT_EQ(run.project.title, std::string(72, 'T'));
  EXPECT_DOUBLE_EQ(run.project.ratio, 0.0);
}

// A file saved by an editor that writes UTF-8 with a byte-order mark: the
// mark is no part of the title, which keeps its 72 characters.
TEST(ProjectReader, DropsAByteOrderMarkAheadOfTheTitle) {
  TempRun run;
  run.project = readProject(linesOf("\xEF\xBB\xBF" + std::string(kSmallProject)));
  // The three bytes of the mark are dropped before padding: "Small" plus 67 blanks is 72.
  EXPECT_EQ(run.project.title, "Small" + std::string(72 - 5, ' '));
  EXPECT_EQ(run.project.layers.size(), 2u);
}

// The limits of the factors of safety and of the friction angles are read
// as they stand; the values just beyond them are refused in the table of
// damaged files below.
TEST(ProjectReader, AcceptsFactorsOfSafetyAndFrictionAnglesAtTheirLimits) {
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"factors of safety 1 and 99.99", replaced(kSmallProject, "1 10 40 2.5 3", "1 10 40 1 99.99")},
      {"friction angles 0 and 60", replaced(replaced(kSmallProject, "0.0 120 30 0", "0.0 120 0 0"),
                                            "0.0 125 32 20", "0.0 125 60 60")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempRun run;
    // Only acceptance is checked; the values themselves are not compared.
    EXPECT_NO_THROW(run.project = readProject(linesOf(c.text)));
  }
}

TEST(ProjectReader, AcceptsLayersOfZeroThickness) {
  TempRun run;
  // Record 5 now counts two layers. The appended clay layer's bottom of 50 equals the sand
  // layer's, so it has zero thickness.
  const std::string text = replaced(kSmallProject, "1 10 40", "2 10 40") +
                           "2 50\n9 110 0 1000 5 0 0 0.5 0.5\n9 110 0 1000 5 0 0 0.5 0.5\n0.5 0.5\n";
  run.project = readProject(linesOf(text));
  ASSERT_EQ(run.project.layers.size(), 3u);
  EXPECT_DOUBLE_EQ(run.project.layers[2].top, 50.0);
  EXPECT_DOUBLE_EQ(run.project.layers[2].bottom, 50.0);
}

// The message is searched for as a substring of what(), so a case may give only the part that
// matters.
struct BadCase {
  const char* name;
  std::string text;
  ResultCode code;
  const char* message;
};

TEST(ProjectReader, RejectsDamagedFilesWithTheLineAndTheExpectedValue) {
  const std::string s = kSmallProject;
  const std::string sandLayer = "1 60\n0.0 120 30 0 10 0 0 0.5 0.5\n0.0 120 30 0 10 0 0 0.5 0.5\n1\n0.4 0.5\n";
  // Counts beyond a table's size (41 layers, 11 settlements, 101 t-z depths) give kBeyondTables,
  // while 0 layers gives kBadProjectFile. The insert positions are found in s but applied after
  // record 3 is replaced. They stay valid only because each replacement record 3 has exactly as
  // many characters as kRecord3.
  const BadCase cases[] = {
      {"empty file", "", ResultCode::kBadProjectFile, "line 1: the file ends where the title was expected"},
      {"ends after record 4", "Small\n1\n2 1 1 1 1 2 0 0 0 0 0\n3 0 0 0 0 0 4000000\n",
       ResultCode::kBadProjectFile, "line 5: the file ends where the number of soil layers was expected"},
      {"ends inside a line", replaced(s, "0.4 0.5\n", "0.4\n"), ResultCode::kBadProjectFile,
       "line 11: the file ends where the side coefficient at the bottom of layer 1 was expected"},
      {"word for a code", replaced(s, "1 50\n", "abc 50\n"), ResultCode::kBadProjectFile,
       "line 6: expected a number for the soil type of layer 1, found \"abc\""},
      {"NaN", replaced(s, "0.0 120 30", "0.0 nan 30"), ResultCode::kBadProjectFile,
       "line 7: expected a number for the unit weight at the top of layer 1, found \"nan\""},
      {"infinity", replaced(s, "0.0 125 32", "0.0 125 inf"), ResultCode::kBadProjectFile,
       "line 8: expected a number for the friction angle at the bottom of layer 1, found \"inf\""},
      {"overflow", replaced(s, "1 10 40", "1 1e999 40"), ResultCode::kBadProjectFile,
       "line 5: the value for the water-table depth (WTD) is not a finite number"},
      {"out of range", replaced(s, "1 10 40", "1 10 4e15"), ResultCode::kBadProjectFile,
       "line 5: the value for the design load (LPD) is out of range: \"4e15\""},
      {"number with junk", replaced(s, "1 10 40", "1 10 40x"), ResultCode::kBadProjectFile,
       "expected a number for the design load (LPD), found \"40x\""},
      {"huge integer", replaced(s, "1 10 40", "1e12 10 40"), ResultCode::kBadProjectFile,
       "number of soil layers is too large"},
      {"no layers", replaced(s, "1 10 40", "0 10 40"), ResultCode::kBadProjectFile,
       "project file holds 1 to 40 layers"},
      {"41 layers", replaced(s, "1 10 40", "41 10 40"), ResultCode::kBeyondTables,
       "project file holds 1 to 40 layers"},
      {"soil type 10", replaced(s, "1 50\n", "10 50\n"), ResultCode::kBadProjectFile,
       "line 6: the soil type of layer 1 must be a code from 1 to 9, found 10"},
      {"soil type 0", replaced(s, "1 50\n", "0.5 50\n"), ResultCode::kBadProjectFile,
       "must be a code from 1 to 9, found 0"},
      {"sand method 4", replaced(s, "1\n0.4", "4\n0.4"), ResultCode::kBadProjectFile,
       "line 9: the side-friction method of sand layer 1 must be 1, 2 or 3"},
      {"weak-rock condition 5",
       replaced(s, "1 50\n0.0 120 30 0 10 0 0 0.5 0.55\n0.0 125 32 20 20 0 0 0.5 0.55\n1\n0.4 0.5\n",
                "6 50\n40000 1 7 30 3 0 5e5 70 0 0.6 0.6\n40000 5 7 30 3 0 5e5 70 0 0.6 0.6\n"),
       ResultCode::kBadProjectFile,
       "line 8: the interface condition at the bottom of layer 1 must be 1 to 4, found 5"},
      {"negative socket diameter",
       replaced(s, "1 50\n0.0 120 30 0 10 0 0 0.5 0.55\n0.0 125 32 20 20 0 0 0.5 0.55\n1\n0.4 0.5\n",
                "4 50\n2e5 5e5 1 0.01 -3 0 2e6 80 0 0.5 0.5\n2e5 5e5 1 0.01 3 0 2e6 80 0 0.5 0.5\n"),
       ResultCode::kBadProjectFile, "line 7: the value for the socket diameter at the top of layer 1 must lie between 0 and 50 ft, "
       "found \"-3\""},
      {"negative thickness", replaced(s, "1 10 40", "2 10 40") + replaced(sandLayer, "1 60", "1 49"),
       ResultCode::kBadProjectFile, "line 11: the bottom of layer 2 lies above its top"},
      {"settlements beyond the table",
       replaced(s, kRecord3, "2 1 1 1 1 2 0 1 0 0 0").insert(s.find("1 50\n"), "0 0 0 11\n\n"),
       ResultCode::kBeyondTables, "line 6: the design charts take at most 10 settlements, found 11"},
      {"negative t-z count", replaced(s, kRecord3, "1 1 1 1 1 2 0 0 0 0 1") + "-1\n",
       ResultCode::kBadProjectFile, "line 11: the number of t-z depths must not be negative"},
      {"t-z count beyond the table", replaced(s, kRecord3, "1 1 1 1 1 2 0 0 0 0 1") + "101\n",
       ResultCode::kBeyondTables, "line 11: at most 100 t-z depths"},
      {"t-z depths missing", replaced(s, kRecord3, "1 1 1 1 1 2 0 0 0 0 1") + "2\n5\n",
       ResultCode::kBadProjectFile, "line 13: the file ends where t-z depth 2 was expected"},
      // A base narrower than the stem is no bell; a shaft without modulus
      // cannot be shortened by the load-settlement analysis.
      {"bell narrower than the stem", replaced(s, "3 0 0 0 0 0 4000000", "3 0 0.5 30 0 0 4000000"),
       ResultCode::kBadProjectFile,
       "line 4: the ratio of base to shaft diameter (RATIO) must be 0 (straight shaft) or at least 1"},
      {"zero shaft modulus", replaced(s, "3 0 0 0 0 0 4000000", "3 0 0 0 0 0 0"), ResultCode::kBadProjectFile,
       "line 4: the elastic modulus of the shaft (EPILE) must be greater than 0"},
      {"zero diameter", replaced(s, "3 0 0 0 0 0 4000000", "0 0 0 0 0 0 4000000"), ResultCode::kBadProjectFile,
       "line 4: the value for the minimum shaft diameter (DSTART) must lie between 0.1 and 50 ft"},
      {"negative ignored top", replaced(s, "3 0 0 0 0 0 4000000", "3 0 0 0 -1 0 4000000"),
       ResultCode::kBadProjectFile, "line 4: the value for the ignored top portion (TOPLENG) must lie between 0 and 5000 ft"},
      {"bell without angle", replaced(s, "3 0 0 0 0 0 4000000", "3 0 2 0 0 0 4000000"),
       ResultCode::kBadProjectFile, "the bell angle must be greater than 0"},
      {"negative proposed length",
       replaced(replaced(s, kRecord3, "2 1 1 1 1 2 0 0 0 0 0"), "1 10 40", "1 10 -40"),
       ResultCode::kBadProjectFile, "line 5: the value for the proposed shaft length (PD) must lie between 0 and 5000 ft"},
      // A factor of safety is the ultimate resistance over the allowable one,
      // so at least 1; the echo prints it as F5.2, which holds 99.99 but
      // not 100.
      {"zero factor of safety", replaced(s, "1 10 40 2.5 3", "1 10 40 0 3"), ResultCode::kBadProjectFile,
       "line 5: the value for the factor of safety on side friction (FST) must lie between 1 and 99.99, found \"0\""},
      {"factor of safety below 1", replaced(s, "1 10 40 2.5 3", "1 10 40 2.5 0.999"), ResultCode::kBadProjectFile,
       "line 5: the value for the factor of safety on base capacity (FSB) must lie between 1 and 99.99, "
       "found \"0.999\""},
      {"factor of safety 100", replaced(s, "1 10 40 2.5 3", "1 10 40 100 3"), ResultCode::kBadProjectFile,
       "line 5: the value for the factor of safety on side friction (FST) must lie between 1 and 99.99, "
       "found \"100\""},
      // Towards 90 degrees the tangent of a friction angle grows without
      // bound, and past 89.99 the walk's 57.29 degrees to the radian turn it
      // negative: friction angles end at 60 degrees.
      {"sand friction angle 90", replaced(s, "0.0 125 32", "0.0 125 90"), ResultCode::kBadProjectFile,
       "line 8: the value for the friction angle at the bottom of layer 1 must lie between 0 and 60 degrees, "
       "found \"90\""},
      {"sand interface angle 60.01", replaced(s, "0.0 120 30 0", "0.0 120 30 60.01"), ResultCode::kBadProjectFile,
       "line 7: the value for the interface friction angle at the top of layer 1 must lie between 0 and 60 "
       "degrees"},
      {"weak-rock interface angle 90",
       replaced(s, "1 50\n0.0 120 30 0 10 0 0 0.5 0.55\n0.0 125 32 20 20 0 0 0.5 0.55\n1\n0.4 0.5\n",
                "6 50\n40000 1 7 90 3 0 5e5 70 0 0.6 0.6\n40000 1 7 30 3 0 5e5 70 0 0.6 0.6\n"),
       ResultCode::kBadProjectFile,
       "line 7: the value for the interface friction angle at the top of layer 1 must lie between 0 and 60 degrees"},
      {"design method 3", replaced(s, kRecord3, "3 1 1 1 1 2 0 0 0 0 0"),
       ResultCode::kBadProjectFile, "line 3: the design method (METHOD) must be 1"},
      {"negative length increment",
       replaced(s, kRecord3, "2 1 1 1 1 2 1 0 0 0 0").insert(s.find("1 50\n"), "0 -3\n"),
       ResultCode::kBadProjectFile,
       "line 6: the value for the shaft length increment (PDINCR) must lie between 0 and 5000 ft"},
      // The record-5 value of a design-load project is a load: it cannot be
      // the longest length of a series.
      {"design load with a length series",
       replaced(s, kRecord3, "1 1 1 1 1 2 1 0 0 0 0").insert(s.find("1 50\n"), "0 3\n"),
       ResultCode::kBadProjectFile,
       "line 3: a series of shaft lengths (IPENT) needs a given shaft length (METHOD 2); this project "
       "gives a design load (METHOD 1)"},
      // So do design charts: their longest length is the record-5 value.
      {"design load with design charts",
       replaced(s, kRecord3, "1 1 1 1 1 2 0 1 0 0 0").insert(s.find("1 50\n"), "0 0 0 1\n0.5\n"),
       ResultCode::kBadProjectFile,
       "line 3: design charts (IChart) need a given shaft length (METHOD 2); this project "
       "gives a design load (METHOD 1)"},
  };
  // Only RunError is caught, so any other exception escapes and fails the test. A file that reads
  // without throwing fails through ADD_FAILURE.
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempRun run;
    try {
      run.project = readProject(linesOf(c.text));
      ADD_FAILURE() << "no error";
    } catch (const RunError& e) {
      EXPECT_EQ(e.code(), c.code);
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

// Damaged files of every kind end in a RunError, never in another exception:
// the file cut after every line and every word of a complete project.
TEST(ProjectReader, EveryTruncationOfACompleteFileIsAnInputError) {
  const std::string full = kFullProject;
  for (std::size_t cut = 0; cut < full.size(); ++cut) {
    // Cuts only at the start of the file or right after a blank or newline, so each prefix ends
    // between words or lines. A cut after a comma or inside a word is skipped. The loop stops
    // short of the full length, so the complete file itself is never read.
    if (cut > 0 && full[cut - 1] != ' ' && full[cut - 1] != '\n') continue;
    TempRun run;
    try {
      run.project = readProject(linesOf(full.substr(0, cut)));
      ADD_FAILURE() << "no error for a file cut at " << cut;
    } catch (const RunError& e) {
      EXPECT_EQ(e.code(), ResultCode::kBadProjectFile) << e.what();
    }
  }
}

// Every value of a complete file replaced in turn by hostile values: the
// reader either takes the file, with finite values only, or rejects it with
// a RunError; the echo of an accepted file formats without failing.
TEST(ProjectReader, HostileValuesEndInAnInputErrorOrInFiniteInput) {
  const std::string full = kFullProject;
  // Values at and past the limits the reader checks: negatives, zero, counts past the tables of 10
  // settlements and 100 t-z depths, values near the ends of the double range, a subnormal, one
  // past the largest 32-bit int, and a word.
  const char* const hostile[] = {"-1", "0", "-0.5", "11", "101", "1e308", "-1e308", "1e-320", "2147483648", "x"};
  int accepted = 0, rejected = 0;
  for (std::size_t at = 0; at < full.size(); ++at) {
    // A word starts at a non-blank character at the start of the file or after a blank, newline or
    // comma. Words on the title line, before the first newline, are skipped.
    const bool startsWord = full[at] != ' ' && full[at] != '\n' && full[at] != '\r' &&
                            (at == 0 || full[at - 1] == ' ' || full[at - 1] == '\n' || full[at - 1] == ',');
    if (!startsWord || at < full.find('\n')) continue;  // the title takes any text
    // The substitute replaces only the word, up to the next separator, so the separators and line
    // structure around it are kept.
    const std::size_t end = full.find_first_of(" ,\r\n", at);
    for (const char* value : hostile) {
      const std::string text = full.substr(0, at) + value + full.substr(end);
      RunContext ctx;  // channels that are not open swallow the echo
      try {
        const ProjectInput p = readProject(linesOf(text));
        ++accepted;
        // Each scalar from records 3 to 7 of an accepted file must be finite, whatever the
        // substitute was.
        for (double v : {p.rcycl, p.pinc, p.dstart, p.dialim, p.ratio, p.belangl, p.topleng, p.bs, p.epile,
                         p.wtd, p.loadOrLength, p.fst, p.fsb, p.pdmin, p.pdincr, p.diamincr}) {
          ASSERT_TRUE(std::isfinite(v)) << text;
        }
        // The layer list stays in step with the count read, entry 0 included, and the tables stay
        // within their sizes.
        ASSERT_EQ(static_cast<int>(p.layers.size()), p.nl + 1);
        ASSERT_LE(p.pdsett.size(), 10u);
        ASSERT_LE(p.tzDepths.size(), 100u);
        // Every accepted layer has a non-negative thickness. The sampled parameters, top and
        // bottom ends, are finite.
        for (const Layer& L : p.layers) {
          ASSERT_GE(L.bottom, L.top) << text;
          ASSERT_TRUE(std::isfinite(L.top + L.bottom + L.phi.top + L.delta.bottom + L.coef.top + L.fmax.bottom));
        }
        // An accepted file goes on through conversion and the echo. A RunError thrown there is
        // counted as a rejection; any other exception fails the test.
        echoAnalysisInput(ctx, p, toAnalysisInput(p));
      } catch (const RunError& e) {
        ++rejected;
        EXPECT_TRUE(e.code() == ResultCode::kBadProjectFile || e.code() == ResultCode::kBeyondTables) << e.what();
      }
    }
  }
  // Both outcomes must occur, so that both branches of the loop are exercised.
  EXPECT_GT(accepted, 0);
  EXPECT_GT(rejected, 0);
}

TEST(ProjectHeadEcho, EchoesTheTitleAndRunParametersOfTheProjectRead) {
  {
    SCOPED_TRACE("English, design load");
    TempRun run;
    run.project = readProject(linesOf(kSmallProject));
    echoProjectHead(run.ctx, run.project, ReadStage::kComplete);
    // The title is printed after five blanks and padded to its 72 characters: 5 + 5 + 67 blanks
    // makes 77 characters in all.
    const std::string title = "     Small" + std::string(67, ' ');
    // Each entry of the head is a label and value, an underline of dashes as long as the label
    // ("TOTAL LOAD =" has 12), and two blank lines. The 40 is record 5's design load in tons.
    EXPECT_EQ(run.report(), joined({title, "", "", "     TOTAL LOAD =      40.0 TONS", "     ------------", "",
                                    "", "     NUMBER OF LAYERS =    1", "     ------------------", "", "",
                                    "     WATER TABLE DEPTH =      10.0 FT.", "     -------------------", "", ""}));
    EXPECT_EQ(run.curves(),
              joined({"", title, "", "",
                      "     NOTE: TZ AND QW CURVES DATA ARE AVAILABLE ONLY FOR SAND AND CLAY LAYERS.", "", ""}));
    // No warning is due, since a design-load project gives no proposed length to compare with the
    // last layer.
    EXPECT_EQ(run.runtime(), "");
  }
  {
    SCOPED_TRACE("SI, proposed depth, uplift");
    TempRun run;
    // Replacing the units line together with record 3 gives SI, method 2 (a given length) and 0.75
    // as the third value. That 0.75 is echoed as the uplift reduction factor 0.750.
    std::string text = replaced(kSmallProject, std::string("1\n") + kRecord3, "2\n2 2 0.75 1 1 2 0 0 0 0 0");
    text = replaced(text, "1 10 40", "1 3.5 12.26");
    // Unit weights in kN/m3.
    text = replaced(replaced(text, "0.0 120 30", "0.0 19 30"), "0.0 125 32", "0.0 19.6 32");
    run.project = readProject(linesOf(text));
    echoProjectHead(run.ctx, run.project, ReadStage::kComplete);
    const std::string report = run.report();
    // The given length of 12.26 m prints as 12.3 M, and the water table of 3.5 as 3.5 M.
    EXPECT_NE(report.find(joined({"", "", "     PROPOSED DEPTH =      12.3 M", "     ----------------", "", "",
                                  "     REDUCTION FACTOR APPLIED FOR UPLIFT FRICTION = 0.750",
                                  "     ----------------------------------------------", "", "",
                                  "     NUMBER OF LAYERS =    1"})),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("     WATER TABLE DEPTH =       3.5 M\n"), std::string::npos) << report;
  }
}

// A file that fails: the head echoes what was read before the fault, as the
// report always showed it ahead of the error.
TEST(ProjectHeadEcho, EchoesThePartReadOfAFileThatFails) {
  const std::string title = "     Small" + std::string(67, ' ');
  const std::string runParameters =
      joined({title, "", "", "     TOTAL LOAD =      40.0 TONS", "     ------------", "", "",
              "     NUMBER OF LAYERS =    1", "     ------------------", "", "",
              "     WATER TABLE DEPTH =      10.0 FT.", "     -------------------", "", ""});
  // The stage tells how far reading got. An empty file fails before the title (kNone, nothing
  // echoed). Method 3 fails after it (kTitle, title only). Soil type 10 fails after the run
  // parameters (kRunParameters, the full head without a warning).
  const struct {
    const char* name;
    std::string text;
    ReadStage stage;
    std::string report;
  } cases[] = {
      {"empty file", "", ReadStage::kNone, ""},
      {"design method 3 in record 3", replaced(kSmallProject, kRecord3, "3 1 1 1 1 2 0 0 0 0 0"), ReadStage::kTitle,
       joined({title})},
      {"soil type 10 in the first layer", replaced(kSmallProject, "1 50\n", "10 50\n"),
       ReadStage::kRunParameters, runParameters},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempRun run;
    try {
      (void)readProject(linesOf(c.text));
      ADD_FAILURE() << "no error";
    } catch (const ProjectReadError& e) {
      EXPECT_EQ(e.stage(), c.stage);
      echoProjectHead(run.ctx, e.partial(), e.stage());
      EXPECT_EQ(run.report(), c.report);
    }
  }
}

// The warning is due when the proposed length passes the bottom of the last layer at 50. A length
// of exactly 50 gives none.
TEST(ProjectHeadEcho, WarnsWhenTheProposedShaftReachesBelowTheLastLayer) {
  const std::vector<std::string> warning = {"", "", "     *********************WARNING**********************",
                                            "     PLEASE PROVIDE THE SOIL DEPTH THAT IS TWO-DIAMETER DEEPER",
                                            "     THAN THE TIP OF DRILLED SHAFTS", "", ""};
  const struct {
    const char* length;
    bool warns;
  } cases[] = {{"50.5", true}, {"50", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    TempRun run;
    // Record 3 switches to method 2, so record 5's third value is the proposed length instead of a
    // design load.
    const std::string text = replaced(replaced(kSmallProject, kRecord3, "2 1 1 1 1 2 0 0 0 0 0"), "1 10 40",
                                      std::string("1 10 ") + c.length);
    run.project = readProject(linesOf(text));
    echoProjectHead(run.ctx, run.project, ReadStage::kComplete);
    const std::string report = run.report();
    const std::string runtime = run.runtime();
    if (c.warns) {
      // The warning goes to the runtime file alone there, and also ends the report.
      EXPECT_EQ(runtime, joined(warning));
      // The warning closes the head.
      ASSERT_GE(report.size(), joined(warning).size());
      // Compares the last bytes of the report with the whole warning block, so nothing may follow
      // it.
      EXPECT_EQ(report.substr(report.size() - joined(warning).size()), joined(warning));
    } else {
      EXPECT_EQ(runtime, "");
      EXPECT_EQ(report.find("WARNING"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace korvan
