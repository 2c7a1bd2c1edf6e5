// The input section of the report: factors of safety, soil information,
// drilled-shaft information, length variation and design charts.
#include "input/input_echo.h"

#include <algorithm>
#include <string>

#include "common/record.h"
#include "common/units.h"

namespace korvan {
namespace {

// Clay criteria stop being reliable at 2.5 atmospheres of undrained shear
// strength; such a layer is better treated as an intermediate geomaterial.
constexpr double kAtmosphereClay = 2116.8;  // psf
// 2.5 times 2116.8 is 5292 psf, in internal units; checks compares it with the layer's undrained
// strength.
constexpr double kHighClayStrength = 2.5 * kAtmosphereClay;

// Gravelly sand and gravel criteria hold for blow counts above 25; the unit
// tip resistance is capped at 30 tsf for counts above 50.
constexpr double kLowGravelN = 25.0;
// Both thresholds are compared in checks with the blow counts at each end of a gravelly-sand or
// gravel layer.
constexpr double kHighGravelN = 50.0;

// The marker follows a value the program estimated. kGiven is five blanks, so marked and unmarked
// lines keep the same width.
const std::string kEstimated = "  (*)";
const std::string kGiven = "     ";

// Conversion back to the project's units for printing. Internal values are
// English; SI input was multiplied by the units.h factors.
struct Units {
  // True when the project is in SI; each method then divides by the factor the input was
  // multiplied by. For example, a length of 32.808 ft prints as 10 m.
  bool si;
  double length(double v) const { return si ? v / units::kLength : v; }
  double stress(double v) const { return si ? v / units::kStress : v; }
  double unitWeight(double v) const { return si ? v / units::kUnitWeight : v; }
  double force(double v) const { return si ? v / units::kForce : v; }
  // The conversion leaves "no limit" as it is.
  double limit(double v) const { return v == kNoLimit ? v : stress(v); }
};

// Caption of a value line, English or SI; both are padded to the same width.
struct Caption {
  const char* en;
  const char* si;
  // Picks the caption for the project's units; many pairs hold the same text because the quantity
  // has no unit.
  const char* text(bool isSi) const { return isSi ? si : en; }
};

// Soils (51 columns up to the "=").
constexpr Caption kKo{"LATERAL EARTH-PRESSURE COEFFICIENT - Ko           =",
                      "LATERAL EARTH-PRESSURE COEFFICIENT - Ko           ="};
constexpr Caption kBeta{"SKIN FRICTION COEFFICIENT- BETA                   =",
                        "SKIN FRICTION COEFFICIENT- BETA                   ="};
constexpr Caption kExponentM{"PRECONSOLIDATION STRESS EXPONENT - M              =",
                             "PRECONSOLIDATION STRESS EXPONENT - M              ="};
constexpr Caption kPhi{"INTERNAL FRICTION ANGLE, DEG.                     =",
                       "INTERNAL FRICTION ANGLE, DEG.                     ="};
constexpr Caption kBlows{"BLOWS PER FOOT FROM STANDARD PENETRATION TEST     =",
                         "BLOWS PER FOOT FROM STANDARD PENETRATION TEST     ="};
constexpr Caption kUnitWeight{"SOIL UNIT WEIGHT, LB/CU FT                        =",
                              "SOIL UNIT WEIGHT, KN/CU M                         ="};
constexpr Caption kFmax{"MAXIMUM LOAD TRANSFER FOR SOIL, LB/SQ FT          =",
                        "MAXIMUM LOAD TRANSFER FOR SOIL, KN/SQ M           ="};
constexpr Caption kDepth{"DEPTH, FT                                         =",
                         "DEPTH, M                                          ="};
constexpr Caption kAlpha{"STRENGTH REDUCTION FACTOR-ALPHA                   =",
                         "STRENGTH REDUCTION FACTOR-ALPHA                   ="};
constexpr Caption kNc{"END BEARING COEFFICIENT-Nc                        =",
                      "END BEARING COEFFICIENT-Nc                        ="};
constexpr Caption kCohesion{"UNDRAINED SHEAR STRENGTH, LB/SQ FT                =",
                            "UNDRAINED SHEAR STRENGTH, KN/SQ M                 ="};
constexpr Caption kGravelModulus{"ELASTIC MODULUS OF GRAVEL, LB/SQ IN               =",
                                 "ELASTIC MODULUS OF GRAVEL, KN/SQ M                ="};
constexpr Caption kPoisson{"POISSION RATIO OF GRAVEL                          =",
                           "POISSION RATIO OF GRAVEL                          ="};
constexpr Caption kLrfdSide{"LRFD RESISTANCE FACTOR (SIDE FRICTION)            =",
                            "LRFD RESISTANCE FACTOR (SIDE FRICTION)            ="};
constexpr Caption kLrfdTip{"LRFD RESISTANCE FACTOR (TIP RESISTANCE)           =",
                           "LRFD RESISTANCE FACTOR (TIP RESISTANCE)           ="};

// Rock (52 columns up to the "="), weak-rock depth as the soils.
constexpr Caption kStrongSocket{"DIAMETER OF SOCKET, FT                             =",
                                "DIAMETER OF SOCKET,M                               ="};
constexpr Caption kSpacing{"SPACING OF DISCONTINUITIES,FT                      =",
                           "SPACING OF DISCONTINUITIES,M                       ="};
constexpr Caption kThickness{"THICKNESS OF INDIVIDUAL DISCONTINUITIES,FT         =",
                             "THICKNESS OF INDIVIDUAL DISCONTINUITIES,M          ="};
constexpr Caption kRockStrength{"UNIAXIAL COMPRESSION STRENGTH OF ROCK,LB/SQ FT     =",
                                "UNIAXIAL COMPRESSION STRENGTH OF ROCK,KN/SQ M      ="};
constexpr Caption kConcreteStrength{"UNIAXIAL COMPRESSION STRENGTH OF CONCRETE,LB/SQ FT =",
                                    "UNIAXIAL COMPRESSION STRENGTH OF CONCRETE,KN/SQ M  ="};
constexpr Caption kRockModulus{"ELASTIC MODULUS FOR THE INTACT ROCK, LB/SQ IN.     =",
                               "ELASTIC MODULUS FOR THE INTACT ROCK, KN/SQ M       ="};
constexpr Caption kRqd{"ROCK QUALITY DESIGNATION (RQD) %                   =",
                       "ROCK QUALITY DESIGNATION (RQD) %                   ="};
constexpr Caption kRockDepth{"DEPTH, FT                                          =",
                             "DEPTH, M                                           ="};
constexpr Caption kWeakSocket{"DIAMETER OF SOCKET, FT                             =",
                              "DIAMETER OF SOCKET, M                              ="};
constexpr Caption kSlump{"SLUMP OF CONCRETE, IN                              =",
                         "SLUMP OF CONCRETE, M                               ="};
constexpr Caption kInterfaceAngle{"ANGLE OF INTERFACE FRICTION, DEG.                  =",
                                  "ANGLE OF INTERFACE FRICTION, DEG.                  ="};

// Writes the input echo in one pass. p_ holds the converted values the analysis uses; asRead_
// holds the records as read, for the flags, moduli, slump and chart settlements printed as
// entered. Every line goes through toReport, so it reaches both the report and the console echo.
class Echo {
 public:
  // Keeps references only, so the context and both inputs must outlive the object, as they do for
  // the temporary in echoAnalysisInput.
  Echo(RunContext& ctx, const ProjectInput& asRead, const AnalysisInput& in)
      : ctx_(ctx), p_(in), asRead_(asRead), u_{in.si} {}

