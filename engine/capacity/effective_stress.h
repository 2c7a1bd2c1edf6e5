// Effective vertical stress with depth, from the total unit weights of the
// layers and the water table: one entry per foot of soil from the surface.
#pragma once

#include <vector>

#include "common/analysis_input.h"

namespace korvan {

class EffectiveStressTable {
 public:
  // Rebuilds the table from the layers' current depths (feet, pcf). Layer 0
  // is the surface placeholder.
  void build(const std::vector<AnalysisLayer>& layers, double waterTableDepth);

  // Effective vertical stress (psf) at depth z (ft): linear between the
  // entries around z, extrapolated above the first; 0 below the deepest
  // layer bottom.
  double at(double z) const;

  // Unit weight (pcf) of a layer's last one-foot slice: the bottom value.
  double layerBottomUnitWeight(int layer) const { return bottomUnitWeight_.at(layer); }

 private:
  std::vector<double> depth_;
  std::vector<double> stress_;
  std::vector<double> bottomUnitWeight_;
  double deepestBottom_ = 0.0;
};

}  // namespace korvan
