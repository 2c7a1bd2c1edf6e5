// The entry under hostile surroundings: names it cannot use, directories
// that are missing or closed to writing, a full disk. Each ends with its own
// code, and nothing is written where it should not be.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "entry/engine_run.h"
#include "run_fixture.h"

namespace korvan::test {
namespace {

namespace fs = std::filesystem;

// Names are resolved from the current directory, so the run switches into the scratch directory
// and switches back before returning the end code's number.
int runWithNames(const ScratchRun& run, const std::string& names) {
  writeFile(run.dir() / "names.dat", names);
  const fs::path previous = fs::current_path();
  fs::current_path(run.dir());
  const int code = codeNumber(runEngine(5, fixedTime()));
  fs::current_path(previous);
  return code;
}

// names.dat holds a first line, then the project, report, plot and runtime file names, one per
// line.
std::string names(const std::string& project, const std::string& report, const std::string& plot,
                  const std::string& runtime) {
  return "2017.8.5\n" + project + "\n" + report + "\n" + plot + "\n" + runtime + "\n";
}

TEST(EntryRobustness, PathLongerThanANameIsRefusedNotCut) {
  ScratchRun run(fs::path(KORVAN_EXAMPLES) / "sand_english.kv8d");
  // 256 characters: cut to 255 it would name another file.
  const std::string longReport = "./" + std::string(250, 'r') + ".kv8o";
  // 2 + 250 + 5 = 257 characters, two past the 255 the entry accepts.
  ASSERT_EQ(longReport.size(), 257u);
  // End code 10 is expected. Neither the cut name nor the plot file may exist, so the run stops
  // before opening any output.
  EXPECT_EQ(runWithNames(run, names("sand_english.kv8d", longReport, "p.kv8p", "p.kv8r")), 10);
  EXPECT_FALSE(fs::exists(run.dir() / longReport.substr(0, 255)));
  EXPECT_FALSE(fs::exists(run.dir() / "p.kv8p"));
}

TEST(EntryRobustness, PathOfExactlyTheNameWidthIsUsed) {
  ScratchRun run(fs::path(KORVAN_EXAMPLES) / "sand_english.kv8d");
  // 2 + 248 + 5 = 255 characters, exactly the limit, so the run ends with 0 and writes the report.
  const std::string report = "./" + std::string(248, 'r') + ".kv8o";
  ASSERT_EQ(report.size(), 255u);
  EXPECT_EQ(runWithNames(run, names("sand_english.kv8d", report, "p.kv8p", "p.kv8r")), 0);
  EXPECT_TRUE(fs::exists(run.dir() / report));
}

TEST(EntryRobustness, MissingDirectoryCannotBeOpened) {
  ScratchRun run(fs::path(KORVAN_EXAMPLES) / "sand_english.kv8d");
  // End code 11 is expected when an output cannot be opened, and the missing directory is not
  // created.
  EXPECT_EQ(runWithNames(run, names("sand_english.kv8d", "nowhere/p.kv8o", "nowhere/p.kv8p", "p.kv8r")), 11);
  EXPECT_FALSE(fs::exists(run.dir() / "nowhere"));
}

TEST(EntryRobustness, FullDiskEndsWithTheWriteCode) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
  ScratchRun run(fs::path(KORVAN_EXAMPLES) / "sand_english.kv8d");
  // /dev/full opens but refuses writes, which must end with code 15.
  EXPECT_EQ(runWithNames(run, names("sand_english.kv8d", "/dev/full", "p.kv8p", "p.kv8r")), 15);
}

TEST(EntryRobustness, ReadOnlyDirectoryCannotBeOpened) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  ScratchRun run(fs::path(KORVAN_EXAMPLES) / "sand_english.kv8d");
  writeFile(run.dir() / "names.dat", names("sand_english.kv8d", "p.kv8o", "p.kv8p", "p.kv8r"));
  // Read and search only, set after names.dat is written: the input stays readable, but no output
  // can be created.
  fs::permissions(run.dir(), fs::perms::owner_read | fs::perms::owner_exec);
  const fs::path previous = fs::current_path();
  fs::current_path(run.dir());
  const int code = codeNumber(runEngine(5, fixedTime()));
  fs::current_path(previous);
  // Write permission comes back so the directory's files can be removed afterwards.
  fs::permissions(run.dir(), fs::perms::owner_all);
  EXPECT_EQ(code, 11);
}

}  // namespace
}  // namespace korvan::test
