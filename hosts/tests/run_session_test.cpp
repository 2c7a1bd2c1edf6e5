// The run session: a private working directory per run, the project locked
// while the run lasts, the engine's fixed-name files placed beside the
// project afterwards, and nothing left behind by a run that was killed.
#include "run_protocol/run_session.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "run_protocol/process_state.h"

namespace fs = std::filesystem;
using namespace korvan::hosts;

namespace {

class RunSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "korvan-session-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    std::ofstream(dir_ / "shaft.kv8d") << "project\n";
    files_ = runFilesFor(dir_ / "shaft.kv8d");
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  // What an engine does in its current directory: read names.dat, write the
  // outputs it names and its own fixed-name files.
  static std::int32_t fakeEngine() {
    std::ifstream names("names.dat");
    std::vector<std::string> lines;
    for (std::string line; std::getline(names, line);) lines.push_back(line);
    if (lines.size() != 10) return 10;
    for (std::size_t i = 2; i < lines.size(); ++i) std::ofstream(lines[i]) << "output\n";
    for (const char* fixed : {"TZDIAM.DAT", "CHART.DAT", "TZDATA.DAT", "ROCKMSG.DAT"}) {
      std::ofstream(fixed) << "written by the run in " << fs::current_path().filename().string()
                           << "\n";
    }
    return 0;
  }

  fs::path dir_;
  RunFiles files_;
};

TEST_F(RunSessionTest, EngineRunsInAPrivateDirectoryAndOnlyItsOutputsStay) {
  fs::path workDirectory;
  const std::int32_t result = runInSession(files_, RunOptions{}, [&] {
    workDirectory = fs::current_path();
    return fakeEngine();
  });

  EXPECT_EQ(result, 0);
  EXPECT_EQ(workDirectory.parent_path(), dir_ / ".korvan-runs");
  EXPECT_EQ(workDirectory.filename().string().rfind("run-", 0), 0u);
  // the folder of working directories goes with the last run in it
  const std::vector<std::string> expected = {"CHART.DAT",  "ROCKMSG.DAT", "TZDATA.DAT",
                                             "shaft.kv8d", "shaft.kv8o",  "shaft.kv8p",
                                             "shaft.kv8r", "shaft.kv8z"};
  EXPECT_EQ(entries(), expected);
  std::ifstream chart(dir_ / "CHART.DAT");
  std::string line;
  std::getline(chart, line);
  EXPECT_EQ(line, "written by the run in " + workDirectory.filename().string());
}

TEST_F(RunSessionTest, KeptSideFilesIncludeTzDiam) {
  runInSession(files_, RunOptions{.keepSideFiles = true}, fakeEngine);
  for (const char* kept : {"TZDIAM.DAT", "shaft.kv8w", "shaft.kv8t", "shaft.kv8q", "shaft.kv8l"}) {
    EXPECT_TRUE(fs::exists(dir_ / kept)) << kept;
  }
  EXPECT_FALSE(fs::exists(dir_ / "names.dat"));
}

TEST_F(RunSessionTest, AfterCallSeesTheResultBeforeTheCleanup) {
  bool sawSideFile = false;
  const std::int32_t result = runInSession(
      files_, RunOptions{}, [] { return fakeEngine() + 7; },
      [&](std::int32_t code) {
        EXPECT_EQ(code, 7);
        sawSideFile = fs::exists(files_.qwListing);
      });
  EXPECT_EQ(result, 7);
  EXPECT_TRUE(sawSideFile);
  EXPECT_FALSE(fs::exists(files_.qwListing));
}

TEST_F(RunSessionTest, CurrentDirectoryAndLocaleReturnAfterTheRun) {
  const fs::path before = fs::current_path();
  runInSession(files_, RunOptions{}, [] {
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    return fakeEngine();
  });
  EXPECT_EQ(fs::current_path(), before);
}

TEST_F(RunSessionTest, UnwritableDirectoryIsASetupError) {
  const RunFiles elsewhere = runFilesFor(dir_ / "missing" / "shaft.kv8d");
  EXPECT_THROW(RunSession(elsewhere, RunOptions{}), RunSetupError);
}

