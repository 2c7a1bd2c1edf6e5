// What every routine of one engine run reaches: its files and channels, the
// analysis input (const once made) and the run settings. IKORVAN creates one per call, so
// nothing carries over from one run to the next; the analysis state lives
// with the driver (analysis/analysis_state.h).
#pragma once

#include <memory>
#include <string>

#include "analysis_input.h"
#include "channel.h"
#include "record.h"
#include "run_settings.h"

namespace korvan {

// Names of the run's files, from names.dat.
struct RunFiles {
  std::string version;      // 12 characters
  std::string project;      // .kv8d
  std::string report;       // .kv8o
  std::string plot;         // .kv8p
  std::string runtime;      // .kv8r
  std::string curveReport;  // .kv8z
  std::string qwListing;    // .kv8w
  std::string tzPlot;       // .kv8t
  std::string qwPlot;       // .kv8q
  std::string lsPlot;       // .kv8l
};

// The engine's output channels. Files that the engine names itself
// (CHART.DAT, TZDIAM.DAT, ROCKMSG.DAT, TZDATA.DAT) live in the current
// directory.
struct Channels {
  OutChannel console;      // progress echo; never opened by the library
  OutChannel plot;         // plot-data file
  OutChannel chart;        // CHART.DAT
  OutChannel runtime;      // runtime file .kv8r
  OutChannel report;       // report .kv8o
  OutChannel qwListing;    // .kv8w
  OutChannel curveReport;  // .kv8z
  OutChannel rockMsg;      // ROCKMSG.DAT
  OutChannel qwPlot;       // .kv8q
  OutChannel tzDiam;       // TZDIAM.DAT
  OutChannel tzPlot;       // .kv8t
  OutChannel lsPlot;       // .kv8l
  OutChannel tzData;       // TZDATA.DAT, the load-transfer listing of the last shaft
};

struct RunContext {
  RunFiles files;
  Channels ch;
  // Made by the driver once the project is read; the shaft pipeline's jobs
  // share it.
  std::shared_ptr<const AnalysisInput> analysis;
  RunSettings settings;

  const AnalysisInput& in() const { return *analysis; }
  // English until the project is read.
  bool si() const { return analysis && analysis->si; }

  // Writes a record to the report and the console echo.
  void toReport(const std::string& text) {
    ch.report.write(text);
    ch.console.write(text);
  }
};

}  // namespace korvan