  // Sets the order of sections. The safety factors print only without LRFD, where each layer's
  // resistance factors take their place. Soils and shaft follow, then the length-variation and
  // chart blocks when their flags are 1.
  void run() {
    if (!p_.lrfd) safetyFactors();
    soilInformation();
    shaft();
    if (asRead_.ipent == 1) lengthVariation();
    if (asRead_.ichart == 1) designCharts();
  }

 private:
  void out(const std::string& text) { ctx_.toReport(text); }

  const char* lengthUnit() const { return u_.si ? "M" : "FT."; }

  // Value lines put a 10-column exponent field after the caption, so 120 prints as 0.120E+03.
  void value(const Caption& c, double v) { out(record("(7X,A,E10.3)", {c.text(u_.si), v})); }
  void value(const Caption& c, double v, bool estimated) {
    // The five columns after the value hold the (*) marker or blanks.
    out(record("(7X,A,E10.3,A5)", {c.text(u_.si), v, estimated ? kEstimated : kGiven}));
  }

  // The depth line closes the values of one end of the layer.
  void depthLine(const Caption& c, double depth, int emptyLines) {
    // Sand leaves one empty line after its depth; every other type leaves two.
    out(record(emptyLines == 1 ? "(7X,A,E10.3/)" : "(7X,A,E10.3//)", {c.text(u_.si), depth}));
  }

