// The plot-data file as the desktop program reads it: a stream of words in
// a fixed order of sections. Walks a run's file word by word.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "run_fixture.h"

namespace korvan::test {
namespace {

namespace fs = std::filesystem;

class Words {
 public:
  explicit Words(const std::string& text) {
    std::istringstream in(text);
    std::string w;
    while (in >> w) words_.push_back(w);
  }
  bool done() const { return next_ >= words_.size(); }
  int integer() {
    const double v = real();
    EXPECT_EQ(v, std::floor(v)) << "word " << next_ << " is not whole";
    return static_cast<int>(v);
  }
  double real() {
    if (done()) {
      ADD_FAILURE() << "the file ends early";
      return 0.0;
    }
    return std::stod(words_[next_++]);
  }
  void reals(int n) {
    for (int k = 0; k < n; ++k) real();
  }

 private:
  std::vector<std::string> words_;
  std::size_t next_ = 0;
};

TEST(PlotDataLayout, SandRunHoldsEverySectionInOrder) {
  // One case; three curve sets after the t-z method; 3 layers in the
  // load-transfer model (surface, sand, gravelly sand); one Q-w curve.
  ScratchRun run(fs::path(KORVAN_EXAMPLES) / "sand_english.kv8d");
  ASSERT_EQ(run.run(), 0);
  Words w(run.output("kv8p"));
  EXPECT_EQ(w.integer(), 1);  // cases
  const int points = w.integer();
  EXPECT_EQ(w.integer(), 3);  // curve set of the last computation
  EXPECT_EQ(points, 42);      // 40 one-foot rows to 40 ft and the two leading rows
  w.reals(points * 7);
  w.reals(45 * 4);            // three load-settlement sets of 15 points
  // t-z curves of the first shaft: 5 per layer, number, 10, depth, 10 pairs.
  ASSERT_EQ(w.integer(), 15);
  for (int c = 1; c <= 15; ++c) {
    EXPECT_EQ(w.integer(), c);
    EXPECT_EQ(w.integer(), 10);
    w.reals(1 + 20);
  }
  // Q-w curves of the first length: the count, then per curve its number,
  // diameter (3 ft) and point count.
  EXPECT_EQ(w.integer(), 1);
  EXPECT_EQ(w.integer(), 1);
  EXPECT_DOUBLE_EQ(w.real(), 3.0);
  EXPECT_EQ(w.integer(), 10);
  w.reals(20);
  // Load distribution: 15 tip movements of P - 2 segments, 3 values each.
  w.reals(15 * (points - 2) * 3);
  EXPECT_TRUE(w.done());
}

TEST(PlotDataLayout, DesignChartRunHoldsItsCasesChartsAndCurves) {
  // Four diameters of the first length are written as cases; three lengths
  // and three settlements in the charts; four Q-w curves.
  ScratchRun run(fs::path(KORVAN_TEST_DATA) / "charts_english.kv8d");
  ASSERT_EQ(run.run(), 0);
  Words w(run.output("kv8p"));
  int firstPoints = 0;
  for (int c = 1; c <= 4; ++c) {
    EXPECT_EQ(w.integer(), 4);
    const int points = w.integer();
    if (c == 1) firstPoints = points;
    EXPECT_EQ(w.integer(), 3);
    w.reals(points * 7 + 45 * 4);
  }
  EXPECT_EQ(w.integer(), 3);  // settlements
  EXPECT_EQ(w.integer(), 4);  // diameters
  EXPECT_EQ(w.integer(), 3);  // lengths
  for (int k = 0; k < 3; ++k) {
    w.real();  // settlement
    for (int d = 0; d < 4; ++d) {
      EXPECT_DOUBLE_EQ(w.real(), 24.0 + 6.0 * d);  // diameter, in
      for (int l = 0; l < 3; ++l) {
        EXPECT_DOUBLE_EQ(w.real(), 480.0 - 60.0 * l);  // length, in
        w.real();
      }
    }
  }
  ASSERT_EQ(w.integer(), 15);  // t-z curves of the first shaft
  for (int c = 1; c <= 15; ++c) w.reals(3 + 20);
  EXPECT_EQ(w.integer(), 4);  // Q-w curves: one per diameter of the first length
  for (int c = 1; c <= 4; ++c) {
    EXPECT_EQ(w.integer(), c);
    EXPECT_DOUBLE_EQ(w.real(), 2.0 + 0.5 * (c - 1));
    EXPECT_EQ(w.integer(), 10);
    w.reals(20);
  }
  w.reals(15 * (firstPoints - 2) * 3);
  EXPECT_TRUE(w.done());
}

TEST(PlotDataLayout, DecomposedRockTipWritesTheAveragedCurveOnly) {
  ScratchRun run(fs::path(KORVAN_TEST_DATA) / "decomposed_rock_tip.kv8d");
  ASSERT_EQ(run.run(), 0);
  Words w(run.output("kv8p"));
  EXPECT_EQ(w.integer(), 1);
  const int points = w.integer();
  EXPECT_EQ(w.integer(), 0);  // no t-z computation in the run
  w.reals(points * 7 + 15 * 4);
  EXPECT_TRUE(w.done());
}

}  // namespace
}  // namespace korvan::test
