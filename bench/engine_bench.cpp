// Time of whole engine runs (all files written, in a scratch directory), of
// the record writer alone, and of the results export (korvan --json) of the
// largest design-chart grid.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>

#include "common/record.h"
#include "results_export/project_results.h"
#include "results_export/results_json.h"
#include "run_fixture.h"

namespace {

namespace fs = std::filesystem;

void runProject(benchmark::State& state, const fs::path& project, int expected) {
  korvan::test::ScratchRun run(project);
  for (auto _ : state) {
    const int code = run.run();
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
void LargestDesignChartGrid(benchmark::State& state) {
  runProject(state, fs::path(KORVAN_BENCH_DATA) / "design_chart_grid.kv8d", 0);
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

}  // namespace

BENCHMARK(SandRun)->Unit(benchmark::kMillisecond);
BENCHMARK(ClayRunWithTzCurves)->Unit(benchmark::kMillisecond);
BENCHMARK(BelledClayRun)->Unit(benchmark::kMillisecond);
BENCHMARK(WeakRockSocketRun)->Unit(benchmark::kMillisecond);
BENCHMARK(StrongRockSocketRun)->Unit(benchmark::kMillisecond);
BENCHMARK(LargestDesignChartGrid)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(LargestDesignChartGridJson)->Unit(benchmark::kMillisecond);
BENCHMARK(RecordWriter)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
