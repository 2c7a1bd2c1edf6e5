// Edit-descriptor formatting. Numbers are converted exactly from their binary
// value (std::to_chars, or integer arithmetic for the common fixed fields),
// never looking at the process locale, so a host that switched to a
// decimal-comma locale still gets '.' in every file.
//
// A format is parsed into a small node list (once, for a RecordFormat) and
// then walked against the arguments.

#include "record.h"

#include "engine_toolchain.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <system_error>

namespace korvan {

namespace detail {

namespace {

constexpr std::uint64_t kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
constexpr platform::WideUnsigned kPowersOfTenWide[] = {
    1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL, 1000000ULL, 10000000ULL, 100000000ULL,
    1000000000ULL, 10000000000ULL, 100000000000ULL, 1000000000000ULL, 10000000000000ULL,
    100000000000000ULL, 1000000000000000ULL, 10000000000000000ULL, 100000000000000000ULL,
    1000000000000000000ULL, 10000000000000000000ULL};
// 10^p for 0 <= p <= 19, the powers that fit 64 bits.
constexpr std::uint64_t powerOfTen64(int p) { return static_cast<std::uint64_t>(kPowersOfTenWide[p]); }
constexpr int kFastDecimals = 6;
constexpr double kFastLimit = 1e12;  // |v| 10^d stays below 2^64

// "00" to "99", for writing decimals two at a time.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

}  // namespace

std::size_t fixedDigits(double a, int d, char* buf, std::size_t size) {
  if (!(a < kFastLimit) || d < 0 || d > kFastDecimals || size < 40) {
    const auto res = std::to_chars(buf, buf + size, a, std::chars_format::fixed, d);
    return res.ec == std::errc() ? static_cast<std::size_t>(res.ptr - buf) : 0;
  }
  // a = m 2^e exactly; a 10^d rounded to the nearest integer, ties to even,
  // is the value to print with d decimals.
  const auto bits = std::bit_cast<std::uint64_t>(a);
  const int field = static_cast<int>(bits >> 52);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const std::uint64_t m = field == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
  const int e = field == 0 ? -1074 : field - 1075;
  const platform::WideUnsigned scaled = static_cast<platform::WideUnsigned>(m) * kPowersOfTen[d];
  std::uint64_t n = 0;
  if (e >= 0) {
    n = static_cast<std::uint64_t>(scaled << e);  // a < 2^40 keeps e small
  } else if (-e < 120) {
    const int shift = -e;
    const platform::WideUnsigned q = scaled >> shift;
    const platform::WideUnsigned r = scaled - (q << shift);
    const platform::WideUnsigned half = static_cast<platform::WideUnsigned>(1) << (shift - 1);
    n = static_cast<std::uint64_t>(q);
    if (r > half || (r == half && (n & 1) != 0)) ++n;
  }  // else a 10^d < 2^-30: rounds to 0
  const std::uint64_t unit = kPowersOfTen[d];
  // The whole part by std::to_chars, the decimals two at a time from the
  // right: a grid formats millions of these.
  const auto whole = std::to_chars(buf, buf + size, n / unit);
  std::size_t len = static_cast<std::size_t>(whole.ptr - buf);
  if (d > 0) {
    buf[len++] = '.';
    std::uint64_t frac = n % unit;
    int i = d;
    while (i >= 2) {
      const std::size_t pair = static_cast<std::size_t>(frac % 100) * 2;
      frac /= 100;
      i -= 2;
      buf[len + static_cast<std::size_t>(i)] = kDigitPairs[pair];
      buf[len + static_cast<std::size_t>(i) + 1] = kDigitPairs[pair + 1];
    }
    if (i == 1) buf[len] = static_cast<char>('0' + frac);
    len += static_cast<std::size_t>(d);
  }
  return len;
}

int scientificDigits(double a, int sig, char* digits) {
  if (!(a > 0.0) || !(a < kFastLimit) || a < 1e-200 || sig < 1 || sig > kFastDecimals) return -1000;
  const auto bits = std::bit_cast<std::uint64_t>(a);
  const int field = static_cast<int>(bits >> 52);
  if (field == 0) return -1000;  // subnormal: leave it to to_chars
  const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int s = 1075 - field;  // a = m / 2^s, s > 0 below 2^52
  if (s <= 0) return -1000;
  // floor(log10 a) or one less, from the binary exponent (floor(e log10 2)
  // is e 78913 / 2^18 rounded down for the exponents met here); the search
  // below settles the decade either way.
  int k = ((field - 1023) * 78913) >> 18;
  for (int attempt = 0; attempt < 3; ++attempt) {
    // n = a / 10^(k - sig + 1), rounded to nearest, ties to even: the
    // quotient q of m 10^-p / 2^s or of m / (10^p 2^s), and whether the
    // remainder lies above, at or below half the divisor.
    const int p = k - sig + 1;
    if (s >= 127 || p < -19 || p > 19) return -1000;
    platform::WideUnsigned q = 0;
    int aboveHalf = 0;  // remainder compared with half the divisor: 1, 0 or -1
    if (p <= 0) {
      // The divisor is 2^s: a shift, no division.
      const platform::WideUnsigned num = static_cast<platform::WideUnsigned>(m) * kPowersOfTenWide[-p];
      q = num >> s;
      const platform::WideUnsigned r = num - (q << s);
      const platform::WideUnsigned half = static_cast<platform::WideUnsigned>(1) << (s - 1);
      aboveHalf = r > half ? 1 : (r == half ? 0 : -1);
    } else if (s < 64 && powerOfTen64(p) <= (~std::uint64_t{0} >> (s + 1))) {
      // m < 2^53 and the divisor fit 64 bits: a machine division.
      const std::uint64_t den = powerOfTen64(p) << s;
      const std::uint64_t q64 = m / den;
      const std::uint64_t r = m - q64 * den;
      q = q64;
      aboveHalf = r > den - r ? 1 : (r == den - r ? 0 : -1);
    } else {
      const platform::WideUnsigned tens = kPowersOfTenWide[p];
      if (tens > (~static_cast<platform::WideUnsigned>(0) >> (s + 1))) return -1000;
      const platform::WideUnsigned den = tens << s;
      q = m / den;
      const platform::WideUnsigned r = m - q * den;
      const platform::WideUnsigned twice = r << 1;
      aboveHalf = twice > den ? 1 : (twice == den ? 0 : -1);
    }
    std::uint64_t n = static_cast<std::uint64_t>(q);
    if (aboveHalf > 0 || (aboveHalf == 0 && (n & 1) != 0)) ++n;
    const std::uint64_t low = kPowersOfTen[sig - 1];
    const std::uint64_t high = kPowersOfTen[sig];
    if (n >= high) {
      if (n == high && q + 1 == high) {  // rounded up into the next decade
        digits[0] = '1';
        for (int i = 1; i < sig; ++i) digits[i] = '0';
        return k + 1;
      }
      ++k;
      continue;
    }
    if (n < low) {
      --k;
      continue;
    }
    for (int i = sig - 1; i >= 0; --i) {
      digits[i] = static_cast<char>('0' + n % 10);
      n /= 10;
    }
    return k;
  }
  return -1000;
}

}  // namespace detail

namespace {

// Room for any fixed-form double with up to kStackDecimals decimals:
// 309 integer digits, the point and the decimals.
constexpr int kStackDecimals = 64;
constexpr int kFixedBuffer = 320 + kStackDecimals;

void appendStars(std::string& out, int w) { out.append(static_cast<std::size_t>(w), '*'); }

// Writes body (with an optional leading minus) right-aligned in w columns;
// w == 0 means "as wide as needed".
void appendRight(std::string& out, bool neg, const char* body, std::size_t len, int w) {
  const std::size_t need = len + (neg ? 1 : 0);
  if (w > 0 && need < static_cast<std::size_t>(w)) out.append(w - need, ' ');
  if (neg) out.push_back('-');
  out.append(body, len);
}

// The count of the thread's run, if one is kept. Thread-local because the
// fields are formatted by free functions all through the engine and the
// shafts of a series on several threads at once; only NonFiniteCount
// changes it, for its own lifetime.
thread_local NonFiniteCount* currentCount = nullptr;

// NaN and the infinities, for F and E fields.
void appendSpecial(std::string& out, double v, int w) {
  NonFiniteCount::addToCurrent(1);
  const char* text;
  if (std::isnan(v)) {
    text = "NaN";
  } else if (v > 0) {
    text = (w == 0 || w >= 8) ? "Infinity" : "Inf";
  } else {
    text = (w == 0 || w >= 9) ? "-Infinity" : "-Inf";
  }
  const std::string_view t(text);
  if (w > 0 && t.size() > static_cast<std::size_t>(w)) {
    appendStars(out, w);
    return;
  }
  appendRight(out, false, t.data(), t.size(), w);
}

void appendInt(std::string& out, long long v, int w, int m) {
  const bool neg = v < 0;
  const unsigned long long mag =
      neg ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
  char digits[24];
  const auto res = std::to_chars(digits, digits + sizeof digits, mag);
  const std::size_t ndig = static_cast<std::size_t>(res.ptr - digits);
  const std::size_t zeros = (m > 0 && static_cast<std::size_t>(m) > ndig) ? m - ndig : 0;
  const std::size_t need = (neg ? 1 : 0) + zeros + ndig;
  if (w > 0 && need > static_cast<std::size_t>(w)) {
    appendStars(out, w);
    return;
  }
  if (w > 0) out.append(w - need, ' ');
  if (neg) out.push_back('-');
  out.append(zeros, '0');
  out.append(digits, ndig);
}

// A real handed to I: truncated toward zero; one that no integer can hold
// fills the field with asterisks.
void appendIntFromReal(std::string& out, double x, int w, int m) {
  if (!std::isfinite(x)) NonFiniteCount::addToCurrent(1);
  if (!(std::fabs(x) < 9.2e18)) {
    appendStars(out, w > 0 ? w : 1);
    return;
  }
  appendInt(out, static_cast<long long>(x), w, m);
}

void appendFixedBody(std::string& out, double v, int w, int d, char* buf, std::size_t size) {
  std::size_t len = detail::fixedDigits(std::fabs(v), d, buf, size);
  if (len == 0) {  // cannot happen with the buffer sizes used
    appendStars(out, w > 0 ? w : 1);
    return;
  }
  if (d == 0) buf[len++] = '.';  // Fortran keeps the point: F5.0 of 3 is "   3."

  bool allZero = true;
  for (std::size_t i = 0; i < len; ++i) {
    if (buf[i] != '0' && buf[i] != '.') {
      allZero = false;
      break;
    }
  }
  const bool neg = std::signbit(v) && !allZero;
  const std::size_t need = len + (neg ? 1 : 0);
  if (w == 0 || need <= static_cast<std::size_t>(w)) {
    appendRight(out, neg, buf, len, w);
  } else if (d > 0 && buf[0] == '0' && need - 1 == static_cast<std::size_t>(w)) {
    // The leading zero is optional: drop it rather than overflow.
    appendRight(out, neg, buf + 1, len - 1, w);
  } else {
    appendStars(out, w);
  }
}

void appendFixed(std::string& out, double v, int w, int d) {
  if (!std::isfinite(v)) {
    appendSpecial(out, v, w);
    return;
  }
  if (d <= kStackDecimals) {
    char buf[kFixedBuffer];
    appendFixedBody(out, v, w, d, buf, sizeof buf);
  } else {
    std::string buf(static_cast<std::size_t>(320 + d), '\0');
    appendFixedBody(out, v, w, d, buf.data(), buf.size());
  }
}

// Rounds |v| (finite, non-zero) to `sig` significant digits. Writes the
// digits to `digits` and returns the decimal exponent e of d.ddd x 10^e.
int significantDigits(double v, int sig, std::string& digits) {
  char fast[8];
  const int k = detail::scientificDigits(std::fabs(v), sig, fast);
  if (k != -1000) {
    digits.assign(fast, static_cast<std::size_t>(sig));
    return k;
  }
  char stack[96];
  std::string heap;
  char* buf = stack;
  std::size_t size = sizeof stack;
  if (sig + 16 > static_cast<int>(sizeof stack)) {
    heap.resize(static_cast<std::size_t>(sig) + 16);
    buf = heap.data();
    size = heap.size();
  }
  const auto res = std::to_chars(buf, buf + size, std::fabs(v), std::chars_format::scientific, sig - 1);
  const char* p = buf;
  digits.clear();
  while (p < res.ptr && *p != 'e') {
    if (*p != '.') digits.push_back(*p);
    ++p;
  }
  int exp = 0;
  bool expNeg = false;
  if (p < res.ptr) ++p;  // 'e'
  if (p < res.ptr && (*p == '+' || *p == '-')) expNeg = (*p++ == '-');
  for (; p < res.ptr; ++p) exp = exp * 10 + (*p - '0');
  return expNeg ? -exp : exp;
}

// Exponent of the 0.ddd form: "E+ee" up to 99, "+eee" beyond, as Fortran
// writes it when two digits do not suffice.
void appendExponent(std::string& out, int exp) {
  const int mag = exp < 0 ? -exp : exp;
  if (mag <= 99) out.push_back('E');
  out.push_back(exp < 0 ? '-' : '+');
  if (mag > 99) out.push_back(static_cast<char>('0' + mag / 100));
  out.push_back(static_cast<char>('0' + mag / 10 % 10));
  out.push_back(static_cast<char>('0' + mag % 10));
}

void appendExp(std::string& out, double v, int w, int d) {
  if (!std::isfinite(v)) {
    appendSpecial(out, v, w);
    return;
  }
  std::string digits;
  int exp = 0;
  if (v == 0.0) {
    digits.assign(static_cast<std::size_t>(d), '0');
  } else {
    exp = significantDigits(v, d, digits) + 1;
  }
  const bool neg = std::signbit(v) && v != 0.0;
  const int full = (neg ? 1 : 0) + 2 + d + 4;  // exponent: "E+ee" or "+eee"
  bool leadingZero = true;
  if (full > w) {
    if (full - 1 != w) {
      appendStars(out, w);
      return;
    }
    leadingZero = false;
  }
  out.append(static_cast<std::size_t>(w - (leadingZero ? full : full - 1)), ' ');
  if (neg) out.push_back('-');
  if (leadingZero) out.push_back('0');
  out.push_back('.');
  out.append(digits);
  appendExponent(out, exp);
}

void appendText(std::string& out, std::string_view s, int w) {
  const std::size_t width = static_cast<std::size_t>(w);
  if (s.size() >= width) {
    out.append(s.data(), width);
  } else {
    out.append(s.data(), s.size());
    out.append(width - s.size(), ' ');
  }
}

// The G-like form of list output: 9 significant digits, fixed when the
// rounded value lies in [0.1, 1e9), else 0.dddddddddE+ee.
void appendListReal(std::string& out, double x) {
  if (!std::isfinite(x)) {
    appendSpecial(out, x, 0);
    return;
  }
  if (x == 0.0) {
    out.append("0.00000000");
    return;
  }
  std::string digits;
  const int e = significantDigits(x, 9, digits);
  if (std::signbit(x)) out.push_back('-');
  if (e >= -1 && e <= 8) {
    if (e == -1) {
      out.append("0.");
      out.append(digits);
    } else {
      out.append(digits, 0, static_cast<std::size_t>(e) + 1);
      out.push_back('.');
      out.append(digits, static_cast<std::size_t>(e) + 1, std::string::npos);
    }
  } else {
    out.append("0.");
    out.append(digits);
    appendExponent(out, e + 1);
  }
}

[[noreturn]] void badCall(const char* what) {
  throw std::invalid_argument(std::string("korvan::fmt::") + what);
}

// ---------------------------------------------------------------------------
// Format parsing

enum class Op : unsigned char { Literal, Blanks, Slash, Group, A, I, F, E };

struct Node {
  Op op;
  bool countGiven = false;  // a group written with its own repeat count
  int rep = 1;
  int w = -1;   // field width; -1 for plain A
  int d = 0;    // decimals of F/E, minimum digits of I
  int end = 0;  // group: index past its last node; literal: offset in the format
  int len = 0;  // literal: raw length, doubled quotes included
  char quote = '\'';
};

bool isData(Op op) { return op == Op::A || op == Op::I || op == Op::F || op == Op::E; }

constexpr int kMaxNumber = 1000000;  // repeat counts and widths
constexpr int kMaxDepth = 32;

class Parser {
 public:
  Parser(std::string_view fmt, std::vector<Node>& nodes) : fmt_(fmt), nodes_(nodes) {}

