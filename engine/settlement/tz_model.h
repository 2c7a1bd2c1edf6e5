// The load-transfer model of one shaft for the t-z method: layers, the
// strength curve of ultimate unit side resistance with depth, the t-z curves
// at five depths per layer, the Q-w curve of the base and the axial
// stiffness of the shaft. Lengths in inches, forces in pounds, stresses psi.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/result_codes.h"
#include "settlement/normalized_curves.h"

namespace korvan {

struct DepthValue {
  double depth = 0.0;  // in
  double value = 0.0;
};

// What the capacity analysis hands to the t-z method for one shaft, already
// in inches, pounds and psi.
struct TzInput {
  struct Layer {
    double top = 0.0, bottom = 0.0;        // in
    int type = 0;                           // soil type code
    double fsTop = 0.0, fsBottom = 0.0;     // ultimate unit side resistance, psi
  };
  std::vector<Layer> layers;               // the surface layer first
  double D = 0.0;        // stem diameter
  double Db = 0.0;       // base diameter
  double L = 0.0;        // tip depth
  double hb = 0.0;       // height of the bell above the tip
  double Ec = 0.0;       // concrete modulus, psi
  double QB = 0.0;       // ultimate base resistance, lb
  double topLength = 0.0;            // ignored top length
  std::vector<DepthValue> sideTable; // per increment of the capacity table: tip depth, fs (psi)
};

struct TzCurve {
  int number = 0;
  double depth = 0.0;  // in
  int type = 0;
  double fs = 0.0;     // psi
  bool sandShape = false;  // the cohesionless curve (else the cohesive one)
  TransferCurve points{};
};

// A lookup beyond the strength curve: the run ends with `code` (2 for a
// t-z curve depth, 4 for the tip); `depth` is the depth looked up (in).
struct StrengthCurveExtentError {
  // kBeyondStrengthCurve for a curve depth, kBeyondStrengthCurveAtTip for
  // the tip; kOk while none was met.
  ResultCode code = ResultCode::kOk;
  double depth = 0.0;
};

// Where a shaft segment reads its load transfer: between two t-z curves
// (or one), fixed for the segment whatever the movement.
struct SegmentSite {
  double bottomDepth = 0.0, middleDepth = 0.0;  // in
  double stiffness = 0.0;  // E A at the middle, lb
  bool inert = false;      // within the ignored top length: no transfer
  int lower = 0, upper = 0;  // curves; equal when one curve is read alone
  double offset = 0.0;       // middle depth below the lower curve
  double span = 0.0;         // distance between the two curves
};

// How a segment reads its load transfer: not at all (within the ignored top
// length), from one curve, or between two curves of the same shape (which
// share their movements) or of different shapes.
enum class SegmentRead { Inert, One, SameShape, Mixed };

struct SegmentCurves {
  SegmentRead read = SegmentRead::Inert;
  const TransferCurve* upper = nullptr;
  const TransferCurve* lower = nullptr;
  double offset = 0.0, span = 0.0;
};

// Unit load transfer (psi) of a segment at movement w (in). `hint` is the
// curve point the previous call found, and receives this call's. Called for
// every iteration of every segment: inline, with the way of reading fixed.
template <SegmentRead R>
inline double transferAt(const SegmentCurves& c, double w, int& hint);

class TzModel {
 public:
  // Builds the model for one curve set. Returns false and fills `error`
  // when a depth lies beyond the strength curve.
  bool build(const TzInput& input, int curveSet, StrengthCurveExtentError& error);
  // After a build that succeeded, the same shaft for another curve set:
  // only the points of the t-z curves and of the Q-w curve depend on the
  // set; the curve depths, their side resistance and the segments stay.
  // A shaft's three sets so build their model once. False (and nothing
  // changed) when no build has succeeded since the last prepare.
  bool useCurveSet(int curveSet);
  // The layer table and the strength curve alone, without curves.
  void prepare(const TzInput& input);

