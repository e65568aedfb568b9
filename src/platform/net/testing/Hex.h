// For tests: bytes written as hex pairs ("03 00 01 61"), and back.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace platform::net::testing {

// Pairs of hex digits; spaces are ignored, so fields can be set apart.
inline std::string bytesFromHex(std::string_view hex)
{
    std::string out;
    int high = -1;
    for (char c : hex) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            continue;
        if (high < 0) {
            high = digit;
        } else {
            out += char(high * 16 + digit);
            high = -1;
        }
    }
    return out;
}

inline std::string hexFromBytes(std::string_view bytes)
{
    std::string out;
    char pair[4];
    for (unsigned char c : bytes) {
        std::snprintf(pair, sizeof pair, "%02x ", c);
        out += pair;
    }
    if (!out.empty())
        out.pop_back();
    return out;
}

} // namespace platform::net::testing
