#include "settlement/load_transfer.h"

#include <algorithm>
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
    result.topMiddleDepth = site.middleDepth;
    result.topMeanLoad = meanLoad;
    result.topMiddleMovement = middleMovement;
  }
  result.topLoad = qb;
  result.topMovement = wb;
  return result;
}

void transferLoads(const TzModel& model, const double* wt, const double* qt, int count, TransferResult* results,
                   int maxIterations) {
  constexpr int kLanes = kTipMovements;
  const TzInput& in = model.input();
  const int nseg = model.segments();
  for (int first = 0; first < count; first += kLanes) {
    const int lanes = std::min(kLanes, count - first);
    double qb[kLanes], wb[kLanes], wm[kLanes], increment[kLanes], topLoad[kLanes], middle[kLanes];
    int iterations[kLanes];
    bool active[kLanes], converged[kLanes], allConverged[kLanes];
    for (int l = 0; l < lanes; ++l) {
      TransferResult& r = results[first + l];
      r = TransferResult{};
      r.tipMovement = wt[first + l];
      r.tipLoad = qt[first + l];
      qb[l] = r.tipLoad;
      wb[l] = r.tipMovement;
      allConverged[l] = true;
    }
    if (nseg > 0) {
      const double h = in.L / nseg;
      const double perimeterLength = kPi * in.D * h;
      for (const SegmentSite& site : model.segmentSites()) {
        const double ea = site.stiffness;
        int remaining = lanes;
        for (int l = 0; l < lanes; ++l) {
          wm[l] = wb[l];
          increment[l] = 0.0;
          topLoad[l] = qb[l];
          middle[l] = wb[l];
          iterations[l] = 0;
          active[l] = maxIterations > 0;
          converged[l] = false;
          if (!active[l]) --remaining;
        }
        while (remaining > 0) {
          for (int l = 0; l < lanes; ++l) {
            if (!active[l]) continue;
            increment[l] = perimeterLength * model.transferAt(site, wm[l]);
            topLoad[l] = qb[l] + increment[l];
            middle[l] = wb[l] + (h / 4.0) * (qb[l] + (qb[l] + topLoad[l]) / 2.0) / ea;
            if (std::abs(middle[l] - wm[l]) <= kTolerance) {
              converged[l] = true;
              active[l] = false;
              --remaining;
            } else if (++iterations[l] >= maxIterations) {
              active[l] = false;
              --remaining;
            } else {
              wm[l] = middle[l];
            }
          }
        }
        for (int l = 0; l < lanes; ++l) {
          if (!converged[l]) allConverged[l] = false;
          const double meanLoad = qb[l] + increment[l] / 2.0;
          wb[l] = wb[l] + h * meanLoad / ea;
          qb[l] = topLoad[l];
          TransferResult& r = results[first + l];
          r.topMiddleDepth = site.middleDepth;
          r.topMeanLoad = meanLoad;
          r.topMiddleMovement = middle[l];
        }
      }
    }
    for (int l = 0; l < lanes; ++l) {
      TransferResult& r = results[first + l];
      if (nseg > 0) {
        r.topLoad = qb[l];
        r.topMovement = wb[l];
      }
      r.converged = allConverged[l];
    }
  }
}

}  // namespace korvan