  void parse() {
    parseList(0);
    if (peek() != '\0') fail("unbalanced ')'");
  }

 private:
  enum class State { Start, AfterItem, AfterComma, AfterSlash };

  [[noreturn]] void fail(const char* what) const {
    std::string msg = "record format \"";
    msg.append(fmt_);
    msg += "\": ";
    msg += what;
    msg += " at column ";
    msg += std::to_string(pos_ + 1);
    throw std::invalid_argument(msg);
  }

  // Blanks are insignificant outside literals, as in Fortran formats.
  char peek() {
    while (pos_ < fmt_.size() && (fmt_[pos_] == ' ' || fmt_[pos_] == '\t')) ++pos_;
    return pos_ < fmt_.size() ? fmt_[pos_] : '\0';
  }

  static bool isDigit(char c) { return c >= '0' && c <= '9'; }
  static char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

  // Reads an unsigned number; -1 when none is there.
  int number() {
    if (!isDigit(peek())) return -1;
    int value = 0;
    while (isDigit(peek())) {
      value = value * 10 + (fmt_[pos_++] - '0');
      if (value > kMaxNumber) fail("number too large");
    }
    return value;
  }

  int requiredNumber(const char* what) {
    const int v = number();
    if (v < 0) fail(what);
    return v;
  }

