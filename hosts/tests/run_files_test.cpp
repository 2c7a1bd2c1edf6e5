// Unit tests of the run files: names.dat, the side files, the project checks
// and the message count of the runtime file.
#include "run_protocol/run_files.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;
using namespace korvan::hosts;

namespace {

// Creates a fresh, uniquely named directory under the system temp directory for one test and
// deletes it, with everything in it, when the test ends.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "korvan-run-files-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in the buffer itself, so it needs the writable data of
    // pattern, and it returns that same buffer on success.
    path_ = mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

void writeText(const fs::path& path, const std::string& text) {
  // Binary mode writes each "\n" unchanged, and the temporary stream is flushed and closed at the
  // end of the statement, before the test reads the file back.
  std::ofstream(path, std::ios::binary) << text;
}

std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The space in the directory name checks that names.dat carries paths as they are, with no
// quoting.
const fs::path kProject = "/srv/piles/site A/shaft.kv8d";

TEST(RunFiles, NamesFileHoldsVersionThenNinePathsInEngineOrder) {
  // The expected text is the version line followed by the nine outputs in this order of
  // extensions: kv8d, kv8o, kv8p, kv8r, kv8z, kv8w, kv8t, kv8q, kv8l.
  EXPECT_EQ(namesFileText(runFilesFor(kProject)),
            "2017.8.5\n"
            "/srv/piles/site A/shaft.kv8d\n"
            "/srv/piles/site A/shaft.kv8o\n"
            "/srv/piles/site A/shaft.kv8p\n"
            "/srv/piles/site A/shaft.kv8r\n"
            "/srv/piles/site A/shaft.kv8z\n"
            "/srv/piles/site A/shaft.kv8w\n"
            "/srv/piles/site A/shaft.kv8t\n"
            "/srv/piles/site A/shaft.kv8q\n"
            "/srv/piles/site A/shaft.kv8l\n");
}

// A directory too deep for the engine's 255-character lines: the names are
// given relative to the run's working directory, two levels below the
// project's directory (.korvan-runs/run-XXXXXX), so the engine still writes
// beside the project.
TEST(RunFiles, NamesRelativeToTheWorkingDirectoryWhenAPathIsTooLong) {
  // "/srv/" plus 250 characters plus "/p.kv8d" makes 262 characters, more than 255, so every name
  // must switch to the relative form.
  const fs::path deep = fs::path("/srv") / std::string(250, 'd') / "p.kv8d";
  const std::vector<std::string> names = engineNames(runFilesFor(deep));
  const std::vector<std::string> expected = {"../../p.kv8d", "../../p.kv8o", "../../p.kv8p",
                                             "../../p.kv8r", "../../p.kv8z", "../../p.kv8w",
                                             "../../p.kv8t", "../../p.kv8q", "../../p.kv8l"};
  EXPECT_EQ(names, expected);
  // The long directory alone is no complaint: only the file name is length-checked, so the sole
  // problem reported is that the file does not exist.
  EXPECT_EQ(projectProblem(deep), "project file not found: " + deep.string());
}

TEST(RunFiles, SideFilesAreTheFourMergedBlocksOnly) {
  const std::vector<fs::path> expected = {
      "/srv/piles/site A/shaft.kv8w", "/srv/piles/site A/shaft.kv8t",
      "/srv/piles/site A/shaft.kv8q", "/srv/piles/site A/shaft.kv8l"};
  // The side files are the last four of the nine names, in the same order.
  EXPECT_EQ(sideFiles(runFilesFor(kProject)), expected);
}

// Only the last extension is replaced, and the outputs always get the
// lower-case extensions the engine and the desktop program look for.
struct DerivedName {
  const char* name;
  const char* project;
  const char* report;
};

// Lets gtest print the case name instead of the raw bytes of the struct.
void PrintTo(const DerivedName& c, std::ostream* os) { *os << c.name; }

// Each case checks one project path against its expected report path: a dot inside the base name,
// an upper-case extension that gives way to the lower-case one, and a name with no extension,
// which gets one added.
class RunFilesDerivedName : public ::testing::TestWithParam<DerivedName> {};

TEST_P(RunFilesDerivedName, ReportReplacesTheLastExtension) {
  EXPECT_EQ(runFilesFor(GetParam().project).report, GetParam().report);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunFilesDerivedName,
    ::testing::Values(DerivedName{"DotInBaseName", "/p/pier.2.kv8d", "/p/pier.2.kv8o"},
                      DerivedName{"UpperCaseExtension", "/p/SHAFT.KV8D", "/p/SHAFT.kv8o"},
                      DerivedName{"NoExtension", "/p/shaft", "/p/shaft.kv8o"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RunFiles, WritesNamesFileIntoTheGivenDirectory) {
  TempDir dir;
  const RunFiles files = runFilesFor(dir.path() / "shaft.kv8d");
  writeNamesFile(files, dir.path());
  EXPECT_EQ(readText(dir.path() / "names.dat"), namesFileText(files));

  // A directory that does not exist makes the write throw rather than fail silently.
  EXPECT_THROW(writeNamesFile(files, dir.path() / "absent"), std::runtime_error);
}

TEST(RunFiles, RemoveFilesDeletesWhatExistsAndSkipsTheRest) {
  TempDir dir;
  writeText(dir.path() / "a.kv8w", "x");
  // One path exists and one does not; the test passes only if the absent one is skipped without
  // throwing.
  removeFiles({dir.path() / "a.kv8w", dir.path() / "absent.kv8t"});
  EXPECT_FALSE(fs::exists(dir.path() / "a.kv8w"));
}

// A project row: the file name inside a temporary directory, whether to create
// it (as a file, or as a directory), and a piece of the expected complaint
// (empty: the project is fine).
struct ProjectCase {
  const char* name;
  std::string fileName;
  // kNothing leaves the path absent, so the check must complain before or instead of opening it.
  enum { kNothing, kFile, kDirectory } create;
  const char* complaint;
};

void PrintTo(const ProjectCase& c, std::ostream* os) { *os << c.name; }

class RunFilesProjectProblem : public ::testing::TestWithParam<ProjectCase> {};

TEST_P(RunFilesProjectProblem, Complaint) {
  TempDir dir;
  const ProjectCase& c = GetParam();
  const fs::path project = dir.path() / c.fileName;
  if (c.create == ProjectCase::kFile) writeText(project, "project\n");
  if (c.create == ProjectCase::kDirectory) fs::create_directory(project);

  const std::string problem = projectProblem(project);
  // An empty complaint means the case expects no problem at all; any other text only has to appear
  // somewhere in the message.
  if (std::string(c.complaint).empty()) {
    EXPECT_EQ(problem, "");
  } else {
    EXPECT_NE(problem.find(c.complaint), std::string::npos) << problem;
  }
}

// A file name of `length` characters with the project's extension.
std::string nameOfLength(std::size_t length) { return std::string(length - 5, 'a') + ".kv8d"; }

// Upper-case KV8W is still refused as an output extension, and the message names it in lower case;
// 249 + 6 for "../../" is exactly 255, while 250 gives 256.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunFilesProjectProblem,
    ::testing::Values(
        ProjectCase{"Existing", "shaft.kv8d", ProjectCase::kFile, ""},
        ProjectCase{"Missing", "shaft.kv8d", ProjectCase::kNothing, "project file not found: "},
        ProjectCase{"Directory", "shaft.kv8d", ProjectCase::kDirectory, "not a regular file"},
        ProjectCase{"ReportAsProject", "shaft.kv8o", ProjectCase::kFile,
                    "extension of an engine output (.kv8o)"},
        ProjectCase{"SideFileAsProject", "shaft.KV8W", ProjectCase::kFile,
                    "extension of an engine output (.kv8w)"},
        ProjectCase{"LineBreak", "sha\nft.kv8d", ProjectCase::kNothing, "line break"},
        // "../../" and the name must fit the engine's 255 characters.
        ProjectCase{"NameOf249", nameOfLength(249), ProjectCase::kNothing, "not found"},
        ProjectCase{"NameOf250", nameOfLength(250), ProjectCase::kNothing,
                    "file name longer than 249 characters"}),
    [](const auto& info) { return std::string(info.param.name); });

struct MessageCase {
  const char* name;
  const char* runtime;
  int messages;
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

class RunFilesMessageCount : public ::testing::TestWithParam<MessageCase> {};

// Counts lines that contain ERROR or WARNING in capitals; a line with both counts once, a CRLF
// ending still splits lines, and a final line without a break still counts.
TEST_P(RunFilesMessageCount, CountsLinesWithErrorOrWarning) {
  TempDir dir;
  writeText(dir.path() / "shaft.kv8r", GetParam().runtime);
  EXPECT_EQ(countRuntimeMessages(dir.path() / "shaft.kv8r"), GetParam().messages);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunFilesMessageCount,
    ::testing::Values(MessageCase{"Empty", "", 0},
                      MessageCase{"OneOfEach", "ERROR 1\n  CASE 1\n  WARNING: tip\n", 2},
                      MessageCase{"BothOnOneLineCountOnce", "WARNING after ERROR\n", 1},
                      MessageCase{"OnlyCapitalsCount", "error\nWarning\n", 0},
                      MessageCase{"LastLineWithoutBreak", "note\r\nERROR", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RunFiles, MissingRuntimeFileHasNoMessages) {
  // A runtime file that cannot be opened gives a count of zero rather than an error.
  EXPECT_EQ(countRuntimeMessages("/nonexistent-korvan-dir/shaft.kv8r"), 0);
}

}  // namespace
