/*
 * Builds the t-z input of the current case from its capacity state, turning feet into inches, tsf
 * into psi and tons into pounds.
 */
#include "settlement/tz_input.h"
#include "settlement/settlement_units.h"

#include "common/units.h"

namespace korvan {

using namespace settle;
TzInput tzInputForCase(const RunContext& ctx, const CapacityState& cap) {
  TzInput in;
  for (const LayerSummary& s : cap.layerSummary) {
    in.layers.push_back({s.lengthTop * kInchesPerFoot, s.lengthBottom * kInchesPerFoot, s.type,
                         s.fTop * kPsiPerTsf, s.fBottom * kPsiPerTsf});
  }
  const ShaftGeometry& sh = cap.shaft;
  // back() needs at least one capacity row.
  const CapacityRow& last = cap.rowsEnglish.back();
  in.D = sh.D * kInchesPerFoot;
  in.Db = sh.Db * kInchesPerFoot;
  in.L = last.length * kInchesPerFoot;
  in.hb = sh.H * kInchesPerFoot;
  // An SI modulus is entered in kPa and turned into psi; an English one is already psi.
  in.Ec = ctx.si() ? ctx.in().shaftModulusAsEntered / kKpaPerPsiModulus : ctx.in().shaftModulusAsEntered;
  in.QB = last.qb * kPoundsPerTon;
  in.topLength = toInches(ctx.in().topLength).value;
  for (int j : cap.rowTips) in.sideTable.push_back({cap.profile.lengthIn[j], cap.profile.fPsi[j]});
  return in;
}

}  // namespace korvan
