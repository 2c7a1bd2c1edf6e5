// Command-line tests: run the built korvan as a user would. Runs that reach the
// engine use copies of korvan placed next to test libraries (a stub engine, a
// library without the entry, no library at all); see stub_engine.cpp for what
// the stub writes and returns.
#include <fcntl.h>
#include <signal.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Outcome {
  int status = -1;  // exit status; -1 when korvan did not exit normally
  std::string out;
  std::string err;
};

std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

class KorvanCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "korvan-command-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // Runs `exe args...` in the temporary directory and collects its output.
  Outcome run(const fs::path& exe, const std::vector<std::string>& args) const {
    const fs::path outFile = dir_ / ".out";
    const fs::path errFile = dir_ / ".err";
    std::vector<std::string> argStrings{exe.string()};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argStrings) argv.push_back(a.data());
    argv.push_back(nullptr);

    const pid_t pid = fork();
    if (pid == 0) {
      const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (out < 0 || err < 0 || ::chdir(dir_.c_str()) != 0) _exit(127);
      ::dup2(out, STDOUT_FILENO);
      ::dup2(err, STDERR_FILENO);
      ::execv(argv[0], argv.data());
      _exit(127);
    }
    Outcome r;
    int wstatus = 0;
    if (pid > 0 && waitpid(pid, &wstatus, 0) == pid && WIFEXITED(wstatus)) {
      r.status = WEXITSTATUS(wstatus);
    }
    r.out = readText(outFile);
    r.err = readText(errFile);
    fs::remove(outFile);
    fs::remove(errFile);
    return r;
  }

  // A project in `subdir` of the temporary directory; returns its absolute path.
  fs::path project(const std::string& name, const std::string& text,
                   const std::string& subdir = "") const {
    const fs::path d = subdir.empty() ? dir_ : dir_ / subdir;
    fs::create_directories(d);
    writeText(d / name, text);
    return d / name;
  }

  fs::path dir_;
};

const fs::path kKorvan = KORVAN_EXE;
const fs::path kStubHost = KORVAN_STUB_HOST;

// The files that must be gone after a run, and those that must stay.
std::vector<fs::path> tidiedFiles(const fs::path& project) {
  const fs::path d = project.parent_path();
  const fs::path base = project.parent_path() / project.stem();
  return {d / "names.dat", d / "TZDIAM.DAT", base.string() + ".kv8w", base.string() + ".kv8t",
          base.string() + ".kv8q", base.string() + ".kv8l"};
}

std::vector<fs::path> keptFiles(const fs::path& project) {
  const std::string base = (project.parent_path() / project.stem()).string();
  return {base + ".kv8o", base + ".kv8p", base + ".kv8r", base + ".kv8z"};
}

