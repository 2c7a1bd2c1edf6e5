/*
 * Turns the text of the thread setting into a RunSettings. The default is the hardware count held
 * to 1 to kMaxThreads, so a count of 0 gives 1. Only text that is wholly a whole number replaces
 * that default.
 */
#include "common/run_settings.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace korvan {

RunSettings runSettingsFrom(const char* threadsSetting, unsigned hardwareThreads) {
  RunSettings s;
  s.threads = std::clamp(static_cast<int>(std::min<unsigned>(hardwareThreads, kMaxThreads)), 1, kMaxThreads);
  if (threadsSetting == nullptr) return s;
  const char* const end = threadsSetting + std::strlen(threadsSetting);
  long long n = 0;
  const auto [stop, ec] = std::from_chars(threadsSetting, end, n);
  // A digit string too long for long long still asks for many threads and gives kMaxThreads. Text
  // such as "-3", "0" or "8x", and empty text, keep the default.
  if (ec == std::errc::result_out_of_range && stop == end && *threadsSetting != '-') {
    s.threads = kMaxThreads;
  } else if (ec == std::errc() && stop == end && n >= 1) {
    s.threads = static_cast<int>(std::min<long long>(n, kMaxThreads));
  }
  return s;
}

RunSettings runSettingsFromEnvironment() {
  return runSettingsFrom(std::getenv("KORVAN_THREADS"), std::thread::hardware_concurrency());
}

}  // namespace korvan
