#include "settlement/tz_model.h"

#include <algorithm>

#include "common/soil_types.h"
#include "common/units.h"

namespace korvan {
namespace {

constexpr double kZeroThickness = 1e-12;  // in
constexpr double kThinLayer = 0.1;        // in: a layer of no thickness is widened to this
constexpr double kStrengthCurveReach = 0.1;  // in beyond the last point
constexpr double kBelowLayerTop = 12.01;  // in: first curve of a layer below the first
constexpr double kAboveLayerBottom = 0.01;


}  // namespace

double readCurve(const TransferCurve& curve, double x) {
  return detail::readCurveFrom(curve, detail::pointAtOrBeyond(curve, x), x);
}

bool TzModel::strengthAt(double x, double& fs) const {
  const std::size_t n = strength_.size();
  fs = 0.0;
  if (n == 0) return false;
  if (n == 1) {
    fs = strength_[0].value;
    return x < strength_[0].depth + kStrengthCurveReach;
  }
  std::size_t i = 1;
  while (i < n && !(strength_[i].depth > x)) ++i;
  if (i == n) {
    if (x >= strength_[n - 1].depth + kStrengthCurveReach) return false;
    i = n - 1;
  }
  const DepthValue& a = strength_[i - 1];
  const DepthValue& b = strength_[i];
  fs = b.depth - a.depth > 0.0 ? a.value + (x - a.depth) * (b.value - a.value) / (b.depth - a.depth)
                               : (a.value + b.value) / 2.0;
  return true;
}

bool TzModel::fillCurve(TzCurve& c, bool deepest, int curveSet) const {
  if (!strengthAt(c.depth, c.fs)) return false;
  // Every curve but the deepest reads the resistance of the increments.
  if (!deepest) c.fs = sideTableAt(c.depth);
  c.sandShape = c.type == kSand;
  fillPoints(c, curveSet);
  return true;
}

void TzModel::fillPoints(TzCurve& c, int curveSet) const {
  c.points = c.sandShape ? sandTzCurve(curveSet, c.fs, in_.D) : clayTzCurve(curveSet, c.fs, in_.D);
}

TransferCurve TzModel::baseCurveFor(int curveSet) const {
  // By the deepest layer of the profile.
  const int deepestType = in_.layers.empty() ? 0 : in_.layers.back().type;
  const double B = std::max(in_.Db, in_.D);
  return isCohesionless(deepestType) ? sandQwCurve(curveSet, in_.QB, B) : clayQwCurve(curveSet, in_.QB, B);
}

bool TzModel::useCurveSet(int curveSet) {
  if (!built_) return false;
  for (TzCurve& c : curves_) fillPoints(c, curveSet);
  qw_ = baseCurveFor(curveSet);
  return true;
}

double TzModel::sideTableAt(double x) const {
  // Entry 0 at the ground surface carries no resistance.
  DepthValue previous{};
  for (const DepthValue& e : in_.sideTable) {
    if (e.depth > x) {
      if (e.depth == previous.depth) return (previous.value + e.value) / 2.0;
      return previous.value + (x - previous.depth) * (e.value - previous.value) / (e.depth - previous.depth);
    }
    previous = e;
  }
  return previous.value;
}

void TzModel::prepare(const TzInput& input) {
  in_ = input;
  built_ = false;
  curves_.clear();
  strength_.clear();
  sites_.clear();

  // Strength curve: the resistance at the top and the bottom of every layer.
  for (const TzInput::Layer& l : in_.layers) {
    strength_.push_back({l.top, l.fsTop});
    strength_.push_back({l.bottom, l.fsBottom});
  }
  // A bell or an ignored bottom length puts the tip below the last
  // increment whose side resistance the walk computed; the curve carries
  // its last value down to the tip.
  // (A deepest layer the walk never reached has no points of its own and
  // is left as it is: its curves lie beyond the strength curve.)
  if (!strength_.empty() && strength_.back().depth > 0.0 && in_.L > strength_.back().depth) {
    strength_.push_back({in_.L, strength_.back().value});
  }

  // Layer table: layers of no thickness widened, each top on the bottom above.
  layers_ = in_.layers;
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    if (layers_[i].bottom - layers_[i].top < kZeroThickness) layers_[i].bottom = layers_[i].top + kThinLayer;
    if (i > 0) layers_[i].top = layers_[i - 1].bottom;
  }
}

