// An invisible hot spot laid over a picture: a fully transparent rectangle
// that catches the pointer, with the hand cursor, carrying the tip data
// (`description`) that the default tip handler shows.
#pragma once

#include "platform/core/Value.h"
#include "platform/display/Sprite.h"

namespace ui {

class ShouTipShape : public platform::display::Sprite {
public:
    ShouTipShape(double width, double height);

    void setObj(platform::Value data) { _obj = std::move(data); }

    platform::Value _obj;
};

} // namespace ui
