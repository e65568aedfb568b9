// A drawing piece the squad's card and detail page share: a label, bold or not.
#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace squad {

// A one-line label of the user's font.
std::shared_ptr<platform::display::TextField> label(platform::display::DisplayObjectContainer& parent,
    std::string_view name, double x, double y, double size, uint32_t color, bool bold = false);

} // namespace squad
