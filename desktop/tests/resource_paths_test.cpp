/*
 * Checks where the program looks for its HTML manual and its example projects, given the directory
 * the program sits in. Each test builds a directory layout under its own scratch root, asks for
 * the candidate places and lets FirstExisting pick the first one present on disk. The expected
 * path is compared after lexical normalisation, so the candidates must come back without redundant
 * parts.
 */
#include "resource_paths.h"

#include <gtest/gtest.h>

#include <fstream>

#include "test_paths.h"

using namespace korvan::desk;
using namespace korvan::desk::testing;

namespace {

// Creates the parent directories first, since the stream cannot open a file in a missing
// directory. Only the file's existence matters, not its text.
void Touch(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "<html></html>";
}

// Where each layout puts the manual, seen from the program's directory; the
// first existing place wins, the program's own directory first.
struct LayoutCase {
    const char* name;
    const char* program;  // the program's directory, below the scratch root
    std::vector<const char*> files;  // the manuals present, below the root
    // A null expectation means FirstExisting must return an empty result.
    const char* found;               // the one found; nullptr: none
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class ManualPlaces : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ManualPlaces, FirstExistingWins) {
    const LayoutCase& c = GetParam();
    ScratchDir root(std::string("manual_") + c.name);
    for (const char* f : c.files) Touch(root.Path() / f);
    std::filesystem::create_directories(root.Path() / c.program);  // ".." needs the program's directory
    const auto found = FirstExisting(ManualCandidates(root.Path() / c.program, "manual"));
    if (!c.found) {
        EXPECT_FALSE(found);
        return;
    }
    ASSERT_TRUE(found);
    // The expected path is normalised to match whatever form of the path FirstExisting returns.
    EXPECT_EQ(*found, (root.Path() / c.found).lexically_normal());
}

// besideFirst puts manuals in two candidate places and expects the one under the program's own
// directory. otherManualOnly shows that a document under another name is not taken for "manual".
INSTANTIATE_TEST_SUITE_P(
    Layouts, ManualPlaces,
    ::testing::Values(
        LayoutCase{"buildTree", "build/bin", {"build/docs/html/manual/index.html"}, "build/docs/html/manual/index.html"},
        LayoutCase{"installed", "usr/bin", {"usr/share/doc/korvan/html/manual/index.html"},
                   "usr/share/doc/korvan/html/manual/index.html"},
        LayoutCase{"besideFirst",
                   "build/bin",
                   {"build/bin/docs/html/manual/index.html", "build/docs/html/manual/index.html"},
                   "build/bin/docs/html/manual/index.html"},
        LayoutCase{"otherManualOnly", "build/bin", {"build/docs/html/technical/index.html"}, nullptr},
        LayoutCase{"none", "usr/bin", {}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExamplePlaces, InstalledBeforeTheSourceTree) {
    ScratchDir root("examples_places");
    std::filesystem::create_directories(root.Path() / "usr/share/doc/korvan/examples");
    std::filesystem::create_directories(root.Path() / "src/examples");
    std::filesystem::create_directories(root.Path() / "usr/bin");
    std::filesystem::create_directories(root.Path() / "build/bin");
    const auto dirs = ExampleDirCandidates(root.Path() / "usr/bin", root.Path() / "src/examples");
    // From usr/bin, the installed examples come before the source tree, even though both exist.
    ASSERT_EQ(dirs.size(), 3u);
    EXPECT_EQ(*FirstExisting(dirs), (root.Path() / "usr/share/doc/korvan/examples").lexically_normal());
    // a build tree: only the source's examples
    EXPECT_EQ(*FirstExisting(ExampleDirCandidates(root.Path() / "build/bin", root.Path() / "src/examples")),
              (root.Path() / "src/examples").lexically_normal());
}

}  // namespace
