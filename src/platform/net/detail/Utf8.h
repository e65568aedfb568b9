// UTF-8 from outside: checked, and repaired where it is not well formed.
#pragma once

#include <string>
#include <string_view>

namespace platform::net::detail {

// TEXT as it is when well formed; otherwise with each maximal ill-formed
// subpart replaced by U+FFFD, as browsers and the WHATWG decoder do.
void assignValidUtf8(std::string_view text, std::string& out);

} // namespace platform::net::detail
