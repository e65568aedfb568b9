// The club-information page: the five powers with their buffs, bars and
// grade badges, the match record, name, level, prestige, league, VIP, core
// player, formation, badge and jersey, and the declaration with its edit
// button. The challenge button exists but the my-team screen hides it.
#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "ui/clubshows/PingJiBmp.h"
#include "ui/components/Button.h"
#include "ui/components/TabContainer.h"
#include "ui/pictures/MxBitmap.h"

#include <array>
#include <memory>
#include <string_view>

namespace ui {
class BitmapDataLoader;
}

namespace myteam {

class MyTeamDetailFrameCon : public ui::TabContainer {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.UserFrame::MyTeamDetailFrameCon";
    static constexpr double kBarLength = 134;

    explicit MyTeamDetailFrameCon(ui::BitmapDataLoader* loader);

    // INFO is the `gameInfoResult` of a club record.
    void setValue(const platform::Value& info);

    std::shared_ptr<ui::Button> btn_back;
    std::shared_ptr<ui::Button> btn_TiaoZhan;
    std::shared_ptr<ui::Button> btn_xiugai;
    std::shared_ptr<platform::display::TextField> txt_message;

    // Attack, defence, speed, skill, strength.
    std::array<std::shared_ptr<platform::display::TextField>, 5> powers;
    std::array<std::shared_ptr<platform::display::Sprite>, 5> bars;
    std::array<std::shared_ptr<clubshows::PingJiBmp>, 5> grades;
    // Rank, matches, wins, draws, losses, power, goals, conceded, goal
    // difference, win rate, cups, relegations, promotions, state, name,
    // level, prestige, league, core player, formation.
    std::array<std::shared_ptr<platform::display::TextField>, 20> texts;
    std::shared_ptr<ui::MxBitmap> vip;
    std::shared_ptr<ui::MxBitmap> badge;
    std::shared_ptr<ui::MxBitmap> jersey;
    std::shared_ptr<ui::MxBitmap> coreHead;

private:
    ui::BitmapDataLoader* m_loader;
};

// The length of a power bar: (power + buff) / maximum of 134 px, clamped to
// 0..134; 0 for a maximum of 0 (or any that gives no finite length).
double powerBar(int power, int buff, int maximum);

} // namespace myteam
