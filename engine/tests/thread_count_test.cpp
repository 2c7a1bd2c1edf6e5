// The thread count changes no byte of any file a run writes: the shafts of
// a series computed on the pool are written in the order of the serial run.
// The thread setting itself is read from the environment by one rule.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>

#include "common/run_settings.h"
#include "run_fixture.h"

namespace korvan::test {
namespace {

namespace fs = std::filesystem;

// Every file the run left in its scratch directory, by name.
std::map<std::string, std::string> filesOf(const ScratchRun& run) {
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& e : fs::directory_iterator(run.dir())) {
    files[e.path().filename().string()] = readFile(e.path());
  }
  return files;
}

// 64-bit FNV-1a, a hash simple enough to state here.
std::uint64_t fnv1a(const std::string& text) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (const char c : text) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ULL;
  }
  return h;
}

struct SeriesCase {
  const char* name;
  fs::path project;
  int code;
};

void PrintTo(const SeriesCase& c, std::ostream* os) { *os << c.name; }

class ThreadCount : public ::testing::TestWithParam<SeriesCase> {};

// Projects with series of shafts beyond the first length, where the pool
// takes part: the two chart projects of the expected outputs, a grid
// through a weak rock band whose middle lengths have their tips in the
// rock (computed on the calling thread between shafts of the pool), and
// series of shaft lengths without charts, one with an ignored top portion
// (the resampled listing of a shaft on the pool starts below it). The
// single-shaft projects of the expected outputs never start a thread; they
// run through the same comparison all the same.
TEST_P(ThreadCount, OneTwoAndEightThreadsWriteTheSameFiles) {
  const SeriesCase& c = GetParam();
  ScratchRun serial(c.project);
  ASSERT_EQ(serial.run(RunSettings{1}), c.code);
  const auto expected = filesOf(serial);
  for (const int threads : {2, 8}) {
    ScratchRun run(c.project);
    ASSERT_EQ(run.run(RunSettings{threads}), c.code) << threads << " threads";
    const auto files = filesOf(run);
    ASSERT_EQ(files.size(), expected.size()) << threads << " threads";
    for (const auto& [name, text] : expected) {
      ASSERT_TRUE(files.count(name)) << name << " with " << threads << " threads";
      EXPECT_TRUE(files.at(name) == text) << name << " differs with " << threads << " threads";
    }
  }
}

const fs::path kData = KORVAN_TEST_DATA;
const fs::path kExamples = KORVAN_EXAMPLES;

INSTANTIATE_TEST_SUITE_P(
    Series, ThreadCount,
    ::testing::Values(SeriesCase{"charts_english", kData / "charts_english.kv8d", 0},
                      SeriesCase{"charts_si", kData / "charts_si.kv8d", 0},
                      SeriesCase{"rock_band_charts", kData / "rock_band_charts.kv8d", 0},
                      SeriesCase{"length_series", kData / "length_series.kv8d", 0},
                      // The jobs read the ignored top portion of the run's input.
                      SeriesCase{"length_series_top_length", kData / "length_series_top_length.kv8d", 0},
                      SeriesCase{"chart_diameters_beyond_table", kData / "chart_diameters_beyond_table.kv8d", 0},
                      SeriesCase{"sand_english", kExamples / "sand_english.kv8d", 0},
                      SeriesCase{"belled_sand_lrfd", kExamples / "belled_sand_lrfd.kv8d", 0},
                      SeriesCase{"sand_si_uplift", kExamples / "sand_si_uplift.kv8d", 0},
                      SeriesCase{"need_another_layer", kData / "need_another_layer.kv8d", 7},
                      SeriesCase{"clay_belled_fs", kData / "clay_belled_fs.kv8d", 0},
                      SeriesCase{"sand_clay_si", kData / "sand_clay_si.kv8d", 0},
                      SeriesCase{"decomposed_rock_tip", kData / "decomposed_rock_tip.kv8d", 0},
                      SeriesCase{"strength_curve_stop", kData / "strength_curve_stop.kv8d", 2},
                      SeriesCase{"tz_depths", kData / "tz_depths.kv8d", 0},
                      SeriesCase{"weak_rock_socket", kData / "weak_rock_socket.kv8d", 0},
                      SeriesCase{"strong_rock_end_bearing", kData / "strong_rock_end_bearing.kv8d", 0},
                      SeriesCase{"strong_rock_side_base_si", kData / "strong_rock_side_base_si.kv8d", 0},
                      SeriesCase{"weak_rock_warnings", kData / "weak_rock_warnings.kv8d", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The largest grid, 100 lengths by 20 diameters: its report is the one the
// engine wrote before the shafts were computed on a pool (22,848,766 bytes,
// hash taken of that report), and every other file is the same for 1, 2
// and 8 threads.
TEST(ThreadCount, LargestGridReportIsTheSerialEnginesForOneTwoAndEightThreads) {
  const fs::path grid = fs::path(KORVAN_BENCH_DATA) / "design_chart_grid.kv8d";
  ScratchRun serial(grid);
  ASSERT_EQ(serial.run(RunSettings{1}), 0);
  const auto expected = filesOf(serial);
  const std::string& report = expected.at("design_chart_grid.kv8o");
  EXPECT_EQ(report.size(), 22848766u);
  EXPECT_EQ(fnv1a(report), 0x949a0579cb9aaf31ULL);
  for (const int threads : {2, 8}) {
    ScratchRun run(grid);
    ASSERT_EQ(run.run(RunSettings{threads}), 0);
    const auto files = filesOf(run);
    ASSERT_EQ(files.size(), expected.size());
    for (const auto& [name, text] : expected) {
      ASSERT_TRUE(files.count(name)) << name;
      EXPECT_TRUE(files.at(name) == text) << name << " differs with " << threads << " threads";
    }
  }
}

struct SettingCase {
  const char* text;  // KORVAN_THREADS, or null when unset
  unsigned hardware;
  int threads;
};

void PrintTo(const SettingCase& c, std::ostream* os) {
  *os << (c.text != nullptr ? c.text : "(unset)") << " on " << c.hardware << " hardware threads";
}

class ThreadSetting : public ::testing::TestWithParam<SettingCase> {};

TEST_P(ThreadSetting, FollowsTheVariableOrTheMachine) {
  const SettingCase& c = GetParam();
  EXPECT_EQ(runSettingsFrom(c.text, c.hardware).threads, c.threads);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ThreadSetting,
    ::testing::Values(SettingCase{nullptr, 2, 2},         // unset: the machine's threads
                      SettingCase{nullptr, 0, 1},         // a machine that cannot tell: one thread
                      SettingCase{nullptr, 512, kMaxThreads},
                      SettingCase{"1", 8, 1}, SettingCase{"3", 2, 3},
                      SettingCase{"64", 2, 64}, SettingCase{"65", 2, kMaxThreads},
                      SettingCase{"99999999999999999999", 2, kMaxThreads},
                      // Not a whole number from 1 up: the machine's threads.
                      SettingCase{"", 4, 4}, SettingCase{"0", 4, 4}, SettingCase{"-2", 4, 4},
                      SettingCase{"2x", 4, 4}, SettingCase{" 2", 4, 4}, SettingCase{"two", 4, 4},
                      SettingCase{"-99999999999999999999", 4, 4}));

}  // namespace
}  // namespace korvan::test
