// How an engine run may use the machine. Fixed once, at the start of the
// run, and carried in the run's context.
#pragma once

namespace korvan {

// Bound of the thread setting: the shafts of a series are few enough that
// more threads than this only cost their start.
inline constexpr int kMaxThreads = 64;

struct RunSettings {
  // Threads that compute the shafts of a series, the calling thread
  // included; 1 runs everything on the calling thread.
  int threads = 1;
};

// The thread count from KORVAN_THREADS when it holds a whole number from 1
// up (larger values are held to kMaxThreads); otherwise, and when it is not
// set, the hardware threads of the machine.
RunSettings runSettingsFromEnvironment();

// The same rule for a given text (null when the variable is not set).
RunSettings runSettingsFrom(const char* threadsSetting, unsigned hardwareThreads);

}  // namespace korvan
