// Building blocks of the display tests: a named sprite filled with a
// rectangle.
#pragma once

#include "platform/display/Sprite.h"

#include <memory>
#include <string>

namespace platform::display::detail {

inline std::shared_ptr<Sprite> filledBox(const std::string& name, double x, double y, double w, double h)
{
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->setX(x);
    s->setY(y);
    s->graphics().beginFill(0x336699);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    return s;
}

} // namespace platform::display::detail
