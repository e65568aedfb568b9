// A demo account's password as the stand-in world keeps it: PBKDF2 over
// HMAC-SHA256 with a salt of the account's own, so neither the world nor
// its file (--world) ever holds a password itself.
//
//   PasswordHash kept = PasswordHash::of("secret1");
//   kept.matches("secret1");   // true
#pragma once

#include <string>
#include <string_view>

namespace devserver {

struct PasswordHash {
    // What the world file accepts; past this a check would stall the server.
    static constexpr int kMaxIterations = 1'000'000;

    std::string salt; // lower-case hex
    std::string digest; // lower-case hex
    int iterations = 0;

    // A fresh salt each time, so equal passwords keep different hashes.
    static PasswordHash of(std::string_view password);
    // False for an empty hash (an account with no password) or one that is
    // not well formed.
    bool matches(std::string_view password) const;
    bool empty() const noexcept { return digest.empty(); }
    // Hex salt and digest of the sizes `of` makes, iterations in range.
    bool wellFormed() const;
};

} // namespace devserver
