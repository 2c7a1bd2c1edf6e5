// Output channels and the line reader, on files in a scratch directory.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "common/channel.h"
#include "common/record.h"

namespace korvan {
namespace {

namespace fs = std::filesystem;

// Each test gets its own empty directory under the system temp directory. The process id and the
// test name keep parallel test processes and parameter cases from sharing files, and TearDown
// removes the directory again.
class ChannelTest : public testing::Test {
 protected:
  void SetUp() override {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info->name();
    for (char& c : name) {
      if (c == '/') c = '_';  // parameterized tests are named "Test/Case"
    }
    dir_ = fs::temp_directory_path() / ("korvan_channel_" + std::to_string(::getpid()) + "_" + name);
    // remove_all before create clears what an earlier run left behind if it stopped before
    // TearDown.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // The error_code overload keeps a failed cleanup from throwing out of TearDown.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  std::string file(const std::string& name) const { return (dir_ / name).string(); }

  // Binary mode returns the bytes as stored, so the expected strings check line ends exactly, with
  // no "\r\n" translation.
  static std::string bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // Written in binary so "\r\n" cases reach the file unchanged.
  static void put(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
  }

  fs::path dir_;
};

TEST_F(ChannelTest, WritesRecordsAndLinesThatReadBack) {
  const std::string path = file("report.txt");
  OutChannel ch;
  ASSERT_TRUE(ch.open(path));
  EXPECT_TRUE(ch.isOpen());
  EXPECT_EQ(ch.path(), path);
  ch.write(record("(I3)", {7}));
  ch.line("second");
  ch.line();
  ch.write("last");
  EXPECT_TRUE(ch.close());
  EXPECT_FALSE(ch.isOpen());
  EXPECT_FALSE(ch.failed());

  // line() ends with "\n" and write() adds nothing, so the file has no final line end. The (I3)
  // record right-justifies 7 in three columns.
  EXPECT_EQ(bytes(path), "  7\nsecond\n\nlast");
  std::vector<std::string> lines;
  ASSERT_TRUE(readLines(path, lines));
  EXPECT_EQ(lines, (std::vector<std::string>{"  7", "second", "", "last"}));
}

TEST_F(ChannelTest, OpenTruncatesAndDestructorCloses) {
  const std::string path = file("plot.txt");
  // The old content is longer than the new, so any leftover byte would show that open did not
  // truncate.
  put(path, "old content that must go\n");
  {
    OutChannel ch;
    ASSERT_TRUE(ch.open(path));
    ch.line("new");
  }
  // The channel went out of scope without close(), so these bytes show that its destructor flushed
  // and closed the file.
  EXPECT_EQ(bytes(path), "new\n");
}

TEST_F(ChannelTest, OpenInMissingDirectoryFails) {
  OutChannel ch;
  EXPECT_FALSE(ch.open(file("no_such_dir/out.txt")));
  EXPECT_FALSE(ch.isOpen());
  ch.line("swallowed");
  // A failed open creates no parent directory, and the later line() on the unopened channel writes
  // nothing.
  EXPECT_FALSE(fs::exists(dir_ / "no_such_dir"));
}

TEST_F(ChannelTest, ChannelThatIsNotOpenSwallowsWrites) {
  OutChannel never;
  never.write("text");
  never.line("line");
  EXPECT_FALSE(never.failed());
  EXPECT_TRUE(never.close());

  const std::string path = file("closed.txt");
  OutChannel ch;
  ASSERT_TRUE(ch.open(path));
  ch.line("kept");
  ASSERT_TRUE(ch.close());
  // Writes after close() are dropped; the file keeps only what was written before it.
  ch.line("after close");
  ch.write("after close");
  EXPECT_EQ(bytes(path), "kept\n");
}

TEST_F(ChannelTest, FailedWriteIsReportedByClose) {
  // Writes to /dev/full fail with "no space left" once the buffer is flushed.
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "/dev/full not available";
  OutChannel ch;
  ASSERT_TRUE(ch.open("/dev/full"));
  ch.line("cannot be stored");
  // The line sits in the buffer until close() flushes it, so the failure shows up as close()
  // returning false, and failed() stays true afterwards.
  EXPECT_FALSE(ch.close());
  EXPECT_TRUE(ch.failed());
}

struct ReadCase {
  const char* name;
  std::string content;
  std::vector<std::string> lines;
};

// Test lists and failure messages show the case, not its bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ReadLinesTest : public ChannelTest, public testing::WithParamInterface<ReadCase> {};

TEST_P(ReadLinesTest, SplitsLines) {
  const std::string path = file("in.txt");
  put(path, GetParam().content);
  // The stale entry shows that readLines replaces the vector's contents rather than appending to
  // them.
  std::vector<std::string> lines{"stale"};
  ASSERT_TRUE(readLines(path, lines));
  EXPECT_EQ(lines, GetParam().lines);
}

// Only a "\r" just before "\n" is stripped, a final "\n" adds no empty line, and a last line
// without an end is still read.
INSTANTIATE_TEST_SUITE_P(Files, ReadLinesTest, testing::Values(
    ReadCase{"Empty", "", {}},
    ReadCase{"UnixLineEnds", "a\nb\n", {"a", "b"}},
    ReadCase{"WindowsLineEnds", "a\r\nb\r\n", {"a", "b"}},
    ReadCase{"LastLineWithoutEnd", "a\nb", {"a", "b"}},
    ReadCase{"EmptyLines", "\n\r\nx\n\n", {"", "", "x", ""}},
    ReadCase{"CarriageReturnInsideLineKept", "a\rb\n", {"a\rb"}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST_F(ChannelTest, ReadingMissingFileFails) {
  std::vector<std::string> lines;
  EXPECT_FALSE(readLines(file("absent.txt"), lines));
  // On failure the vector is left empty.
  EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace korvan
