// The processes, pipes and files korvan's batches use beyond the standard
// library: the -j workers, their pipes and captured consoles, and the start
// of korvan-pdf. Declared once for every platform; the implementation lives
// in platform/<platform>/processes.cpp.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace korvan::cli::platform {

// One end of a pipe (a file descriptor); -1 is none.
using PipeEnd = int;
struct Pipe {
  PipeEnd read = -1;
  PipeEnd write = -1;
};

// A pipe whose ends are not inherited by programs started later; nullopt
// when the system refuses one.
std::optional<Pipe> makePipe();
void closePipeEnd(PipeEnd& end);  // and sets it to -1

// Every byte or false (the other end gone, or an error); interrupted calls
// are repeated.
bool writeAll(PipeEnd end, const void* data, std::size_t size);
bool readAll(PipeEnd end, void* data, std::size_t size);

// True when `end` has data (or its writers are gone) within `milliseconds`.
bool waitReadable(PipeEnd end, int milliseconds);

using ProcessId = long;

// Interrupt, terminate and hang-up held back while a batch's workers run:
// the batch looks for them between its other work, stops its workers and
// tidies up, then lets the signal end korvan as it would have at once.
class HeldStopSignals {
 public:
  HeldStopSignals();
  ~HeldStopSignals();  // lets them through again
  HeldStopSignals(const HeldStopSignals&) = delete;
  HeldStopSignals& operator=(const HeldStopSignals&) = delete;

  // The signal that has come, taken off; 0 when none has.
  int take();
  // In a worker: the signals act at once again, as before the batch.
  void releaseInWorker() const;
  // Ends this process by `signal`, as if it had not been held.
  [[noreturn]] void endBy(int signal);

 private:
  struct Saved;  // the signal mask and dispositions from before
  std::unique_ptr<Saved> saved_;
};

// This process.
ProcessId currentProcess();

// Asks `process` to end (a worker of a batch that is being stopped).
void stopProcess(ProcessId process);

// A worker process running `body` on a copy of this process, which ends when
// `body` returns; -1 when it cannot be started. `inChild` runs first in the
// copy (to close the pipe ends it must not hold). A worker ends with korvan:
// one whose parent is gone, even killed outright, is stopped.
ProcessId startWorker(const std::function<void()>& inChild, const std::function<void()>& body);

// How a process ended.
struct ProcessEnd {
  bool signalled = false;  // killed by a signal
  int signal = 0;
  int exitStatus = 0;  // when not signalled
};
// The end of `process` if it has ended, without waiting.
std::optional<ProcessEnd> endedProcess(ProcessId process);
// Waits for the end of `process`.
ProcessEnd waitForProcess(ProcessId process);

// Runs `program` with `arguments` (its own path first) and waits for it; the
// child shares korvan's console. nullopt with `error` set when it cannot be
// started.
std::optional<ProcessEnd> runProgram(const std::vector<std::string>& arguments, std::string& error);

// True when `program` may be started by this user.
bool isExecutable(const std::filesystem::path& program);
// Empty when a file may be written at `file` (in an existing folder), else
// why not.
std::string writeProblem(const std::filesystem::path& file);

// This process's standard output and error go to the two files from now on
// (a worker's capture of one project's console).
void redirectConsole(const std::filesystem::path& out, const std::filesystem::path& err);

// Writing to a pipe whose reader died fails instead of ending the process.
void ignoreBrokenPipes();

// A new, private folder in the temporary folder, named from `prefix`; empty
// when it cannot be made.
std::filesystem::path makeTemporaryFolder(const std::string& prefix);

}  // namespace korvan::cli::platform
