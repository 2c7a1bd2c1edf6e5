// Result codes of IKORVAN. The README lists them for callers.
#pragma once

#include <stdexcept>
#include <string>

namespace korvan {

enum ResultCode : int {
  kResultOk = 0,
  kResultBadRequest = 1,         // request code other than 5; nothing touched
  kResultBeyondStrengthCurve = 2,  // load-settlement: depth beyond the strength curve
  kResultBeyondStrengthCurveTip = 4,
  kResultNeedAnotherLayer = 7,   // design load not reached by any length
  kResultNamesFile = 10,         // names.dat missing or unreadable, no console to ask
  kResultOpenFailed = 11,        // the project file or an output file cannot be opened
  kResultBadProjectFile = 12,    // project file missing values, malformed or truncated
  kResultBeyondTables = 13,      // more layers/lengths/diameters or depth than the tables hold
  kResultUnsupportedSoil = 14,   // no longer returned: every soil type is analysed
  kResultWriteFailed = 15,       // an output file could not be written completely
  kResultInternal = 16,          // unexpected internal failure (a fault of the engine)
};

// An error that ends the run with a code and a message for the runtime file.
class RunError : public std::runtime_error {
 public:
  RunError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

}  // namespace korvan
