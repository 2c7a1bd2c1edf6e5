// Formatting of report and side-file records.
//
// Every number the engine writes goes through this file. Records are
// described with the edit descriptors engineers know from the old reports:
//
//   'text'   literal text (a doubled quote inside stands for one quote)
//   nX       n blanks
//   /        end of the line; a leading / gives an empty line
//   n(...)   the group repeated n times
//   Aw, A    text in w columns (left-aligned, padded with blanks, cut to w);
//            plain A writes the text as it is
//   Iw, Iw.m integer right-aligned in w columns, at least m digits
//   Fw.d     real in fixed form, w columns, d decimals
//   Ew.d     real in exponent form, w columns: 0.dddE+ee
//   nI5, 3F9.3 ... a repeat count before a descriptor
//
// A value too wide for its field fills the field with asterisks. Values that
// round to zero print without a minus sign. NaN prints as "NaN" and an
// infinity as "Infinity" / "-Infinity" (or "Inf" when the field is narrow),
// right-aligned. Nothing here depends on the process locale.
//
// When the arguments outlast the descriptors, the format starts again on a
// new line from its last top-level group (or from its start), as list output
// of a table row by row expects.
#pragma once

#include <climits>
#include <string>
#include <string_view>
#include <vector>
#include <initializer_list>
#include <memory>
#include <span>

namespace korvan {

// One value handed to a format: an integer, a real or a text.
class FmtArg {
 public:
  enum class Kind { Int, Real, Text };
  FmtArg(int v) : kind_(Kind::Int), i_(v) {}
  FmtArg(long v) : kind_(Kind::Int), i_(v) {}
  FmtArg(long long v) : kind_(Kind::Int), i_(v) {}
  FmtArg(double v) : kind_(Kind::Real), d_(v) {}
  FmtArg(const char* s) : kind_(Kind::Text), s_(s) {}
  FmtArg(std::string s) : kind_(Kind::Text), s_(std::move(s)) {}
  FmtArg(std::string_view s) : kind_(Kind::Text), s_(s) {}

  Kind kind() const { return kind_; }
  // A real is truncated; one beyond the range of long long saturates.
  long long asInt() const {
    if (kind_ != Kind::Real) return i_;
    if (!(d_ == d_)) return 0;
    if (d_ >= 9.2e18) return LLONG_MAX;
    if (d_ <= -9.2e18) return LLONG_MIN;
    return static_cast<long long>(d_);
  }
  double asReal() const { return kind_ == Kind::Int ? static_cast<double>(i_) : d_; }
  const std::string& asText() const { return s_; }

 private:
  Kind kind_;
  long long i_ = 0;
  double d_ = 0.0;
  std::string s_;
};

namespace fmt {
// Single fields.
std::string I(long long v, int w, int m = 0);
std::string F(double v, int w, int d);
std::string E(double v, int w, int d);
std::string A(std::string_view s, int w);
std::string X(int n);

// List-directed (free-form) record: a leading blank, then each value with a
// blank before it; integers in 12 columns, reals in the G form of 9
// significant digits, texts as they are.
std::string list(const std::vector<FmtArg>& values);
}  // namespace fmt

// A format parsed once, for records written many times (table rows).
class RecordFormat {
 public:
  // Throws std::invalid_argument on a malformed format.
  explicit RecordFormat(std::string_view format);
  ~RecordFormat();
  RecordFormat(const RecordFormat&) = delete;
  RecordFormat& operator=(const RecordFormat&) = delete;

  // The record of these values, as record() writes it.
  std::string operator()(const std::vector<FmtArg>& args = {}) const;
  // The same for a braced list of values, without a vector to hold them:
  // table rows are written many times.
  std::string operator()(std::initializer_list<FmtArg> args) const;
  // Appends the record to `out`: a table collected row by row into one
  // text, without a string of its own for every row.
  void append(std::string& out, std::initializer_list<FmtArg> args) const;

 private:
  struct Parsed;
  void formatInto(std::span<const FmtArg> args, std::string& out) const;
  std::unique_ptr<const Parsed> parsed_;
};

// Counts the NaN and infinite values this thread formats while the count
// lives: the fields print them as "NaN" or "Infinity", which a check of a
// run's outputs must tell from the same letters in a title or a quoted
// input word. Counts nest; a count ends by adding its values to the one it
// replaced, unless it was made detached (the shafts computed ahead on other
// threads, whose values join the run's count only when they are written).
class NonFiniteCount {
 public:
  enum class Mode { Nested, Detached };
  explicit NonFiniteCount(Mode mode = Mode::Nested);
  ~NonFiniteCount();
  NonFiniteCount(const NonFiniteCount&) = delete;
  NonFiniteCount& operator=(const NonFiniteCount&) = delete;

  long long values() const { return values_; }
  // Adds values formatted elsewhere to this thread's current count, if any.
  static void addToCurrent(long long values);

 private:
  NonFiniteCount* previous_;
  Mode mode_;
  long long values_ = 0;
};

namespace detail {
// The fixed form of a (>= 0, finite) with d decimals, rounded exactly from
// its binary value as std::to_chars does; returns the length written to buf
// (0 when it does not fit).
std::size_t fixedDigits(double a, int d, char* buf, std::size_t size);
// The sig significant digits of a (> 0, finite), rounded exactly, into
// digits; returns the decimal exponent k of d.ddd x 10^k, or -1000 when a
// lies outside the range this handles (std::to_chars does those).
int scientificDigits(double a, int sig, char* digits);
}  // namespace detail

// Formats one record (which may span several lines). The returned text holds
// each line followed by '\n'. The format may be written with or without the
// enclosing parentheses. Throws std::invalid_argument on a malformed format
// or when an argument's kind does not fit its descriptor (a programming
// error, never an input error).
std::string record(std::string_view format, const std::vector<FmtArg>& args = {});

}  // namespace korvan
