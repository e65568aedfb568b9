// The busy animation "picloading": a dark rounded panel with a ring of dots
// that turns while it is on the stage.
#pragma once

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

#include <memory>

namespace ui {

class PicLoading : public platform::display::Sprite {
public:
    PicLoading();

private:
    std::shared_ptr<platform::display::Shape> m_ring;
    platform::ListenerToken m_turn;
};

} // namespace ui
