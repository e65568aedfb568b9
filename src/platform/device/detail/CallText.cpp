/*
 * Builds text such as f(a, b), each argument in its dump() form; no arguments give f().
 */
#include "platform/device/detail/CallText.h"

namespace platform::detail {

std::string callText(std::string_view function, const std::vector<Value>& arguments)
{
    std::string text(function);
    text += '(';
    for (std::size_t i = 0; i < arguments.size(); ++i)
        text += (i ? ", " : "") + arguments[i].dump();
    return text + ')';
}

} // namespace platform::detail
