// Replays hostile project files (hand-made ones and every input fuzzing
// found a fault with): each run ends with a documented code, formats no
// NaN or infinity and gives no shaft less side resistance than a shorter one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../fuzz/output_checks.h"
#include "common/record.h"
#include "run_fixture.h"

namespace korvan::test {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> regressionInputs() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(fs::path(KORVAN_TEST_DATA) / "fuzz")) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

TEST(FuzzRegressions, EveryInputEndsCleanly) {
  const std::vector<fs::path> inputs = regressionInputs();
  ASSERT_FALSE(inputs.empty());
  for (const fs::path& input : inputs) {
    SCOPED_TRACE(input.filename().string());
    ScratchRun run(input);
    NonFiniteCount nonFinite;
    const int code = run.run();
    EXPECT_TRUE(fuzz::acceptedResult(code)) << "result " << code;
    EXPECT_EQ(nonFinite.values(), 0) << "NaN or infinite values formatted";
    EXPECT_LT(fuzz::sideResistanceFallsAt(run.output("kv8p")), 0.0) << "side resistance falls";
  }
}

}  // namespace
}  // namespace korvan::test