  void parseList(int depth) {
    if (depth > kMaxDepth) fail("groups nested too deeply");
    State state = State::Start;
    for (;;) {
      const char c = peek();
      if (c == '\0' || c == ')') {
        if (state == State::AfterComma) fail("item expected after ','");
        return;
      }
      if (c == ',') {
        if (state != State::AfterItem && state != State::AfterSlash) fail("unexpected ','");
        ++pos_;
        state = State::AfterComma;
        continue;
      }
      // Commas may be left out only next to a slash without a repeat count.
      if (state == State::AfterItem && c != '/') fail("',' expected");
      state = parseItem(depth) ? State::AfterSlash : State::AfterItem;
    }
  }

  // Parses one item; returns true when it was a slash.
  bool parseItem(int depth) {
    char c = peek();
    if (c == '\'' || c == '"') {
      parseLiteral(c);
      return false;
    }
    const int count = number();
    if (count == 0) fail("repeat count must be positive");
    const int rep = count > 0 ? count : 1;
    c = upper(peek());
    if (c == '\0') fail("descriptor expected");
    ++pos_;
    Node node{};
    node.rep = rep;
    switch (c) {
      case '(': {
        const std::size_t index = nodes_.size();
        node.op = Op::Group;
        node.countGiven = count > 0;
        nodes_.push_back(node);
        parseList(depth + 1);
        if (peek() != ')') fail("')' expected");
        ++pos_;
        nodes_[index].end = static_cast<int>(nodes_.size());
        return false;
      }
      case '/':
        node.op = Op::Slash;
        nodes_.push_back(node);
        return true;
      case 'X':
        node.op = Op::Blanks;
        nodes_.push_back(node);
        return false;
      case 'A':
        node.op = Op::A;
        node.w = number();
        if (node.w == 0) fail("A width must be positive");
        break;
      case 'I':
        node.op = Op::I;
        node.w = requiredNumber("I width expected");
        if (peek() == '.') {
          ++pos_;
          node.d = requiredNumber("I minimum digits expected");
        }
        break;
      case 'F':
        node.op = Op::F;
        node.w = requiredNumber("F width expected");
        if (peek() != '.') fail("'.' expected in F descriptor");
        ++pos_;
        node.d = requiredNumber("F decimals expected");
        break;
      case 'E':
        node.op = Op::E;
        node.w = requiredNumber("E width expected");
        if (node.w == 0) fail("E width must be positive");
        if (peek() != '.') fail("'.' expected in E descriptor");
        ++pos_;
        node.d = requiredNumber("E digits expected");
        if (node.d == 0) fail("E digits must be positive");
        break;
      case '\'':
      case '"':
        --pos_;
        fail("repeat count before a literal");
      default:
        --pos_;
        fail("unknown edit descriptor");
    }
    nodes_.push_back(node);
    return false;
  }

