#include "analysis/shaft_pipeline.h"

#include <array>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "analysis/plot_records.h"
#include "capacity/capacity_table.h"
#include "capacity/rock_notes.h"
#include "common/record.h"
#include "settlement/case_settlement.h"
#include "settlement/tz_input.h"

namespace korvan {
namespace {

// The channels whose records are kept per shaft. ROCKMSG.DAT is collected
// per case anyway, TZDIAM.DAT is written only for shafts of the first
// length (never jobs), and TZDATA.DAT once at the end of the run.
constexpr std::array<OutChannel Channels::*, 10> kKept{
    &Channels::console,     &Channels::plot,   &Channels::chart,  &Channels::runtime, &Channels::report,
    &Channels::curveReport, &Channels::qwListing, &Channels::qwPlot, &Channels::tzPlot, &Channels::lsPlot};
using KeptText = std::array<std::string, kKept.size()>;

// Shafts pending at most, per thread, before the oldest is written: enough
// to keep the threads busy, few enough to keep the records in memory small.
constexpr std::size_t kAheadPerThread = 4;

// The rest of one shaft: copies of what it reads, what it writes.
struct Job {
  std::shared_ptr<const AnalysisInput> in;  // the run's, shared read-only
  TzInput tz;
  std::vector<CapacityRow> rows;
  ShaftGeometry shaft;
  double designDepth = 0.0, fsb = 1.0;
  int caseNumber = 0, lengthCounter = 0, diameterCounter = 0;
  std::string listing;  // the resampled capacity listing, when due
  std::optional<int> plotCases;
  std::string rockMessages;
  std::array<bool, kKept.size()> open{};

  KeptText written;
  ResultCode result = ResultCode::kOk;
  int lastCurveSet = 0;
  std::optional<ChartShaftLoads> chart;
  long long nonFinite = 0;  // NaN and infinities formatted by the job
  std::exception_ptr error;
  bool done = false;  // guarded by the pool's mutex
};

void runJob(Job& job) {
  RunContext ctx;
  NonFiniteCount count(NonFiniteCount::Mode::Detached);
  try {
    ctx.analysis = job.in;
    for (std::size_t i = 0; i < kKept.size(); ++i) {
      if (job.open[i]) (ctx.ch.*kKept[i]).openBuffered("");
    }
    auto st = std::make_unique<AnalysisState>();
    st->cap.rows = std::move(job.rows);
    st->cap.shaft = job.shaft;
    st->cap.designDepth = job.designDepth;
    st->cap.fsb = job.fsb;
    st->cap.caseNumber = job.caseNumber;
    st->cap.lengthCounter = job.lengthCounter;
    st->cap.diameterCounter = job.diameterCounter;

    ctx.ch.report.write(job.listing);
    copyRockMessages(ctx.ch.report, job.rockMessages);
    job.result = computeTzSettlement(ctx, st->cap, st->set, job.tz);
    job.lastCurveSet = st->set.curveSet;
    job.chart = st->set.shaftChart;
    if (job.result == ResultCode::kOk && job.plotCases) writeCasePlotRecords(ctx, st->cap, st->set, *job.plotCases);
  } catch (...) {
    job.error = std::current_exception();
  }
  for (std::size_t i = 0; i < kKept.size(); ++i) job.written[i] = (ctx.ch.*kKept[i]).takeBuffered();
  job.nonFinite = count.values();
}

// One case while shafts are pending: its records before its job, the job,
// and its records after the job.
struct PendingShaft {
  KeptText before, after;
  std::unique_ptr<Job> job;
};

}  // namespace

struct ShaftPipeline::Impl {
  RunContext& ctx;
  AnalysisState& st;
  int threads = 1;

  std::deque<std::unique_ptr<PendingShaft>> pending;  // in the order of the run
  std::unique_ptr<PendingShaft> current;              // the current case, while its records are kept

  std::mutex mutex;
  std::condition_variable workReady, jobDone;
  std::deque<Job*> queue;  // jobs no thread has taken yet, oldest first
  int running = 0;
  bool stopping = false;
  // The stop of a written shaft that ended the run; nothing after it is
  // written.
  ResultCode stop = ResultCode::kOk;
  std::vector<std::thread> workers;

  Impl(RunContext& c, AnalysisState& s) : ctx(c), st(s), threads(std::max(1, c.settings.threads)) {}

  ~Impl() {
    endDivert();
    {
      std::lock_guard<std::mutex> lock(mutex);
      stopping = true;
      queue.clear();
    }
    workReady.notify_all();
    for (std::thread& t : workers) t.join();
  }

  void divert(KeptText& text) {
    for (std::size_t i = 0; i < kKept.size(); ++i) (ctx.ch.*kKept[i]).divertTo(&text[i]);
  }
  void endDivert() {
    for (OutChannel Channels::*c : kKept) (ctx.ch.*c).endDivert();
  }
  void writeOut(KeptText& text) {
    for (std::size_t i = 0; i < kKept.size(); ++i) (ctx.ch.*kKept[i]).write(text[i]);
  }

  void work() {
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
      workReady.wait(lock, [this] { return stopping || !queue.empty(); });
      if (stopping) return;
      takeAndRun(lock);
    }
  }

  // Runs the oldest queued job; the lock is held on entry and on return.
  void takeAndRun(std::unique_lock<std::mutex>& lock) {
    Job* job = queue.front();
    queue.pop_front();
    ++running;
    lock.unlock();
    runJob(*job);
    lock.lock();
    job->done = true;
    --running;
    jobDone.notify_all();
  }

