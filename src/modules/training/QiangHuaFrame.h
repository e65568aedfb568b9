// The training page: the player's card with name, level mark, stars,
// nation and flag; the five attributes with their bonuses, bars and
// next-step gains; the cost block with item, money, the cost sentence and
// the chance; the composite score; the help text; and the train button,
// which starts off. Built once, redrawn from every training body.
#pragma once

#include "modules/training/requests.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "ui/components/Button.h"
#include "ui/components/TabContainer.h"
#include "ui/paging/XingXing.h"
#include "ui/pictures/MxBitmap.h"

#include <array>
#include <memory>
#include <string_view>

namespace ui {
class PictureKit;
}

namespace training {

class QiangHuaFrame : public ui::TabContainer {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.qiuYuanQiangHua::QiangHuaFrame";
    static constexpr double kWidth = 700;
    static constexpr double kHeight = 421;

    explicit QiangHuaFrame(ui::PictureKit& pictures);

    // Redraws every part for PLAYERID from FIGURES; a player the catalogue
    // lacks shows no card, the figures still show. The train button ends
    // as `canstreng` has it.
    void setValue(const std::string& playerid, const TrainingFigures& figures);
    // Blank, as before any figures: no player, no figures, the train button off.
    void clear();
    // Whether the last drawing allows an attempt.
    bool canTrain() const { return m_canTrain; }

    std::shared_ptr<platform::display::Bitmap> headBg;
    std::shared_ptr<ui::MxBitmap> head;
    std::shared_ptr<ui::MxBitmap> flag;
    std::shared_ptr<platform::display::TextField> txt_name;
    std::shared_ptr<platform::display::TextField> txt_level;
    std::shared_ptr<platform::display::TextField> txt_nation;
    std::shared_ptr<ui::XingXing> stars;
    // Attack, defence, speed, skill, strength.
    std::array<std::shared_ptr<platform::display::TextField>, 5> values;
    std::array<std::shared_ptr<platform::display::Bitmap>, 5> bars;
    std::array<std::shared_ptr<platform::display::Bitmap>, 5> bonusBars;
    std::array<std::shared_ptr<platform::display::TextField>, 5> gains;
    std::shared_ptr<ui::MxBitmap> itemIcon;
    std::shared_ptr<platform::display::TextField> txt_item;
    std::shared_ptr<platform::display::TextField> txt_money;
    std::shared_ptr<platform::display::TextField> txt_cost;
    std::shared_ptr<platform::display::TextField> txt_jilv;
    std::shared_ptr<platform::display::TextField> txt_complexscore;
    std::shared_ptr<ui::Button> btn_qianghua;

private:
    ui::PictureKit& m_pictures;
    bool m_canTrain = false;
};

} // namespace training
