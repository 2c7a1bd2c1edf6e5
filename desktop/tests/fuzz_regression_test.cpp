// Replays hostile inputs of the desktop core's readers: hand-made ones (empty
// files, NUL bytes, line ends, a byte-order mark, extreme numbers and
// counts, deep nesting) and every input fuzzing found a fault with. Each
// folder of the fuzz test data goes through the promise its fuzz target
// checks (desktop/fuzz/reader_checks.h).
#include <gtest/gtest.h>

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../fuzz/reader_checks.h"
#include "errors.h"
#include "test_paths.h"

KORVAN_DESK_LOCALE_LEAK_SUPPRESSION

namespace korvan::desk::testing {
namespace {

namespace fs = std::filesystem;

struct ReplayFolder {
    const char* folder;
    std::string (*fault)(const std::string&);
};

void PrintTo(const ReplayFolder& f, std::ostream* os) { *os << f.folder; }

class FuzzReplay : public ::testing::TestWithParam<ReplayFolder> {};

TEST_P(FuzzReplay, EveryInputKeepsTheReadersPromise) {
    const fs::path folder = fs::path(DataPath("fuzz")) / GetParam().folder;
    std::vector<fs::path> inputs;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    ASSERT_FALSE(inputs.empty());
    for (const fs::path& input : inputs) {
        SCOPED_TRACE(input.filename().string());
        EXPECT_EQ(GetParam().fault(FileText(input.string())), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzReplay,
                         ::testing::Values(ReplayFolder{"project", fuzz::ProjectFileFault},
                                           ReplayFolder{"plot", fuzz::PlotDataFault},
                                           ReplayFolder{"expression", fuzz::ExpressionFault},
                                           ReplayFolder{"units", fuzz::UnitTokensFault},
                                           ReplayFolder{"words", fuzz::WordReaderFault}),
                         [](const auto& info) { return std::string(info.param.folder); });

// The replays compare results under a decimal-comma locale: the build makes
// one and the test runs with LOCPATH naming it.
TEST(FuzzReplayLocale, DecimalCommaLocaleIsThere) {
    if (!std::getenv("LOCPATH")) GTEST_SKIP() << "no locale made by the build (localedef or de_DE missing)";
    const locale_t comma = newlocale(LC_NUMERIC_MASK, "de_DE.UTF-8", nullptr);
    ASSERT_NE(comma, nullptr);
    EXPECT_STREQ(nl_langinfo_l(RADIXCHAR, comma), ",");
    freelocale(comma);
}

// What no fuzzer gives: paths that are no regular file. Both readers refuse
// them with a message naming the path instead of reading without end.
TEST(HostileFilePaths, NoRegularFileIsRefusedByName) {
    ScratchDir dir("not_a_file");
    for (const std::string& path : {dir.Path().string(), std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        try {
            (void)CreateFromFile(path, 0);
            ADD_FAILURE() << "read as a project";
        } catch (const EInOutError& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot open file \"" + path + "\". It is not a regular file.");
        }
        TProgramData project;
        TResultGraphs graphs;
        const TPlotReadResult res = ReadPlotData(path, project, graphs);
        EXPECT_FALSE(res.OK);
        EXPECT_EQ(res.Detail, "Cannot open file \"" + path + "\". It is not a regular file.");
    }
}

}  // namespace
}  // namespace korvan::desk::testing
