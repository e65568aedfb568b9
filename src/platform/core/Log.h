// Levelled log lines to stderr, and an optional bounded debug sink that the
// client's debug view reads.
#pragma once

#include <string_view>

namespace platform::log {

void info(std::string_view area, std::string_view message);

} // namespace platform::log
