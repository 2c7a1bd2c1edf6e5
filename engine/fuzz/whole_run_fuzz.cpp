// libFuzzer target: a whole engine run on a fuzzed project file, in a
// scratch directory of this process. Besides no crash, the run must return
// a documented code other than 16 (internal error), format no NaN or
// infinity into any of its files, and give no shaft less side resistance
// than a shorter one.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "common/record.h"
#include "entry/engine_run.h"
#include "output_checks.h"
#include "run_fixture.h"

namespace {

namespace fs = std::filesystem;

const fs::path& scratchDir() {
  static const fs::path dir = [] {
    fs::path d = fs::temp_directory_path() / ("korvan_fuzz_" + std::to_string(::getpid()));
    fs::create_directories(d);
    return d;
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string project(reinterpret_cast<const char*>(data), size);
  const fs::path dir = scratchDir();
  korvan::test::writeFile(dir / "p.kv8d", project);
  std::string names = "2017.8.5\n";
  for (const char* ext : {"kv8d", "kv8o", "kv8p", "kv8r", "kv8z", "kv8w", "kv8t", "kv8q", "kv8l"}) {
    names += std::string("p.") + ext + "\n";
  }
  korvan::test::writeFile(dir / "names.dat", names);

  const fs::path previous = fs::current_path();
  fs::current_path(dir);
  korvan::NonFiniteCount nonFinite;
  const int code = korvan::codeNumber(korvan::runEngine(5, korvan::test::fixedTime()));
  fs::current_path(previous);
  if (!korvan::fuzz::acceptedResult(code)) {
    std::fprintf(stderr, "result code %d (internal error or undocumented)\n", code);
    __builtin_trap();
  }
  if (nonFinite.values() > 0) {
    std::fprintf(stderr, "%lld NaN or infinite values formatted\n", nonFinite.values());
    __builtin_trap();
  }
  if (const double at = korvan::fuzz::sideResistanceFallsAt(korvan::test::readFile(dir / "p.kv8p")); at >= 0.0) {
    std::fprintf(stderr, "the side resistance falls at a length of %g\n", at);
    __builtin_trap();
  }
  return 0;
}