TEST_F(KorvanCommand, VersionPrintsProgramAndVersion) {
  const Outcome r = run(kKorvan, {"--version"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "korvan 2017.8.5\n");
}

TEST_F(KorvanCommand, HelpDescribesTheSummaryLineAndExitStatus) {
  const Outcome r = run(kKorvan, {"--help"});
  EXPECT_EQ(r.status, 0);
  for (const char* piece : {"PROJECT.kv8d", "--keep-side-files", "--quiet", "--version",
                            "result CODE, messages COUNT, report REPORT", "Exit status:"}) {
    EXPECT_NE(r.out.find(piece), std::string::npos) << piece;
  }
}

struct Usage {
  const char* name;
  std::vector<std::string> args;
};

void PrintTo(const Usage& c, std::ostream* os) { *os << c.name; }

class KorvanUsage : public KorvanCommand, public ::testing::WithParamInterface<Usage> {};

TEST_P(KorvanUsage, IsRefusedWithStatusTwo) {
  const Outcome r = run(kStubHost, GetParam().args);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err, "");
  // a message a person can read: no range check quoting the largest double
  EXPECT_LT(r.err.size(), 300u) << r.err;
  EXPECT_FALSE(fs::exists(dir_ / "names.dat"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KorvanUsage,
    ::testing::Values(Usage{"NoProject", {}},
                      Usage{"UnknownOption", {"--no-such-option", "shaft.kv8d"}},
                      Usage{"JobsWithoutValue", {"shaft.kv8d", "-j"}},
                      Usage{"JobsNegative", {"-j", "-1", "shaft.kv8d"}},
                      Usage{"JobsNotANumber", {"-j", "two", "shaft.kv8d"}},
                      Usage{"JobsFraction", {"-j", "1.5", "shaft.kv8d"}},
                      Usage{"JobsBeyondAnInteger", {"-j", "99999999999", "shaft.kv8d"}},
                      Usage{"JsonWithoutValue", {"shaft.kv8d", "--json"}}),
    [](const auto& info) { return std::string(info.param.name); });

// One row per stub run: the project text, what the stub returns and how many
// runtime lines carry ERROR or WARNING, and korvan's exit status.
struct StubRun {
  const char* name;
  const char* projectText;
  int result;
  int messages;
  int status;
};

void PrintTo(const StubRun& c, std::ostream* os) { *os << c.name; }

class KorvanStubRun : public KorvanCommand, public ::testing::WithParamInterface<StubRun> {};

TEST_P(KorvanStubRun, ReportsTheRunAndTidiesUp) {
  const StubRun& c = GetParam();
  const fs::path shaft = project("shaft.kv8d", c.projectText);

  const Outcome r = run(kStubHost, {"shaft.kv8d"});

  EXPECT_EQ(r.status, c.status);
  EXPECT_EQ(r.out, "result " + std::to_string(c.result) + ", messages " +
                       std::to_string(c.messages) + ", report " + (dir_ / "shaft.kv8o").string() +
                       "\n");
  EXPECT_NE(r.err.find("stub engine: running"), std::string::npos);
  EXPECT_EQ(readText(dir_ / "shaft.kv8o"),
            "version 2017.8.5\nproject " + shaft.string() + "\n");
  for (const fs::path& f : keptFiles(shaft)) EXPECT_TRUE(fs::exists(f)) << f;
  for (const fs::path& f : tidiedFiles(shaft)) EXPECT_FALSE(fs::exists(f)) << f;
  EXPECT_EQ(readText(shaft), c.projectText);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KorvanStubRun,
    ::testing::Values(
        StubRun{"Clean", "title clean run\n", 0, 0, 0},
        StubRun{"WarningButResultZero",
                "runtime WARNING: water table below the tip\nruntime CASE 1 OF 1\n", 0, 1, 0},
        StubRun{"NonzeroResult",
                "result 7\nruntime ERROR in layer 3\nruntime NEED ANOTHER SOIL LAYER\n"
                "runtime WARNING: ERROR bound exceeded\n",
                7, 2, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KorvanCommand, RunsProjectsInOrderEachInItsOwnDirectory) {
  project("first.kv8d", "title first\n", "a");
  project("second.kv8d", "result 4\n", "b c");

  const Outcome r = run(kStubHost, {"a/first.kv8d", "b c/second.kv8d"});

  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "result 0, messages 0, report " + (dir_ / "a" / "first.kv8o").string() +
                       "\nresult 4, messages 0, report " +
                       (dir_ / "b c" / "second.kv8o").string() + "\n");
  // The stub writes TZDIAM.DAT into the current directory: none may be left
  // in the directory korvan was started from.
  EXPECT_FALSE(fs::exists(dir_ / "TZDIAM.DAT"));
}

// "link/../shaft.kv8d" names the project beside the link's target, as the
// shell and every other program resolve it; the one beside the link is
// another project and must not be the one analysed.
TEST_F(KorvanCommand, DotDotAfterALinkIsResolvedAsTheSystemDoes) {
  const fs::path meant = project("shaft.kv8d", "title meant\n", "real");
  fs::create_directories(dir_ / "real" / "inner");
  project("shaft.kv8d", "title other\n", "here");
  fs::create_symlink(dir_ / "real" / "inner", dir_ / "here" / "link");

  const Outcome r = run(kStubHost, {"here/link/../shaft.kv8d"});

  EXPECT_EQ(r.status, 0) << r.err;
  const fs::path real = fs::canonical(dir_ / "real");  // the temporary folder may lie behind a link
  EXPECT_EQ(r.out, "result 0, messages 0, report " + (real / "shaft.kv8o").string() + "\n");
  EXPECT_EQ(readText(dir_ / "real" / "shaft.kv8o"),
            "version 2017.8.5\nproject " + (real / meant.filename()).string() + "\n");
  EXPECT_FALSE(fs::exists(dir_ / "here" / "shaft.kv8o"));
}

TEST_F(KorvanCommand, MissingProjectFailsWhileTheOthersStillRun) {
  project("shaft.kv8d", "title present\n");

  const Outcome r = run(kStubHost, {"absent.kv8d", "shaft.kv8d"});

  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("korvan: project file not found: " + (dir_ / "absent.kv8d").string()),
            std::string::npos)
      << r.err;
  EXPECT_EQ(r.out, "result 0, messages 0, report " + (dir_ / "shaft.kv8o").string() + "\n");
  EXPECT_FALSE(fs::exists(dir_ / "absent.kv8o"));
}

TEST_F(KorvanCommand, KeepSideFilesLeavesThemButNotNamesFile) {
  const fs::path shaft = project("shaft.kv8d", "title keep\n");

  const Outcome r = run(kStubHost, {"--keep-side-files", "shaft.kv8d"});

  EXPECT_EQ(r.status, 0);
  const std::vector<fs::path> side = tidiedFiles(shaft);
  EXPECT_FALSE(fs::exists(side.front())) << side.front();  // names.dat
  for (auto it = side.begin() + 1; it != side.end(); ++it) EXPECT_TRUE(fs::exists(*it)) << *it;
}

TEST_F(KorvanCommand, QuietPrintsNothingButKeepsTheExitStatus) {
  project("shaft.kv8d", "result 2\nruntime ERROR\n");

  const Outcome r = run(kStubHost, {"--quiet", "shaft.kv8d"});

  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");  // the stub's console echo is silenced too
  EXPECT_TRUE(fs::exists(dir_ / "shaft.kv8o"));
}

// A parallel batch prints each project's lines in input order, whichever
// finishes first; a run whose process dies is reported and the others go on.
TEST_F(KorvanCommand, ParallelBatchKeepsOrderAndSurvivesAKilledRun) {
  project("a.kv8d", "title a\n");
  project("b.kv8d", "signal 9\n");
  project("c.kv8d", "result 7\n");
  project("d.kv8d", "title d\n");

  const Outcome r = run(kStubHost, {"-j", "2", "a.kv8d", "b.kv8d", "c.kv8d", "d.kv8d"});

  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "result 0, messages 0, report " + (dir_ / "a.kv8o").string() +
                       "\nresult 7, messages 0, report " + (dir_ / "c.kv8o").string() +
                       "\nresult 0, messages 0, report " + (dir_ / "d.kv8o").string() + "\n");
  EXPECT_NE(r.err.find("korvan: the run of " + (dir_ / "b.kv8d").string() +
                       " ended abnormally (signal 9)"),
            std::string::npos)
      << r.err;
  // The stub's console echo comes in project order too.
  const std::size_t a = r.err.find("running " + (dir_ / "a.kv8d").string());
  const std::size_t d = r.err.find("running " + (dir_ / "d.kv8d").string());
  EXPECT_LT(a, d);
}

// A broken installation: korvan names the library it tried, runs nothing and
// leaves no names.dat behind.
struct BrokenHost {
  const char* name;
  const char* korvan;
  const char* complaint;
};

void PrintTo(const BrokenHost& c, std::ostream* os) { *os << c.name; }

class KorvanBrokenHost : public KorvanCommand,
                         public ::testing::WithParamInterface<BrokenHost> {};

TEST_P(KorvanBrokenHost, StopsWithStatusTwo) {
  const fs::path korvan = GetParam().korvan;
  const fs::path library = korvan.parent_path() / KORVAN_ENGINE_FILE_NAME;
  project("shaft.kv8d", "title\n");

  const Outcome r = run(korvan, {"shaft.kv8d", "shaft.kv8d"});

  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  const std::string complaint = GetParam().complaint + library.string();
  const std::size_t at = r.err.find(complaint);
  EXPECT_NE(at, std::string::npos) << r.err;
  EXPECT_EQ(r.err.find(complaint, at + 1), std::string::npos) << "reported twice: " << r.err;
  EXPECT_FALSE(fs::exists(dir_ / "names.dat"));
  EXPECT_FALSE(fs::exists(dir_ / "shaft.kv8o"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KorvanBrokenHost,
    ::testing::Values(BrokenHost{"NoLibrary", KORVAN_NO_LIBRARY_HOST,
                                 "korvan: cannot load the engine library "},
                      BrokenHost{"NoEntry", KORVAN_NO_ENTRY_HOST,
                                 "korvan: the engine library "}),
    [](const auto& info) { return std::string(info.param.name); });

// Results files that would overwrite a project, what its run writes, or
// another results option's file: refused before anything is opened or run,
// so the project and every file in its folder stay as they were. The stub
// host has no korvan-pdf, so --pdf is refused there in any case.
struct TargetClash {
  const char* name;
  std::vector<std::string> args;
};

void PrintTo(const TargetClash& c, std::ostream* os) { *os << c.name; }

class KorvanTargetClash : public KorvanCommand, public ::testing::WithParamInterface<TargetClash> {};

TEST_P(KorvanTargetClash, IsRefusedAndTouchesNothing) {
  project("shaft.kv8d", "title shaft\n");
  project("other.kv8d", "title other\n");
  project("shaft.kv8o", "an earlier report\n");
  fs::create_symlink("shaft.kv8d", dir_ / "link.kv8d");
  fs::create_directory(dir_ / "sub");
  auto listing = [&] {
    std::vector<std::string> entries;
    for (const auto& e : fs::directory_iterator(dir_)) {
      entries.push_back(e.path().filename().string() + ": " + readText(e.path()));
    }
    std::sort(entries.begin(), entries.end());
    return entries;
  };
  const std::vector<std::string> before = listing();

  const Outcome r = run(kStubHost, GetParam().args);

  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("korvan: "), std::string::npos) << r.err;
  EXPECT_EQ(listing(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KorvanTargetClash,
    ::testing::Values(
        TargetClash{"JsonIsTheProject", {"--json", "shaft.kv8d", "shaft.kv8d"}},
        TargetClash{"JsonIsAnotherProjectOfTheBatch", {"--json", "other.kv8d", "shaft.kv8d", "other.kv8d"}},
        TargetClash{"JsonIsWhereALinkedProjectLeads", {"--json", "shaft.kv8d", "link.kv8d"}},
        TargetClash{"JsonIsTheRunsReport", {"--json", "shaft.kv8o", "shaft.kv8d"}},
        TargetClash{"JsonIsTheProjectByAnotherPath", {"--json", "./sub/../shaft.kv8d", "shaft.kv8d"}},
        TargetClash{"JsonAndPdfSameFile", {"--json", "out.pdf", "--pdf", "out.pdf", "shaft.kv8d"}},
        TargetClash{"JsonFileIsTheCsvFolder", {"--json", "out", "--csv", "out", "shaft.kv8d"}},
        TargetClash{"JsonFileIsAProjectsCsvFolder", {"--json", "sub/shaft", "--csv", "sub", "shaft.kv8d"}},
        // refused for another reason: the JSON file is not touched either
        TargetClash{"CsvFolderCannotBeMade", {"--json", "out.json", "--csv", "shaft.kv8o/tables", "shaft.kv8d"}},
        TargetClash{"NoPackageProgram", {"--json", "out.json", "--pdf", "out.pdf", "shaft.kv8d"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each project's CSV folder is its own, also when one project's name is
// another's numbered name: "-2" goes to the second project called "pile"
// (as the README documents), so the project that is itself called "pile-2"
// must get a different folder rather than share it.
TEST_F(KorvanCommand, CsvFoldersOfLikeNamedProjectsNeverCoincide) {
  project("pile.kv8d", "title first\n", "a");
  project("pile.kv8d", "title second\n", "b");
  project("pile-2.kv8d", "title third\n", "c");

  const Outcome r = run(kStubHost, {"--csv", "tables", "a/pile.kv8d", "b/pile.kv8d", "c/pile-2.kv8d"});

  EXPECT_EQ(r.status, 0) << r.err;
  const std::vector<std::pair<const char*, fs::path>> expected = {
      {"pile", dir_ / "a" / "pile.kv8d"}, {"pile-2", dir_ / "b" / "pile.kv8d"}, {"pile-2-2", dir_ / "c" / "pile-2.kv8d"}};
  for (const auto& [folder, projectFile] : expected) {
    const std::string summary = readText(dir_ / "tables" / folder / "summary.csv");
    EXPECT_NE(summary.find(projectFile.string()), std::string::npos) << folder << ":\n" << summary;
  }
}

// A parallel batch asked to stop (the terminal's interrupt, a terminate from
// a job system, a hang-up) stops its workers with it, removes its captures in
// the temporary folder, prints no line of a run that did not finish, and ends
// by that signal. Killed outright, it cannot tidy up, but its workers still go.
struct BatchStop {
  const char* name;
  int signal;
  bool tidies;  // the captures' folder is removed
};

void PrintTo(const BatchStop& c, std::ostream* os) { *os << c.name; }

class KorvanBatchStop : public KorvanCommand, public ::testing::WithParamInterface<BatchStop> {};

// True once `pid` has ended (gone, or a zombie nobody has reaped yet).
bool processEnded(pid_t pid) {
  if (::kill(pid, 0) != 0) return errno == ESRCH;
  const std::string stat = readText("/proc/" + std::to_string(pid) + "/stat");
  const std::size_t close = stat.rfind(')');
  return close != std::string::npos && close + 2 < stat.size() && stat[close + 2] == 'Z';
}

// Waits up to `seconds` for `done`; only for what a loaded machine may delay.
template <class Done>
bool waitFor(Done done, int seconds) {
  for (int i = 0; i < seconds * 10; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return done();
}

TEST_P(KorvanBatchStop, LeavesNoWorkerAndNoCapture) {
  const BatchStop& c = GetParam();
  project("a.kv8d", "hold\n");
  project("b.kv8d", "hold\n");
  project("c.kv8d", "title c\n");
  const fs::path temporary = dir_ / "tmp";
  fs::create_directories(temporary);
  const fs::path outFile = dir_ / "batch.out";

  std::string exe = kStubHost.string();
  std::vector<std::string> args{exe, "-j", "2", "a.kv8d", "b.kv8d", "c.kv8d"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t korvan = fork();
  if (korvan == 0) {
    const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0 || ::chdir(dir_.c_str()) != 0 || ::setenv("TMPDIR", temporary.c_str(), 1) != 0) _exit(127);
    ::dup2(out, STDOUT_FILENO);
    ::execv(argv[0], argv.data());
    _exit(127);
  }
  ASSERT_GT(korvan, 0);

  // Both workers are in the middle of their runs once both stubs wrote their ids.
  const bool held = waitFor([&] { return fs::exists(dir_ / "a.kv8d.held") && fs::exists(dir_ / "b.kv8d.held"); }, 120);
  if (!held) ::kill(korvan, SIGKILL);
  ASSERT_TRUE(held);
  const pid_t workerA = std::stoi(readText(dir_ / "a.kv8d.held"));
  const pid_t workerB = std::stoi(readText(dir_ / "b.kv8d.held"));

  ASSERT_EQ(::kill(korvan, c.signal), 0);
  int wstatus = 0;
  ASSERT_EQ(waitpid(korvan, &wstatus, 0), korvan);

  EXPECT_TRUE(WIFSIGNALED(wstatus) && WTERMSIG(wstatus) == c.signal) << "wait status " << wstatus;
  // A batch that tidies up waits for its workers first; a killed one leaves
  // their ending to the system, which may take a moment on a loaded machine.
  const int grace = c.tidies ? 0 : 60;
  EXPECT_TRUE(waitFor([&] { return processEnded(workerA); }, grace)) << "worker " << workerA;
  EXPECT_TRUE(waitFor([&] { return processEnded(workerB); }, grace)) << "worker " << workerB;
  if (c.tidies) {
    EXPECT_TRUE(fs::is_empty(temporary));
  }
  EXPECT_EQ(readText(outFile), "");
  // the test must not leave a stub running
  for (const pid_t w : {workerA, workerB}) {
    if (!processEnded(w)) ::kill(w, SIGKILL);
  }
}

INSTANTIATE_TEST_SUITE_P(Signals, KorvanBatchStop,
                         ::testing::Values(BatchStop{"Interrupt", SIGINT, true},
                                           BatchStop{"Terminate", SIGTERM, true},
                                           BatchStop{"HangUp", SIGHUP, true},
                                           BatchStop{"Kill", SIGKILL, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A calculation package appears under its name only once korvan-pdf has
// written it whole: one whose drawing is killed half-way leaves no file
// there (nor its partial file), and the run counts as failed.
struct PackageEnd {
  const char* name;
  const char* projectText;
  int status;
  const char* pdf;  // what the package file holds; nullptr: there is none
};

void PrintTo(const PackageEnd& c, std::ostream* os) { *os << c.name; }

class KorvanPackageEnd : public KorvanCommand, public ::testing::WithParamInterface<PackageEnd> {};

TEST_P(KorvanPackageEnd, PackageIsWholeOrAbsent) {
  const PackageEnd& c = GetParam();
  project("shaft.kv8d", c.projectText);

  const Outcome r = run(KORVAN_PDF_STUB_HOST, {"--pdf", "out/shaft.pdf", "shaft.kv8d"});

  EXPECT_EQ(r.status, c.status) << r.err;
  if (c.pdf) {
    EXPECT_EQ(readText(dir_ / "out" / "shaft.pdf"), c.pdf);
  } else {
    EXPECT_FALSE(fs::exists(dir_ / "out" / "shaft.pdf"));
  }
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(dir_ / "out")) left.push_back(e.path().filename().string());
  EXPECT_EQ(left, c.pdf ? std::vector<std::string>{"shaft.pdf"} : std::vector<std::string>{});
}

// The whole file is the stand-in's (stub_korvan_pdf.sh).
INSTANTIATE_TEST_SUITE_P(Cases, KorvanPackageEnd,
                         ::testing::Values(PackageEnd{"Whole", "title whole\n", 0, "%PDF-1.4 whole\n%%EOF\n"},
                                           PackageEnd{"KilledHalfWay", "pdf dies\n", 1, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
