// Time of whole engine runs (all files written, in a scratch directory), of
// the record writer alone, of the results export (korvan --json) of the
// largest design-chart grid, and of the word reader under the plot-data
// reader.
//
// The largest design-chart grid runs with 1 and with 2 threads. With
// KORVAN_BASELINE_ENGINE naming an older build of libKorvan2017_DLL.so, the
// grid also runs through that library's IKORVAN in the same process, and
// the closing lines give the ratios of the times side by side.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "common/record.h"
#include "results_export/project_results.h"
#include "results_export/results_json.h"
#include "common/run_settings.h"
#include "run_fixture.h"
#include "word_reader.h"

namespace {

namespace fs = std::filesystem;

const fs::path kGrid = fs::path(KORVAN_BENCH_DATA) / "design_chart_grid.kv8d";

void runProject(benchmark::State& state, const fs::path& project, int expected,
                std::optional<korvan::RunSettings> settings = std::nullopt) {
  korvan::test::ScratchRun run(project);
  for (auto _ : state) {
    const int code = run.run(settings);
    if (code != expected) state.SkipWithError("unexpected result code");
  }
}

void SandRun(benchmark::State& state) { runProject(state, fs::path(KORVAN_EXAMPLES) / "sand_english.kv8d", 0); }
void ClayRunWithTzCurves(benchmark::State& state) {
  runProject(state, fs::path(KORVAN_TEST_DATA) / "tz_depths.kv8d", 0);
}
void BelledClayRun(benchmark::State& state) {
  runProject(state, fs::path(KORVAN_TEST_DATA) / "clay_belled_fs.kv8d", 0);
}
void WeakRockSocketRun(benchmark::State& state) {
  runProject(state, fs::path(KORVAN_TEST_DATA) / "weak_rock_socket.kv8d", 0);
}
void StrongRockSocketRun(benchmark::State& state) {
  runProject(state, fs::path(KORVAN_TEST_DATA) / "strong_rock_end_bearing.kv8d", 0);
}
// The grid with the thread count as the argument.
void LargestDesignChartGrid(benchmark::State& state) {
  runProject(state, kGrid, 0, korvan::RunSettings{static_cast<int>(state.range(0))});
}

// The grid through an older engine library, loaded beside this one.
void LargestDesignChartGridBaseline(benchmark::State& state, const std::string& library) {
  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    state.SkipWithError("the baseline engine cannot be loaded");
    for (auto _ : state) {
    }
    return;
  }
  using Entry = std::int32_t (*)(std::int32_t);
  const auto entry = reinterpret_cast<Entry>(dlsym(handle, "IKORVAN"));
  korvan::test::ScratchRun run(kGrid);
  run.writeNames();
  const fs::path previous = fs::current_path();
  fs::current_path(run.dir());
  for (auto _ : state) {
    if (entry == nullptr || entry(5) != 0) state.SkipWithError("the baseline engine's run failed");
  }
  fs::current_path(previous);
  dlclose(handle);
}

// What korvan --json adds to a run of the grid: the plot data, project and
// runtime files read back and the JSON text made. Compare with
// LargestDesignChartGrid.
void LargestDesignChartGridJson(benchmark::State& state) {
  korvan::test::ScratchRun run(fs::path(KORVAN_BENCH_DATA) / "design_chart_grid.kv8d");
  if (run.run() != 0) state.SkipWithError("unexpected result code");
  const fs::path base = run.dir() / run.base();
  for (auto _ : state) {
    const auto results = korvan::results::collectResults(fs::path(base).replace_extension(".kv8d"),
                                                         fs::path(base).replace_extension(".kv8p"),
                                                         fs::path(base).replace_extension(".kv8r"), 0);
    benchmark::DoNotOptimize(korvan::results::projectJson(results).dump());
  }
}

void RecordWriter(benchmark::State& state) {
  double x = 0.125;
  for (auto _ : state) {
    benchmark::DoNotOptimize(korvan::record("(1X,F8.1,1X,F8.1,5F9.1,1X,F9.2)", {x, x, x, x, x, x, x, x}));
    benchmark::DoNotOptimize(korvan::record("(E17.4,3E16.4)", {x, x, x, x}));
    x += 1.0;
  }
}

// Keeps the mean real time of the grid runs for the ratios.
class GridReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      const std::string name = r.benchmark_name();
      if (name.find("Grid") != std::string::npos && r.run_type == Run::RT_Iteration) {
        Sum& s = sums_[name.substr(0, name.find("/iterations"))];
        s.seconds += r.GetAdjustedRealTime() * r.iterations;
        s.iterations += r.iterations;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void printRatios() const {
    auto mean = [this](const std::string& name) {
      const auto it = sums_.find(name);
      return it == sums_.end() || it->second.iterations == 0 ? 0.0 : it->second.seconds / it->second.iterations;
    };
    const double one = mean("LargestDesignChartGrid/1");
    const double two = mean("LargestDesignChartGrid/2");
    const double base = mean("LargestDesignChartGridBaseline");
    if (one > 0.0 && two > 0.0) std::printf("grid: 1 thread / 2 threads = %.2f\n", one / two);
    if (base > 0.0 && one > 0.0) std::printf("grid: baseline / 1 thread  = %.2f\n", base / one);
    if (base > 0.0 && two > 0.0) std::printf("grid: baseline / 2 threads = %.2f\n", base / two);
  }

 private:
  struct Sum {
    double seconds = 0.0;
    long long iterations = 0;
  };
  std::map<std::string, Sum> sums_;
};

// The word reader under the plot-data reader (korvan --json and korvandesk
// read every run's plot data through it) over a text of one-word lines, the
// case whose time once grew with the square of the size: the fitted
// complexity must come out as N.
void WordReaderOneWordLines(benchmark::State& state) {
  std::string text;
  for (int64_t i = 0; i < state.range(0); ++i) text += "1\n";
  for (auto _ : state) benchmark::DoNotOptimize(korvan::desk::TWordReader::FromText(text).LineCount());
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(WordReaderOneWordLines)->RangeMultiplier(4)->Range(1 << 12, 1 << 18)->Complexity(benchmark::oN);
BENCHMARK(SandRun)->Unit(benchmark::kMillisecond);
BENCHMARK(ClayRunWithTzCurves)->Unit(benchmark::kMillisecond);
BENCHMARK(BelledClayRun)->Unit(benchmark::kMillisecond);
BENCHMARK(WeakRockSocketRun)->Unit(benchmark::kMillisecond);
BENCHMARK(StrongRockSocketRun)->Unit(benchmark::kMillisecond);
BENCHMARK(LargestDesignChartGrid)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(LargestDesignChartGridJson)->Unit(benchmark::kMillisecond);
BENCHMARK(RecordWriter)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (const char* baseline = std::getenv("KORVAN_BASELINE_ENGINE")) {
    benchmark::RegisterBenchmark("LargestDesignChartGridBaseline", LargestDesignChartGridBaseline,
                                 std::string(baseline))
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5)
        ->UseRealTime();
  }
  GridReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios();
  benchmark::Shutdown();
  return 0;
}
