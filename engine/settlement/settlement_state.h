// What the load-settlement routines keep from case to case: the curves
// of the case for the plot data, the design-chart loads of the grid, the
// call the TZDATA.DAT listing repeats, and the strong-rock side ratios.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "capacity/capacity_state.h"
#include "settlement/normalized_curves.h"
#include "settlement/tz_data_listing.h"

namespace korvan {

// One point of a load-settlement curve.
struct SettlementPoint {
  double topLoad = 0.0, topMovement = 0.0, tipLoad = 0.0, tipMovement = 0.0;
};
using SettlementCurve = std::array<SettlementPoint, kTipMovements>;

// The loads of one shaft of the design-chart grid at the chart settlements
// (pounds), with its length and stem diameter (inches); l and d count from 0.
struct ChartShaftLoads {
  static constexpr int kSettlements = 10;
  int l = 0, d = 0;
  double length = 0.0, diameter = 0.0;
  int count = 0;  // settlements; the length is recorded only when there is one
  std::array<double, kSettlements> load{};
};

// Loads of the design-chart grid: per shaft length l (< 100), diameter d
// (< 20) and settlement k (< 10), in pounds; lengths and diameters in inches.
// The table of loads is allocated by the first shaft stored: a run without
// design charts, and the scratch state of a shaft computed apart, never
// need it.
struct DesignChartStore {
  static constexpr int kSettlements = ChartShaftLoads::kSettlements;
  std::vector<double> loads;
  std::array<double, kMaxLengthCases> length{};
  std::array<double, kMaxDiameterCases> diameter{};
  double load(int l, int d, int k) const {
    return loads.empty() ? 0.0 : loads[static_cast<std::size_t>((l * kMaxDiameterCases + d) * kSettlements + k)];
  }
  void store(const ChartShaftLoads& s) {
    if (loads.empty()) loads.assign(kMaxLengthCases * kMaxDiameterCases * kSettlements, 0.0);
    diameter[static_cast<std::size_t>(s.d)] = s.diameter;
    if (s.count > 0) length[static_cast<std::size_t>(s.l)] = s.length;
    for (int k = 0; k < s.count; ++k) {
      loads[static_cast<std::size_t>((s.l * kMaxDiameterCases + s.d) * kSettlements + k)] = s.load[k];
    }
  }
};

struct SettlementState {
  // The load-settlement curve set computed last: 0 before any, 1 to 3 by
  // the t-z analysis, which leaves it at 3 for the rest of the run.
  int curveSet = 0;
  // Load-settlement points per curve set, in report units, for the
  // plot-data file.
  std::array<SettlementCurve, 3> settlement{};
  DesignChartStore charts;
  // The chart loads of the shaft computed last, until the case stores them.
  std::optional<ChartShaftLoads> shaftChart;
  // The last load-settlement computation, for the TZDATA.DAT listing.
  std::optional<TzDataCall> lastTzCall;
  // Strong-rock settlement: per curve (lower, upper bound) the side ratio
  // last looked up at a layer bottom and at a layer top; a layer without a
  // side curve of its own keeps them. Each shaft starts them at 0, so that
  // its curve does not depend on the shafts computed before it.
  std::array<double, 2> lastBottomRatio{};
  std::array<double, 2> lastTopRatio{};
};

}  // namespace korvan
