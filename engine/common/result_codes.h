// Result codes of IKORVAN. The README lists them for callers.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace korvan {

enum class ResultCode : std::int32_t {
  kOk = 0,
  kUnknownRequest = 1,            // request code other than 5; nothing touched
  kBeyondStrengthCurve = 2,       // load-settlement: a curve depth beyond the strength curve
  kBeyondStrengthCurveAtTip = 4,  // load-settlement: the tip beyond the strength curve
  kNeedAnotherLayer = 7,          // design load not reached by any length
  kNoNamesFile = 10,              // names.dat missing or unreadable, no console to ask
  kCannotOpen = 11,               // the project file or an output file cannot be opened
  kBadProjectFile = 12,           // project file missing values, malformed, truncated or out of range
  kBeyondTables = 13,             // more layers/lengths/diameters or depth than the tables hold
  kUnsupportedSoil = 14,          // no longer returned: every soil type is analysed
  kWriteFailed = 15,              // an output file could not be written completely
  kInternalFault = 16,            // unexpected internal failure (a fault of the engine)
};

// The number IKORVAN returns for the code.
constexpr std::int32_t codeNumber(ResultCode code) { return static_cast<std::int32_t>(code); }

// The stops after which every output written so far is complete (the
// cases before the stop, the report up to it): a depth beyond the strength
// curve, or no length reaching the design load.
constexpr bool keepsCompleteOutputs(ResultCode code) {
  return code == ResultCode::kBeyondStrengthCurve || code == ResultCode::kBeyondStrengthCurveAtTip ||
         code == ResultCode::kNeedAnotherLayer;
}

// An error that ends the run with a code and a message for the runtime file.
class RunError : public std::runtime_error {
 public:
  RunError(ResultCode code, const std::string& message) : std::runtime_error(message), code_(code) {}
  ResultCode code() const { return code_; }

 private:
  ResultCode code_;
};

}  // namespace korvan
