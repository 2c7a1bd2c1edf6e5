// The plot data of a run read back through the desktop's own plot-data
// reader, as korvandesk and korvan --json read it: the case count of the
// header must be the number of cases the run writes, or the graphs are lost.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "graph_model.h"
#include "plot_data_reader.h"
#include "program_data.h"
#include "project_file.h"
#include "../run_fixture.h"

namespace korvan::test {
namespace {

namespace fs = std::filesystem;

// A sand over a gravelly sand (the layers of the example project, in the
// units of the project) below the given records 2 to 6.
std::string sandProject(const std::string& units, const std::string& record3, const std::string& record4,
                        const std::string& record5, const std::string& series) {
  const std::string layers =
      units == "2" ? "1 6 \r\n0.0 18 32 0 10 0 0 0.55 0.5 \r\n0.0 18.5 34 0 18 0 0 0.55 0.5 \r\n2 \r\n0 0 \r\n"
                     "8 20 \r\n19 30 0 0 0 0.55 0.5 \r\n19.6 40 0 0 0 0.55 0.5 \r\n"
                   : "1 20 \r\n0.0 115 32 0 10 0 0 0.55 0.5 \r\n0.0 118 34 0 18 0 0 0.55 0.5 \r\n2 \r\n0 0 \r\n"
                     "8 60 \r\n120 30 0 0 0 0.55 0.5 \r\n125 40 0 0 0 0.55 0.5 \r\n";
  return "Plot data read back\r\n" + units + " \r\n" + record3 + "\r\n" + record4 + "\r\n" + record5 + "\r\n" +
         series + layers;
}

struct SeriesCase {
  const char* name;
  std::string project;
  int cases;  // the cases the case loop runs, worked by hand below
};

class SeriesReadBack : public ::testing::TestWithParam<SeriesCase> {};

TEST_P(SeriesReadBack, HeaderCountsTheCasesTheLoopRuns) {
  const SeriesCase& c = GetParam();
  const fs::path source = fs::temp_directory_path() / ("korvan_series_" + std::to_string(::getpid()) + ".kv8d");
  writeFile(source, c.project);
  ScratchRun run(source);
  fs::remove(source);
  ASSERT_EQ(run.run(), 0) << run.output("kv8r");

  desk::TProgramData project = desk::ReadVersion8((run.dir() / (run.base() + ".kv8d")).string());
  desk::TResultGraphs graphs;
  desk::TPlotDetails details;
  const desk::TPlotReadResult read =
      desk::ReadPlotData((run.dir() / (run.base() + ".kv8p")).string(), project, graphs, &details);
  EXPECT_TRUE(read.OK) << read.Detail;
  ASSERT_FALSE(details.caseCounts.empty());
  EXPECT_EQ(details.caseCounts.front(), c.cases);
  EXPECT_EQ(static_cast<int>(details.caseRows.size()), c.cases);
  EXPECT_TRUE(read.showtzcurves);  // read past every case into the t-z curves
}

INSTANTIATE_TEST_SUITE_P(
    EndNearAStep, SeriesReadBack,
    ::testing::Values(
        // SI diameters 0.9 to 1.2 m, stepped by 0.5 ft: 0.9 m = 0.9 x 3.2808
        // = 2.95272 ft and 1.2 m = 3.93696 ft; the loop runs 2.95272,
        // 3.45272 and 3.95272 ft, the last since 3.95272 < 3.93696 + 0.02
        // = 3.95696: 3 cases (the old header said whole part of
        // (0.98424 x 2 + 0.001) + 1 = 2).
        SeriesCase{"SiDiameters", sandProject("2", "2 1 1 0.3 1 2 0 0 0 0 0", "0.9 1.2 0 0 0 0 27600000",
                                              "2 4.5 12 2 2.5", ""),
                   3},
        // English diameters 2 to 3.49 ft: 2, 2.5, 3 and 3.5 ft, since
        // 3.5 < 3.49 + 0.02 = 3.51: 4 cases (old header: whole part of
        // (1.49 x 2 + 0.001) + 1 = 3).
        SeriesCase{"EnglishDiameters", sandProject("1", "2 1 1 1 1 2 0 0 0 0 0", "2 3.49 0 0 0 0 4000000",
                                                   "2 15 40 2 2.5", ""),
                   4},
        // English lengths 40 ft down by 5 ft to 30.01 ft: 40, 35 and 30 ft,
        // since 30 > 30.01 - 0.02 = 29.99: 3 cases (old header: whole part
        // of ((40 - 30.01) / 5 + 0.001) + 1 = whole part of 1.999 + 1 = 2).
        SeriesCase{"EnglishLengths", sandProject("1", "2 1 1 1 1 2 1 0 0 0 0", "3 0 0 0 0 0 4000000",
                                                 "2 15 40 2 2.5", "30.01 5\r\n"),
                   3},
        // SI lengths 12 m down by 1 m to 9.99 m, in metres as read: 12, 11,
        // 10 m = 39.3696, 36.0888, 32.808 ft against 9.99 m = 32.775 ft less
        // 0.02 ft = 32.755 ft: 3 cases; the old rule gives whole part of
        // ((39.3696 - 32.775) / 3.2808 + 0.001) + 1 = whole part of 2.011 + 1
        // = 3 as well: an SI series away from the tolerance, for contrast.
        SeriesCase{"SiLengths", sandProject("2", "2 1 1 0.3 1 2 1 0 0 0 0", "0.9 0 0 0 0 0 27600000",
                                            "2 4.5 12 2 2.5", "9.99 1\r\n"),
                   3}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvan::test
