// The formation screens' own text fields: a label and a wrapped block in
// black, both deaf to the pointer, so a row or button under them takes the tap.
#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "ui/components/DastroComponent.h"

#include <memory>

namespace formations::detail {

std::shared_ptr<platform::display::TextField> label(
    platform::display::Sprite& parent, const ui::DastroComponent::LabelOptions& options);
// SIZE px text wrapped in WIDTH x HEIGHT at (X, Y).
std::shared_ptr<platform::display::TextField> wrapped(
    platform::display::Sprite& parent, double x, double y, double width, double height, double size);

} // namespace formations::detail
