// A drawing piece the training pages share: a word-wrapped HTML field.
#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"

#include <memory>
#include <string_view>

namespace training {

// A field for HTML text at (X, Y), WIDTH wide and HEIGHT high.
std::shared_ptr<platform::display::TextField> htmlField(platform::display::DisplayObjectContainer& parent,
    std::string_view name, double x, double y, double width, double height, double size);

} // namespace training
