// The player-info pop-up of an offer: the name in its quality colour, the
// country, the five attributes as numbers over bars (value / 255 of 167 px),
// the score, the head and flag, and the player's level at each of the 14
// positions in two columns. It dims the whole screen around its 667 x 298
// dialog, which stands at (146.5, 171); built once, filled at each opening.
#pragma once

#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "ui/components/Button.h"
#include "ui/pictures/MxBitmap.h"

#include <array>
#include <memory>

namespace ui {
class PictureKit;
}

namespace signing {

class PlayersMessageFrame : public platform::display::Sprite {
public:
    static constexpr double kX = 146.5;
    static constexpr double kY = 171;
    static constexpr double kWidth = 667;
    static constexpr double kHeight = 298;
    static constexpr double kBarLength = 167;

    explicit PlayersMessageFrame(ui::PictureKit& pictures);

    void setValue(const platform::Value& offer);

    std::shared_ptr<platform::display::TextField> txt_name;
    std::shared_ptr<platform::display::TextField> txt_country;
    std::shared_ptr<platform::display::TextField> txt_score;
    // Attack, defence, speed, skill, body: the figure and its bar.
    std::array<std::shared_ptr<platform::display::TextField>, 5> values;
    std::array<std::shared_ptr<platform::display::Bitmap>, 5> bars;
    std::shared_ptr<platform::display::Bitmap> headBg;
    std::shared_ptr<ui::MxBitmap> head;
    std::shared_ptr<ui::MxBitmap> flag;
    // The 14 levels, left column (ST, AML, MC, MR, WBL, DC, DL) then right (AMC, AMR, ML, DMC, WBR, DR, GK).
    std::array<std::shared_ptr<platform::display::TextField>, 14> levels;
    std::shared_ptr<ui::Button> btn_clear;

private:
    ui::PictureKit& m_pictures;
};

} // namespace signing
