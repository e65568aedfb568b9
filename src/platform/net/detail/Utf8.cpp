#include "platform/net/detail/Utf8.h"

#include <cstdint>
#include <cstring>

namespace platform::net::detail {

namespace {

// The length of the well-formed sequence at TEXT[i], or 0 when there is
// none; then SKIP is the length of its maximal subpart (at least 1).
size_t sequenceAt(std::string_view text, size_t i, size_t& skip)
{
    const auto lead = uint8_t(text[i]);
    if (lead < 0x80)
        return 1;
    size_t trailing;
    uint8_t low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        trailing = 1;
    } else if (lead == 0xE0) {
        trailing = 2;
        low = 0xA0;
    } else if (lead == 0xED) {
        trailing = 2;
        high = 0x9F; // no UTF-16 surrogates
    } else if (lead >= 0xE1 && lead <= 0xEF) {
        trailing = 2;
    } else if (lead == 0xF0) {
        trailing = 3;
        low = 0x90;
    } else if (lead >= 0xF1 && lead <= 0xF3) {
        trailing = 3;
    } else if (lead == 0xF4) {
        trailing = 3;
        high = 0x8F; // nothing past U+10FFFF
    } else {
        skip = 1;
        return 0;
    }
    for (size_t k = 1; k <= trailing; ++k) {
        if (i + k >= text.size()) {
            skip = k;
            return 0;
        }
        const auto byte = uint8_t(text[i + k]);
        if (byte < low || byte > high) {
            skip = k;
            return 0;
        }
        low = 0x80;
        high = 0xBF;
    }
    return trailing + 1;
}

// The length of the well-formed start of TEXT.
size_t wellFormedPrefix(std::string_view text)
{
    size_t i = 0;
    for (;;) {
        // ASCII, eight bytes at a time.
        while (i + 8 <= text.size()) {
            uint64_t word;
            std::memcpy(&word, text.data() + i, 8);
            if (word & 0x8080808080808080ULL)
                break;
            i += 8;
        }
        if (i == text.size())
            return i;
        const auto lead = uint8_t(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The common case of Chinese text: a three-byte sequence from
        // U+1000 to U+CFFF or U+E000 to U+FFFF, checked in one go.
        if (lead >= 0xE1 && lead != 0xED && lead <= 0xEF && i + 2 < text.size()
            && (uint8_t(text[i + 1]) & 0xC0) == 0x80 && (uint8_t(text[i + 2]) & 0xC0) == 0x80) {
            i += 3;
            continue;
        }
        size_t skip;
        const size_t length = sequenceAt(text, i, skip);
        if (length == 0)
            return i;
        i += length;
    }
}

} // namespace

void assignValidUtf8(std::string_view text, std::string& out)
{
    size_t good = wellFormedPrefix(text);
    if (good == text.size()) {
        out.assign(text.data(), text.size());
        return;
    }
    out.assign(text.data(), good);
    size_t i = good;
    while (i < text.size()) {
        size_t skip = 1;
        const size_t length = sequenceAt(text, i, skip);
        if (length) {
            out.append(text.data() + i, length);
            i += length;
        } else {
            out += "\xEF\xBF\xBD";
            i += skip;
        }
    }
}

} // namespace platform::net::detail