// A project in a folder that takes no new files (here a read-only mount of
// the test's folder): the setup error gives the system's reason for the
// folder of working directories, not a misleading "No such file or
// directory" from the step after it. Needs the right to mount (root).
TEST_F(RunSessionTest, ReadOnlyFolderIsASetupErrorThatSaysSo) {
  const fs::path readOnly = dir_.string() + "-ro";
  fs::create_directory(readOnly);
  if (::mount(dir_.c_str(), readOnly.c_str(), nullptr, MS_BIND, nullptr) != 0) {
    fs::remove(readOnly);
    GTEST_SKIP() << "cannot mount here: " << std::strerror(errno);
  }
  const bool remounted =
      ::mount(nullptr, readOnly.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
  std::string message;
  if (remounted) {
    try {
      RunSession session(runFilesFor(readOnly / "shaft.kv8d"), RunOptions{});
    } catch (const RunSetupError& e) {
      message = e.what();
    }
  }
  ::umount(readOnly.c_str());
  fs::remove(readOnly);
  if (!remounted) GTEST_SKIP() << "cannot remount read-only here";
  EXPECT_NE(message.find(std::strerror(EROFS)), std::string::npos) << message;
  EXPECT_NE(message.find(kWorkFolder), std::string::npos) << message;
}

// Runs of different projects in one folder share its folder of working
// directories: the run that finishes last removes it while another run may be
// about to make its working directory there. No run may fail for that.
TEST_F(RunSessionTest, RunsInOneFolderNeverFailForTheSharedWorkFolder) {
  constexpr int kRuns = 4;
  constexpr int kSessionsEach = 400;
  std::vector<std::thread> runs;
  std::vector<std::string> failures(kRuns);
  for (int r = 0; r < kRuns; ++r) {
    const fs::path project = dir_ / ("shaft" + std::to_string(r) + ".kv8d");
    std::ofstream(project) << "project\n";
    runs.emplace_back([&failures, r, files = runFilesFor(project)] {
      for (int i = 0; i < kSessionsEach && failures[r].empty(); ++i) {
        try {
          RunSession session(files, RunOptions{});
          session.finish();
        } catch (const RunSetupError& e) {
          failures[r] = e.what();
        }
      }
    });
  }
  for (std::thread& run : runs) run.join();
  for (const std::string& failure : failures) EXPECT_EQ(failure, "");
  EXPECT_FALSE(fs::exists(dir_ / ".korvan-runs"));
}

// The lock on the project: held for the session, dropped by the kernel when
// the process holding it is killed, so the next run goes ahead; the working
// directory the killed run left is swept once it is old enough.
TEST_F(RunSessionTest, KilledRunBlocksNothingAndItsDirectoryIsSwept) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    RunSession session(files_, RunOptions{});
    const char byte = 1;
    if (write(ready[1], &byte, 1) != 1) _exit(1);
    pause();  // killed here, in the middle of the run
    _exit(0);
  }
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  close(ready[0]);
  close(ready[1]);

  EXPECT_FALSE(FileLock(files_.project, FileLock::Wait::kTry).locked())
      << "the running session holds the project";
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);

  std::vector<fs::path> abandoned;
  for (const auto& e : fs::directory_iterator(dir_ / ".korvan-runs")) {
    if (e.is_directory()) abandoned.push_back(e.path());
  }
  ASSERT_EQ(abandoned.size(), 1u);
  EXPECT_TRUE(fs::exists(abandoned[0] / "names.dat"));
  EXPECT_TRUE(FileLock(files_.project, FileLock::Wait::kTry).locked());

  // Young: the next run leaves it (it might be a run that has not locked it yet).
  EXPECT_EQ(runInSession(files_, RunOptions{}, fakeEngine), 0);
  EXPECT_TRUE(fs::exists(abandoned[0]));
  // Old: swept.
  fs::last_write_time(abandoned[0], fs::file_time_type::clock::now() - std::chrono::minutes(5));
  EXPECT_EQ(runInSession(files_, RunOptions{}, fakeEngine), 0);
  EXPECT_FALSE(fs::exists(abandoned[0]));
}

TEST_F(RunSessionTest, LockedOldWorkDirectoryOfALiveRunIsKept) {
  const fs::path live = dir_ / ".korvan-runs" / "run-live01";
  fs::create_directories(live);
  fs::last_write_time(live, fs::file_time_type::clock::now() - std::chrono::minutes(5));
  FileLock held(live, FileLock::Wait::kBlock);
  EXPECT_EQ(runInSession(files_, RunOptions{}, fakeEngine), 0);
  EXPECT_TRUE(fs::exists(live));
}

}  // namespace
