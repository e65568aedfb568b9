// How the recording doubles write a call down: function(argument, ...).
#pragma once

#include "platform/core/Value.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform::detail {

std::string callText(std::string_view function, const std::vector<Value>& arguments);

} // namespace platform::detail
