// The analysis state of one run shared by the driver, the soil-type methods,
// the capacity table and the load-settlement routines.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "capacity/effective_stress.h"
#include "settlement/rock_socket_state.h"
#include "settlement/normalized_curves.h"
#include "settlement/tz_data_listing.h"

namespace korvan {

// Tip depths of the depth profile run from 0 to 503 ft.
inline constexpr int kProfileSize = 504;
inline constexpr int kMaxLengthCases = 100;
inline constexpr int kMaxDiameterCases = 20;

// One shaft of the case loop: stem and base geometry in feet.
struct ShaftGeometry {
  double D = 0.0;     // stem diameter
  double Db = 0.0;    // base diameter
  double Ab = 0.0;    // base area, sq ft
  double H = 0.0;     // end of stem to base (bell height), 0 when straight
  double Vu = 0.0;    // underream volume, cubic yards
  double perimeter = 0.0;
  double bs = 0.0;    // ignored bottom portion, whole feet
  int n = 0;          // base points: whole part of 2 Db
};

// Quantities of the depth walk, indexed by tip depth in whole feet.
struct DepthProfile {
  std::array<double, kProfileSize> qs{};       // accumulated side resistance, tons
  std::array<double, kProfileSize> qsLrfd{};   // accumulated LRFD side resistance, tons
  std::array<double, kProfileSize> f{};        // unit side resistance of the increment, tsf
  std::array<double, kProfileSize> qb{};       // base resistance of a tip here, tons
  std::array<int, kProfileSize> baseValid{};   // 1, or 0 for strong-rock bases
  std::array<double, kProfileSize> tip{};      // tip depth, ft
  std::array<double, kProfileSize> volume{};   // concrete volume, cubic yards
  // Kept by the capacity table for the load-settlement routines.
  std::array<double, kProfileSize> fPsi{};
  std::array<double, kProfileSize> lengthIn{};
  int lastTip = 0;  // tip index of the walk's last increment
};

// Written at the first and the last increment of each layer.
struct LayerSummary {
  int type = 0;
  double lengthTop = 0.0;     // shaft length (tip - H - BS) at the layer's first increment
  double lengthBottom = 0.0;  // and at its last increment
  double qsBottom = 0.0;      // QS at the layer's last increment, tons
  double tipBottom = 0.0;     // tip depth at the layer's last increment
  double fTop = 0.0;          // unit side resistance of the first increment, tsf
  double fBottom = 0.0;       // and of the last increment
};

// One point of a load-settlement curve.
struct SettlementPoint {
  double topLoad = 0.0, topMovement = 0.0, tipLoad = 0.0, tipMovement = 0.0;
};
using SettlementCurve = std::array<SettlementPoint, kTipMovements>;

// One row of the capacity table, in report units.
struct CapacityRow {
  double length = 0.0, volume = 0.0, qs = 0.0, qb = 0.0, qu = 0.0;
  double col6 = 0.0, col7 = 0.0, last = 0.0;  // QBD, QDN, QU/VOLUME or LRFD QS, QB, QU
};

// The tip layer of the capacity table's last row, for the settlement routines.
struct TipLayerState {
  int layer = 0;          // index into ProjectInput::layers
  int type = 0;
  double qs = 0.0;        // tons
  double length = 0.0;    // LENGTH - H - BS, ft
};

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

struct AnalysisState {
  EffectiveStressTable stress;
  ShaftGeometry shaft;
  DepthProfile profile;
  std::vector<LayerSummary> layerSummary;  // one per layer of the project
  std::vector<CapacityRow> rows;            // rows of the current case, report units
  std::vector<CapacityRow> rowsEnglish;     // the same rows in feet and tons
  std::vector<int> rowTips;                 // tip index of each row
  TipLayerState tipLayer;

  double designDepth = 0.0;   // ft, current design depth of the series
  double socketScale = 1.0;   // socket-diameter scale D / DSTART
  double fsb = 1.0;           // factor on the base; 1 for the rest of the run after uplift
  bool found = false;         // a case has reached the design load
  int caseNumber = 0;
  int lengthCounter = 1;
  int diameterCounter = 1;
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
  double epileInput = 0.0;    // Ec as entered, for printing
  double epileTsf = 0.0;      // Ec in tsf
  // The weaker of rock and concrete strength (psi) at the last increment of
  // a rock or decomposed-rock layer the run walked; 0 when there was none.
  double rockStrengthPsi = 0.0;
  RockSocketState rock;
};

}  // namespace korvan