  void parseLiteral(char quote) {
    const std::size_t start = ++pos_;
    for (;;) {
      if (pos_ >= fmt_.size()) {
        pos_ = start - 1;
        fail("unterminated literal");
      }
      if (fmt_[pos_] == quote) {
        if (pos_ + 1 < fmt_.size() && fmt_[pos_ + 1] == quote) {
          pos_ += 2;
          continue;
        }
        break;
      }
      ++pos_;
    }
    Node node{};
    node.op = Op::Literal;
    node.end = static_cast<int>(start);
    node.len = static_cast<int>(pos_ - start);
    node.quote = quote;
    nodes_.push_back(node);
    ++pos_;  // closing quote
  }

  std::string_view fmt_;
  std::vector<Node>& nodes_;
  std::size_t pos_ = 0;
};

// ---------------------------------------------------------------------------
// Format execution

class Writer {
 public:
  Writer(std::string_view fmt, const std::vector<Node>& nodes, std::span<const FmtArg> args, std::string& out)
      : fmt_(fmt), nodes_(nodes), args_(args), out_(out) {}

  std::size_t used() const { return next_; }

  // Walks nodes [first, last); false when a data descriptor found the
  // arguments exhausted, which ends the record.
  bool run(std::size_t first, std::size_t last) {
    std::size_t i = first;
    while (i < last) {
      const Node& node = nodes_[i];
      switch (node.op) {
        case Op::Literal:
          literal(node);
          ++i;
          break;
        case Op::Blanks:
          out_.append(static_cast<std::size_t>(node.rep), ' ');
          ++i;
          break;
        case Op::Slash:
          out_.append(static_cast<std::size_t>(node.rep), '\n');
          ++i;
          break;
        case Op::Group:
          for (int r = 0; r < node.rep; ++r) {
            if (!run(i + 1, static_cast<std::size_t>(node.end))) return false;
          }
          i = static_cast<std::size_t>(node.end);
          break;
        default:
          for (int r = 0; r < node.rep; ++r) {
            if (next_ == args_.size()) return false;
            edit(node, args_[next_++]);
          }
          ++i;
          break;
      }
    }
    return true;
  }

