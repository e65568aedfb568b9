// The first-charge pop-up: a large framed dialog (723 x 453) holding the
// gift picture "shouchong_bg", the figure "shouchong_girl" standing at its
// left edge and reaching beyond it, the title "shouchong_title", the round
// action button (built as "点击充值") and the corner close.
#pragma once

#include "ui/components/Button.h"

#include "platform/display/Sprite.h"

#include <memory>

namespace recharge {

class ShouChongFrame : public platform::display::Sprite {
public:
    static constexpr double kWidth = 723;
    static constexpr double kHeight = 453;

    ShouChongFrame();

    std::shared_ptr<ui::Button> btn_shouchong;
    std::shared_ptr<ui::Button> btn_close;
};

} // namespace recharge
