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
    SegmentResult seg;
    seg.bottomDepth = site.bottomDepth;
    seg.middleDepth = site.middleDepth;
    seg.bottomLoad = qb;
    seg.bottomMovement = wb;
    const double ea = site.stiffness;
    double wm = wb;
    seg.converged = false;
    for (int it = 0; it < maxIterations; ++it) {
      seg.transfer = model.transferAt(site, wm);
      seg.increment = perimeterLength * seg.transfer;
      seg.topLoad = qb + seg.increment;
      seg.meanLoad = qb + seg.increment / 2.0;
      seg.shortening = h * seg.meanLoad / ea;
      seg.topMovement = wb + seg.shortening;
      // Movement of the middle: the lower half shortens under its mean load.
      seg.middleMovement = wb + (h / 4.0) * (qb + (qb + seg.topLoad) / 2.0) / ea;
      if (std::abs(seg.middleMovement - wm) <= kTolerance) {
        seg.converged = true;
        break;
      }
      wm = seg.middleMovement;
    }
    if (!seg.converged) result.converged = false;
    if (onSegment) onSegment(seg);
    qb = seg.topLoad;
    wb = seg.topMovement;
  }
  result.topLoad = qb;
  result.topMovement = wb;
  return result;
}

}  // namespace korvan
