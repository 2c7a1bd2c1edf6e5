#include "settlement/tz_input.h"
#include "settlement/settlement_units.h"

#include "common/units.h"

namespace korvan {

using namespace settle;
TzInput tzInputForCase(const RunContext& ctx, const AnalysisState& st) {
  TzInput in;
  for (const LayerSummary& s : st.layerSummary) {
    in.layers.push_back({s.lengthTop * kInchesPerFoot, s.lengthBottom * kInchesPerFoot, s.type,
                         s.fTop * kPsiPerTsf, s.fBottom * kPsiPerTsf});
  }
  const ShaftGeometry& sh = st.shaft;
  const CapacityRow& last = st.rowsEnglish.back();
  in.D = sh.D * kInchesPerFoot;
  in.Db = sh.Db * kInchesPerFoot;
  in.L = last.length * kInchesPerFoot;
  in.hb = sh.H * kInchesPerFoot;
  in.Ec = ctx.si() ? st.epileInput / kKpaPerPsiModulus : st.epileInput;
  in.QB = last.qb * kPoundsPerTon;
  in.topLength = ctx.in.topleng * kInchesPerFoot;
  for (int j : st.rowTips) in.sideTable.push_back({st.profile.lengthIn[j], st.profile.fPsi[j]});
  return in;
}

}  // namespace korvan
