/*
 * Turns a password into a salted digest in hex, and checks a later attempt by deriving the digest
 * again. Making a hash goes from random salt through derive to hex. Checking one first validates
 * the stored text, then decodes it and derives with the salt and iteration count stored beside it.
 */
#include "devserver/PasswordHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <cassert>
#include <cstdint>
#include <optional>
#include <vector>

namespace devserver {

namespace {

// Enough that the file gives no password away; few enough that each sign-in
// of a test costs a few milliseconds.
constexpr int kIterations = 20'000;
constexpr size_t kSaltBytes = 16;
constexpr size_t kDigestBytes = 32;

std::string hex(const unsigned char* bytes, size_t size)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (size_t i = 0; i < size; ++i) {
        // High half first: the byte 167 becomes "a7".
        out += kHex[bytes[i] >> 4];
        out += kHex[bytes[i] & 0xF];
    }
    return out;
}

std::optional<std::vector<unsigned char>> unhex(std::string_view text)
{
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        // Upper-case digits are refused, so a stored hash has just one accepted spelling.
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        return -1;
    };
    // The loop below reads two characters at a time, so an odd length would run past the last one.
    if (text.size() % 2 != 0)
        return std::nullopt;
    std::vector<unsigned char> out;
    out.reserve(text.size() / 2);
    for (size_t i = 0; i < text.size(); i += 2) {
        const int high = nibble(text[i]), low = nibble(text[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        out.push_back(static_cast<unsigned char>(high << 4 | low));
    }
    return out;
}

std::array<unsigned char, kDigestBytes> derive(
    std::string_view password, const unsigned char* salt, size_t saltSize, int iterations)
{
    std::array<unsigned char, kDigestBytes> digest {};
    const int ok = PKCS5_PBKDF2_HMAC(password.data(), int(password.size()), salt, int(saltSize), iterations,
        EVP_sha256(), int(digest.size()), digest.data());
    // The derivation stands outside the assert so that it still runs when asserts are compiled
    // out.
    assert(ok == 1);
    (void)ok;
    return digest;
}

} // namespace

PasswordHash PasswordHash::of(std::string_view password)
{
    std::array<unsigned char, kSaltBytes> salt {};
    const int ok = RAND_bytes(salt.data(), int(salt.size()));
    assert(ok == 1);
    (void)ok;
    const auto digest = derive(password, salt.data(), salt.size(), kIterations);
    return {hex(salt.data(), salt.size()), hex(digest.data(), digest.size()), kIterations};
}

bool PasswordHash::wellFormed() const
{
    // That means 32 characters of salt and 64 of digest. The size checks also turn away an empty
    // hash, and the decoding rejects anything that is not lower-case hex.
    return salt.size() == 2 * kSaltBytes && digest.size() == 2 * kDigestBytes && iterations >= 1
        && iterations <= kMaxIterations && unhex(salt) && unhex(digest);
}

bool PasswordHash::matches(std::string_view password) const
{
    if (!wellFormed())
        return false;
    const auto saltBytes = unhex(salt);
    const auto wanted = unhex(digest);
    // Uses the stored count, not kIterations, so hashes made with another count still match after
    // the constant changes.
    const auto got = derive(password, saltBytes->data(), saltBytes->size(), iterations);
    // Compares in constant time, so the duration does not tell how many leading bytes agreed. Both
    // sides are kDigestBytes long, as wellFormed() has checked.
    return CRYPTO_memcmp(got.data(), wanted->data(), got.size()) == 0;
}

} // namespace devserver
