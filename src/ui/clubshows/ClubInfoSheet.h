// The values of a club's information page, drawn from a club record's
// `gameInfoResult`: the club line (name, level with the VIP badge, rank,
// prestige, league, badge and jersey), the declaration, the five powers
// with their bars and grade badges, the composite power, the match record,
// the core player, the formation and the two coach slots. The captions
// belong to the page's background; the sheet writes values only. The
// my-team page and the team detail's page both lay it over their own
// background and bottom bar.
//
//   auto sheet = std::make_shared<ClubInfoSheet>(loader, ClubInfoSheet::Powers::WithBuff, 14);
//   sheet->setValue(body["gameInfoResult"]);
#pragma once

#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "ui/clubshows/PingJiBmp.h"
#include "ui/pictures/MxBitmap.h"

#include <array>
#include <memory>

namespace ui {
class BitmapDataLoader;
}

namespace clubshows {

class ClubInfoSheet : public platform::display::Sprite {
public:
    static constexpr double kBarLength = 134;
    // Whether a power's text shows its buff after it ("1200+150").
    enum class Powers { Alone, WithBuff };

    // DECLARATION_SIZE is the declaration's point size.
    ClubInfoSheet(ui::BitmapDataLoader* loader, Powers powers, double declarationSize);

    void setValue(const platform::Value& info);

    std::shared_ptr<platform::display::TextField> txt_teamname;
    std::shared_ptr<platform::display::TextField> txt_level;
    // Part of the sheet only while VIP marks are shown (read when built).
    std::shared_ptr<ui::MxBitmap> vip;
    std::shared_ptr<platform::display::TextField> txt_rank;
    std::shared_ptr<platform::display::TextField> txt_prestige;
    std::shared_ptr<platform::display::TextField> txt_league;
    std::shared_ptr<ui::MxBitmap> badge;
    std::shared_ptr<ui::MxBitmap> jersey;
    std::shared_ptr<platform::display::TextField> txt_message;

    // Attack, defence, speed, skill, strength.
    std::array<std::shared_ptr<platform::display::TextField>, 5> powers;
    std::array<std::shared_ptr<platform::display::Sprite>, 5> bars;
    std::array<std::shared_ptr<PingJiBmp>, 5> grades;
    std::shared_ptr<platform::display::TextField> txt_complex;
    // Column by column, top to bottom: played, won, drawn, lost; scored,
    // conceded, difference, win rate; cups, relegations, promotions, state.
    std::array<std::shared_ptr<platform::display::TextField>, 12> stats;

    std::shared_ptr<platform::display::Bitmap> coreBg;
    std::shared_ptr<ui::MxBitmap> coreHead;
    std::shared_ptr<platform::display::TextField> txt_coreName;
    // Position level, rating, comprehensive power.
    std::array<std::shared_ptr<platform::display::TextField>, 3> coreTexts;

    std::shared_ptr<ui::MxBitmap> formationPicture;
    std::shared_ptr<platform::display::TextField> txt_formationName;
    std::shared_ptr<platform::display::TextField> txt_formationLevel;

    // Head coach, then assistant: name, bonus, type; "--" at all times.
    std::array<std::shared_ptr<platform::display::TextField>, 6> coachTexts;

private:
    void showCorePlayer(const platform::Value& core);
    void showFormation(const platform::Value& info);

    ui::BitmapDataLoader* m_loader;
    Powers m_powers;
};

// The length of a power bar: (power + buff) / maximum of 134 px, kept within
// 0..134; 0 for a maximum of 0 or below (or any that gives no finite length).
double powerBar(double power, double buff, double maximum);

} // namespace clubshows
