// Runs that cannot go on end with their own result code and a clear message
// in the runtime file, and never take the host down.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "entry/engine_run.h"
#include "run_fixture.h"

namespace korvan::test {
namespace {

namespace fs = std::filesystem;

// A sand project around one layer line and its two parameter lines.
std::string project(const std::string& record4, const std::string& record5, const std::string& layers) {
  return "Hostile input\n1 \n2 1 1 1 0 2 0 0 0 0 0\n" + record4 + "\n" + record5 + "\n" + layers;
}

const std::string kSandLayer = "1 30 \n0.0 115 32 0 10 0 0 0.55 0.5 \n0.0 118 34 0 20 0 0 0.55 0.5 \n1 \n0 0 \n";

struct ErrorCase {
  const char* name;
  std::string text;
  int code;
  const char* message;  // part of the runtime file's message
};

// Failure messages show the case, not its bytes.
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class RunErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(RunErrors, EndWithCodeAndMessage) {
  const ErrorCase& c = GetParam();
  const fs::path source = fs::temp_directory_path() / ("korvan_err_" + std::to_string(::getpid()) + ".kv8d");
  writeFile(source, c.text);
  ScratchRun run(source);
  fs::remove(source);
  EXPECT_EQ(run.run(), c.code);
  const std::string runtime = run.output("kv8r");
  EXPECT_NE(runtime.find("*********************ERROR**********************"), std::string::npos) << runtime;
  EXPECT_NE(runtime.find(c.message), std::string::npos) << runtime;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunErrors,
    ::testing::Values(
        ErrorCase{"ShaftWithoutModulus", project("3 0 0 0 0 0 0", "1 10 30 2 2.5", kSandLayer), 12,
                  "elastic modulus of the shaft"},
        ErrorCase{"BellWithoutAngle", project("3 0 2 0 0 0 4000000", "1 10 30 2 2.5", kSandLayer), 12, ""},
        ErrorCase{"BellNarrowerThanStem", project("3 0 0.5 30 0 0 4000000", "1 10 30 2 2.5", kSandLayer), 12,
                  "ratio of base to shaft diameter"},
        ErrorCase{"ProfileDeeperThanTheTables",
                  project("3 0 0 0 0 0 4000000", "1 10 30 2 2.5",
                          "1 600 \n0.0 115 32 0 10 0 0 0.55 0.5 \n0.0 118 34 0 20 0 0 0.55 0.5 \n1 \n0 0 \n"),
                  // The walk steps by whole feet: at 504 ft it leaves the profile's
                  // 504 entries (0 to 503 ft); line 6 gives the layer's bottom.
                  13, "line 6: the shaft tip would reach 504.0 ft in layer 1, deeper than the 503 ft"},
        // A bell at 0.01 degrees from the vertical: H = (6 - 3) / (2 tan(0.01/57.29))
        // + 0.25 ft of toe = 8593.7 ft, below the first foot of the walk.
        ErrorCase{"BellTallerThanTheTables", project("3 0 2 0.01 0 0 4000000", "1 10 30 2 2.5", kSandLayer), 13,
                  "line 6: the shaft tip would reach 8594.7 ft in layer 1 (8593.7 ft of it for the bell and the "
                  "ignored bottom portion)"},
        ErrorCase{"NotANumber", project("3 0 zero 0 0 0 4000000", "1 10 30 2 2.5", kSandLayer), 12, "line 4"},
        ErrorCase{"Truncated", project("3 0 0 0 0 0 4000000", "1 10 30 2 2.5", "1 30 \n0.0 115 32"), 12, ""},
        // Magnitudes no shaft has: before the ranges, 2 x 3.6e14 ft of base
        // diameter and 2 x 2e9 ft of socket became base points through an
        // int conversion that overflowed. The limits named are those of the
        // README's table of ranges (line 4 is record 4, line 8 the rock's top line).
        ErrorCase{"StemDiameterOfAStar",
                  project("3.6e14 0 0 0 0 0 4000000", "1 10 30 2 2.5", kSandLayer), 12,
                  "line 4: the value for the minimum shaft diameter (DSTART) must lie between 0.1 and 50 ft, "
                  "found \"3.6e14\""},
        ErrorCase{"SocketDiameterOfAStar",
                  project("3 0 0 0 0 0 4000000", "1 10 30 2 2.5",
                          "4 30 \n2e6 5e5 1 0 2e9 0 1e6 80 0 0.55 0.5 \n2e6 5e5 1 0 2e9 0 1e6 80 0 0.55 0.5 \n"),
                  12, "line 7: the value for the socket diameter at the top of layer 1 must lie between 0 and 50 ft"},
        // 16 m of SI diameter lies beyond the 15 m of the SI range.
        ErrorCase{"SiDiameterBeyondRange",
                  "Hostile input\n2 \n2 1 1 1 0 2 0 0 0 0 0\n16 0 0 0 0 0 27000000\n1 3 10 2 2.5\n" + kSandLayer, 12,
                  "between 0.03 and 15 m"},
        ErrorCase{"NegativeUnitWeight",
                  project("3 0 0 0 0 0 4000000", "1 10 30 2 2.5",
                          "1 30 \n0.0 -115 32 0 10 0 0 0.55 0.5 \n0.0 118 34 0 20 0 0 0.55 0.5 \n1 \n0 0 \n"),
                  12, "line 7: the value for the unit weight at the top of layer 1 must lie between 0 and 300 lb/ft3"},
        ErrorCase{"FrictionAngleBeyondNinety",
                  project("3 0 0 0 0 0 4000000", "1 10 30 2 2.5",
                          "1 30 \n0.0 115 95 0 10 0 0 0.55 0.5 \n0.0 118 34 0 20 0 0 0.55 0.5 \n1 \n0 0 \n"),
                  12, "line 7: the value for the friction angle at the top of layer 1 must lie between 0 and 60 degrees"},
        ErrorCase{"ShaftModulusOfAStar", project("3 0 0 0 0 0 4e14", "1 10 30 2 2.5", kSandLayer), 12,
                  "between 0 and 100000000 lb/in2"},
        // A design load (METHOD 1) with a series of lengths (IPENT 1): the
        // record-5 value would be taken for the longest length.
        ErrorCase{"DesignLoadWithLengthSeries",
                  "Hostile input\n1 \n1 1 1 1 0 2 1 0 0 0 0\n3 0 0 0 0 0 4000000\n1 10 300 2 2.5\n0 0 \n" +
                      kSandLayer,
                  12, "line 3: a series of shaft lengths (IPENT) needs a given shaft length (METHOD 2)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RunErrorsOfTheFiles, MissingProjectFileIsReported) {
  ScratchRun run(fs::path("does-not-exist.kv8d"));
  EXPECT_EQ(run.run(), 11);
  EXPECT_NE(run.output("kv8r").find("cannot be opened"), std::string::npos);
  EXPECT_FALSE(run.output("kv8o").empty());  // banner and date are still written
}

TEST(RunErrorsOfTheFiles, MissingNamesFileReturnsACodeWithoutAConsole) {
  if (isatty(STDIN_FILENO)) GTEST_SKIP() << "a terminal is attached: the engine would ask for names";
  ScratchRun run(fs::path(KORVAN_EXAMPLES) / "sand_english.kv8d");
  const fs::path previous = fs::current_path();
  fs::current_path(run.dir());
  EXPECT_EQ(codeNumber(runEngine(5, fixedTime())), 10);
  fs::current_path(previous);
}

// The shared library as a host sees it.
class EngineLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    handle_ = dlopen(KORVAN_ENGINE_LIB, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle_, nullptr) << dlerror();
    entry_ = reinterpret_cast<int32_t (*)(int32_t)>(dlsym(handle_, "IKORVAN"));
    ASSERT_NE(entry_, nullptr);
  }
  void TearDown() override {
    if (handle_) dlclose(handle_);
  }
  void* handle_ = nullptr;
  int32_t (*entry_)(int32_t) = nullptr;
};

TEST_F(EngineLibrary, RequestOtherThanFiveReturnsOneAndTouchesNothing) {
  ScratchRun run(fs::path(KORVAN_EXAMPLES) / "sand_english.kv8d");
  run.writeNames();
  const fs::path previous = fs::current_path();
  fs::current_path(run.dir());
  EXPECT_EQ(entry_(0), 1);
  EXPECT_EQ(entry_(4), 1);
  EXPECT_EQ(entry_(-5), 1);
  fs::current_path(previous);
  int files = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(run.dir())) ++files;
  EXPECT_EQ(files, 2);  // the project and names.dat only
}

TEST_F(EngineLibrary, RunsAProjectThroughTheEntry) {
  ScratchRun run(fs::path(KORVAN_EXAMPLES) / "sand_english.kv8d");
  run.writeNames();
  const fs::path previous = fs::current_path();
  fs::current_path(run.dir());
  EXPECT_EQ(entry_(5), 0);
  fs::current_path(previous);
  EXPECT_NE(run.output("kv8o").find("COMPUTATION RESULTS"), std::string::npos);
}

TEST(EngineLibraryExports, OnlyTheEntryFunction) {
  const std::string command = std::string("nm -D --defined-only '") + KORVAN_ENGINE_LIB + "'";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  ASSERT_TRUE(pipe);
  std::string symbols;
  char line[512];
  while (fgets(line, sizeof line, pipe.get())) {
    const std::string s(line);
    // Only functions and data count: " T ", " D ", " B ", " W " etc.
    if (s.find(" T ") != std::string::npos || s.find(" D ") != std::string::npos ||
        s.find(" B ") != std::string::npos || s.find(" W ") != std::string::npos ||
        s.find(" V ") != std::string::npos || s.find(" R ") != std::string::npos ||
        s.find(" u ") != std::string::npos) {
      symbols += s;
    }
  }
  EXPECT_EQ(symbols.substr(symbols.find_last_of(' ') + 1), "IKORVAN\n");
  EXPECT_EQ(symbols.find('\n'), symbols.size() - 1) << symbols;
}

}  // namespace
}  // namespace korvan::test
