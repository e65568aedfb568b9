// A row of identical pictures: the stars of a premium card or a training level.
#pragma once

#include "platform/display/Sprite.h"

#include <string_view>

namespace ui {

class XingXing : public platform::display::Sprite {
public:
    XingXing();
    // Appends COUNT pictures, picture i at x = (its width + GAP) x i. Earlier
    // pictures stay: callers clear() first.
    void setXing(int count, double gap, std::string_view pictureName);
    void clear();
};

} // namespace ui
