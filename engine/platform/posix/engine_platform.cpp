// The engine's system calls on Linux and other POSIX systems.
#include "platform/engine_platform.h"

#include <unistd.h>

namespace korvan::platform {

bool standardInputIsTerminal() { return ::isatty(STDIN_FILENO) == 1; }

std::tm localTime(std::time_t when) {
  std::tm tm{};
  ::localtime_r(&when, &tm);
  return tm;
}

}  // namespace korvan::platform
