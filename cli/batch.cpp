#include "batch.h"
#include "pdf_output.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <iostream>
#include <string>
#include <thread>

#include "engine_library.h"
#include "platform/cli_platform.h"
#include "platform/processes.h"

namespace korvan::cli {

namespace fs = std::filesystem;

namespace {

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
      : total_(total), enabled_(platform::standardErrorIsTerminal()), start_(Clock::now()) {}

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

// Copies a file that captured a run's console onto `to`, then deletes it.
void replay(const fs::path& capture, std::ostream& to) {
  std::FILE* f = std::fopen(capture.c_str(), "rb");
  if (f != nullptr) {
    char buffer[8192];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
      to.write(buffer, static_cast<std::streamsize>(n));
    }
    std::fclose(f);
  }
  to.flush();
  std::error_code ec;
  fs::remove(capture, ec);
}

// What a batch exports, per project: the CSV folder (empty: none) and the
// JSON entries collected in input order.
struct Exports {
  const ExportRequest& request;
  std::vector<std::filesystem::path> csvFolders;
  std::vector<std::filesystem::path> pdfFiles;  // empty: no packages
  std::vector<results::Json>* entries;

  Exports(const ExportRequest& r, const std::vector<fs::path>& projects, std::vector<results::Json>* e)
      : request(r), entries(e) {
    if (r.csvDirectory) csvFolders = cli::csvFolders(projects, *r.csvDirectory);
    else csvFolders.resize(projects.size());
    if (r.pdf) pdfFiles = cli::pdfFiles(projects, *r.pdf);
    if (entries) entries->assign(projects.size(), results::Json());
  }
  bool wanted() const { return request.any(); }
  void skip(std::size_t index, const fs::path& project, const std::string& reason) const {
    if (entries) (*entries)[index] = skippedProject(project, reason);
  }
};

// Runs project i and exports its results into `entry` when one is wanted.
RunReport runAndExport(std::size_t i, const std::vector<fs::path>& projects, const fs::path& library,
                       const RunSettings& settings, const Exports& exports, results::Json* entry) {
  bool exported = false;
  auto exportResults = [&](RunReport& report) {
    exported = true;
    if (exports.wanted()) {
      results::Json j = exportProject(projects[i], report, exports.csvFolders[i]);
      if (entry) *entry = std::move(j);
    }
    if (!exports.pdfFiles.empty()) writePackage(pdfProgram(), projects[i], report, exports.pdfFiles[i]);
  };
  // A run's results are read while its project is locked: another run of
  // the same project would rewrite the plot data under the reader.
  RunReport report = runProject(projects[i], library, settings, exportResults);
  // a project that did not reach the engine is exported as not run
  if (!exported) exportResults(report);
  return report;
}

constexpr const char* kEngineUnusable = "not run: the engine library cannot be used";

// What a worker tells the parent after each project: small enough for one
// atomic pipe write, so the workers can share one pipe.
struct Finished {
  std::int32_t worker;
  std::int32_t index;
  Outcome outcome;
};

// Where a project's console is captured until its turn to be printed.
struct Captures {
  fs::path directory;
  fs::path out(std::size_t index) const { return directory / (std::to_string(index) + ".out"); }
  fs::path err(std::size_t index) const { return directory / (std::to_string(index) + ".err"); }
  fs::path json(std::size_t index) const { return directory / (std::to_string(index) + ".json"); }
};

// The JSON entry a worker left for a project; a worker that died leaves none.
results::Json entryOfWorker(const fs::path& file, const fs::path& project) {
  std::ifstream in(file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  std::error_code ec;
  fs::remove(file, ec);
  results::Json entry = results::Json::parse(text, nullptr, false);
  if (entry.is_discarded() || !entry.is_object()) {
    return skippedProject(project, "the run ended before its results were collected");
  }
  return entry;
}

// A worker process runs project after project, as they are handed to it, so
// that it pays for starting a process and warming its memory once, as a
// serial batch does, and not once per project.
void workerLoop(int worker, platform::PipeEnd taskEnd, platform::PipeEnd resultEnd,
                const std::vector<fs::path>& projects, const fs::path& library, const RunSettings& settings,
                const Exports& exports, const Captures& captures) {
  std::uint32_t index = 0;
  while (platform::readAll(taskEnd, &index, sizeof index) && index < projects.size()) {
    platform::redirectConsole(captures.out(index), captures.err(index));
    results::Json entry;
    const Outcome outcome =
        runAndExport(index, projects, library, settings, exports, exports.entries ? &entry : nullptr)
            .outcome;
    if (exports.entries) {
      std::ofstream(captures.json(index), std::ios::binary)
          << entry.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    const Finished done{worker, static_cast<std::int32_t>(index), outcome};
    if (!platform::writeAll(resultEnd, &done, sizeof done)) break;
  }
}

struct Worker {
  platform::ProcessId pid = -1;
  platform::PipeEnd taskEnd = -1;  // the parent's end of the worker's task pipe
  long current = -1;               // the project it runs, or -1
};

// Returns korvan's exit status, or -1 when the workers could not be set up
// (nothing has run then, and the batch runs serially instead).
int runParallel(const std::vector<fs::path>& projects, const fs::path& library,
                const RunSettings& settings, int jobs, const Exports& exports) {
  // One check of the library before any worker starts, so that a broken
  // installation is reported once and not by every worker.
  try {
    EngineLibrary probe(library);
  } catch (const EngineLibraryError& e) {
    complain(e.what());
    for (std::size_t i = 0; i < projects.size(); ++i) exports.skip(i, projects[i], e.what());
    return kExitUsage;
  }

  // A worker that dies between two projects must not take the parent with
  // it: writing to its task pipe then fails instead of ending korvan, and
  // its project goes to another worker.
  platform::ignoreBrokenPipes();

  Captures captures{platform::makeTemporaryFolder("korvan-batch")};
  std::optional<platform::Pipe> results;
  if (!captures.directory.empty()) results = platform::makePipe();
  if (!results) {
    std::error_code ec;
    if (!captures.directory.empty()) fs::remove_all(captures.directory, ec);
    complain("cannot set up the parallel batch (a folder in the temporary folder and a pipe); "
             "running the projects one after another");
    return -1;
  }

  // From here an interrupt or terminate is taken in the loop below, so that
  // the workers end with the batch and their captures do not outlive it.
  platform::HeldStopSignals stopSignals;

  const std::size_t workerCount = std::min<std::size_t>(static_cast<std::size_t>(jobs), projects.size());
  std::vector<Worker> workers;
  for (std::size_t w = 0; w < workerCount; ++w) {
    std::optional<platform::Pipe> task = platform::makePipe();
    if (!task) break;
    const platform::ProcessId pid = platform::startWorker(
        [&] {
          // The worker keeps only its own task pipe's reading end and the
          // result pipe's writing end, so every pipe sees its end when its
          // writer goes.
          stopSignals.releaseInWorker();
          platform::closePipeEnd(results->read);
          platform::closePipeEnd(task->write);
          for (Worker& other : workers) platform::closePipeEnd(other.taskEnd);
        },
        [&] {
          workerLoop(static_cast<int>(w), task->read, results->write, projects, library, settings, exports,
                     captures);
        });
    platform::closePipeEnd(task->read);
    if (pid < 0) {
      platform::closePipeEnd(task->write);
      break;
    }
    workers.push_back(Worker{pid, task->write, -1});
  }
  platform::closePipeEnd(results->write);
  if (workers.empty()) {
    platform::closePipeEnd(results->read);
    std::error_code ec;
    fs::remove_all(captures.directory, ec);
    complain("cannot start worker processes; running the projects one after another");
    return -1;
  }

  enum class State { kWaiting, kRunning, kDone, kSkipped };
  std::vector<State> states(projects.size(), State::kWaiting);
  std::vector<Outcome> outcomes(projects.size(), Outcome::kNotRun);
  Status status;
  Progress progress(projects.size());
  std::size_t next = 0, finished = 0, failed = 0, printed = 0;
  int live = static_cast<int>(workers.size());

  auto ended = [&](std::size_t index, Outcome outcome) {
    states[index] = State::kDone;
    outcomes[index] = outcome;
    status.add(outcome);
    ++finished;
    if (outcome != Outcome::kResultZero) ++failed;
  };
  // Hands the next project to a worker, or tells it there is no more.
  auto feed = [&](Worker& worker) {
    worker.current = -1;
    if (worker.taskEnd < 0) return;
    if (next < projects.size() && !status.noEngine()) {
      const std::uint32_t index = static_cast<std::uint32_t>(next);
      if (platform::writeAll(worker.taskEnd, &index, sizeof index)) {
        worker.current = static_cast<long>(next);
        states[next++] = State::kRunning;
        return;
      }
    }
    platform::closePipeEnd(worker.taskEnd);
  };
  for (Worker& worker : workers) feed(worker);

  // Tells the workers there is no more, waits for them and removes the
  // captures: the end of every batch, finished or stopped.
  auto endBatch = [&] {
    progress.clear();
    for (Worker& worker : workers) {
      platform::closePipeEnd(worker.taskEnd);
      if (worker.pid > 0) platform::waitForProcess(worker.pid);
    }
    platform::closePipeEnd(results->read);
    std::error_code ec;
    fs::remove_all(captures.directory, ec);
  };
  // Stops the workers first: what was not printed yet is not presented as done.
  auto stopBatch = [&](int signal) {
    for (Worker& worker : workers) {
      if (worker.pid > 0) platform::stopProcess(worker.pid);
    }
    endBatch();
    stopSignals.endBy(signal);
  };

  while (printed < projects.size()) {
    if (const int signal = stopSignals.take()) stopBatch(signal);
    Finished done{};
    const bool ready = live > 0 && platform::waitReadable(results->read, 200);
    if (ready && platform::readAll(results->read, &done, sizeof done) && done.worker >= 0 &&
        static_cast<std::size_t>(done.worker) < workers.size()) {
      Worker& worker = workers[static_cast<std::size_t>(done.worker)];
      if (worker.current == done.index) {
        ended(static_cast<std::size_t>(done.index), done.outcome);
        feed(worker);
      }
    }
    // A worker that died in the middle of a project: that project failed.
    for (Worker& worker : workers) {
      const std::optional<platform::ProcessEnd> end = platform::endedProcess(worker.pid);
      if (!end) continue;
      worker.pid = -1;
      --live;
      if (worker.current >= 0) {
        const std::size_t index = static_cast<std::size_t>(worker.current);
        std::ofstream(captures.err(index), std::ios::app)
            << "korvan: the run of " << projects[index].string() << " ended abnormally"
            << (end->signalled ? " (signal " + std::to_string(end->signal) + ")" : "")
            << "\n";
        ended(index, Outcome::kNotRun);
        worker.current = -1;
      }
      platform::closePipeEnd(worker.taskEnd);
    }
    // Nobody left to run the rest (the engine became unusable, or every
    // worker died): it is not run.
    if (live == 0 || status.noEngine()) {
      bool anyRunning = false;
      for (const Worker& worker : workers) anyRunning = anyRunning || worker.current >= 0;
      if (!anyRunning) {
        for (std::size_t i = 0; i < projects.size(); ++i) {
          if (states[i] == State::kWaiting) states[i] = State::kSkipped;
        }
      }
    }

    if (printed < projects.size() && states[printed] != State::kWaiting &&
        states[printed] != State::kRunning) {
      progress.clear();
    }
    while (printed < projects.size() &&
           (states[printed] == State::kDone || states[printed] == State::kSkipped)) {
      if (states[printed] == State::kDone) {
        replay(captures.out(printed), std::cout);
        replay(captures.err(printed), std::cerr);
        if (exports.entries) {
          (*exports.entries)[printed] = entryOfWorker(captures.json(printed), projects[printed]);
        }
      } else {
        exports.skip(printed, projects[printed], kEngineUnusable);
      }
      ++printed;
    }
    progress.update(finished, failed);
  }
  endBatch();
  return status.exitStatus();
}

int runSerial(const std::vector<fs::path>& projects, const fs::path& library,
              const RunSettings& settings, const Exports& exports) {
  Status status;
  for (std::size_t i = 0; i < projects.size(); ++i) {
    if (status.noEngine()) {
      exports.skip(i, projects[i], kEngineUnusable);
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
  const int status = runParallel(projects, library, settings, jobs, exports);
  // -1: the parallel batch could not be set up before any project ran.
  return status >= 0 ? status : runSerial(projects, library, settings, exports);
}

}  // namespace korvan::cli
