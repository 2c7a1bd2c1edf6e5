// The engine library's only exported symbol.
#include <cstdint>

#include "common/result_codes.h"
#include "engine_toolchain.h"
#include "entry/engine_run.h"

extern "C" KORVAN_ENGINE_EXPORT int32_t IKORVAN(int32_t request) {
  // Nothing may escape into the host: not an exception, not a termination.
  try {
    return korvan::codeNumber(korvan::runEngine(request));
  } catch (...) {
    return korvan::codeNumber(korvan::ResultCode::kInternalFault);
  }
}
