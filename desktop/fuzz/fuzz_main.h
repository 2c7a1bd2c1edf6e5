#pragma once
// One libFuzzer entry per target: the input as text through one of the
// checks of reader_checks.h, stopping with its text when a promise breaks.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "reader_checks.h"

KORVAN_DESK_LOCALE_LEAK_SUPPRESSION

#define KORVAN_DESK_FUZZ_TARGET(check)                                             \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {      \
        const std::string fault = check(std::string(reinterpret_cast<const char*>(data), size)); \
        if (!fault.empty()) {                                                      \
            std::fprintf(stderr, "%s\n", fault.c_str());                           \
            __builtin_trap();                                                      \
        }                                                                          \
        return 0;                                                                  \
    }
