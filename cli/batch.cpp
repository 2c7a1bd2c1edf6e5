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
constexpr int kChildOutputFailed = 5;

int childCode(Outcome outcome) {
  switch (outcome) {
    case Outcome::kResultZero: return kChildZero;
    case Outcome::kResultNonzero: return kChildNonzero;
    case Outcome::kNotRun: return kChildNotRun;
    case Outcome::kNoEngine: return kChildNoEngine;
    case Outcome::kOutputFailed: return kChildOutputFailed;
  }
  return kChildNotRun;
}

Outcome outcomeOfChild(int code) {
  switch (code) {
    case kChildZero: return Outcome::kResultZero;
    case kChildNonzero: return Outcome::kResultNonzero;
    case kChildNoEngine: return Outcome::kNoEngine;
    case kChildOutputFailed: return Outcome::kOutputFailed;
    default: return Outcome::kNotRun;
  }
}

// Folds the outcomes into the exit status: the engine unusable beats a failed
// run, which beats success.
class Status {
 public:
  void add(Outcome outcome) {
    if (outcome == Outcome::kNoEngine) noEngine_ = true;
    if (outcome != Outcome::kResultZero && outcome != Outcome::kNoEngine) failed_ = true;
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

// What a batch exports, per project: the CSV folder (empty: none) and the
// JSON entries collected in input order.
struct Exports {
  const ExportRequest& request;
  std::vector<std::filesystem::path> csvFolders;
  std::vector<results::Json>* entries;

  Exports(const ExportRequest& r, const std::vector<fs::path>& projects, std::vector<results::Json>* e)
      : request(r), entries(e) {
    if (r.csvDirectory) csvFolders = cli::csvFolders(projects, *r.csvDirectory);
    else csvFolders.resize(projects.size());
    if (entries) entries->assign(projects.size(), results::Json());
  }
  bool wanted() const { return request.any(); }
};

// Runs project i and exports its results; returns the JSON entry's text
// when one is wanted.
RunReport runAndExport(std::size_t i, const std::vector<fs::path>& projects, const fs::path& library,
                       const RunSettings& settings, const Exports& exports, results::Json* entry) {
  RunReport report = runProject(projects[i], library, settings);
  if (exports.wanted()) {
    results::Json j = exportProject(projects[i], report, exports.csvFolders[i]);
    if (entry) *entry = std::move(j);
  }
  return report;
}

// The JSON entry a child left in its file; a child that died leaves none.
results::Json entryOfChild(std::FILE* file, const fs::path& project) {
  std::string text;
  if (file != nullptr) {
    std::rewind(file);
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
    std::fclose(file);
  }
  results::Json entry = results::Json::parse(text, nullptr, false);
  if (entry.is_discarded() || !entry.is_object()) {
    return skippedProject(project, "the run ended before its results were collected");
  }
  return entry;
}

struct ChildRun {
  pid_t pid = -1;
  std::FILE* out = nullptr;  // the child's stdout and stderr, replayed in input order
  std::FILE* err = nullptr;
  std::FILE* json = nullptr;  // the project's JSON entry, written by the child
  bool done = false;
  Outcome outcome = Outcome::kNotRun;
};

// Starts the run of `project` in a child process whose console goes to
// capture files.
void start(ChildRun& run, std::size_t index, const std::vector<fs::path>& projects, const fs::path& library,
           const RunSettings& settings, const Exports& exports) {
  const fs::path& project = projects[index];
  run.out = std::tmpfile();
  run.err = std::tmpfile();
  if (exports.entries) run.json = std::tmpfile();
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  const pid_t pid = (run.out && run.err) ? ::fork() : -1;
  if (pid == 0) {
    ::dup2(::fileno(run.out), STDOUT_FILENO);
    ::dup2(::fileno(run.err), STDERR_FILENO);
    results::Json entry;
    const Outcome outcome =
        runAndExport(index, projects, library, settings, exports, run.json ? &entry : nullptr).outcome;
    if (run.json) {
      const std::string text = entry.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
      std::fwrite(text.data(), 1, text.size(), run.json);
      std::fflush(run.json);
    }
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
                const RunSettings& settings, int jobs, const Exports& exports) {
  // One check of the library before any child starts, so that a broken
  // installation is reported once and not by every child.
  try {
    EngineLibrary probe(library);
  } catch (const EngineLibraryError& e) {
    complain(e.what());
    if (exports.entries) {
      for (std::size_t i = 0; i < projects.size(); ++i) (*exports.entries)[i] = skippedProject(projects[i], e.what());
    }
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
      start(run, started, projects, library, settings, exports);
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
      if (exports.entries) {
        (*exports.entries)[printed] = printed < started
                                          ? entryOfChild(runs[printed].json, projects[printed])
                                          : skippedProject(projects[printed], "not run: the engine library cannot be used");
      }
      ++printed;
    }
    progress.update(finished, failed);
  }
  progress.clear();
  return status.exitStatus();
}

int runSerial(const std::vector<fs::path>& projects, const fs::path& library,
              const RunSettings& settings, const Exports& exports) {
  Status status;
  for (std::size_t i = 0; i < projects.size(); ++i) {
    if (status.noEngine()) {
      if (exports.entries) {
        (*exports.entries)[i] = skippedProject(projects[i], "not run: the engine library cannot be used");
      }
      continue;
    }
    results::Json* entry = exports.entries ? &(*exports.entries)[i] : nullptr;
    status.add(runAndExport(i, projects, library, settings, exports, entry).outcome);
  }
  return status.exitStatus();
}

}  // namespace

int defaultJobCount() {
  const unsigned cores = std::thread::hardware_concurrency();
  return cores == 0 ? 1 : static_cast<int>(cores);
}

int runBatch(const std::vector<fs::path>& projects, const fs::path& library,
             const RunSettings& settings, int jobs, const ExportRequest& request,
             std::vector<results::Json>* entries) {
  const Exports exports(request, projects, entries);
  if (jobs <= 0) jobs = defaultJobCount();
  if (jobs == 1 || projects.size() < 2) return runSerial(projects, library, settings, exports);
  return runParallel(projects, library, settings, jobs, exports);
}

}  // namespace korvan::cli
