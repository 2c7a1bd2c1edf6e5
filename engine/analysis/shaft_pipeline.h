// Shafts of a series computed ahead on a small pool of threads.
//
// The case loop runs each shaft's depth walk and capacity table in turn, on
// the calling thread, which also formats the resampled capacity listing
// (its rows are kept per diameter for the next shafts). The rest of a shaft
// beyond the first length whose tip is in soil (writing that listing, the
// rock messages, the t-z load-settlement of the three curve sets with the
// chart pass, and the plot records) depends only on that shaft: it becomes
// a job that reads copies of its inputs and writes into memory. Everything the run writes while
// jobs are pending is kept per shaft, and the shafts are written to the
// run's files strictly in the order of the serial run, so every file is the
// same whatever the thread count. A job that fails ends the run as the
// serial run would have ended there: the shafts after it are dropped.
#pragma once

#include <memory>
#include <optional>

#include "analysis/analysis_state.h"
#include "common/result_codes.h"
#include "common/run_context.h"

namespace korvan {

class ShaftPipeline {
 public:
  // Threads come from ctx.settings; none are started before the first job.
  ShaftPipeline(RunContext& ctx, AnalysisState& st);
  // Ends any diversion of the channels and joins the workers; pending
  // shafts that were not written are dropped.
  ~ShaftPipeline();
  ShaftPipeline(const ShaftPipeline&) = delete;
  ShaftPipeline& operator=(const ShaftPipeline&) = delete;

  // At the start of a case: while shafts are pending, the case's records
  // are kept until they are written.
  void beginCase();

  // Whether the rest of the current case can be a job.
  bool takes() const;

  // Hands the rest of the current case to the pool: `listing` says whether
  // the resampled capacity listing is due, `plotCases` the case count of
  // the plot records when they are due. The state the serial run would leave after
  // the case (curve set, last t-z call, socket scratch) is set here; what
  // the case writes afterwards is kept behind the job's records. Returns
  // the stop of an earlier shaft written meanwhile that ended the run
  // (codes 2, 4), else kOk.
  [[nodiscard]] ResultCode submit(bool listing, std::optional<int> plotCases);

  // Writes every pending shaft and then the current case's records so far;
  // afterwards the case writes straight to the files. Returns the stop of
  // a pending shaft that ended the run (it also sets the state read after
  // the loop, and the current case is dropped), else kOk; a job's
  // exception is thrown here.
  [[nodiscard]] ResultCode settle();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace korvan