int TzModel::typeAtDepth(double d) const {
  if (layers_.empty()) return 0;
  if (d <= layers_.front().top) return layers_.front().type;
  if (d < layers_.back().bottom) {
    for (const TzInput::Layer& l : layers_) {
      if (l.bottom >= d) return l.type;
    }
  }
  return layers_.back().type;
}

bool TzModel::build(const TzInput& input, int curveSet, StrengthCurveExtentError& error) {
  prepare(input);
  const std::vector<TzInput::Layer>& layers = layers_;

  // Five t-z curves per layer.
  curves_.reserve(5 * layers.size());
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const double zt = layers[i].top;
    const double zb = layers[i].bottom;
    const double zm = (zt + zb) / 2.0;
    const std::array<double, 5> depths{i == 0 ? zt : zt + kBelowLayerTop, (zt + zm) / 2.0, zm,
                                       (zm + zb - kAboveLayerBottom) / 2.0, zb - kAboveLayerBottom};
    for (double d : depths) {
      TzCurve c;
      c.number = static_cast<int>(curves_.size()) + 1;
      c.depth = d;
      c.type = layers[i].type;
      curves_.push_back(c);
    }
  }
  for (std::size_t j = 0; j < curves_.size(); ++j) {
    if (!fillCurve(curves_[j], j + 1 == curves_.size(), curveSet)) {
      error = {ResultCode::kBeyondStrengthCurve, curves_[j].depth};
      return false;
    }
  }

  // A base in anything but sand reads the strength curve at the tip.
  const int deepestType = in_.layers.empty() ? 0 : in_.layers.back().type;
  if (deepestType != kSand && !strength_.empty() && in_.L > strength_.back().depth) {
    error = {ResultCode::kBeyondStrengthCurveAtTip, in_.L};
    return false;
  }
  qw_ = baseCurveFor(curveSet);

  // Segments of equal length from the tip upward.
  const int nseg = segments();
  const double h = nseg > 0 ? in_.L / nseg : 0.0;
  sites_.reserve(static_cast<std::size_t>(std::max(nseg, 0)));
  for (int s = 1; s <= nseg; ++s) {
    const double bottom = in_.L - (s - 1) * h;
    SegmentSite site = siteAt(bottom - h / 2.0);
    site.bottomDepth = bottom;
    site.stiffness = stiffnessAt(site.middleDepth);
    sites_.push_back(site);
  }
  built_ = true;
  return true;
}

SegmentSite TzModel::siteAt(double zm) const {
  SegmentSite site;
  site.middleDepth = zm;
  if (zm < in_.topLength || curves_.empty()) {
    site.inert = true;
    return site;
  }
  const int n = static_cast<int>(curves_.size());
  site.lower = site.upper = n - 1;  // below the deepest curve: that curve alone
  for (int j = 0; j < n; ++j) {
    const TzCurve& c = curves_[static_cast<std::size_t>(j)];
    if (c.depth >= zm) {
      site.upper = j;
      site.lower = c.depth == zm || j == 0 ? j : j - 1;
      if (site.lower != j) {
        const TzCurve& a = curves_[static_cast<std::size_t>(j - 1)];
        site.offset = zm - a.depth;
        site.span = c.depth - a.depth;
      }
      break;
    }
  }
  return site;
}

SegmentCurves TzModel::curvesOf(const SegmentSite& site) const {
  SegmentCurves c;
  if (site.inert) return c;
  const TzCurve& upper = curves_[static_cast<std::size_t>(site.upper)];
  const TzCurve& lower = curves_[static_cast<std::size_t>(site.lower)];
  c.upper = &upper.points;
  c.lower = &lower.points;
  c.offset = site.offset;
  c.span = site.span;
  if (site.lower == site.upper) {
    c.read = SegmentRead::One;
  } else {
    c.read = lower.sandShape == upper.sandShape ? SegmentRead::SameShape : SegmentRead::Mixed;
  }
  return c;
}

double TzModel::tipLoadAt(double w) const { return readCurve(qw_, w); }

double TzModel::stiffnessAt(double z) const {
  const double stem = in_.Ec * units::kQuarterPiSection * in_.D * in_.D;
  const double base = in_.Ec * units::kQuarterPiSection * in_.Db * in_.Db;
  const double bellTop = in_.L - in_.hb;
  if (z <= bellTop || in_.hb <= 0.0) return stem;
  return stem + (z - bellTop) * (base - stem) / in_.hb;
}

}  // namespace korvan
