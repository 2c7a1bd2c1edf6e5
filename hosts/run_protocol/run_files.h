// The files that pass between a host program (korvan, korvandesk) and the
// engine for one run: names.dat, which tells the engine where everything is,
// and the side files the engine leaves behind once their contents have been
// merged into the kept outputs.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace korvan::hosts {

// Version text on line 1 of names.dat; the engine prints it in its banners.
// It is the project's version, set once in the top CMakeLists.txt.
inline constexpr std::string_view kVersionText = KORVAN_VERSION_TEXT;

// Names the engine opens relative to the current directory, which is the
// run's private working directory (see run_session.h).
inline constexpr std::string_view kNamesFile = "names.dat";
inline constexpr std::string_view kTzDiamFile = "TZDIAM.DAT";

// The engine reads each name into a 255-character field and cuts the rest.
inline constexpr std::size_t kMaxEnginePath = 255;

// The runs' private working directories lie in this folder below the
// project's directory (see run_session.h), so a path from one of them back
// to the project's directory is kFromWorkDirectory.
inline constexpr std::string_view kWorkFolder = ".korvan-runs";
inline constexpr std::string_view kFromWorkDirectory = "../..";

// Every file of a run that names.dat lists, in the order of its lines 2 to 10.
// All share the project's directory and base name.
struct RunFiles {
  std::filesystem::path project;       // .kv8d, input
  std::filesystem::path report;        // .kv8o, kept
  std::filesystem::path plot;          // .kv8p, kept
  std::filesystem::path runtime;       // .kv8r, kept: errors and warnings
  std::filesystem::path curveReport;   // .kv8z, kept
  std::filesystem::path qwListing;     // .kv8w, side file
  std::filesystem::path tzPlot;        // .kv8t, side file
  std::filesystem::path qwPlot;        // .kv8q, side file
  std::filesystem::path loadSettlementPlot;  // .kv8l, side file

  std::vector<std::filesystem::path> inNamesOrder() const;
  std::filesystem::path directory() const { return project.parent_path(); }
};

// The run files of a project, from its path (taken as given; callers pass an
// absolute one so that names.dat does not depend on the current directory).
RunFiles runFilesFor(const std::filesystem::path& project);

// Why the project cannot be run, or an empty string when it can: the file must
// exist, must not be one of the engine's outputs (the run would overwrite or
// delete it), and every name must fit on its names.dat line unchanged.
std::string projectProblem(const std::filesystem::path& project);

// The nine names as names.dat gives them to the engine. The engine runs in a
// private directory directly below the project's directory, so the full
// paths serve when each fits the engine's 255-character lines; when one does
// not, all nine are given relative to that directory ("../shaft.kv8o"), which
// names the same files. The outputs land beside the project either way.
std::vector<std::string> engineNames(const RunFiles& files);

// The text of names.dat: the version, then the nine names, one per line.
std::string namesFileText(const RunFiles& files);

// Writes names.dat into `directory`; throws std::runtime_error when it cannot
// be written completely.
void writeNamesFile(const RunFiles& files, const std::filesystem::path& directory);

// The side blocks that the engine merges into the plot data and the curve
// report and that nobody reads afterwards: the .kv8w, .kv8t, .kv8q and .kv8l
// files beside the project. The report, plot-data, runtime and curve-report
// files are not among them.
std::vector<std::filesystem::path> sideFiles(const RunFiles& files);

// Deletes the files that exist; a file that cannot be deleted is skipped, as a
// leftover scratch file is no reason to fail a finished run.
void removeFiles(const std::vector<std::filesystem::path>& paths);

// The number of lines of the runtime file that contain "ERROR" or "WARNING"
// (upper case, as the engine writes them); a line with both counts once. A
// missing runtime file counts as none.
int countRuntimeMessages(const std::filesystem::path& runtime);

}  // namespace korvan::hosts
