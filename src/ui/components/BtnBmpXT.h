// A small picture button with two looks that its owner switches (the
// tactics screen's starters / substitutes switch): a white centred label
// over the up or the down picture, tiled over its size.
#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

#include <memory>
#include <string>
#include <string_view>

namespace ui {

class BtnBmpXT : public platform::display::Sprite {
public:
    BtnBmpXT(std::string_view label, double x, double y, int width, int height, std::string upPicture,
        std::string downPicture, double fontSize = 18);

    void btnUp();
    void btnDwon();

    std::shared_ptr<platform::display::TextField> label;

private:
    void draw(const std::string& picture);

    int m_width;
    int m_height;
    std::string m_up;
    std::string m_down;
};

} // namespace ui
