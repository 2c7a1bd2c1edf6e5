#include "capacity/effective_stress.h"

#include <algorithm>
#include <cmath>

#include "common/units.h"
#include "common/whole_numbers.h"

namespace korvan {

void EffectiveStressTable::build(const std::vector<AnalysisLayer>& layers, double waterTableDepth) {
  depth_.clear();
  stress_.clear();
  bottomUnitWeight_.assign(layers.size(), 0.0);
  deepestBottom_ = 0.0;
  double sigma = 0.0;
  for (std::size_t i = 1; i < layers.size(); ++i) {
    const AnalysisLayer& L = layers[i];
    deepestBottom_ = std::max(deepestBottom_, L.bottom.value);
    bottomUnitWeight_[i] = L.unitWeightPcf.bottom;
    const int m = floorInt((L.bottom - L.top).value);
    for (int k = 1; k <= m; ++k) {
      // Unit weight of the slice ending at top + k, varying linearly over
      // the whole feet of the layer.
      const double gamma = L.unitWeightPcf.top + k * (L.unitWeightPcf.bottom - L.unitWeightPcf.top) / m;
      const double lowerEnd = L.top.value + k;
      sigma += lowerEnd <= waterTableDepth ? gamma : gamma - units::kWaterUnitWeight;
      depth_.push_back(lowerEnd);
      stress_.push_back(sigma);
    }
  }
}

double EffectiveStressTable::at(double z) const {
  const std::size_t n = depth_.size();
  if (n == 0 || z > deepestBottom_) return 0.0;
  if (n == 1) return stress_[0];
  // The first entry from the second on deeper than z (the depths ascend).
  std::size_t i = static_cast<std::size_t>(std::upper_bound(depth_.begin() + 1, depth_.end(), z) - depth_.begin());
  if (i == n) i = n - 1;  // beyond the last entry: the last pair
  const double z0 = depth_[i - 1], z1 = depth_[i];
  return stress_[i - 1] + (z - z0) * (stress_[i] - stress_[i - 1]) / (z1 - z0);
}

}  // namespace korvan