 private:
  void literal(const Node& node) {
    const char* p = fmt_.data() + node.end;
    const char* end = p + node.len;
    while (p < end) {
      out_.push_back(*p);
      // A doubled quote stands for one.
      p += (*p == node.quote) ? 2 : 1;
    }
  }

  [[noreturn]] void wrongKind(const Node& node, const FmtArg& arg) const {
    static const char* const names[] = {"", "", "", "", "A", "I", "F", "E"};
    std::string msg = "record format \"";
    msg.append(fmt_);
    msg += "\": argument ";
    msg += std::to_string(next_);
    msg += arg.kind() == FmtArg::Kind::Text ? " is a text, given to " : " is a number, given to ";
    msg += names[static_cast<int>(node.op)];
    throw std::invalid_argument(msg);
  }

  void edit(const Node& node, const FmtArg& arg) {
    const bool text = arg.kind() == FmtArg::Kind::Text;
    switch (node.op) {
      case Op::A:
        if (!text) wrongKind(node, arg);
        if (node.w < 0) {
          out_.append(arg.asText());
        } else {
          appendText(out_, arg.asText(), node.w);
        }
        break;
      case Op::I:
        if (text) wrongKind(node, arg);
        if (arg.kind() == FmtArg::Kind::Real) {
          appendIntFromReal(out_, arg.asReal(), node.w, node.d);
        } else {
          appendInt(out_, arg.asInt(), node.w, node.d);
        }
        break;
      case Op::F:
        if (text) wrongKind(node, arg);
        appendFixed(out_, arg.asReal(), node.w, node.d);
        break;
      case Op::E:
        if (text) wrongKind(node, arg);
        appendExp(out_, arg.asReal(), node.w, node.d);
        break;
      default:
        break;
    }
  }

