// libFuzzer target: the project-file reader alone. Any input must end in a
// read project or a RunError with a message, never in a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/result_codes.h"
#include "input/project_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < size; ++i) {
    const char c = static_cast<char>(data[i]);
    if (c == '\n') {
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  try {
    (void)korvan::readProject(lines);
  } catch (const korvan::RunError& e) {
    if (std::string(e.what()).empty()) __builtin_trap();
  }
  return 0;
}
