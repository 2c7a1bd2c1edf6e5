#pragma once
// The columns of the package's input tables: widths measured in the tables'
// fonts on the page's device, so that every heading stays on the two lines
// the page plan gives it and no heading runs under its neighbour.
#include <QFont>
#include <string>
#include <vector>

#include "package_inputs.h"

class QPaintDevice;

namespace korvan::desk::pdf {

// The package's sans-serif font (DejaVu Sans, Liberation Sans, any sans).
QFont PackageSansFont(double pt, bool bold);

// Table text: 9 pt, headings bold; `pad` device pixels after each cell.
inline constexpr double kTableFontPt = 9;

// Widths of the columns of `table` across `width` pixels of `device`. Each
// column gets room for its widest cell and for its heading on two lines;
// when the page is too narrow for every cell, the widest columns give up
// width first (their long cells are elided), never below their heading's
// need; room left over is shared out in proportion.
std::vector<double> TableColumnWidths(const TPackageTable& table, double width, double pad, QPaintDevice* device);

// Whether `heading` fits a column `columnWidth` pixels wide (less `pad`) on
// at most two lines, no word wider than the column.
bool HeadingFits(const std::string& heading, double columnWidth, double pad, QPaintDevice* device);

}  // namespace korvan::desk::pdf