  std::string_view fmt_;
  const std::vector<Node>& nodes_;
  std::span<const FmtArg> args_;
  std::string& out_;
  std::size_t next_ = 0;
};

bool hasData(const std::vector<Node>& nodes, std::size_t first, std::size_t last) {
  for (std::size_t i = first; i < last; ++i) {
    if (isData(nodes[i].op)) return true;
  }
  return false;
}

[[noreturn]] void failArgs(std::string_view fmt, const char* what) {
  std::string msg = "record format \"";
  msg.append(fmt);
  msg += "\": ";
  msg += what;
  throw std::invalid_argument(msg);
}

}  // namespace

NonFiniteCount::NonFiniteCount(Mode mode) : previous_(currentCount), mode_(mode) { currentCount = this; }

NonFiniteCount::~NonFiniteCount() {
  currentCount = previous_;
  if (mode_ == Mode::Nested && previous_ != nullptr) previous_->values_ += values_;
}

void NonFiniteCount::addToCurrent(long long values) {
  if (currentCount != nullptr) currentCount->values_ += values;
}

namespace fmt {

std::string I(long long v, int w, int m) {
  if (w < 0 || m < 0) badCall("I: negative width or digit count");
  std::string out;
  appendInt(out, v, w, m);
  return out;
}

std::string F(double v, int w, int d) {
  if (w < 0 || d < 0) badCall("F: negative width or decimals");
  std::string out;
  appendFixed(out, v, w, d);
  return out;
}

std::string E(double v, int w, int d) {
  if (w < 1 || d < 1) badCall("E: width and digits must be positive");
  std::string out;
  appendExp(out, v, w, d);
  return out;
}

std::string A(std::string_view s, int w) {
  if (w < 0) badCall("A: negative width");
  std::string out;
  appendText(out, s, w);
  return out;
}

std::string X(int n) {
  if (n < 0) badCall("X: negative count");
  return std::string(static_cast<std::size_t>(n), ' ');
}

std::string list(const std::vector<FmtArg>& values) {
  std::string out;
  out.reserve(values.size() * 16 + 1);
  for (const FmtArg& v : values) {
    out.push_back(' ');
    switch (v.kind()) {
      case FmtArg::Kind::Int: {
        // 12 columns, or wider for the few values that need it.
        const std::size_t start = out.size();
        appendInt(out, v.asInt(), 0, 0);
        const std::size_t len = out.size() - start;
        if (len < 12) out.insert(start, 12 - len, ' ');
        break;
      }
      case FmtArg::Kind::Real:
        appendListReal(out, v.asReal());
        break;
      case FmtArg::Kind::Text:
        out.append(v.asText());
        break;
    }
  }
  out.push_back('\n');
  return out;
}

}  // namespace fmt

struct RecordFormat::Parsed {
  std::string format;
  std::vector<Node> nodes;
  std::size_t top = 0;
  std::size_t revert = 0;
  bool hasData = false;
  bool revertHasData = false;
};

RecordFormat::RecordFormat(std::string_view format) {
  auto p = std::make_unique<Parsed>();
  p->format = std::string(format);
  Parser(p->format, p->nodes).parse();
  const std::vector<Node>& nodes = p->nodes;
  const std::size_t n = nodes.size();
  // Enclosing parentheses: the whole format is one group without a count.
  if (n > 0 && nodes[0].op == Op::Group && !nodes[0].countGiven &&
      static_cast<std::size_t>(nodes[0].end) == n) {
    p->top = 1;
  }
  // Reversion restarts at the last top-level group, or at the start.
  p->revert = p->top;
  for (std::size_t i = p->top; i < n;) {
    if (nodes[i].op == Op::Group) {
      p->revert = i;
      i = static_cast<std::size_t>(nodes[i].end);
    } else {
      ++i;
    }
  }
  p->hasData = hasData(nodes, p->top, n);
  p->revertHasData = hasData(nodes, p->revert, n);
  parsed_ = std::move(p);
}

RecordFormat::~RecordFormat() = default;

std::string RecordFormat::operator()(const std::vector<FmtArg>& args) const {
  std::string out;
  formatInto(args, out);
  return out;
}

std::string RecordFormat::operator()(std::initializer_list<FmtArg> args) const {
  std::string out;
  formatInto(std::span<const FmtArg>(args.begin(), args.size()), out);
  return out;
}

void RecordFormat::append(std::string& out, std::initializer_list<FmtArg> args) const {
  formatInto(std::span<const FmtArg>(args.begin(), args.size()), out);
}

void RecordFormat::formatInto(std::span<const FmtArg> args, std::string& out) const {
  const Parsed& p = *parsed_;
  const std::size_t n = p.nodes.size();
  if (!args.empty() && !p.hasData) failArgs(p.format, "arguments given to a format without data descriptors");

  out.reserve(out.size() + p.format.size() + args.size() * 12 + 2);
  Writer writer(p.format, p.nodes, args, out);
  if (writer.run(p.top, n)) {
    while (writer.used() < args.size()) {
      if (!p.revertHasData) failArgs(p.format, "arguments left but the repeated part has no data descriptor");
      out.push_back('\n');
      if (!writer.run(p.revert, n)) break;
    }
  }
  out.push_back('\n');
}

std::string record(std::string_view format, const std::vector<FmtArg>& args) {
  return RecordFormat(format)(args);
}

}  // namespace korvan
