// Player names shown cut to a number of characters ("first 4, 5, 6 or 10
// characters", with a mark such as "..." only when something was cut). The
// names are UTF-8; a character is a code point, so a cut never splits one
// (platform::codePointCount counts them).
//
//   cutName("安德·维斯塔罗", 4, "...")  // "安德·维..."
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace data {

// The first MAX_CHARS characters of NAME, then MARK if NAME was longer; NAME
// whole when it fits.
std::string cutName(std::string_view name, std::size_t maxChars, std::string_view mark = {});

} // namespace data
