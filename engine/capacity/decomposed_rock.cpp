/*
 * Gives the effective stress, preconsolidation ratio and per-increment side and base resistance of
 * decomposed rock. decomposedRockStress either reads the table at z or sums layer weights down to
 * the middle of layer `index`, and decomposedRockResistance turns that stress and N into both
 * resistances.
 */
#include "capacity/decomposed_rock.h"

#include <cmath>

#include "common/units.h"

namespace korvan {
namespace {

constexpr double kAtmosphere = 2115.7;             // psf
constexpr double kPreconsolidationPerBlow = 423.14;  // 0.2 pa, psf
// Base: 0.59 pa (N pa / sigma')^0.8 on pi/4 B^2, written as one constant on
// sigma' R^0.8 B^2.
constexpr double kBaseFactor = 1.6853898;

}  // namespace

double decomposedRockStress(const std::vector<AnalysisLayer>& layers, int index, double waterTable,
                            const EffectiveStressTable& stress, double z, double referenceDepth,
                            double socketDiameter) {
  // Any z shallower than two socket diameters below the reference depth reads the table directly.
  if (z < referenceDepth + 2.0 * socketDiameter) return stress.at(z);
  double total = 0.0;
  for (int i = 0; i < index; ++i) {
    const AnalysisLayer& L = layers[static_cast<std::size_t>(i)];
    total += (L.unitWeightPcf.top + L.unitWeightPcf.bottom) / 2.0 * (L.bottom - L.top).value;
  }
  const AnalysisLayer& L = layers[static_cast<std::size_t>(index)];
  const double thickness = (L.bottom - L.top).value;
  // A quarter of the summed top and bottom weights is their mean over half the thickness, the load
  // down to the layer's middle.
  total += (L.unitWeightPcf.top + L.unitWeightPcf.bottom) / 4.0 * thickness;
  const double middle = L.bottom.value - thickness / 2.0;
  const double pore = middle >= waterTable ? units::kWaterUnitWeight * (middle - waterTable) : 0.0;
  return total - pore;
}

double decomposedRockPreconsolidation(double n, double sigma) {
  return kPreconsolidationPerBlow * n / sigma;
}

DecomposedRockResistance decomposedRockResistance(double n, double sigma, double baseDiameter) {
  // Without blow count or effective stress the material carries nothing.
  if (!(n > 0.0) || !(sigma > 0.0)) return {};
  // The friction angle in radians: N = 20 at one atmosphere gives atan(0.615^0.34), about 0.70
  // rad.
  const double phi = std::atan(std::pow(n / (12.2 + 20.3 * sigma / kAtmosphere), 0.34));
  const double ratio = decomposedRockPreconsolidation(n, sigma);
  const double sinPhi = std::sin(phi);
  DecomposedRockResistance r;
  r.frictionalStress = (1.0 - sinPhi) * std::pow(ratio, sinPhi) * std::tan(0.75 * phi) * sigma;
  r.baseTons = kBaseFactor * sigma * std::pow(ratio, 0.8) * baseDiameter * baseDiameter / units::kPsfPerTsf;
  return r;
}

}  // namespace korvan
