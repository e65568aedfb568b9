// The channel host's view: one picture of 960 x 640, the splash, on the
// title-bar layer while the client starts.
#pragma once

#include "platform/display/Sprite.h"
#include "ui/pictures/MxBitmap.h"

#include <memory>

namespace channel {

class PelagoFrame : public platform::display::Sprite {
public:
    PelagoFrame();

    const std::shared_ptr<ui::MxBitmap>& picture() const { return m_picture; }

private:
    std::shared_ptr<ui::MxBitmap> m_picture;
};

} // namespace channel