  // Soil type for a curve at depth d (in): the first layer's above its top,
  // the deepest layer's below the profile, else the layer reaching d.
  int typeAtDepth(double d) const;

  // Completes a curve of the model's layers at c.depth (number and type
  // set): its fs from the strength curve, replaced by the capacity table's
  // increments unless it is the deepest curve, and its points. False when
  // the depth lies beyond the strength curve.
  bool fillCurve(TzCurve& c, bool deepest, int curveSet) const;

  // Unit side resistance (psi) from the strength curve at depth x (in);
  // false when x lies 0.1 in or more below its last point.
  bool strengthAt(double x, double& fs) const;
  // Unit side resistance (psi) from the capacity table's increments.
  double sideTableAt(double x) const;

  // The curves a segment reads, and how: the choices made once per segment.
  SegmentCurves curvesOf(const SegmentSite& site) const;
  // The curves a middle depth reads.
  SegmentSite siteAt(double zm) const;
  // The segments of the shaft from the tip upward, one per increment of
  // the capacity table.
  const std::vector<SegmentSite>& segmentSites() const { return sites_; }
  // Tip load (lb) at tip movement w (in).
  double tipLoadAt(double w) const;
  // Axial stiffness E A (lb) at depth z (in).
  double stiffnessAt(double z) const;

  const TzInput& input() const { return in_; }
  const std::vector<TzCurve>& curves() const { return curves_; }
  const TransferCurve& baseCurve() const { return qw_; }
  int segments() const { return static_cast<int>(in_.sideTable.size()); }

 private:
  TzInput in_;
  std::vector<DepthValue> strength_;
  std::vector<TzInput::Layer> layers_;  // tops moved onto the bottoms above
  std::vector<TzCurve> curves_;
  std::vector<SegmentSite> sites_;
  TransferCurve qw_{};
  bool built_ = false;  // the last build succeeded

  void fillPoints(TzCurve& c, int curveSet) const;
  TransferCurve baseCurveFor(int curveSet) const;
};

// Reads a curve at x: linear between its points, constant beyond the last.
double readCurve(const TransferCurve& curve, double x);

namespace detail {

// The first point at or beyond x; kCurvePoints when x lies beyond the curve.
inline int pointAtOrBeyond(const TransferCurve& curve, double x) {
  int p = 0;
  while (p < kCurvePoints && curve[p].x < x) ++p;
  return p;
}

// The same point, trying `hint` first (the point an iteration found last):
// it is the answer when x lies between the point before it and it and the
// curve's movements rise from its first point, as every curve's do.
inline int pointAtOrBeyond(const TransferCurve& curve, double x, int hint) {
  if (hint > 0 && hint < kCurvePoints && curve[0].x < x && curve[hint - 1].x < x && !(curve[hint].x < x)) {
    return hint;
  }
  return pointAtOrBeyond(curve, x);
}

inline double readCurveFrom(const TransferCurve& curve, int p, double x) {
  if (p == kCurvePoints) return curve[kCurvePoints - 1].y;
  if (curve[p].x == x || p == 0) return curve[p].y;
  const CurvePoint& a = curve[p - 1];
  const CurvePoint& b = curve[p];
  return a.y + (x - a.x) * (b.y - a.y) / (b.x - a.x);
}

}  // namespace detail

template <SegmentRead R>
double transferAt(const SegmentCurves& c, double w, int& hint) {
  if constexpr (R == SegmentRead::Inert) {
    return 0.0;
  } else {
    const int p = detail::pointAtOrBeyond(*c.upper, w, hint);
    hint = p;
    const double t = detail::readCurveFrom(*c.upper, p, w);
    if constexpr (R == SegmentRead::One) {
      return t;
    } else {
      // Curves of one shape share their movements (ratios of D): the same
      // point brackets w on both.
      const double ta = R == SegmentRead::SameShape ? detail::readCurveFrom(*c.lower, p, w) : readCurve(*c.lower, w);
      return ta + c.offset * (t - ta) / c.span;
    }
  }
}

}  // namespace korvan
