#include "platform/core/Log.h"

#include <cstdio>

namespace platform::log {

void info(std::string_view area, std::string_view message)
{
    std::fprintf(stderr, "[info] %.*s: %.*s\n", int(area.size()), area.data(), int(message.size()), message.data());
}

} // namespace platform::log
