#include "settlement/load_transfer.h"

#include <cmath>

namespace korvan {
namespace {

constexpr double kPi = 3.1416;
constexpr double kTolerance = 0.00001;  // in, on the movement of a segment's middle

}  // namespace

TransferResult transferLoad(const TzModel& model, double wt, double qt,
                            const std::function<void(const SegmentResult&)>& onSegment, int maxIterations) {
  const TzInput& in = model.input();
  TransferResult result;
  result.tipMovement = wt;
  result.tipLoad = qt;
  const int nseg = model.segments();
  if (nseg <= 0) return result;

  const double h = in.L / nseg;
  double qb = result.tipLoad;
  double wb = wt;
  const double perimeterLength = kPi * in.D * h;
  for (const SegmentSite& site : model.segmentSites()) {
    const double ea = site.stiffness;
    // Iterate on the movement of the segment's middle: the lower half
    // shortens under its mean load.
    double wm = wb;
    double transfer = 0.0, increment = 0.0, topLoad = qb, middleMovement = wb;
    bool converged = false;
    for (int it = 0; it < maxIterations; ++it) {
      transfer = model.transferAt(site, wm);
      increment = perimeterLength * transfer;
      topLoad = qb + increment;
      middleMovement = wb + (h / 4.0) * (qb + (qb + topLoad) / 2.0) / ea;
      if (std::abs(middleMovement - wm) <= kTolerance) {
        converged = true;
        break;
      }
      wm = middleMovement;
    }
    if (!converged) result.converged = false;
    const double meanLoad = qb + increment / 2.0;
    const double shortening = h * meanLoad / ea;
    const double topMovement = wb + shortening;
    if (onSegment) {
      SegmentResult seg;
      seg.bottomDepth = site.bottomDepth;
      seg.middleDepth = site.middleDepth;
      seg.bottomLoad = qb;
      seg.bottomMovement = wb;
      seg.transfer = transfer;
      seg.increment = increment;
      seg.meanLoad = meanLoad;
      seg.shortening = shortening;
      seg.middleMovement = middleMovement;
      seg.topLoad = topLoad;
      seg.topMovement = topMovement;
      seg.converged = converged;
      onSegment(seg);
    }
    qb = topLoad;
    wb = topMovement;
  }
  result.topLoad = qb;
  result.topMovement = wb;
  return result;
}

}  // namespace korvan