  void safetyFactors() {
    out(record(
        "(/5X,'FACTOR OF SAFETY APPLIED TO THE ULTIMATE SIDE FRICTION CAPACITY =',F5.2"
        "/5X,55('-')/5X,'FACTOR OF SAFETY APPLIED TO THE ULTIMATE BASE CAPACITY =',F5.2/5X,54('-'))",
        {p_.fsSide, p_.fsBase}));
  }

  void soilInformation() {
    out(record("(//5X,'SOIL INFORMATION'/5X,15('-')/)"));
    bool anyEstimated = false;
    // Printing starts at layer 1, and entry 0 is not echoed. Every layer is echoed even after one
    // has returned true, since layer() is called before the ||.
    for (int k = 1; k < static_cast<int>(p_.layers.size()); ++k) {
      anyEstimated = layer(k, p_.layers[static_cast<std::size_t>(k)]) || anyEstimated;
    }
    if (anyEstimated) out(record("(/5X,'(*) ESTIMATED BY THE PROGRAM BASED ON OTHER PARAMETERS'/)"));
  }

  static std::string typeText(int type) {
    const std::string name = soilTypeName(type);
    // A code with no name prints nothing after the layer number; a known code follows it with four
    // dashes, as in "----CLAY".
    return name.empty() ? name : "----" + name;
  }

  // One layer block; returns whether a printed value carries the marker.
  bool layer(int k, const AnalysisLayer& L) {
    // Sand and the cohesive types start the header at column 6; the other types start at column 5.
    const bool soil = L.type == kSand || isCohesive(L.type);
    out(record(soil ? "(5X,'LAYER NO',I3,A//7X,'AT THE TOP'/)" : "(4X,'LAYER NO',I3,A//7X,'AT THE TOP'/)",
               {k, typeText(L.type)}));
    // The same index into the layers as read gives the values that are printed unconverted.
    const Layer& entered = asRead_.layers[static_cast<std::size_t>(k)];
    bool estimated = rows(L, entered, 0);
    out(record("(7X,'AT THE BOTTOM'/)"));
    // Both ends are printed whatever the first returned; the flag collects a marker from either.
    estimated = rows(L, entered, 1) || estimated;
    // With LRFD each layer carries its own side and tip resistance factors in place of the global
    // safety factors.
    if (p_.lrfd) {
      out(record("(7X,A,E10.3/7X,A,E10.3//)",
                 {kLrfdSide.text(u_.si), L.lrfdSide, kLrfdTip.text(u_.si), L.lrfdTip}));
    }
    checks(L);
    return estimated;
  }

