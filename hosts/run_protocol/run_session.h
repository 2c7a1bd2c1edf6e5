// One engine run, isolated from every other run, from either host program.
//
// The engine reads names.dat from the current directory and writes a few
// files of fixed names there (TZDIAM.DAT, CHART.DAT, TZDATA.DAT, ROCKMSG.DAT).
// Two runs sharing a directory would read each other's names.dat and
// overwrite each other's scratch files, so every run gets a private working
// directory of its own, created in a folder below the project's directory
// (".korvan-runs/run-XXXXXX"): names.dat and the fixed-name files live there,
// while the report, plot data, runtime file and curve report are written
// straight beside the project through the paths in names.dat. The folder is
// removed by the run that leaves it empty. Keeping the working directories in
// a folder of their own lets a run look for abandoned ones without listing
// the project's directory, which in a study holds thousands of files.
//
// Two runs of the same project would write the same outputs, so a run holds
// a lock on the project file from the start of the session to its end; a
// second run of that project waits for the first. Locks are advisory locks of
// the kernel, dropped when a process dies, and a working directory left by a
// killed run is removed by the next run in that directory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include "run_protocol/file_lock.h"
#include "run_protocol/run_files.h"

namespace korvan::hosts {

// The beginning of a private working directory's name (in kWorkFolder).
inline constexpr std::string_view kWorkDirectoryPrefix = "run-";

// Why a run could not be prepared (names.dat or the working directory could
// not be written, the project could not be locked); the message says which.
class RunSetupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct RunOptions {
  // Keep TZDIAM.DAT and the .kv8w, .kv8t, .kv8q and .kv8l side files.
  bool keepSideFiles = false;
};

class RunSession {
 public:
  // Locks the project, removes working directories abandoned by killed runs,
  // creates this run's working directory and writes names.dat into it.
  // Throws RunSetupError.
  RunSession(const RunFiles& files, RunOptions options);
  // Finishes the session if finish() was not called.
  ~RunSession();
  RunSession(const RunSession&) = delete;
  RunSession& operator=(const RunSession&) = delete;

  // The directory to make current for the engine call.
  const std::filesystem::path& workDirectory() const { return workDirectory_; }

  // After the engine has returned: moves the engine's fixed-name outputs
  // (CHART.DAT, TZDATA.DAT, ROCKMSG.DAT; TZDIAM.DAT only when side files are
  // kept) beside the project, replacing older copies; deletes the side files
  // unless they are kept; removes the working directory with names.dat; and
  // releases the project. Does nothing a second time.
  void finish() noexcept;

 private:
  RunFiles files_;
  RunOptions options_;
  FileLock projectLock_;
  std::filesystem::path workDirectory_;
  FileLock workLock_;
  bool finished_ = false;
};

// One whole run: a session, its working directory current and LC_NUMERIC "C"
// while `callEngine` runs, `afterCall` (if any) with the engine's result while
// the session still holds the project, then the session's finish. Throws
// RunSetupError when the run could not be prepared, and
// std::filesystem::filesystem_error when the working directory cannot be
// entered; the engine has not been called then.
std::int32_t runInSession(const RunFiles& files, RunOptions options,
                          const std::function<std::int32_t()>& callEngine,
                          const std::function<void(std::int32_t)>& afterCall = {});

}  // namespace korvan::hosts
