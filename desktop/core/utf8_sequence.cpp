#include "utf8_sequence.h"

namespace korvan::desk {

namespace {

bool InRange(unsigned char c, unsigned char low, unsigned char high) { return c >= low && c <= high; }

}  // namespace

std::size_t Utf8SequenceLength(std::string_view s, std::size_t at, std::size_t& subpart) {
    const unsigned char lead = static_cast<unsigned char>(s[at]);
    subpart = 1;
    if (lead < 0x80) return 1;
    // The sequence's length and the range of its second byte, which rules
    // out overlong forms, surrogates and code points above U+10FFFF.
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (InRange(lead, 0xC2, 0xDF)) {
        length = 2;
    } else if (InRange(lead, 0xE0, 0xEF)) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (InRange(lead, 0xF0, 0xF4)) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if (at + k >= s.size()) return 0;
        const unsigned char c = static_cast<unsigned char>(s[at + k]);
        if (k == 1 ? !InRange(c, low, high) : !InRange(c, 0x80, 0xBF)) return 0;
        subpart = k + 1;
    }
    return length;
}

}  // namespace korvan::desk
