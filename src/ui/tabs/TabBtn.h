// A 139 x 38 picture tab button of a selectTabList: "btnSkin_TABbtn_up"
// normally, "btnSkin_TABbtn_down" when chosen, a white centred label, the
// hand cursor, and no sound.
#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

#include <memory>
#include <string>
#include <string_view>

namespace ui {

class TabBtn : public platform::display::Sprite {
public:
    static constexpr int kWidth = 139;
    static constexpr int kHeight = 38;

    TabBtn(std::string_view label, std::string name, int id = 0);

    void btnUp();
    void btnDwon();
    // Replaces the label (not `type`).
    void setValue(std::string_view text);

    int id;
    // The label given at construction.
    std::string type;
    std::shared_ptr<platform::display::TextField> label;

private:
    void paint(std::string_view picture);
};

} // namespace ui
