/*
 * Builds one shaft's capacity table from the depth walk's profile and writes the report text
 * around it. buildCapacityTable turns each tip index below the ignored top into a row of side,
 * base and total resistance, and stops at the first row that meets the design load or reaches the
 * design depth. It also fills the per-tip psi and inch arrays and trims the tip layer's summary
 * for the load-settlement routines. writeShaftBlock writes the geometry lines and column headings
 * that precede the rows. resampledListing interpolates the stored rows at each whole foot or metre
 * for runs with a design depth.
 */
#include "capacity/capacity_table.h"

#include <algorithm>
#include <cmath>

#include "common/units.h"
#include "common/whole_numbers.h"

namespace korvan {
namespace {

// 4050 lb per cubic yard is 150 lb per cubic foot; it is divided by kPsfPerTsf to give tons of
// shaft weight per cubic yard.
constexpr double kConcretePerCubicYard = 4050.0;  // lb
constexpr double kBuoyancyPerSqFt = 0.02450448;   // tons per ft of length per sq ft of D^2
// Row lengths divided back into metres can fall a hair short of a whole number; this lets
// 2.9999999 count as 3.
constexpr double kMetreTolerance = 1e-6;

const char* const kLegendFs =
    "\n\n\n"
    "     PREDICTED RESULTS\n"
    "     -----------------\n"
    "\n"
    "     QS     = ULTIMATE SIDE RESISTANCE;\n"
    "     QB     = ULTIMATE BASE RESISTANCE;\n"
    "     WT     = WEIGHT OF DRILLED SHAFT (FOR UPLIFT CAPACITY ONLY);\n"
    "     QU     = TOTAL ULTIMATE RESISTANCE;\n"
    "     QBD    = TOTAL ALLOWABLE LOAD USING A FACTOR OF SAFETY\n"
    "              APPLIED TO THE ULTIMATE BASE RESISTANCE;\n"
    "     QDN    = TOTAL ALLOWABLE LOAD USING FACTORS OF SAFETY\n"
    "              APPLIED TO THE ULTIMATE SIDE RESISTANCE AND\n"
    "              THE ULTIMATE BASE RESISTANCE.\n";

const char* const kLegendLrfd =
    "\n\n"
    "     PREDICTED RESULTS\n"
    "     -----------------\n"
    "\n"
    "     QS      = ULTIMATE SIDE RESISTANCE;\n"
    "     QB      = ULTIMATE BASE RESISTANCE;\n"
    "     WT      = WEIGHT OF DRILLED SHAFT (UPLIFT CAPACITY ONLY);\n"
    "     QU      = TOTAL ULTIMATE RESISTANCE;\n"
    "     LRFD QS = TOTAL SIDE FRICTION USING LRFD RESISTANCE FACTOR\n"
    "               TO THE ULTIMATE SIDE RESISTANCE;\n"
    "     LRFD QB = TOTAL BASE BEARING USING LRFD RESISTANCE FACTOR\n"
    "               TO THE ULTIMATE BASE RESISTANCE\n"
    "     LRFD QU = TOTAL CAPACITY WITH LRFD RESISTANCE FACTOR.\n";

// The names line and the units line printed above the rows; the uplift variants show WT where QB
// would be.
struct Heading {
  const char* names;
  const char* units;
};

// [si][lrfd][uplift]
const Heading kHeadings[2][2][2] = {
    {{{"     LENGTH  VOLUME     QS      QB      QU       QBD      QDN      QU/VOLUME",
       "      (FT)   (CU.YDS) (TONS)   (TONS)  (TONS)   (TONS)   (TONS)  (TONS/CU.YDS)"},
      {"     LENGTH  VOLUME     QS      WT      QU       QBD      QDN      QU/VOLUME",
       "      (FT)   (CU.YDS) (TONS)   (TONS)  (TONS)   (TONS)   (TONS)  (TONS/CU.YDS)"}},
     {{"     LENGTH  VOLUME     QS      QB      QU     LRFD QS  LRFD QB   LRFD QU",
       "      (FT)   (CU.YDS) (TONS)   (TONS)  (TONS)   (TONS)   (TONS)    (TONS)"},
      {"     LENGTH  VOLUME     QS      WT      QU     LRFD QS      WT   LRFD QU",
       "      (FT)   (CU.YDS) (TONS)   (TONS)  (TONS)   (TONS)   (TONS)    (TONS)"}}},
    {{{"     LENGTH  VOLUME    QS     QB        QU       QBD     QDN     QU/VOLUME",
       "      ( M )  (CU.M )  ( KN )   ( KN )  ( KN )   ( KN )   ( KN )  ( KN /CU.M) "},
      {"     LENGTH  VOLUME    QS     WT        QU       QBD     QDN     QU/VOLUME",
       "      ( M )  (CU.M )  ( KN )   ( KN )  ( KN )   ( KN )   ( KN )  ( KN /CU.M) "}},
     {{"     LENGTH  VOLUME    QS     QB        QU      LRFD QS  LRFD QB   LRFD QU",
       "      ( M )  (CU.M )  ( KN )   ( KN )  ( KN )   ( KN )   ( KN )  ( KN ) "},
      {"     LENGTH  VOLUME    QS     WT        QU      LRFD QS  LRFD QB   LRFD QU",
       "      ( M )  (CU.M )  ( KN )   ( KN )  ( KN )   ( KN )   ( KN )  ( KN ) "}}}};

// Appends one row of the capacity table to `out`.
void appendRow(std::string& out, const CapacityRow& r, bool si) {
  // The formats are parsed once; SI rows carry two decimals on volume and forces, English rows
  // one.
  static const RecordFormat kSi("(1X,F8.1,1X,F8.2,5F9.2,1X,F9.2)");
  static const RecordFormat kEnglish("(1X,F8.1,1X,F8.1,5F9.1,1X,F9.2)");
  (si ? kSi : kEnglish).append(out, {r.length, r.volume, r.qs, r.qb, r.qu, r.col6, r.col7, r.last});
}

std::string rowRecord(const CapacityRow& r, bool si) {
  std::string row;
  appendRow(row, r, si);
  return row;
}

// Every column is interpolated linearly at length x. With a.length 10, b.length 12 and x 11, t is
// 0.5 and each column is the midpoint. A zero span returns a's values at length x, and t falls
// below 0 when x is short of a.
CapacityRow lerpRow(const CapacityRow& a, const CapacityRow& b, double x) {
  const double span = b.length - a.length;
  const double t = span != 0.0 ? (x - a.length) / span : 0.0;
  auto lerp = [t](double u, double v) { return u + (v - u) * t; };
  return CapacityRow{x, lerp(a.volume, b.volume), lerp(a.qs, b.qs), lerp(a.qb, b.qb), lerp(a.qu, b.qu),
                     lerp(a.col6, b.col6), lerp(a.col7, b.col7), lerp(a.last, b.last)};
}

}  // namespace

// Rows at every whole foot (metre) up to the last computed length.
std::string resampledListing(const AnalysisInput& in, const CapacityState& st, ListingRowTexts& texts) {
  const std::vector<CapacityRow>& rows = st.rows;
  // Fewer than two rows give no pair to interpolate, so there is no listing.
  if (rows.size() < 2) return {};
  const bool si = in.si;
  const bool lrfd = in.lrfd;
  const double toReport = si ? 1.0 / units::kLength : 1.0;
  // Whole lengths not beyond the ignored bottom, the bell height and the ignored top get no row.
  const double skipped = (st.shaft.bs + st.shaft.H + in.topLength.value) * toReport;
  const double designDepth = st.designDepth * toReport;
  // The last whole foot or metre at or below the last row's length.
  const int last = floorInt(rows.back().length + kMetreTolerance);
  // The row bracketing x: the rows before the one found for a smaller x lie
  // short of x as well, so the search goes on from there.
  std::size_t k = 1;
  std::string listing;  // written at once: a grid lists every foot of every shaft
  constexpr std::size_t kRowWidth = 74;  // 1X,F8.1,1X,F8.1,5F9.1,1X,F9.2 and the line end
  listing.reserve(static_cast<std::size_t>(std::max(last, 0)) * kRowWidth);
  for (int x = 1; x <= last; ++x) {
    if (!(x > skipped)) continue;
    // In SI, lengths past the design depth are left out of the listing.
    if (si && x > designDepth + kMetreTolerance) continue;
    while (k + 1 < rows.size() && rows[k].length < x - kMetreTolerance) ++k;
    CapacityRow r = lerpRow(rows[k - 1], rows[k], x);
    // The volume is scaled from the second row in proportion to x: a second row at 4 with volume 2
    // gives volume 1 at x 2. Outside LRFD, QBD and QDN both take half of the third row's values,
    // and the last column is recomputed as QU over that volume.
    if (k == 1 && r.qs < 1e-5 && rows.size() >= 3) {
      // Near the top the side resistance is still zero: take half of the
      // third row's side values.
      const CapacityRow& third = rows[2];
      r.volume = rows[1].volume * x / rows[1].length;
      r.qs = third.qs / 2.0;
      r.qb = third.qb;
      r.qu = r.qb + r.qs;
      if (lrfd) {
        r.col6 = third.col6 / 2.0;
        r.col7 = third.col7;
        r.last = r.col6 + r.col7;
      } else {
        r.col6 = third.col6 / 2.0;
        r.col7 = third.col7 / 2.0;
        r.last = r.volume != 0.0 ? r.qu / r.volume : 0.0;
      }
    }
    // The row goes through texts with the diameter counter and length, and appendRow serves as its
    // formatter.
    texts.append(listing, st.diameterCounter, x, r, [si](std::string& out, const CapacityRow& row) {
      appendRow(out, row, si);
    });
  }
  return listing;
}

void writeResampledListing(RunContext& ctx, const CapacityState& st, ListingRowTexts& texts) {
  // The whole listing is written to the report channel at once, and an empty string is written
  // when there are fewer than two rows.
  ctx.ch.report.write(resampledListing(ctx.in(), st, texts));
}

void writeShaftBlock(RunContext& ctx, const CapacityState& st) {
  const AnalysisInput& in = ctx.in();
  const ShaftGeometry& sh = st.shaft;
  const bool si = ctx.si();
  const double len = si ? 1.0 / units::kLength : 1.0;
  const char* lu = si ? "M" : "FT.";
  // 1 % of the stem section in square inches: 0.01 x pi/4 x (12 D)^2.
  const double steel = 0.36 * units::kPiShaft * sh.D * sh.D * (si ? units::kSteelArea : 1.0);
  // In SI the underream volume is reported in cubic metres; the bell angle and Ec are printed as
  // entered.
  const double vu = si ? sh.Vu / units::kVolume : sh.Vu;

  // Parsed once: a grid writes the block for every shaft.
  static const RecordFormat kDiameters("(/6X,'DIAMETER OF STEM          =',F9.3,2X,A/"
                                       "6X,'DIAMETER OF BASE          =',F9.3,2X,A)");
  static const RecordFormat kGeometry("(6X,'END OF STEM TO BASE       =',F9.3,2X,A/"
                                      "6X,'ANGLE OF BELL             =',F9.3,2X,A/"
                                      "6X,'IGNORED TOP PORTION       =',F9.3,2X,A/"
                                      "6X,'IGNORED BOTTOM PORTION    =',F9.3,2X,A/"
                                      "6X,'AREA OF ONE PERCENT STEEL =',F9.3,2X,A/"
                                      "6X,'ELASTIC MODULUS, Ec       =',E10.3,1X,A/"
                                      "6X,'VOLUME OF UNDERREAM       =',F9.3,2X,A)");
  static const RecordFormat kLength("(6X,'SHAFT LENGTH              =',F9.3,2X,A)");
  // The two diameter lines go to the runtime channel as well as the report.
  const std::string first = kDiameters({sh.D * len, lu, sh.Db * len, lu});
  ctx.toReport(first);
  ctx.ch.runtime.write(first);
  ctx.toReport(kGeometry({sh.H * len, lu, in.bellAngleDeg, "DEG.", in.topLength.value * len, lu, in.ignoredBottom.value * len, lu,
                       steel, si ? "SQ. M" : "SQ.IN.", in.shaftModulusAsEntered, si ? "KN/SQ M" : "LB/SQ IN", vu,
                       si ? "CU. M" : "CU.YDS."}));
  // Only a run with a design length prints the shaft length, to both the report and the runtime
  // channel.
  if (in.lengthGiven) {
    const std::string line = kLength({st.designDepth * len, lu});
    ctx.ch.report.write(line);
    ctx.ch.runtime.write(line);
  }
  const bool lrfd = in.lrfd;
  const Heading& h = kHeadings[si ? 1 : 0][lrfd ? 1 : 0][in.uplift ? 1 : 0];
  ctx.toReport(lrfd ? kLegendLrfd : kLegendFs);
  ctx.toReport(std::string("\n") + h.names + "\n" + h.units + "\n");
}

// Returns true when a design depth is given, or when the loop reached jLast without any row
// exceeding the design load. It returns false after such a row has set found.
bool buildCapacityTable(RunContext& ctx, CapacityState& st) {
  const AnalysisInput& in = ctx.in();
  const ShaftGeometry& sh = st.shaft;
  DepthProfile& pr = st.profile;
  const bool si = ctx.si();
  const bool lrfd = in.lrfd;
  const bool uplift = in.uplift;
  st.rows.clear();
  st.rowsEnglish.clear();
  st.rowTips.clear();
  st.tipLayer = TipLayerState{};

  // The first row is at j0 + 1. With bs 2, H 1 and top length 5, j0 is 8 and b is 3. jLast keeps
  // every base point at or below lastTip - 1: the deepest index read is jLast + b + n, which is
  // lastTip - 1.
  const int j0 = roundedInt(sh.bs + sh.H + in.topLength.value);
  const int b = truncatedInt(sh.bs + sh.H);
  const int jLast = pr.lastTip - b - sh.n - 1;
  double prevVolume = 0.0;
  bool stopped = false;

  for (int j = j0 + 1; j <= jLast; ++j) {
    // Base resistance averaged over the base points below the tip,
    // weighted towards a diameter below it.
    double qb = 0.0;
    if (sh.D >= 1.0) {
      double sum = 0.0, weights = 0.0, lastValid = 0.0;
      const bool zoneValid = pr.baseValid[j + b + 1] != 0;
      for (int k = 0; k < sh.n; ++k) {
        const double r = static_cast<double>(k) / sh.n;
        // r is k/n. The weight rises as 1.2 r to 0.6 at r 0.5, then falls as 0.4 (2 - r). For n 4
        // the weights are 0, 0.3, 0.6 and 0.5, so the first point always counts for nothing.
        const double w = r <= 0.5 ? 1.2 * r : (2.0 - r) * 0.6 / 1.5;
        const int idx = j + b + 1 + k;
        double q = pr.qb[idx];
        // When the first point below the tip is valid, any strong-rock point below it repeats the
        // nearest valid value above it. Otherwise each point keeps its own value.
        if (pr.baseValid[idx] != 0) {
          lastValid = q;
        } else if (zoneValid) {
          q = lastValid;
        }
        sum += w * q;
        weights += w;
      }
      // The weights sum to zero only when n is 0 or 1, since the first point's weight is 0.
      if (weights > 0.0) {
        qb = sum / weights;
      } else {
        ctx.ch.runtime.write(record("(/1X,'NOTE: NO BASE POINTS BELOW THE TIP AT TIP INDEX',I4,"
                                    "'; THE BASE RESISTANCE IS TAKEN AS 0.')", {j}));
      }
    } else {
      // A stem under 1 ft takes the base value at the single point below the tip.
      qb = pr.qb[j + b + 1];
    }

    // A tip depth under 0.0001 falls back to the index j as the length. A volume of 0.01 or less
    // repeats the previous row's volume, which is 0 for the first row.
    const double length = pr.tip[j] < 0.0001 ? j : pr.tip[j];
    const double qs = pr.qs[j];
    const double volume = pr.volume[j] > 0.01 ? pr.volume[j] : prevVolume;
    prevVolume = volume;

    // LRFD tip factor of the layer holding the tip.
    double tipFactor = in.layers.size() > 1 ? in.layers[1].lrfdTip : 1.0;
    for (std::size_t li = 1; li < in.layers.size(); ++li) {
      if (in.layers[li].bottom.value > length) {
        tipFactor = in.layers[li].lrfdTip;
        break;
      }
    }
    double qbLrfd = qb * tipFactor;

    // The unit side resistance is kept in psi and the length in inches for the load-settlement
    // routines.
    pr.fPsi[j] = pr.f[j] * units::kPsfPerTsf / units::kPsfPerPsi;
    pr.lengthIn[j] = length * 12.0;

    if (uplift) {
      // Effective weight of the shaft, buoyant below the water table.
      double wt = volume * kConcretePerCubicYard / units::kPsfPerTsf;
      // Each foot below the water table takes off D squared times kBuoyancyPerSqFt tons.
      if (length > in.waterTable.value) wt -= (length - in.waterTable.value) * sh.D * sh.D * kBuoyancyPerSqFt;
      qb = wt;
      qbLrfd = wt;
      // fsb is set to 1 so that QBD and QDN add the weight undivided; it stays 1 for the later
      // cases.
      st.fsb = 1.0;
    }

    CapacityRow r;
    r.length = length;
    r.volume = volume;
    r.qs = qs;
    r.qb = qb;
    r.qu = qs + qb;
    if (lrfd) {
      r.col6 = pr.qsLrfd[j];
      r.col7 = qbLrfd;
      r.last = r.col6 + r.col7;
    } else {
      // With qs 100, qb 60, fsb 3 and fsSide 2, QBD is 120 and QDN is 70.
      r.col6 = qs + qb / st.fsb;
      r.col7 = qs / in.fsSide + qb / st.fsb;
      r.last = volume > 0.0 ? r.qu / volume : 0.0;
    }
    // The English copy is kept before the SI conversion; the stopping test and the tip layer use
    // it.
    const CapacityRow english = r;

    if (si) {
      r.length /= units::kLength;
      r.volume /= units::kVolume;
      for (double* force : {&r.qs, &r.qb, &r.qu, &r.col6, &r.col7}) *force /= units::kForce;
      // LRFD QU is a force; QU/VOLUME is converted with its own factor.
      r.last /= lrfd ? units::kForce : units::kCapacityPerVolume;
    }
    // With a design depth the report gets the resampled listing instead.
    if (!in.lengthGiven || ctx.ch.console.isOpen()) {
      const std::string row = rowRecord(r, si);
      ctx.ch.console.write(row);
      if (!in.lengthGiven) ctx.ch.report.write(row);
    }
    st.rows.push_back(r);
    st.rowsEnglish.push_back(english);
    st.rowTips.push_back(j);

    // The tip layer is set afresh on each row. If no layer bottom lies below the row, the previous
    // row's value stands.
    for (std::size_t li = 1; li < in.layers.size(); ++li) {
      if (in.layers[li].bottom.value > english.length) {
        st.tipLayer = TipLayerState{static_cast<int>(li), in.layers[li].type, english.qs,
                                    english.length - sh.H - sh.bs};
        break;
      }
    }

    // Without a design depth, the loop stops at the first row whose QDN (LRFD QU) exceeds the
    // design load. With one, it stops at the first row reaching the design depth within 1e-9.
    if (!in.lengthGiven) {
      const double capacity = lrfd ? english.last : english.col7;
      if (in.designLoadTons < capacity) {
        st.found = true;
        stopped = true;
        break;
      }
    } else if (english.length >= st.designDepth - 1e-9) {
      stopped = true;
      break;
    }
  }


  // The layer at the tip of the last row ends there for the load-settlement
  // routines; the layers above keep the depths of the walk. A tip right on
  // the top of its layer leaves no part of that layer above it: the layer
  // keeps its walked depths (cut above its own top, it would lie beyond
  // the strength curve and stop the analysis).
  if (st.tipLayer.layer > 0 && !st.rowTips.empty() &&
      st.tipLayer.length >= st.layerSummary[static_cast<std::size_t>(st.tipLayer.layer)].lengthTop) {
    // With tip layer 0 or no rows, the summaries are left as the walk wrote them. fBottom takes f
    // at the last row's tip index.
    LayerSummary& sum = st.layerSummary[static_cast<std::size_t>(st.tipLayer.layer)];
    sum.type = st.tipLayer.type;
    sum.qsBottom = st.tipLayer.qs;
    sum.lengthBottom = st.tipLayer.length;
    sum.fBottom = pr.f[st.rowTips.back()];
  }
  // A design-depth run always returns true, even when the loop ends short of the depth.
  return in.lengthGiven || !stopped;
}

}  // namespace korvan