  // The value lines of one end of the layer (0 top, 1 bottom) and the empty
  // lines after its depth; returns whether a marker was printed.
  // L holds internal units; the moduli and the slump are printed as entered.
  bool rows(const AnalysisLayer& L, const Layer& entered, int i) {
    // The depth is the layer end as entered, converted back to the project's units.
    const double depth = u_.length(i == 0 ? L.topAsEntered.value : L.bottomAsEntered.value);
    bool marked = false;
    // Passes the flag through unchanged while recording that some line of this end carried the
    // marker.
    auto est = [&](bool flag) {
      marked = marked || flag;
      return flag;
    };
    switch (L.type) {
      case kSand:
        // Each sand method prints its own coefficient. The Ko value never carries the marker; the
        // beta and M values may.
        if (L.sandMethod == kKoMethod) {
          out(record("(7X,'SIDE FRICTION PROCEDURE: Ko METHOD')"));
          value(kKo, L.coef[i]);
        } else if (L.sandMethod == kBetaMethod) {
          out(record("(7X,'SIDE FRICTION PROCEDURE, BETA METHOD')"));
          value(kBeta, L.coef[i], est(L.estCoef[i]));
        } else {
          out(record("(7X,'SIDE FRICTION PROCEDURE, KULHAWY AND CHEN METHOD')"));
          value(kExponentM, L.coef[i], est(L.estCoef[i]));
        }
        // The angle the analysis works with: read off the blow-count chart
        // (marked) when N is given, else the entered friction angle.
        value(kPhi, L.delta[i], est(L.estPhi[i]));
        value(kBlows, L.blowCount[i]);
        value(kUnitWeight, u_.unitWeight(L.unitWeightPcf[i]));
        value(kFmax, u_.limit(L.fmaxPsf[i]));
        depthLine(kDepth, depth, 1);
        break;
      case kClay:
      case kClayShale:
        // Alpha and Nc may both be estimated by the program; cu is converted back from psf.
        value(kAlpha, L.coef[i], est(L.estCoef[i]));
        value(kNc, L.nc[i], est(L.estNc[i]));
        value(kCohesion, u_.stress(L.cohesionPsf[i]));
        value(kBlows, L.blowCount[i]);
        value(kUnitWeight, u_.unitWeight(L.unitWeightPcf[i]));
        value(kFmax, u_.limit(L.fmaxPsf[i]));
        depthLine(kDepth, depth, 2);
        break;
      case kStrongRock:
      case kStrongRockSideBase:
        value(kStrongSocket, u_.length(L.socketDiameterFt[i]));
        value(kSpacing, u_.length(L.spacingFt[i]));
        value(kThickness, u_.length(L.thicknessFt[i]));
        value(kRockStrength, u_.stress(L.rockStrengthPsf[i]));
        value(kConcreteStrength, u_.stress(L.concreteStrengthPsf[i]));
        // The rock modulus comes from the layer as read, in lb/sq in or kN/sq m as entered, not
        // from the converted layer.
        value(kRockModulus, entered.rockModulus[i]);
        value(kRqd, L.rqd[i]);
        depthLine(kRockDepth, depth, 2);
        break;
      case kDecomposedRock:
        // Decomposed rock prints the gravel modulus as read, with its Poisson ratio and blow
        // count, but no socket values.
        value(kGravelModulus, entered.youngModulus[i]);
        value(kPoisson, L.poisson[i]);
        value(kBlows, L.blowCount[i]);
        value(kUnitWeight, u_.unitWeight(L.unitWeightPcf[i]));
        value(kFmax, u_.limit(L.fmaxPsf[i]));
        depthLine(kDepth, depth, 2);
        break;
      case kWeakRock:
        value(kWeakSocket, u_.length(L.socketDiameterFt[i]));
        // The slump stays in inches or metres as entered; the weak-rock
        // socket converts it itself.
        value(kSlump, entered.slump[i]);
        value(kInterfaceAngle, L.interfaceFriction[i]);
        value(kRockStrength, u_.stress(L.rockStrengthPsf[i]));
        value(kRockModulus, entered.rockModulus[i]);
        value(kRqd, L.rqd[i]);
        depthLine(kDepth, depth, 2);
        break;
      case kGravellySand:
      case kGravel:
        out(record("(7X,'SIDE FRICTION PROCEDURE, BETA METHOD')"));
        // Gravelly sand and gravel always print the beta method, and the coefficient never carries
        // the marker.
        value(kBeta, L.coef[i], false);
        value(kBlows, L.blowCount[i]);
        value(kUnitWeight, u_.unitWeight(L.unitWeightPcf[i]));
        value(kFmax, u_.limit(L.fmaxPsf[i]));
        depthLine(kDepth, depth, 2);
        break;
      // A code outside 1 to 9 prints only the header and the top and bottom captions, with no
      // values and no depth.
      default:
        break;
    }
    return marked;
  }

