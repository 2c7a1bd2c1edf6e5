// Load transfer down a shaft for one assumed tip movement (Coyle and Reese):
// from the tip upward, each segment's mobilized side load and elastic
// shortening, with the movement of its middle found by iteration.
#pragma once

#include <functional>

#include "settlement/tz_model.h"

namespace korvan {

// One accepted segment, from the tip upward.
struct SegmentResult {
  double bottomDepth = 0.0, bottomLoad = 0.0, bottomMovement = 0.0;
  double middleDepth = 0.0;
  double transfer = 0.0;       // t, psi
  double increment = 0.0;      // load transferred by the segment, lb
  double meanLoad = 0.0;
  double shortening = 0.0;
  double middleMovement = 0.0;
  double topLoad = 0.0, topMovement = 0.0;
  bool converged = true;
};

struct TransferResult {
  double topLoad = 0.0, topMovement = 0.0;
  double tipLoad = 0.0, tipMovement = 0.0;
  bool converged = true;  // every segment's iteration converged
  // The top segment: its middle depth, mean load and middle movement.
  double topMiddleDepth = 0.0, topMeanLoad = 0.0, topMiddleMovement = 0.0;
};

// The iteration converges in a few steps for any real shaft; the bound
// only keeps absurd input from looping.
inline constexpr int kMaxTransferIterations = 1000;

// Carries the tip movement wt (in) with the tip load qt (lb) up the shaft;
// `onSegment`, when given, receives every accepted segment. A segment whose
// middle movement has not settled after maxIterations is accepted as it is.
TransferResult transferLoad(const TzModel& model, double wt, double qt,
                            const std::function<void(const SegmentResult&)>& onSegment = {},
                            int maxIterations = kMaxTransferIterations);

// The same passes for several tip movements at once, without the segment
// callback: the passes are independent, and stepping them side by side lets
// the processor overlap their iterations. Each result equals transferLoad's.
void transferLoads(const TzModel& model, const double* wt, const double* qt, int count, TransferResult* results,
                   int maxIterations = kMaxTransferIterations);

}  // namespace korvan
