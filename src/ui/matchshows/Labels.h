// A text box of the family's screens: fixed width, one alignment, no input.
#pragma once

#include "ui/components/DastroComponent.h"

namespace matchshows {

inline std::shared_ptr<platform::display::TextField> boxText(
    platform::display::DisplayObjectContainer& parent, double x, double y, double width, double size,
    uint32_t color, ui::Align align = ui::Align::Center, bool bold = false)
{
    return ui::DastroComponent::addMultiLineTextField(&parent,
        {.x = x,
            .y = y,
            .width = width,
            .height = size + 10,
            .size = size,
            .color = color,
            .bold = bold,
            .align = align,
            .type = ui::FieldType::Dynamic});
}

} // namespace matchshows