  void enqueue(Job* job) {
    // Workers start with the first job: a run without a series starts none.
    while (static_cast<int>(workers.size()) < threads - 1) {
      try {
        workers.emplace_back([this] { work(); });
      } catch (const std::system_error&) {
        threads = static_cast<int>(workers.size()) + 1;  // the calling thread does the rest
      }
    }
    {
      std::lock_guard<std::mutex> lock(mutex);
      queue.push_back(job);
    }
    workReady.notify_one();
  }

  // Waits for a job, running queued jobs on this thread meanwhile.
  void waitFor(const Job& job) {
    std::unique_lock<std::mutex> lock(mutex);
    while (!job.done) {
      if (!queue.empty()) {
        takeAndRun(lock);
      } else {
        jobDone.wait(lock);
      }
    }
  }

  // Drops every pending shaft and the current case once no thread runs a
  // job of theirs.
  void dropAll() {
    {
      std::unique_lock<std::mutex> lock(mutex);
      queue.clear();
      jobDone.wait(lock, [this] { return running == 0; });
    }
    pending.clear();
    current.reset();
  }

  // Writes the oldest pending shaft; the channels are not diverted.
  // Returns the stop of a shaft that ended the run, else kOk.
  ResultCode commitOldest() {
    std::unique_ptr<PendingShaft> p = std::move(pending.front());
    pending.pop_front();
    Job& job = *p->job;
    waitFor(job);
    writeOut(p->before);
    writeOut(job.written);
    NonFiniteCount::addToCurrent(job.nonFinite);
    if (job.error || job.result != ResultCode::kOk) {
      // The serial run ends with this shaft: the state it reads after the
      // case loop is this shaft's.
      ctx.ch.rockMsg.openBuffered("ROCKMSG.DAT");
      ctx.ch.rockMsg.write(job.rockMessages);
      ctx.ch.rockMsg.close();
      st.set.lastTzCall = TzDataCall{job.tz, job.lastCurveSet, false, ctx.si()};
      const std::exception_ptr error = job.error;
      stop = job.result;
      dropAll();
      if (error) std::rethrow_exception(error);
      return stop;
    }
    if (job.chart) st.set.charts.store(*job.chart);
    writeOut(p->after);
    return ResultCode::kOk;
  }
};

ShaftPipeline::ShaftPipeline(RunContext& ctx, AnalysisState& st) : impl_(std::make_unique<Impl>(ctx, st)) {}

ShaftPipeline::~ShaftPipeline() = default;

void ShaftPipeline::beginCase() {
  Impl& m = *impl_;
  m.endDivert();
  if (m.pending.empty()) {
    m.current.reset();
    return;
  }
  m.current = std::make_unique<PendingShaft>();
  m.divert(m.current->before);
}

bool ShaftPipeline::takes() const {
  // Shafts of the first length write the curve listings and the plot side
  // files of the run; they stay on the calling thread.
  const Impl& m = *impl_;
  return m.threads > 1 && m.st.cap.lengthCounter > 1 && tzTip(m.st.cap);
}

ResultCode ShaftPipeline::submit(bool listing, std::optional<int> plotCases) {
  Impl& m = *impl_;
  RunContext& ctx = m.ctx;
  AnalysisState& st = m.st;
  std::unique_ptr<PendingShaft> p = m.current ? std::move(m.current) : std::make_unique<PendingShaft>();
  p->job = std::make_unique<Job>();
  Job& job = *p->job;
  job.in = ctx.analysis;
  job.tz = tzInputForCase(ctx, st.cap);
  job.rows = st.cap.rows;
  job.shaft = st.cap.shaft;
  job.designDepth = st.cap.designDepth;
  job.fsb = st.cap.fsb;
  job.caseNumber = st.cap.caseNumber;
  job.lengthCounter = st.cap.lengthCounter;
  job.diameterCounter = st.cap.diameterCounter;
  // Formatted here: the rows of one diameter are kept for its next shafts.
  if (listing) job.listing = resampledListing(ctx.in(), st.cap, st.listingRows);
  job.plotCases = plotCases;
  job.rockMessages = ctx.ch.rockMsg.buffered();
  for (std::size_t i = 0; i < kKept.size(); ++i) job.open[i] = (ctx.ch.*kKept[i]).isOpen();

  // The state the serial run leaves after a t-z case that ends well; a
  // shaft that ends the run sets its own when it is written.
  st.set.curveSet = kLowerSet;
  st.set.lastTzCall = TzDataCall{job.tz, kLowerSet, false, ctx.si()};
  st.rock.weak = WeakRockScratch{};

  m.endDivert();
  m.pending.push_back(std::move(p));
  m.enqueue(&job);
  const std::size_t ahead = kAheadPerThread * static_cast<std::size_t>(m.threads);
  while (m.pending.size() > ahead && m.stop == ResultCode::kOk) m.commitOldest();
  if (m.stop == ResultCode::kOk) m.divert(m.pending.back()->after);
  return m.stop;
}

ResultCode ShaftPipeline::settle() {
  Impl& m = *impl_;
  m.endDivert();
  while (!m.pending.empty() && m.stop == ResultCode::kOk) m.commitOldest();
  if (m.current) {
    if (m.stop == ResultCode::kOk) m.writeOut(m.current->before);
    m.current.reset();
  }
  return m.stop;
}

}  // namespace korvan
