// What the engine asks of the operating system, declared once for every
// platform. The implementation lives in platform/<platform>/ (selected by
// the build), together with what the toolchain provides (the export of the
// entry function, a 128-bit unsigned integer): porting the engine means
// adding such a folder and nothing else.
#pragma once

#include <ctime>

namespace korvan::platform {

// True when standard input is a terminal, where a person may type the file
// names that names.dat would give.
bool standardInputIsTerminal();

// The broken-down local time of `when` (thread-safe).
std::tm localTime(std::time_t when);

}  // namespace korvan::platform
