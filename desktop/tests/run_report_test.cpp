#include "run_report.h"

#include <gtest/gtest.h>

#include "test_paths.h"

using namespace korvan::desk;
using namespace korvan::desk::testing;

namespace {

struct CodeCase {
    int code;
    bool graphs;       // the graphs of what was computed are offered
    const char* word;  // a word the meaning must hold (from the README's table of result codes)
};

void PrintTo(const CodeCase& c, std::ostream* os) { *os << "code " << c.code; }

class RunCodes : public ::testing::TestWithParam<CodeCase> {};

TEST_P(RunCodes, MeaningAndGraphs) {
    const CodeCase& c = GetParam();
    EXPECT_EQ(RunCodeOffersGraphs(c.code), c.graphs);
    EXPECT_NE(RunCodeMeaning(c.code).find(c.word), std::string::npos) << RunCodeMeaning(c.code);
    const TRunReport r = MakeRunReport(c.code, "", true);
    EXPECT_EQ(r.OffersGraphs, c.graphs);
    // no points in the plot data: no graphs, whatever the code
    EXPECT_FALSE(MakeRunReport(c.code, "", false).OffersGraphs);
    if (c.code != 0) {
        EXPECT_NE(r.Heading.find(std::to_string(c.code)), std::string::npos) << r.Heading;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RunCodes,
                         ::testing::Values(CodeCase{0, true, "ran to its end"}, CodeCase{1, false, "request"},
                                           CodeCase{2, true, "strength curve"}, CodeCase{4, true, "strength curve"},
                                           CodeCase{7, true, "No shaft length"}, CodeCase{10, false, "names.dat"},
                                           CodeCase{11, false, "cannot be opened"}, CodeCase{12, false, "malformed"},
                                           CodeCase{13, false, "503 ft"}, CodeCase{15, false, "written completely"},
                                           CodeCase{16, false, "report"}, CodeCase{99, false, "(99)"}));

struct NotesCase {
    const char* name;
    std::string text;
    std::vector<std::string> messages;
};

void PrintTo(const NotesCase& c, std::ostream* os) { *os << c.name; }

class RuntimeNotes : public ::testing::TestWithParam<NotesCase> {};

TEST_P(RuntimeNotes, ErrorAndWarningLines) { EXPECT_EQ(RuntimeMessages(GetParam().text), GetParam().messages); }

// The banners as the engine writes them: an error block after a line check,
// the boxed warning of a rock socket (repeated for every length tried), the
// dotted warning of the input echo, and the stop of a design-load search.
INSTANTIATE_TEST_SUITE_P(
    Banners, RuntimeNotes,
    ::testing::Values(
        NotesCase{"nothing", "\n\n     - CASE ANALYZED      :     1\n      SHAFT LENGTH  =   30.000  FT.\n", {}},
        NotesCase{"error",
                  "\n*********************ERROR**********************\n"
                  "line 4: the minimum shaft diameter (DSTART) must be greater than 0\n\n",
                  {"ERROR: line 4: the minimum shaft diameter (DSTART) must be greater than 0"}},
        NotesCase{"boxedWarningTwice",
                  "                     WARNING MESSAGE                \n"
                  "   ------------------------------------------------------------\n"
                  "                SOCKET LENGTH/SOCKET DIAMETER =      1.33\n"
                  "     L/D SHOULD BE GREATER THAN 2.0 AND LESS THAN 20.0\n\n\n"
                  "      SHAFT LENGTH              =   12.000  FT.\n"
                  "                     WARNING MESSAGE                \n"
                  "   ------------------------------------------------------------\n"
                  "                SOCKET LENGTH/SOCKET DIAMETER =      1.33\n"
                  "     L/D SHOULD BE GREATER THAN 2.0 AND LESS THAN 20.0\n\n",
                  {"WARNING: SOCKET LENGTH/SOCKET DIAMETER = 1.33\nL/D SHOULD BE GREATER THAN 2.0 AND LESS THAN 20.0"}},
        NotesCase{"dottedWarning",
                  "       ..........WARNING..........\n"
                  "       THE SHEAR STRENGTH OF THIS MATERIAL MAY BE TOO HIGH\n\n",
                  {"WARNING: THE SHEAR STRENGTH OF THIS MATERIAL MAY BE TOO HIGH"}},
        NotesCase{"needAnotherLayer",
                  "      DIAMETER OF BASE          =    2.000  FT.\n\n"
                  "   *********** NEED ANOTHER SOIL LAYER ************\n",
                  {"NEED ANOTHER SOIL LAYER"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The runtime notes the engine writes for a design-load search whose profile
// is too short (the engine's expected output of that case).
TEST(RuntimeNotesOfEngine, NeedAnotherLayer) {
    const std::string text = FileText(std::string(KORVAN_ENGINE_DATA_DIR) + "/expected/need_another_layer.kv8r");
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(RuntimeMessages(text), std::vector<std::string>{"NEED ANOTHER SOIL LAYER"});
    // the engine wrote an empty plot-data file for this case
    const TRunReport r = MakeRunReport(7, text, false);
    EXPECT_FALSE(r.OffersGraphs);
    EXPECT_NE(r.Heading.find("Nothing was computed that a graph could show"), std::string::npos);
    EXPECT_NE(r.Heading.find("No shaft length in the soil profile reaches the design load"), std::string::npos);
}

TEST(RunReport, QuietOnlyForACleanRun) {
    EXPECT_TRUE(MakeRunReport(0, "", true).Quiet());
    EXPECT_FALSE(MakeRunReport(0, "*****WARNING*****\nPLEASE PROVIDE THE SOIL DEPTH\n", true).Quiet());
    EXPECT_FALSE(MakeRunReport(12, "", false).Quiet());
}

}  // namespace
