// The card of one squad player: head with quality background, line-up mark
// and form, the name line (name, flag, injury badge, rating), the
// position-type icon, the best position and the club, the six values, and
// the buttons "查 看" and "体能+". A button reports on the list ("PLAYERLIST"
// or "BuChong" with the card's entry) only when press and release lie less
// than 10 px apart both ways, so a drag that scrolls the list sends nothing.
// "BuChongSucc" on the list refills the card of that player.
#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "ui/components/Button.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/IListElement.h"
#include "ui/lists/ListTap.h"
#include "ui/pictures/MxBitmap.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui {
class PictureKit;
}

namespace squad {

class PlayersListElements : public ui::IListElement {
public:
    static constexpr double kWidth = 878;
    static constexpr double kHeight = 138;
    static constexpr double kTapSlop = ui::ListTap::kSlop;
    static constexpr double kNameX = 118;
    static constexpr double kFlagGap = 5;
    static constexpr double kBadgeGap = 40;
    static constexpr double kScoreGap = 40;
    static constexpr double kScoreGapInjured = 72;

    PlayersListElements(ui::FixedList& list, ui::PictureKit& pictures);
    ~PlayersListElements() override;

    // ENTRY is a squad entry of the list reply; the card keeps it (the same
    // object the list holds) and draws it.
    void setValue(const platform::Value& entry) override;
    const platform::Value& entry() const { return m_entry; }

    std::shared_ptr<platform::display::Bitmap> headBg;
    std::shared_ptr<ui::MxBitmap> head;
    std::shared_ptr<ui::MxBitmap> lineupMark;
    std::shared_ptr<platform::display::Bitmap> form;
    std::shared_ptr<platform::display::TextField> txt_name;
    std::shared_ptr<ui::MxBitmap> flag;
    std::shared_ptr<platform::display::Bitmap> injuryBadge;
    std::shared_ptr<platform::display::TextField> txt_score;
    std::shared_ptr<platform::display::Bitmap> typeIcon;
    std::shared_ptr<platform::display::TextField> txt_position;
    std::shared_ptr<platform::display::TextField> txt_club;
    // 进攻, 防守, 技术, 速度, 力量, 体能.
    std::array<std::shared_ptr<platform::display::TextField>, 6> values;
    std::shared_ptr<ui::Button> btn_look;
    std::shared_ptr<ui::Button> btn_refill;

private:
    void watchTaps(ui::Button& button, std::string_view eventType);
    void onRefilled(platform::Event& event);
    void layOutNameLine(bool injured);

    ui::FixedList& m_list;
    ui::PictureKit& m_pictures;
    platform::Value m_entry;
    platform::ListenerToken m_refilled;
    ui::ListTap m_taps;
};

} // namespace squad
