// What GCC and Clang provide on Linux and other POSIX systems, for the
// engine's portable code.
#pragma once

// Marks the entry function for export. The library is built with hidden
// symbols and the linker's version script (exports.map) keeps the entry
// alone in its dynamic symbol table.
#define KORVAN_ENGINE_EXPORT __attribute__((visibility("default")))

namespace korvan::platform {

// An unsigned integer of at least 128 bits with the built-in arithmetic
// (+, -, *, /, shifts, comparisons): the record writer rounds exactly with
// the product of a 53-bit mantissa and a power of ten. GCC and Clang have
// one on every 64-bit target; a toolchain without it supplies a class here.
using WideUnsigned = unsigned __int128;

}  // namespace korvan::platform
