// The results of one project as CSV files in a folder: one file per table,
// a header row of names with their units, "." as the decimal separator
// whatever the locale.
#pragma once

#include <filesystem>
#include <stdexcept>

#include "project_results.h"

namespace korvan::results {

class CsvWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writes summary.csv and messages.csv always; capacity.csv and
// load_settlement.csv when the results have tables; tz_curves.csv,
// additional_tz_curves.csv, qw_curves.csv, load_distribution.csv and
// design_charts.csv when the run made them. Creates the folder. Throws
// CsvWriteError naming the file that cannot be written.
void writeCsvTables(const ProjectResults& results, const std::filesystem::path& folder);

}  // namespace korvan::results
