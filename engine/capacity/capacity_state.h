// What the depth walk and the capacity table of a case work on and leave
// for the load-settlement routines: the shaft of the case, the profile of
// the walk, the per-layer summaries and the rows of the capacity table.
#pragma once

#include <array>
#include <vector>

#include "capacity/effective_stress.h"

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

// One row of the capacity table, in report units.
struct CapacityRow {
  double length = 0.0, volume = 0.0, qs = 0.0, qb = 0.0, qu = 0.0;
  double col6 = 0.0, col7 = 0.0, last = 0.0;  // QBD, QDN, QU/VOLUME or LRFD QS, QB, QU
};

// The tip layer of the capacity table's last row, for the settlement routines.
struct TipLayerState {
  int layer = 0;          // index into AnalysisInput::layers
  int type = 0;
  double qs = 0.0;        // tons
  double length = 0.0;    // LENGTH - H - BS, ft
};

// Which case of the run: its number and its place in the length and
// diameter series (each counting from 1).
struct CaseIndex {
  int caseNumber = 0;
  int lengthCounter = 1;
  int diameterCounter = 1;
};

// The capacity side of the run. The driver sets the run's values once and
// the case's geometry and design depth per case; the depth walk and the
// capacity table fill the case's results, which the load-settlement
// routines then only read.
struct CapacityState : CaseIndex {
  // Of the run.
  EffectiveStressTable stress;  // of the whole-foot layer bottoms

  // Of the case, set by the driver (the walk puts a rock socket's base
  // area and base points into the geometry).
  ShaftGeometry shaft;
  double designDepth = 0.0;   // ft, current design depth of the series
  double socketScale = 1.0;   // socket-diameter scale D / DSTART
  double fsb = 1.0;           // factor on the base; 1 for the rest of the run after uplift

  // Results of the case's walk and capacity table.
  DepthProfile profile;
  std::vector<LayerSummary> layerSummary;  // one per layer of the project
  std::vector<CapacityRow> rows;            // rows of the current case, report units
  std::vector<CapacityRow> rowsEnglish;     // the same rows in feet and tons
  std::vector<int> rowTips;                 // tip index of each row
  TipLayerState tipLayer;
  bool found = false;         // a case has reached the design load
  // The weaker of rock and concrete strength (psi) at the last increment of
  // a rock or decomposed-rock layer the run walked; 0 when there was none.
  double rockStrengthPsi = 0.0;
};

}  // namespace korvan