  void checks(const AnalysisLayer& L) {
    // Only the top end's strength is compared; the bottom's does not enter.
    if (isCohesive(L.type) && L.cohesionPsf.top >= kHighClayStrength) {
      out(record(
          "(7X,'..........WARNING..........'"
          "/7X,'THE SHEAR STRENGTH OF THIS MATERIAL MAY BE TOO HIGH'"
          "/7X,'FOR USING CLAY CRITERIA. DESIGN AS INTERMEDIATE'"
          "/7X,'GEOMATERIAL IS RECOMMENDED.'//)"));
    }
    // The blow-count warnings below concern gravelly sand and gravel only.
    if (L.type != kGravellySand && L.type != kGravel) return;
    const double nTop = L.blowCount.top, nBottom = L.blowCount.bottom;
    // Either end over 50 is enough. For example, 40 at the top and 60 at the bottom prints this
    // block and not the next.
    if (nTop > kHighGravelN || nBottom > kHighGravelN) {
      out(record(
          "(7X,21X,'WARNING MESSAGE',16X/7X,59('-')"
          "/7X,13X,'BLOWS PER FOOT IS = ',F8.2,' AT TOP'"
          "/7X,13X,'BLOWS PER FOOT IS = ',F8.2,' AT BOTTOM'"
          "/7X,'UNIT TIP RESISTANCE IS LIMITED TO 30 TSF IF SPT-N IS OVER 50'"
          "/7X,'LOADING TEST IS RECOMMENDED FOR USING HIGHER VALUE.'//)",
          {nTop, nBottom}));
    }
    // Both blocks can print for one layer, for example with 20 at the top and 60 at the bottom.
    if (nTop <= kLowGravelN || nBottom <= kLowGravelN) {
      out(record(
          "(/7X,'*****************WARNING*********************'"
          "/7X,13X,'BLOWS PER FOOT IS = ',F8.2,' AT TOP'"
          "/7X,13X,'BLOWS PER FOOT IS = ',F8.2,' AT BOTTOM'"
          "/7X,'Blow counts should be greater than 25 for this criterion.'"
          "/7X,'Select other soil criteria and do not use this output data.')",
          {nTop, nBottom}));
    }
  }

  void shaft() {
    const char* len = lengthUnit();
    // Diameters and ignored portions are converted back to project units. The bell angle and the
    // shaft modulus are printed unconverted, the modulus with its own unit caption.
    out(record(
        "(//5X,'INPUT DRILLED SHAFT INFORMATION'/5X,30('-')/"
        "/6X,'MINIMUM SHAFT DIAMETER    =',F9.3,2X,A"
        "/6X,'MAXIMUM SHAFT DIAMETER    =',F9.3,2X,A"
        "/6X,'RATIO BASE/SHAFT DIAMETER =',F9.3,2X,A"
        "/6X,'ANGLE OF BELL             =',F9.3,2X,A"
        "/6X,'IGNORED TOP PORTION       =',F9.3,2X,A"
        "/6X,'IGNORED BOTTOM PORTION    =',F9.3,2X,A"
        "/6X,'ELASTIC MODULUS, Ec       =',E10.3,1X,A//)",
        {u_.length(p_.stemDiameter.value), len, u_.length(p_.lastDiameter.value), len,
         // A ratio of exactly 1 is a straight shaft and prints as 0.
         p_.baseRatio == 1.0 ? 0.0 : p_.baseRatio, len, p_.bellAngleDeg, "DEG.", u_.length(p_.topLength.value), len,
         u_.length(p_.ignoredBottom.value), len, p_.shaftModulusAsEntered, u_.si ? "KN/SQ M" : "LB/SQ IN"}));
  }

  // The longest shaft of a series: the proposed length (the record-5 value
  // converted back as the driver converted it).
  double longestLength() const {
    // Without lengthGiven the figure printed is designLoadTons, converted back with the force
    // factor rather than the length factor. For example, 11.24 tons prints as 100 in an SI
    // project.
    return p_.lengthGiven ? u_.length(p_.proposedLength.value) : u_.force(p_.designLoadTons);
  }

  void lengthVariation() {
    const char* len = lengthUnit();
    out(record(
        "(//5X,'VARY SHAFT LENGTH FOR INITIAL DIAMETER'/5X,38('-')/"
        "/6X,'MAXIMUM SHAFT LENGTH      =',F9.3,2X,A"
        "/6X,'MINIMUM SHAFT LENGTH      =',F9.3,2X,A"
        "/6X,'SHAFT LENGTH INCREMENT    =',F9.3,2X,A//)",
        {longestLength(), len, u_.length(p_.shortestLength.value), len, u_.length(p_.lengthStep.value), len}));
  }

