// Runs that never interfere: many korvan processes, and korvan -j, on one
// directory holding many projects. Every project's report, plot data,
// runtime file and curve report must be exactly what a lone run of it
// writes (the date-and-time line aside), whatever ran beside it.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kKorvan = KORVAN_EXE;
const fs::path kExamples = KORVAN_EXAMPLES_DIR;
const fs::path kEngineData = KORVAN_ENGINE_DATA_DIR;

constexpr const char* kKeptExtensions[] = {".kv8o", ".kv8p", ".kv8r", ".kv8z"};

std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The text without the line that holds the run's date and time.
std::string withoutDateLine(const std::string& text) {
  std::istringstream in(text);
  std::string out;
  for (std::string line; std::getline(in, line);) {
    if (line.find("Date:  ") != std::string::npos && line.find("Time:  ") != std::string::npos) {
      continue;
    }
    out += line;
    out += '\n';
  }
  return out;
}

// Starts korvan with `args` in `dir`, its console to /dev/null; returns its pid.
pid_t startKorvan(const fs::path& dir, const std::vector<std::string>& args,
                  const fs::path& stdoutFile = "/dev/null") {
  std::vector<std::string> argStrings{kKorvan.string()};
  argStrings.insert(argStrings.end(), args.begin(), args.end());
  const pid_t pid = fork();
  if (pid == 0) {
    std::vector<char*> argv;
    for (std::string& a : argStrings) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (!freopen(stdoutFile.c_str(), "w", stdout) || !freopen("/dev/null", "w", stderr) ||
        chdir(dir.c_str()) != 0) {
      _exit(127);
    }
    execv(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

int waitFor(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

class ConcurrentRuns : public ::testing::Test {
 protected:
  // The projects and their lone-run outputs are made once for the suite.
  static void SetUpTestSuite() {
    std::string pattern = (fs::temp_directory_path() / "korvan-concurrent-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = new fs::path(pattern);
    projects_ = new std::vector<std::string>;
    lone_ = new std::map<std::string, std::string>;
    // Sand, belled sand (LRFD), SI uplift, clay with t-z curves, rock
    // sockets, decomposed rock, design charts, and runs that stop early.
    for (const fs::path& source : {kExamples, kEngineData}) {
      for (const auto& e : fs::directory_iterator(source)) {
        if (e.path().extension() != ".kv8d") continue;
        fs::copy_file(e.path(), *dir_ / e.path().filename());
        projects_->push_back(e.path().filename().string());
      }
    }
    std::sort(projects_->begin(), projects_->end());
    for (const std::string& p : *projects_) {
      const pid_t pid = startKorvan(*dir_, {p});
      ASSERT_GE(waitFor(pid), 0) << p;
    }
    *lone_ = outputs();
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    fs::remove_all(*dir_, ec);
    delete dir_;
    delete projects_;
    delete lone_;
  }

  void SetUp() override { removeOutputs(); }

  static std::map<std::string, std::string> outputs() {
    std::map<std::string, std::string> texts;
    for (const std::string& p : *projects_) {
      for (const char* ext : kKeptExtensions) {
        const fs::path file = (*dir_ / p).replace_extension(ext);
        texts[file.filename().string()] = fs::exists(file) ? withoutDateLine(readText(file))
                                                            : "(missing)";
      }
    }
    return texts;
  }

  static void removeOutputs() {
    for (const std::string& p : *projects_) {
      for (const char* ext : kKeptExtensions) fs::remove((*dir_ / p).replace_extension(ext));
    }
  }

  // Nothing of a run is left in the directory but the kept outputs and the
  // engine's fixed-name files.
  static void expectTidyDirectory() {
    for (const auto& e : fs::directory_iterator(*dir_)) {
      const std::string name = e.path().filename().string();
      EXPECT_FALSE(e.is_directory()) << "working directory left behind: " << name;
      for (const char* gone : {"names.dat", "TZDIAM.DAT", ".kv8w", ".kv8t", ".kv8q", ".kv8l"}) {
        EXPECT_EQ(name.find(gone), std::string::npos) << name;
      }
    }
  }

  static void expectLoneOutputs() {
    const std::map<std::string, std::string> now = outputs();
    for (const auto& [file, text] : *lone_) {
      EXPECT_EQ(now.at(file), text) << file << " differs from the lone run's";
    }
  }

  static fs::path* dir_;
  static std::vector<std::string>* projects_;
  static std::map<std::string, std::string>* lone_;
};

fs::path* ConcurrentRuns::dir_ = nullptr;
std::vector<std::string>* ConcurrentRuns::projects_ = nullptr;
std::map<std::string, std::string>* ConcurrentRuns::lone_ = nullptr;

TEST_F(ConcurrentRuns, ProjectsAreManyAndTheirOutputsComplete) {
  ASSERT_GE(projects_->size(), 10u);
  for (const auto& [file, text] : *lone_) EXPECT_NE(text, "(missing)") << file;
}

// At least 16 processes at once, every project once and some twice (two
// runs of one project wait for each other), over several rounds.
TEST_F(ConcurrentRuns, SeparateProcessesInOneDirectory) {
  for (int round = 0; round < 3; ++round) {
    removeOutputs();
    std::vector<std::string> batch = *projects_;
    for (std::size_t i = 0; batch.size() < 20; ++i) batch.push_back((*projects_)[i]);
    std::vector<pid_t> pids;
    for (const std::string& p : batch) pids.push_back(startKorvan(*dir_, {"--quiet", p}));
    for (std::size_t i = 0; i < pids.size(); ++i) {
      const int status = waitFor(pids[i]);
      EXPECT_TRUE(status == 0 || status == 1) << batch[i] << " exited with " << status;
    }
    expectLoneOutputs();
    expectTidyDirectory();
  }
}

TEST_F(ConcurrentRuns, ParallelBatchKeepsInputOrder) {
  std::vector<std::string> args{"-j", "4"};
  args.insert(args.end(), projects_->begin(), projects_->end());
  const fs::path summary = *dir_ / "summary.out";
  const int status = waitFor(startKorvan(*dir_, args, summary));
  const std::string text = readText(summary);
  fs::remove(summary);

  // Some test projects stop early on purpose: status 1, every line present.
  EXPECT_EQ(status, 1);
  std::istringstream lines(text);
  std::size_t i = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("result ", 0) != 0) continue;
    ASSERT_LT(i, projects_->size());
    const std::string report = (*dir_ / (*projects_)[i]).replace_extension(".kv8o").string();
    EXPECT_EQ(line.substr(line.size() - report.size()), report);
    ++i;
  }
  EXPECT_EQ(i, projects_->size());
  expectLoneOutputs();
  expectTidyDirectory();
}

// Many runs of one project at once, each asking for its results: every
// document must hold the run's complete results, the same as a lone run's.
// The results are read from the plot data beside the project, which the
// next run of the project rewrites; reading it after the project was
// released gave "the plot data cannot be read" to many of these runs.
TEST_F(ConcurrentRuns, ResultsOfOneProjectRunManyTimesAreAllComplete) {
  const std::string project = "sand_english.kv8d";
  ASSERT_EQ(waitFor(startKorvan(*dir_, {"--quiet", "--json", "lone.json", project})), 0);
  const std::string lone = readText(*dir_ / "lone.json");
  fs::remove(*dir_ / "lone.json");
  const std::string open = "\"projects\":[";
  const std::size_t entryAt = lone.find(open);
  ASSERT_NE(entryAt, std::string::npos) << lone;
  ASSERT_NE(lone.find("\"capacity_table\""), std::string::npos) << lone;
  ASSERT_EQ(lone.find("\"problem\""), std::string::npos) << lone;
  // The document of a batch that ran the project three times: its entry thrice.
  const std::string head = lone.substr(0, entryAt + open.size());
  const std::string tail = "]}\n";
  ASSERT_EQ(lone.substr(lone.size() - tail.size()), tail);
  const std::string entry = lone.substr(head.size(), lone.size() - head.size() - tail.size());
  const std::string thrice = head + entry + "," + entry + "," + entry + tail;

  for (int round = 0; round < 3; ++round) {
    std::vector<std::pair<pid_t, std::string>> runs;  // process, its document
    for (int i = 0; i < 12; ++i) {
      const std::string json = "same-" + std::to_string(i) + ".json";
      runs.emplace_back(startKorvan(*dir_, {"--quiet", "--json", json, project}), json);
    }
    for (int i = 0; i < 2; ++i) {
      const std::string json = "batch-" + std::to_string(i) + ".json";
      runs.emplace_back(startKorvan(*dir_, {"--quiet", "-j", "3", "--json", json, project, project, project}), json);
    }
    for (const auto& [pid, json] : runs) {
      EXPECT_EQ(waitFor(pid), 0) << json;
      const std::string text = readText(*dir_ / json);
      fs::remove(*dir_ / json);
      EXPECT_EQ(text, json.rfind("batch-", 0) == 0 ? thrice : lone) << json << " in round " << round;
    }
    expectTidyDirectory();
  }
}

}  // namespace
