#include "batch.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

#include "engine_library.h"

namespace korvan::cli {

namespace fs = std::filesystem;

namespace {

// Exit codes of a child process that ran one project.
constexpr int kChildZero = 0;
constexpr int kChildNonzero = 1;
constexpr int kChildNotRun = 3;
constexpr int kChildNoEngine = 4;

int childCode(Outcome outcome) {
  switch (outcome) {
    case Outcome::kResultZero: return kChildZero;
    case Outcome::kResultNonzero: return kChildNonzero;
    case Outcome::kNotRun: return kChildNotRun;
    case Outcome::kNoEngine: return kChildNoEngine;
  }
  return kChildNotRun;
}

Outcome outcomeOfChild(int code) {
  switch (code) {
    case kChildZero: return Outcome::kResultZero;
    case kChildNonzero: return Outcome::kResultNonzero;
    case kChildNoEngine: return Outcome::kNoEngine;
    default: return Outcome::kNotRun;
  }
}

// Folds the outcomes into the exit status: the engine unusable beats a failed
// run, which beats success.
class Status {
 public:
  void add(Outcome outcome) {
    if (outcome == Outcome::kNoEngine) noEngine_ = true;
    if (outcome == Outcome::kResultNonzero || outcome == Outcome::kNotRun) failed_ = true;
  }
  bool noEngine() const { return noEngine_; }
  int exitStatus() const { return noEngine_ ? kExitUsage : failed_ ? kExitRunFailed : kExitOk; }

 private:
  bool noEngine_ = false;
  bool failed_ = false;
};

// "korvan: 12/200 done, 1 failed" on a terminal's stderr, rewritten in place,
// once the batch has taken longer than a second.
class Progress {
 public:
  explicit Progress(std::size_t total)
      : total_(total), enabled_(::isatty(STDERR_FILENO) == 1), start_(Clock::now()) {}

  void update(std::size_t done, std::size_t failed) {
    if (!enabled_ || Clock::now() - start_ < std::chrono::seconds(1)) return;
    std::cerr << "\rkorvan: " << done << "/" << total_ << " done, " << failed << " failed"
              << std::flush;
    shown_ = true;
  }
  // Clears the line before other output goes to the terminal.
  void clear() {
    if (!shown_) return;
    std::cerr << "\r\033[K" << std::flush;
    shown_ = false;
  }

 private:
  using Clock = std::chrono::steady_clock;
  std::size_t total_;
  bool enabled_;
  Clock::time_point start_;
  bool shown_ = false;
};

// Copies what a child wrote to a capture file onto `to`.
void replay(std::FILE* capture, std::ostream& to) {
  if (capture == nullptr) return;
  std::rewind(capture);
  char buffer[8192];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, capture)) > 0) {
    to.write(buffer, static_cast<std::streamsize>(n));
  }
  to.flush();
  std::fclose(capture);
}

struct ChildRun {
  pid_t pid = -1;
  std::FILE* out = nullptr;  // the child's stdout and stderr, replayed in input order
  std::FILE* err = nullptr;
  bool done = false;
  Outcome outcome = Outcome::kNotRun;
};

// Starts the run of `project` in a child process whose console goes to
// capture files.
void start(ChildRun& run, const fs::path& project, const fs::path& library,
           const RunSettings& settings) {
  run.out = std::tmpfile();
  run.err = std::tmpfile();
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  const pid_t pid = (run.out && run.err) ? ::fork() : -1;
  if (pid == 0) {
    ::dup2(::fileno(run.out), STDOUT_FILENO);
    ::dup2(::fileno(run.err), STDERR_FILENO);
    const Outcome outcome = runProject(project, library, settings);
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    ::_exit(childCode(outcome));
  }
  if (pid < 0) {
    if (run.err == nullptr) run.err = std::tmpfile();
    if (run.err) std::fprintf(run.err, "korvan: cannot start a process for %s\n", project.c_str());
    return;
  }
  run.pid = pid;
}

int runParallel(const std::vector<fs::path>& projects, const fs::path& library,
                const RunSettings& settings, int jobs) {
  // One check of the library before any child starts, so that a broken
  // installation is reported once and not by every child.
  try {
    EngineLibrary probe(library);
  } catch (const EngineLibraryError& e) {
    complain(e.what());
    return kExitUsage;
  }

  std::vector<ChildRun> runs(projects.size());
  Status status;
  Progress progress(projects.size());
  std::size_t started = 0, finished = 0, failed = 0, printed = 0;
  int running = 0;

  auto ended = [&](ChildRun& run, Outcome outcome) {
    run.done = true;
    run.outcome = outcome;
    status.add(outcome);
    ++finished;
    if (outcome != Outcome::kResultZero) ++failed;
  };

  while (printed < runs.size()) {
    // The engine became unusable: what has not started does not run.
    const std::size_t startable = status.noEngine() ? started : runs.size();
    while (running < jobs && started < startable) {
      ChildRun& run = runs[started];
      start(run, projects[started], library, settings);
      if (run.pid > 0) ++running;
      else ended(run, Outcome::kNotRun);
      ++started;
    }
    if (running > 0) {
      int wstatus = 0;
      const pid_t pid = ::waitpid(-1, &wstatus, 0);
      for (std::size_t i = 0; pid > 0 && i < started; ++i) {
        ChildRun& run = runs[i];
        if (run.pid != pid || run.done) continue;
        --running;
        if (WIFEXITED(wstatus)) {
          ended(run, outcomeOfChild(WEXITSTATUS(wstatus)));
        } else {
          std::fprintf(run.err, "korvan: the run of %s ended abnormally (signal %d)\n",
                       projects[i].c_str(), WTERMSIG(wstatus));
          ended(run, Outcome::kNotRun);
        }
      }
    } else if (started < runs.size()) {
      for (std::size_t i = started; i < runs.size(); ++i) runs[i].done = true;
    }

    if (printed < runs.size() && runs[printed].done) progress.clear();
    while (printed < runs.size() && runs[printed].done) {
      replay(runs[printed].out, std::cout);
      replay(runs[printed].err, std::cerr);
      ++printed;
    }
    progress.update(finished, failed);
  }
  progress.clear();
  return status.exitStatus();
}

int runSerial(const std::vector<fs::path>& projects, const fs::path& library,
              const RunSettings& settings) {
  Status status;
  for (const fs::path& project : projects) {
    status.add(runProject(project, library, settings));
    if (status.noEngine()) break;
  }
  return status.exitStatus();
}

}  // namespace

int defaultJobCount() {
  const unsigned cores = std::thread::hardware_concurrency();
  return cores == 0 ? 1 : static_cast<int>(cores);
}

int runBatch(const std::vector<fs::path>& projects, const fs::path& library,
             const RunSettings& settings, int jobs) {
  if (jobs <= 0) jobs = defaultJobCount();
  if (jobs == 1 || projects.size() < 2) return runSerial(projects, library, settings);
  return runParallel(projects, library, settings, jobs);
}

}  // namespace korvan::cli
