// Properties every engine run must keep, whatever its project file: the
// result is one of the documented codes other than the internal error, no
// NaN or infinity reaches a formatted field (counted where the record
// writer formats it, korvan::NonFiniteCount), and the side resistance of a
// shaft never falls as the shaft grows. Shared by the fuzz target and the
// regression replay.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace korvan::fuzz {

// The result codes a run may end with whatever its input: the documented
// codes except 16, the internal error, which is a fault of the engine and
// so a finding of the fuzzer.
inline bool acceptedResult(int code) {
  switch (code) {
    case 0: case 2: case 4: case 7: case 10: case 11: case 12: case 13: case 14: case 15:
      return true;
    default:
      return false;
  }
}

// The length of the first capacity row of the plot data at which the side
// resistance QS is smaller than in the row before, or a negative value when
// it never is. A case opens with a line of seven values (its first row);
// each computed row follows as a line of five values (LENGTH, QS, QB, QU
// and the fifth column) and one of two; no other line of the plot data
// holds five values.
inline double sideResistanceFallsAt(const std::string& plotData) {
  std::istringstream lines(plotData);
  bool havePrevious = false;
  double previousQs = 0.0;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::vector<double> values;
    for (double v; words >> v;) values.push_back(v);
    if (!words.eof()) continue;
    if (values.size() == 7) havePrevious = false;
    if (values.size() != 5) continue;
    if (havePrevious && values[1] < previousQs) return values[0];
    havePrevious = true;
    previousQs = values[1];
  }
  return -1.0;
}

}  // namespace korvan::fuzz
