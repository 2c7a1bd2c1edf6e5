// Reading of the project file. Each read statement starts on a new line and
// takes its values from that line and, when the line runs short, from the
// following ones; values beyond those a statement needs are ignored. Values
// are separated by blanks or commas.
#include "input/project_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "common/record.h"
#include "common/result_codes.h"
#include "input/input_ranges.h"

namespace korvan {
namespace {

// An integer as text for messages, through the record writer like every
// number the engine writes.
std::string num(long long n) {
  int w = n < 0 ? 2 : 1;
  for (long long a = n < 0 ? -(n / 10) : n / 10; a != 0; a /= 10) ++w;
  return fmt::I(n, w);
}

// A word quoted for a message, cut so that a line of garbage stays readable.
std::string quoted(std::string_view word) {
  constexpr std::size_t kMax = 40;
  std::string out = "\"";
  // Control characters and bytes outside ASCII show as '?', so that the
  // runtime file stays plain text whatever the project file held.
  for (char c : word.substr(0, kMax)) {
    const auto u = static_cast<unsigned char>(c);
    out += u < 0x20 || u >= 0x7f ? '?' : c;
  }
  if (word.size() > kMax) out += "...";
  out += "\"";
  return out;
}

enum class Parse { Ok, NotNumber, NotFinite };

// Decimal numbers as a Fortran list read takes them: optional sign, digits
// with an optional point, an optional exponent introduced by E or D. Words
// like "inf", "nan" or "0x10" are not numbers here; a value too large for a
// double is not finite, one too small is zero.
Parse parseNumber(std::string_view w, double& value) {
  std::size_t i = 0;
  const std::size_t n = w.size();
  bool negative = false;
  if (i < n && (w[i] == '+' || w[i] == '-')) negative = w[i++] == '-';
  const std::size_t mantissaStart = i;
  std::size_t digits = 0;
  long long leadExp = 0;  // decimal position of the first non-zero digit
  bool seenNonZero = false, seenPoint = false;
  long long intDigits = 0, zerosAfterPoint = 0;
  for (; i < n; ++i) {
    const char c = w[i];
    if (c >= '0' && c <= '9') {
      ++digits;
      if (!seenNonZero && c != '0') {
        seenNonZero = true;
        leadExp = seenPoint ? -(zerosAfterPoint + 1) : 0;
      }
      if (!seenPoint && seenNonZero) ++intDigits;
      if (seenPoint && !seenNonZero) ++zerosAfterPoint;
    } else if (c == '.' && !seenPoint) {
      seenPoint = true;
    } else {
      break;
    }
  }
  if (digits == 0) return Parse::NotNumber;
  const std::size_t mantissaEnd = i;
  long long exponent = 0;
  if (i < n) {
    if (w[i] != 'e' && w[i] != 'E' && w[i] != 'd' && w[i] != 'D') return Parse::NotNumber;
    ++i;
    bool expNegative = false;
    if (i < n && (w[i] == '+' || w[i] == '-')) expNegative = w[i++] == '-';
    if (i == n) return Parse::NotNumber;
    for (; i < n; ++i) {
      if (w[i] < '0' || w[i] > '9') return Parse::NotNumber;
      if (exponent < 100000) exponent = exponent * 10 + (w[i] - '0');
    }
    if (expNegative) exponent = -exponent;
  }
  if (!seenNonZero) {
    value = negative ? -0.0 : 0.0;
    return Parse::Ok;
  }
  // from_chars wants an exponent letter E and no plus sign.
  std::string text(w.substr(mantissaStart, mantissaEnd - mantissaStart));
  text += 'e';
  text += num(exponent);
  double v = 0.0;
  const auto res = std::from_chars(text.data(), text.data() + text.size(), v);
  if (res.ec == std::errc::result_out_of_range) {
    // Out of range either way: tiny values underflow to zero.
    const long long magnitude = (intDigits > 0 ? intDigits - 1 : leadExp) + exponent;
    if (magnitude < 0) {
      value = negative ? -0.0 : 0.0;
      return Parse::Ok;
    }
    return Parse::NotFinite;
  }
  if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return Parse::NotNumber;
  if (!std::isfinite(v)) return Parse::NotFinite;
  value = negative ? -v : v;
  return Parse::Ok;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// No quantity of a project comes near this; larger values would overflow
// the unit conversions and the shaft geometry.
constexpr double kLargestValue = 1.0e15;

RunError badFile(const std::string& message) { return RunError(ResultCode::kBadProjectFile, message); }
RunError beyondTables(const std::string& message) { return RunError(ResultCode::kBeyondTables, message); }

// The values of the file, statement by statement.
class ProjectLines {
 public:
  explicit ProjectLines(const std::vector<std::string>& lines) : lines_(lines) {}

  // Starts a read statement on the next unread line.
  void start(const std::string& what) {
    if (next_ >= lines_.size()) throw endOfFile(what);
    line_ = next_;
    split();
  }

  // The whole current line (the title record).
  std::string wholeLine() const { return stripCr(lines_[line_]); }

  // Line number (1-based) of the value read last.
  int lineNumber() const { return static_cast<int>(line_) + 1; }

  // Ranges from here on are those of the project's unit system.
  void setSi(bool si) { si_ = si; }

  // A real that must lie in its physical range.
  double real(const std::string& what, const InputRange& range) {
    const double v = real(what);
    const Range& r = range.of(si_);
    if (v < r.lo || v > r.hi) {
      std::string text = at() + "the value for " + what + " must lie between " + shortest(r.lo) + " and " +
                         shortest(r.hi);
      if (*r.unit) text += std::string(" ") + r.unit;
      throw badFile(text + ", found " + quoted(lastWord_));
    }
    return v;
  }

  double real(const std::string& what) {
    const std::string w = word(what);
    lastWord_ = w;
    double v = 0.0;
    switch (parseNumber(w, v)) {
      case Parse::Ok:
        if (std::fabs(v) > kLargestValue)
          throw badFile(at() + "the value for " + what + " is out of range: " + quoted(w));
        return v;
      case Parse::NotFinite:
        throw badFile(at() + "the value for " + what + " is not a finite number: " + quoted(w));
      case Parse::NotNumber:
        break;
    }
    throw badFile(at() + "expected a number for " + what + ", found " + quoted(w));
  }

  // Integer fields accept a real and take its whole part, as the engine
  // always read codes such as the soil type.
  int integer(const std::string& what) {
    const double v = real(what);
    if (std::fabs(v) >= 2147483648.0)
      throw badFile(at() + "the value for " + what + " is too large for a whole number");
    return static_cast<int>(std::trunc(v));
  }

  std::string at() const { return "line " + num(lineNumber()) + ": "; }

 private:
  // A range limit as the shortest text that reads back as the same number.
  static std::string shortest(double v) {
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return std::string(buf, res.ptr);
  }

  static std::string stripCr(const std::string& s) {
    std::string out = s;
    while (!out.empty() && (out.back() == '\r' || out.back() == '\n')) out.pop_back();
    return out;
  }

  void split() {
    words_.clear();
    word_ = 0;
    next_ = line_ + 1;
    const std::string& s = lines_[line_];
    std::size_t i = 0;
    while (i < s.size()) {
      while (i < s.size() && isSeparator(s[i])) ++i;
      const std::size_t begin = i;
      while (i < s.size() && !isSeparator(s[i])) ++i;
      if (i > begin) words_.emplace_back(s.substr(begin, i - begin));
    }
  }

  static bool isSeparator(char c) {
    return c == ' ' || c == ',' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
  }

  std::string word(const std::string& what) {
    while (word_ >= words_.size()) {
      if (line_ + 1 >= lines_.size()) {
        next_ = lines_.size();
        throw endOfFile(what);
      }
      ++line_;
      split();
    }
    return words_[word_++];
  }

  RunError endOfFile(const std::string& what) const {
    return badFile("line " + num(static_cast<long long>(lines_.size()) + 1) +
                   ": the file ends where " + what + " was expected");
  }

  const std::vector<std::string>& lines_;
  std::size_t next_ = 0;  // first line of the next statement
  std::size_t line_ = 0;  // line being read
  std::vector<std::string> words_;
  std::size_t word_ = 0;
  std::string lastWord_;
  bool si_ = false;
};

const char* kRowName[2] = {"top", "bottom"};

std::string ofLayer(const std::string& what, int row, int k) {
  return what + " at the " + kRowName[row] + " of layer " + num(k);
}

// A limit of unit side or base resistance entered as zero means no limit.
double limitOrNone(double v) { return std::fabs(v) < 1.0e-10 ? kNoLimit : v; }

// Reads one of the two parameter lines of layer k (row 0 top, 1 bottom).
void readParameterLine(ProjectLines& in, Layer& L, int row, int k) {
  namespace R = ranges;
  auto real = [&](const char* what, const InputRange& range) { return in.real(ofLayer(what, row, k), range); };
  // Values the engine reads past.
  auto skip = [&](const char* what) { in.real(ofLayer(what, row, k)); };
  in.start(ofLayer("the first parameter", row, k));
  switch (L.type) {
    case kSand:
      skip("the leading 0.0 of the sand parameters");
      L.unitWeight[row] = real("the unit weight", R::kUnitWeight);
      L.phi[row] = real("the friction angle", R::kFrictionAngle);
      L.delta[row] = real("the interface friction angle", R::kFrictionAngle);
      L.blowCount[row] = real("the blow count", R::kBlowCount);
      L.fmax[row] = real("the maximum unit side friction", R::kStrength);
      L.qmax[row] = real("the maximum unit end bearing", R::kBearingLimit);
      break;
    case kClay:
    case kClayShale:
      L.nc[row] = real("the end-bearing coefficient Nc", R::kBearingFactor);
      L.unitWeight[row] = real("the unit weight", R::kUnitWeight);
      skip("the 0.0 after the unit weight");
      L.cohesion[row] = real("the undrained shear strength", R::kStrength);
      L.blowCount[row] = real("the blow count", R::kBlowCount);
      L.fmax[row] = real("the maximum unit side friction", R::kStrength);
      L.qmax[row] = real("the maximum unit end bearing", R::kBearingLimit);
      break;
    case kStrongRock:
    case kStrongRockSideBase:
      L.rockStrength[row] = real("the rock compressive strength", R::kStrength);
      L.concreteStrength[row] = real("the concrete compressive strength", R::kStrength);
      L.spacing[row] = real("the spacing of discontinuities", R::kDepth);
      L.thickness[row] = real("the thickness of discontinuities", R::kDepth);
      L.socketDiameter[row] = real("the socket diameter", R::kDiameter);
      L.fmax[row] = real("the maximum unit side friction", R::kStrength);
      L.rockModulus[row] = real("the elastic modulus of the rock", R::kModulus);
      L.rqd[row] = real("the RQD", R::kPercent);
      L.qmax[row] = real("the maximum unit end bearing", R::kBearingLimit);
      break;
    case kDecomposedRock:
      L.unitWeight[row] = real("the unit weight", R::kUnitWeight);
      L.blowCount[row] = real("the blow count", R::kBlowCount);
      L.poisson[row] = real("the Poisson's ratio", R::kPoisson);
      L.youngModulus[row] = real("the Young's modulus", R::kModulus);
      L.socketDiameter[row] = real("the socket diameter", R::kDiameter);
      L.fmax[row] = real("the maximum unit side friction", R::kStrength);
      L.qmax[row] = real("the maximum unit end bearing", R::kBearingLimit);
      break;
    case kWeakRock: {
      L.rockStrength[row] = real("the rock compressive strength", R::kStrength);
      const int cond = in.integer(ofLayer("the interface condition", row, k));
      if (cond < 1 || cond > 4)
        throw badFile(in.at() + "the " + ofLayer("interface condition", row, k) +
                      " must be 1 to 4, found " + num(cond));
      L.interfaceCondition[row] = cond;
      L.slump[row] = real("the concrete slump", R::kSlump);
      L.interfaceFriction[row] = real("the interface friction angle", R::kFrictionAngle);
      L.socketDiameter[row] = real("the socket diameter", R::kDiameter);
      L.fmax[row] = real("the maximum unit side friction", R::kStrength);
      L.rockModulus[row] = real("the elastic modulus of the rock core", R::kModulus);
      L.rqd[row] = real("the RQD", R::kPercent);
      L.qmax[row] = real("the maximum unit end bearing", R::kBearingLimit);
      break;
    }
    case kGravellySand:
    case kGravel:
      L.unitWeight[row] = real("the unit weight", R::kUnitWeight);
      L.blowCount[row] = real("the blow count", R::kBlowCount);
      L.coef[row] = real("the coefficient Beta", R::kSideCoefficient);
      L.fmax[row] = real("the maximum unit side friction", R::kStrength);
      L.qmax[row] = real("the maximum unit end bearing", R::kBearingLimit);
      break;
    default:
      break;
  }
  // The resistance factors are layer-wide; the bottom line's pair counts.
  const double lrs = real("the LRFD factor for side friction", R::kReduction);
  const double lrb = real("the LRFD factor for end bearing", R::kReduction);
  if (row == 1) {
    L.lrfdSide = lrs;
    L.lrfdTip = lrb;
  }
  L.fmax[row] = limitOrNone(L.fmax[row]);
  L.qmax[row] = limitOrNone(L.qmax[row]);
}

void readLayer(ProjectLines& in, ProjectInput& p, int k) {
  Layer L;
  const std::string typeWhat = "the soil type of layer " + num(k);
  in.start(typeWhat);
  const int type = in.integer(typeWhat);
  if (type < kFirstSoilType || type > kLastSoilType)
    throw badFile(in.at() + typeWhat + " must be a code from " + num(kFirstSoilType) + " to " + num(kLastSoilType) +
                  ", found " + num(type));
  L.type = type;
  L.top = p.layers.back().bottom;
  L.bottom = in.real("the bottom depth of layer " + num(k), ranges::kDepth);
  L.line = in.lineNumber();
  if (L.bottom < L.top)
    throw badFile(in.at() + "the bottom of layer " + num(k) +
                  " lies above its top (the layer would have a negative thickness)");

  readParameterLine(in, L, 0, k);
  readParameterLine(in, L, 1, k);

  if (type == kSand) {
    in.start("the side-friction method of layer " + num(k));
    const int m = in.integer("the side-friction method of layer " + num(k));
    if (m < 1 || m > 3)
      throw badFile(in.at() + "the side-friction method of sand layer " + num(k) +
                    " must be 1, 2 or 3, found " + num(m));
    L.sandMethod = m;
  }
  if (type == kSand || type == kClay || type == kClayShale) {
    const std::string what = type == kSand ? "side coefficient" : "Alpha";
    in.start("the " + what + " at the top of layer " + num(k));
    L.coef.top = in.real("the " + what + " at the top of layer " + num(k), ranges::kSideCoefficient);
    L.coef.bottom = in.real("the " + what + " at the bottom of layer " + num(k), ranges::kSideCoefficient);
  }

  // Without an interface angle the sand's own friction angle acts at the
  // shaft wall.
  if (type == kSand && !(L.delta.top > 0.0) && !(L.delta.bottom > 0.0)) L.delta = L.phi;

  p.layers.push_back(L);
}

// The shortest shaft of a length series or of the design charts: six
// diameters below the zones without side friction.
double shortestLength(const ProjectInput& p, double pdmin) {
  return std::max(pdmin, 6.0 * p.dstart + p.topleng + p.bs);
}

}  // namespace

namespace {
void readRecords(const std::vector<std::string>& lines, ProjectInput& p, ReadStage& stage);
}  // namespace

ProjectReadError::ProjectReadError(const RunError& error, ProjectInput partial, ReadStage stage)
    : RunError(error), partial_(std::move(partial)), stage_(stage) {}

ProjectInput readProject(const std::vector<std::string>& lines) {
  ProjectInput p;
  ReadStage stage = ReadStage::kNone;
  try {
    readRecords(lines, p, stage);
  } catch (const RunError& e) {
    throw ProjectReadError(e, std::move(p), stage);
  }
  return p;
}

namespace {

void readRecords(const std::vector<std::string>& lines, ProjectInput& p, ReadStage& stage) {
  ProjectLines in(lines);

  // Record 1: the title, 72 characters.
  in.start("the title");
  p.title = in.wholeLine();
  // Editors that save UTF-8 may put a byte-order mark ahead of the title;
  // it is no part of it.
  if (p.title.rfind(kByteOrderMark, 0) == 0) p.title.erase(0, kByteOrderMark.size());
  p.title.resize(72, ' ');
  stage = ReadStage::kTitle;

  // Record 2: the unit system; 2 selects SI, any other value English.
  in.start("the unit system");
  p.units = in.integer("the unit system") == 2 ? 2 : 1;
  const bool si = p.si();
  in.setSi(si);
  namespace R = ranges;

  // Record 3.
  in.start("the design method (METHOD)");
  p.method = in.integer("the design method (METHOD)");
  if (p.method != 1 && p.method != 2)
    throw badFile(in.at() + "the design method (METHOD) must be 1 (design load) or 2 "
                            "(shaft length), found " + num(p.method));
  p.kcycl = in.integer("the type of loading (KCYCL)");
  if (p.kcycl != 1 && p.kcycl != 2)
    throw badFile(in.at() + "the type of loading (KCYCL) must be 1 (compression) or 2 (uplift), "
                            "found " + num(p.kcycl));
  p.rcycl = in.real("the uplift reduction factor (RCYCL)", R::kReduction);
  p.pinc = in.real("the printing increment (PINC)", R::kDepth);
  p.imod = in.integer("the sand end-bearing switch (IMOD)");
  p.nlrfd = in.integer("the design approach (NLRFD)");
  p.ipent = in.integer("the length-variation switch (IPENT)");
  // A series of lengths steps down from a given shaft length; with a design
  // load the record-5 value is a load, not a length.
  if (p.ipent > 0 && p.method == 1)
    throw badFile(in.at() + "a series of shaft lengths (IPENT) needs a given shaft length "
                            "(METHOD 2); this project gives a design load (METHOD 1)");
  p.ichart = in.integer("the design-chart switch (IChart)");
  // Design charts step down from the given shaft length as well.
  if (p.ichart > 0 && p.method == 1)
    throw badFile(in.at() + "design charts (IChart) need a given shaft length (METHOD 2); this project "
                            "gives a design load (METHOD 1)");
  p.useElevation = in.integer("the elevation switch (UseElevation)");
  p.valElevation = in.real("the elevation of the shaft top (ValElevation)", R::kElevation);
  p.printTZCurves = in.integer("the t-z depth switch (PrintTZCurves)");

  // Record 4: the shaft.
  in.start("the minimum shaft diameter (DSTART)");
  p.dstart = in.real("the minimum shaft diameter (DSTART)", R::kStemDiameter);
  p.dialim = in.real("the maximum shaft diameter (DIALIM)", R::kDiameter);
  p.ratio = in.real("the ratio of base to shaft diameter (RATIO)", R::kBellRatio);
  p.belangl = in.real("the bell angle (BELANGL)", R::kAngle);
  // A ratio of exactly 1 is a straight shaft; a base narrower than the
  // stem is no bell.
  if (p.ratio == 1.0) p.ratio = 0.0;
  if (p.ratio != 0.0 && p.ratio < 1.0)
    throw badFile(in.at() + "the ratio of base to shaft diameter (RATIO) must be 0 (straight shaft) or at least 1");
  // The bell height divides by the tangent of the bell angle.
  if (p.ratio != 0.0 && !(p.belangl > 0.0 && p.belangl < 90.0))
    throw badFile(in.at() + "the bell angle must be greater than 0 and less than 90 degrees "
                            "for a belled shaft (RATIO other than 0 or 1)");
  p.topleng = in.real("the ignored top portion (TOPLENG)", R::kDepth);
  p.bs = in.real("the ignored bottom portion (BS)", R::kDepth);
  p.epile = in.real("the modulus of the shaft (EPILE)", R::kModulus);
  // The load-settlement analysis shortens the shaft elastically.
  if (!(p.epile > 0.0)) throw badFile(in.at() + "the elastic modulus of the shaft (EPILE) must be greater than 0");

  // Record 5.
  in.start("the number of soil layers");
  p.nl = in.integer("the number of soil layers");
  if (p.nl < 1)
    throw badFile(in.at() + "the project file holds 1 to " + num(kMaxLayers) +
                  " layers, found " + num(p.nl));
  if (p.nl > kMaxLayers)
    throw beyondTables(in.at() + "the project file holds 1 to " + num(kMaxLayers) +
                       " layers, found " + num(p.nl));
  p.wtd = in.real("the water-table depth (WTD)", R::kDepth);
  if (p.method == 2) {
    p.loadOrLength = in.real("the proposed shaft length (PD)", R::kDepth);
  } else {
    p.loadOrLength = in.real("the design load (LPD)", R::kLoad);
  }
  p.fst = in.real("the factor of safety on side friction (FST)", R::kSafetyFactor);
  p.fsb = in.real("the factor of safety on base capacity (FSB)", R::kSafetyFactor);

  // Increments of a series given as 0: 3 ft or 1 m of length, 0.5 ft or
  // 0.15 m of diameter.
  const double lengthStep = si ? 1.0 : 3.0;
  const double diameterStep = si ? 0.15 : 0.5;

  // Record 6: series of shaft lengths.
  if (p.ipent > 0) {
    in.start("the minimum shaft length (PDMIN)");
    p.pdmin = in.real("the minimum shaft length (PDMIN)", R::kDepth);
    p.pdincr = in.real("the shaft length increment (PDINCR)", R::kDepth);
    if (p.pdmin == 0.0) p.pdmin = 0.7 * p.loadOrLength;  // given as 0: 70 % of the given length
    if (p.pdincr == 0.0) p.pdincr = lengthStep;
    p.pdmin = shortestLength(p, p.pdmin);
  }

  // Records 7 and 8: design charts; they replace the values of record 6.
  if (p.ichart > 0) {
    in.start("the minimum shaft length of the design charts (PDMIN)");
    p.pdmin = in.real("the minimum shaft length of the design charts (PDMIN)", R::kDepth);
    p.pdincr = in.real("the shaft length increment of the design charts (PDINCR)", R::kDepth);
    p.diamincr = in.real("the diameter increment of the design charts (DIAMINCR)", R::kDiameter);
    p.npointpd = in.integer("the number of design-chart settlements (NPOINTPD)");
    if (p.npointpd > kMaxSettlements)
      throw beyondTables(in.at() + "the design charts take at most " + num(kMaxSettlements) +
                         " settlements, found " + num(p.npointpd));
    p.npointpd = std::max(p.npointpd, 0);
    if (p.pdmin == 0.0) p.pdmin = 0.3 * p.loadOrLength;  // given as 0: 30 % of the given length
    if (p.pdincr == 0.0) p.pdincr = lengthStep;
    if (p.diamincr == 0.0) p.diamincr = diameterStep;

    // An empty settlement list still occupies its line.
    in.start("the design-chart settlements");
    for (int i = 0; i < p.npointpd; ++i)
      p.pdsett.push_back(in.real("design-chart settlement " + num(i + 1), R::kSettlement));
    p.pdmin = shortestLength(p, p.pdmin);
  }

  stage = ReadStage::kRunParameters;

  // Layers; layers[0] is the ground surface.
  p.layers.reserve(static_cast<std::size_t>(p.nl) + 1);
  p.layers.emplace_back();
  for (int k = 1; k <= p.nl; ++k) readLayer(in, p, k);

  // Depths of the additional t-z curves.
  if (p.printTZCurves == 1) {
    in.start("the number of t-z depths");
    const int ntz = in.integer("the number of t-z depths");
    if (ntz < 0)
      throw badFile(in.at() + "the number of t-z depths must not be negative, found " + num(ntz));
    if (ntz > kMaxTzDepths)
      throw beyondTables(in.at() + "at most " + num(kMaxTzDepths) +
                         " t-z depths can be listed, found " + num(ntz));
    for (int j = 1; j <= ntz; ++j) {
      const std::string what = "t-z depth " + num(j);
      in.start(what);
      p.tzDepths.push_back(in.real(what, R::kDepth));
    }
  }

  stage = ReadStage::kComplete;
}

}  // namespace

}  // namespace korvan
