/*
 * Digests the bytes with OpenSSL in one call and spells the 16 result bytes as 32 hex digits; the
 * text overload passes its bytes on to the span overload.
 */
#include "platform/formats/Md5.h"

#include <openssl/evp.h>

#include <cassert>

namespace platform {

std::string md5Hex(std::span<const std::uint8_t> bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    int ok = EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    assert(ok == 1 && length == 16);
    (void)ok;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, so byte 0x0A becomes "0a" and keeps its zero.
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0xF];
    }
    return hex;
}

std::string md5Hex(std::string_view text)
{
    return md5Hex(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

} // namespace platform
