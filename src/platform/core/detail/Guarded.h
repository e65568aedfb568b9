// Runs a callback of someone else's code so that a throw is logged and stops
// nothing else: one listener, completion, delayed call or tween.
#pragma once

#include "platform/core/Log.h"

#include <exception>
#include <string_view>

namespace platform::detail {

// The parts naming the callback are joined only when it throws.
template <class Call, class... What> bool runGuarded(std::string_view area, Call&& call, const What&... what)
{
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        log::error(area, what..., " threw: ", e.what());
    } catch (...) {
        log::error(area, what..., " threw");
    }
    return false;
}

} // namespace platform::detail
