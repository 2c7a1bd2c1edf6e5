#include "settlement/load_transfer.h"

#include <algorithm>
#include <cmath>

#include "common/units.h"

namespace korvan {
namespace {

constexpr double kPi = units::kPiLoadTransfer;
constexpr double kTolerance = 0.00001;  // in, on the movement of a segment's middle
constexpr int kLanes = kTipMovements;

// Whether a segment reads the same unit load transfer at the middle
// movement `next` as at `w`, where the upper curve's point at or beyond w
// was `p`: no curve (a segment within the ignored top length), or both
// movements beyond the last point of every curve the segment reads, where
// the transfer is that point's. A tenth of the passes of the largest grid
// end there after their first step.
template <SegmentRead R>
bool readsSameTransfer(const SegmentCurves& c, int p, double w, double next) {
  if constexpr (R == SegmentRead::Inert) {
    return true;
  } else {
    // Every point lies short of w; of next too when next is not smaller.
    auto beyondBoth = [&](const TransferCurve& curve, int pointAtW) {
      return pointAtW == kCurvePoints &&
             (next >= w || detail::pointAtOrBeyond(curve, next) == kCurvePoints);
    };
    if (!beyondBoth(*c.upper, p)) return false;
    if constexpr (R == SegmentRead::Mixed) {
      return beyondBoth(*c.lower, detail::pointAtOrBeyond(*c.lower, w));
    }
    return true;  // one curve, or two of one shape read at the upper's point
  }
}

// Carries up to kLanes passes up the shaft side by side: the passes are
// independent, and stepping them together lets the processor overlap their
// iterations. Each lane evaluates exactly the expressions of a lone pass.
// onSegment, when given, receives every lane's accepted segments.
void carryUp(const TzModel& model, const double* wt, const double* qt, int lanes, TransferResult* results,
             int maxIterations, const std::function<void(const SegmentResult&)>* onSegment) {
  const TzInput& in = model.input();
  const int nseg = model.segments();
  double qb[kLanes], wb[kLanes], wm[kLanes], transfer[kLanes], increment[kLanes], topLoad[kLanes], middle[kLanes];
  int iterations[kLanes];
  int hint[kLanes] = {};  // the curve point each pass read last
  bool converged[kLanes];
  for (int l = 0; l < lanes; ++l) {
    results[l] = TransferResult{};
    results[l].tipMovement = wt[l];
    results[l].tipLoad = qt[l];
    qb[l] = qt[l];
    wb[l] = wt[l];
  }
  if (nseg <= 0) return;

  const double h = in.L / nseg;
  const double perimeterLength = kPi * in.D * h;
  for (const SegmentSite& site : model.segmentSites()) {
    const double ea = site.stiffness;
    for (int l = 0; l < lanes; ++l) {
      wm[l] = wb[l];
      transfer[l] = 0.0;
      increment[l] = 0.0;
      topLoad[l] = qb[l];
      middle[l] = wb[l];
      iterations[l] = 0;
      converged[l] = false;
    }
    // Iterate on the movement of the segment's middle: the lower half
    // shortens under its mean load.
    auto iterate = [&]<SegmentRead R>(const SegmentCurves& curves) {
      // The lanes still iterating, in order: stepping through them alone
      // spares a test of every lane in the later rounds.
      int order[kLanes];
      int count = 0;
      if (maxIterations > 0) {
        for (int l = 0; l < lanes; ++l) order[count++] = l;
      }
      while (count > 0) {
        int kept = 0;
        for (int i = 0; i < count; ++i) {
          const int l = order[i];
          transfer[l] = transferAt<R>(curves, wm[l], hint[l]);
          increment[l] = perimeterLength * transfer[l];
          topLoad[l] = qb[l] + increment[l];
          middle[l] = wb[l] + (h / 4.0) * (qb[l] + (qb[l] + topLoad[l]) / 2.0) / ea;
          if (std::abs(middle[l] - wm[l]) <= kTolerance) {
            converged[l] = true;
          } else if (++iterations[l] >= maxIterations) {
            // accepted as it is, not converged
          } else if (readsSameTransfer<R>(curves, hint[l], wm[l], middle[l]) && std::isfinite(middle[l])) {
            // The next step would read the same transfer at the middle
            // movement, give the same middle movement again and converge
            // with the values this step left: accept them now.
            converged[l] = true;
          } else {
            wm[l] = middle[l];
            order[kept++] = l;
          }
        }
        count = kept;
      }
    };
    const SegmentCurves curves = model.curvesOf(site);
    switch (curves.read) {
      case SegmentRead::Inert:
        iterate.template operator()<SegmentRead::Inert>(curves);
        break;
      case SegmentRead::One:
        iterate.template operator()<SegmentRead::One>(curves);
        break;
      case SegmentRead::SameShape:
        iterate.template operator()<SegmentRead::SameShape>(curves);
        break;
      case SegmentRead::Mixed:
        iterate.template operator()<SegmentRead::Mixed>(curves);
        break;
    }
    for (int l = 0; l < lanes; ++l) {
      TransferResult& r = results[l];
      if (!converged[l]) r.converged = false;
      const double meanLoad = qb[l] + increment[l] / 2.0;
      const double shortening = h * meanLoad / ea;
      const double topMovement = wb[l] + shortening;
      if (onSegment != nullptr && *onSegment) {
        SegmentResult seg;
        seg.bottomDepth = site.bottomDepth;
        seg.middleDepth = site.middleDepth;
        seg.bottomLoad = qb[l];
        seg.bottomMovement = wb[l];
        seg.transfer = transfer[l];
        seg.increment = increment[l];
        seg.meanLoad = meanLoad;
        seg.shortening = shortening;
        seg.middleMovement = middle[l];
        seg.topLoad = topLoad[l];
        seg.topMovement = topMovement;
        seg.converged = converged[l];
        (*onSegment)(seg);
      }
      qb[l] = topLoad[l];
      wb[l] = topMovement;
      r.topMiddleDepth = site.middleDepth;
      r.topMeanLoad = meanLoad;
      r.topMiddleMovement = middle[l];
    }
  }
  for (int l = 0; l < lanes; ++l) {
    results[l].topLoad = qb[l];
    results[l].topMovement = wb[l];
  }
}

}  // namespace

TransferResult transferLoad(const TzModel& model, double wt, double qt,
                            const std::function<void(const SegmentResult&)>& onSegment, int maxIterations) {
  TransferResult result;
  carryUp(model, &wt, &qt, 1, &result, maxIterations, &onSegment);
  return result;
}

void transferLoads(const TzModel& model, const double* wt, const double* qt, int count, TransferResult* results,
                   int maxIterations) {
  for (int first = 0; first < count; first += kLanes) {
    carryUp(model, wt + first, qt + first, std::min(kLanes, count - first), results + first, maxIterations,
            nullptr);
  }
}

}  // namespace korvan
