// How long a UTF-8 text is, counted as the text fields count it: a text
// field holds what it is given decoded with each byte that does not begin
// a well-formed sequence shown as U+FFFD, so such a byte counts as one
// character here too. The game's limits (a field's maximum length, the
// account and club name rules) count UTF-16 units, where a character
// beyond U+FFFF (an emoji) takes two.
//
//   if (platform::utf16Length(name) > 8) ...   // "球队名称" is 4, "😀" is 2
#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// UTF-16 units of TEXT.
std::size_t utf16Length(std::string_view text) noexcept;
// Characters (code points) of TEXT.
std::size_t codePointCount(std::string_view text) noexcept;
// The first COUNT characters of TEXT (all of it when it has no more).
std::string_view firstCodePoints(std::string_view text, std::size_t count) noexcept;

} // namespace platform
