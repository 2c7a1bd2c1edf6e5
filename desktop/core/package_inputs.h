#pragma once
// What the calculation package says about the run's inputs, as text: the
// title block and the input-summary tables (shaft, layers with their
// parameters at top and bottom, water table, factors, analysis controls),
// in the project's own units.
#include <string>
#include <utility>
#include <vector>

#include "program_data.h"

namespace korvan::desk {

// A table of the input summary: a caption, column headings and rows of
// cell texts (every row as many cells as there are headings).
struct TPackageTable {
    std::string Caption;
    std::vector<std::string> Headings;
    std::vector<std::vector<std::string>> Rows;
};

// The facts of the title block, as (label, value) pairs in print order.
using TTitleBlock = std::vector<std::pair<std::string, std::string>>;

// The date and time of the run as the report states them ("March 05, 2021
// 09:07:03"), or "" when the report holds no such line.
std::string RunDateOfReport(const std::string& reportText);

// projectFile: the file name as the package shows it; runDate as from
// RunDateOfReport (empty: "not stated in the report").
TTitleBlock TitleBlock(const TProgramData& project, const std::string& projectFile, const std::string& runDate,
                       const std::string& programVersion);

// The input summary of a project.
std::vector<TPackageTable> InputSummary(const TProgramData& project);

// A number as the package prints inputs: a whole number in full, any other
// with up to 6 significant digits, without trailing zeros.
std::string InputNumber(double v);

}  // namespace korvan::desk
