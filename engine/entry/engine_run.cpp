#include "entry/engine_run.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <initializer_list>
#include <iostream>
#include <string>
#include <vector>

#include "analysis/analysis_driver.h"
#include "common/result_codes.h"
#include "common/run_context.h"
#include "entry/report_header.h"
#include "platform/engine_platform.h"

namespace korvan {
namespace {

constexpr std::size_t kVersionWidth = 12;
constexpr std::size_t kPathWidth = 255;
constexpr std::size_t kSideLineWidth = 80;
constexpr int kRunRequest = 5;

std::string pathFromLine(std::string line) { return trimRight(line.substr(0, std::min(line.size(), kPathWidth))); }

// Without a names.dat, a person at a terminal may still type the three
// names that matter; a host without a console gets a result code instead.
bool askOnConsole(RunFiles& files) {
  if (!platform::standardInputIsTerminal()) return false;
  auto ask = [](const char* prompt, std::string& name) {
    std::cout << prompt << "\n ENTER >" << std::flush;
    std::string answer;
    if (!std::getline(std::cin, answer)) return false;
    name = pathFromLine(answer);
    return !name.empty();
  };
  return ask("ENTER THE NAME FOR THE INPUT FILE", files.project) &&
         ask("ENTER A NAME FOR THE OUTPUT FILE:", files.report) &&
         ask("ENTER A FILE NAME FOR YOUR GRAPHIC DATA FILE.", files.plot);
}

// Reads names.dat. A path longer than the 255 characters of a name is
// refused rather than cut: a cut path names another file, and the run would
// read or overwrite it.
enum class Names { Ok, Missing, TooLong };

Names readNames(RunFiles& files) {
  std::vector<std::string> lines;
  if (readLines("names.dat", lines) && !lines.empty()) {
    std::string version = lines[0].substr(0, std::min(lines[0].size(), kVersionWidth));
    version.resize(kVersionWidth, ' ');
    files.version = version;
    std::array<std::string*, 9> names{&files.project,     &files.report,    &files.plot,
                                      &files.runtime,     &files.curveReport, &files.qwListing,
                                      &files.tzPlot,      &files.qwPlot,    &files.lsPlot};
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (i + 1 >= lines.size()) continue;
      if (trimRight(lines[i + 1]).size() > kPathWidth) return Names::TooLong;
      *names[i] = pathFromLine(lines[i + 1]);
    }
  } else {
    files.version.assign(kVersionWidth, ' ');
  }
  if (!files.project.empty() && !files.report.empty() && !files.plot.empty()) return Names::Ok;
  return askOnConsole(files) ? Names::Ok : Names::Missing;
}

// Appends a side file to a channel, each line cut or padded to 80 columns.
void appendSideFile(const std::string& path, OutChannel& to) {
  if (path.empty()) return;
  std::vector<std::string> lines;
  if (!readLines(path, lines)) return;
  for (const std::string& line : lines) to.line(fmt::A(line, kSideLineWidth));
}

void openOptional(OutChannel& ch, const std::string& path) {
  if (!path.empty()) ch.open(path);
}

std::string errorBlock(const std::string& message) {
  return "\n*********************ERROR**********************\n" + message + "\n\n";
}

// True when every one of the values is; all of them are evaluated first, in
// order (every file is opened or closed whatever the others gave).
bool allTrue(std::initializer_list<bool> values) {
  return std::all_of(values.begin(), values.end(), [](bool v) { return v; });
}

std::tm localNow() { return platform::localTime(std::time(nullptr)); }

}  // namespace

ResultCode runEngine(int request, std::optional<std::tm> when, std::optional<RunSettings> settings) {
  if (request != kRunRequest) return ResultCode::kUnknownRequest;

  RunContext ctx;
  ctx.settings = settings ? *settings : runSettingsFromEnvironment();
  RunFiles& files = ctx.files;
  if (readNames(files) != Names::Ok) return ResultCode::kNoNamesFile;
  ResultCode result = ResultCode::kOk;

  Channels& ch = ctx.ch;
  ch.chart.open("CHART.DAT");
  // The count of Q-w curves is written only by runs that make them; a
  // count left by an earlier run must not reach this run's plot data.
  std::remove("TZDIAM.DAT");
  std::vector<std::string> projectLines;
  const bool projectRead = readLines(files.project, projectLines);
  const bool outputsOpen = allTrue({ch.report.open(files.report), ch.plot.open(files.plot),
                                    files.runtime.empty() || ch.runtime.open(files.runtime)});
  openOptional(ch.curveReport, files.curveReport);
  openOptional(ch.qwListing, files.qwListing);
  openOptional(ch.tzPlot, files.tzPlot);
  openOptional(ch.qwPlot, files.qwPlot);
  openOptional(ch.lsPlot, files.lsPlot);

  if (outputsOpen) {
    const std::string banner = bannerBlock(files.version);
    ch.report.write(banner);
    ch.curveReport.write(banner);
    ch.report.write(fileLocationBlock(files.project, files.report, files.plot, files.runtime));
    const std::string timeBlock = timeAndDateBlock(when ? *when : localNow());
    ch.report.write(timeBlock);
    ch.curveReport.write(timeBlock);

    if (!projectRead) {
      ch.runtime.write(errorBlock("The project file \"" + files.project + "\" cannot be opened."));
      result = ResultCode::kCannotOpen;
    } else {
      try {
        result = runAnalysis(ctx, projectLines);
      } catch (const RunError& e) {
        const std::string block = errorBlock(e.what());
        ch.runtime.write(block);
        ch.report.write(block);
        result = e.code();
      } catch (const std::exception& e) {
        const std::string block = errorBlock(std::string("Internal error of the engine: ") + e.what());
        ch.runtime.write(block);
        ch.report.write(block);
        result = ResultCode::kInternalFault;
      }
    }
  } else {
    result = ResultCode::kCannotOpen;
  }
  ch.rockMsg.close();
  ch.rockMsg.saveBuffer();
  ch.tzData.close();

  // Complete the curve report and the plot-data file from the side files.
  // A run that stopped (codes 2, 4, 7) did so before the plot records of
  // its case: its side files hold curves of no written case, or only their
  // counts, which a plot-data reader would take for cases. Its plot data
  // keeps the cases written before the stop and nothing else.
  bool written = allTrue({ch.qwListing.close(), ch.tzPlot.close(), ch.qwPlot.close(), ch.lsPlot.close()});
  appendSideFile(files.qwListing, ch.curveReport);
  if (!keepsCompleteOutputs(result)) {
    appendSideFile(files.tzPlot, ch.plot);
    appendSideFile("TZDIAM.DAT", ch.plot);
    appendSideFile(files.qwPlot, ch.plot);
    appendSideFile(files.lsPlot, ch.plot);
  }

  written = allTrue({written, ch.report.close(), ch.plot.close(), ch.runtime.close(), ch.chart.close(),
                     ch.curveReport.close()});
  if (!written && result == ResultCode::kOk) result = ResultCode::kWriteFailed;
  return result;
}

}  // namespace korvan
