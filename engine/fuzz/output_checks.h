// Properties every engine run must keep, whatever its project file: the
// result is one of the documented codes other than the internal error, and
// no NaN or infinity reaches a formatted field (counted where the record
// writer formats it, korvan::NonFiniteCount). Shared by the fuzz target and
// the regression replay.
#pragma once

namespace korvan::fuzz {

// The result codes a run may end with whatever its input: the documented
// codes except 16, the internal error, which is a fault of the engine and
// so a finding of the fuzzer.
inline bool acceptedResult(int code) {
  switch (code) {
    case 0: case 2: case 4: case 7: case 10: case 11: case 12: case 13: case 14: case 15:
      return true;
    default:
      return false;
  }
}

}  // namespace korvan::fuzz