  void designCharts() {
    const char* len = lengthUnit();
    // Shares its three length lines with the length-variation block; both take the longest length
    // from longestLength.
    out(record(
        "(//5X,'COMPUTATION OF LRFD CHARTS'/5X,26('-')/"
        "/6X,'MAXIMUM SHAFT LENGTH      =',F9.3,2X,A"
        "/6X,'MINIMUM SHAFT LENGTH      =',F9.3,2X,A"
        "/6X,'SHAFT LENGTH INCREMENT    =',F9.3,2X,A"
        "/6X,'DIAMETER INCREMENT        =',F9.3,2X,A//)",
        {longestLength(), len, u_.length(p_.shortestLength.value), len, u_.length(p_.lengthStep.value), len,
         u_.length(p_.diameterStep.value), len}));
    out(record(u_.si ? "(/6X,'   POINT    SETTLEMENT VALUES, M')"
                     : "(/6X,'   POINT    SETTLEMENT VALUES, IN')"));
    // Settlements stay in inches or metres; the chart pass converts them.
    const int n = std::min(asRead_.npointpd, static_cast<int>(asRead_.pdsett.size()));
    // The count npointpd is held to the settlements actually read, so a larger count never reads
    // past pdsett. For example, npointpd 5 with three values prints three lines, numbered 1 to 3.
    for (int i = 0; i < n; ++i)
      out(record("(7X,I5,5X,F9.4)", {i + 1, asRead_.pdsett[static_cast<std::size_t>(i)]}));
  }

  RunContext& ctx_;
  const AnalysisInput& p_;
  const ProjectInput& asRead_;
  // Copied from in.si at construction, so every conversion follows the analysis input's unit flag.
  Units u_;
};

}  // namespace

// Echoes the report's input sections through a short-lived Echo, from the project as read and the
// analysis input made from it.
void echoAnalysisInput(RunContext& ctx, const ProjectInput& asRead, const AnalysisInput& in) {
  Echo(ctx, asRead, in).run();
}

namespace {

// The title goes to the report and the console in a 72-column field. It also goes to the curve
// report, followed by a note on which layers have curve data.
void echoTitle(RunContext& ctx, const ProjectInput& p) {
  const std::string& title = p.title;
  ctx.toReport(record("(5X,A72)", {title}));
  ctx.ch.curveReport.write(record(
      "(/5X,A72///5X,'NOTE: TZ AND QW CURVES DATA ARE AVAILABLE ONLY FOR SAND AND CLAY LAYERS.'//)",
      {title}));
}

void echoRunParameters(RunContext& ctx, const ProjectInput& p) {
  const bool si = p.si();
  // Method 2 means loadOrLength is a proposed depth; any other method prints it as a total load in
  // kN or tons.
  if (p.method == 2)
    ctx.toReport(record("(//5X,'PROPOSED DEPTH =',F10.1,A/5X,16('-')//)",
                        {p.loadOrLength, si ? " M" : " FT"}));
  else
    ctx.toReport(record("(//5X,'TOTAL LOAD =',F10.1,A/5X,12('-')//)",
                        {p.loadOrLength, si ? " KN" : " TONS"}));
  if (p.kcycl == 2)
    ctx.toReport(
        record("(5X,'REDUCTION FACTOR APPLIED FOR UPLIFT FRICTION =',F6.3/5X,46('-')//)", {p.rcycl}));
  ctx.toReport(record("(5X,'NUMBER OF LAYERS =',I5/5X,18('-')//)", {p.nl}));
  ctx.toReport(record("(5X,'WATER TABLE DEPTH =',F10.1,A/5X,19('-')//)", {p.wtd, si ? " M" : " FT."}));
}

// The same warning goes to the report, the console and the runtime file.
void warnSoilDepth(RunContext& ctx) {
  const std::string text = record(
      "(//5X,'*********************WARNING**********************'"
      "/5X,'PLEASE PROVIDE THE SOIL DEPTH THAT IS TWO-DIAMETER DEEPER'"
      "/5X,'THAN THE TIP OF DRILLED SHAFTS'//)");
  ctx.toReport(text);
  ctx.ch.runtime.write(text);
}

}  // namespace

// Prints as much as the reader reached: the title from kTitle on and the run parameters from
// kRunParameters on. This relies on the order of the ReadStage values.
void echoProjectHead(RunContext& ctx, const ProjectInput& p, ReadStage stage) {
  if (stage >= ReadStage::kTitle) echoTitle(ctx, p);
  if (stage >= ReadStage::kRunParameters) echoRunParameters(ctx, p);
  // The soil-depth warning needs the complete project. With method 2, a proposed depth below the
  // last layer's bottom prints it, for example 60 against a bottom of 50.
  if (stage == ReadStage::kComplete && p.method == 2 && p.loadOrLength > p.layers.back().bottom) warnSoilDepth(ctx);
}

}  // namespace korvan
