// One offer of the signing market: the head over its quality background,
// the name in its quality colour with the flag, the injury mark and the
// score, the position group and the best position with its level, the
// current club, the five attributes, the signed stamp, and the prices in
// money and gold with their buttons (a price of 0 hides its button).
//
// A price button acts on release, and only when press and release lie less
// than 10 px apart up and down, so a drag that scrolls the list signs
// nothing. It asks "您确定签约该球员为球队效力吗？" about the offer the row
// shows then; OK raises FUNDCLICK or YBCLICK on the list with that offer,
// whatever the row shows by the time the player answers. A refill of the
// list first takes the row's open question away (closeQuestion()).
#pragma once

#include "modules/signing/requests.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "shell/framework/SignEvent.h"
#include "ui/components/Button.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/IListElement.h"
#include "ui/pictures/MxBitmap.h"

#include <array>
#include <memory>
#include <vector>

namespace ui {
class ConfimAndCancelAlert;
class PictureKit;
} // namespace ui

namespace signing {

class SignElements;

// FUNDCLICK / YBCLICK: the offer asked about, the row that asked and how it pays.
class OfferEvent : public shell::SignEvent {
public:
    OfferEvent(std::string_view type, platform::Value offer, std::weak_ptr<SignElements> row, PayWith payWith)
        : SignEvent(type, std::move(offer))
        , row(std::move(row))
        , payWith(payWith)
    {
    }
    std::weak_ptr<SignElements> row;
    PayWith payWith;
};

class SignElements : public ui::IListElement {
public:
    static constexpr double kWidth = 926;
    static constexpr double kHeight = 126;
    static constexpr double kTapSlop = 10;

    SignElements(ui::FixedList& list, ui::PictureKit& pictures);
    ~SignElements() override;

    void setValue(const platform::Value& offer) override;
    // The offer the row shows; undefined before the first.
    const platform::Value& offer() const { return m_offer; }
    // The signed stamp.
    void showStamp(bool shown);
    // Takes away the signing question still open, unanswered.
    void closeQuestion();
    // The price button of PAY_WITH.
    ui::Button& priceButton(PayWith payWith) const
    {
        return payWith == PayWith::Money ? *btn_fund : *btn_yuanbao;
    }

    std::shared_ptr<platform::display::Bitmap> headBg;
    std::shared_ptr<ui::MxBitmap> head;
    std::shared_ptr<platform::display::TextField> txt_name;
    std::shared_ptr<ui::MxBitmap> flag;
    std::shared_ptr<platform::display::Bitmap> injury;
    std::shared_ptr<platform::display::TextField> txt_score;
    std::shared_ptr<platform::display::Bitmap> typeIcon;
    std::shared_ptr<platform::display::TextField> txt_position;
    std::shared_ptr<platform::display::TextField> txt_club;
    // 进攻, 防守, 技术, 速度, 力量.
    std::array<std::shared_ptr<platform::display::TextField>, 5> values;
    std::shared_ptr<platform::display::Bitmap> stamp;
    std::shared_ptr<platform::display::TextField> txt_fund;
    std::shared_ptr<platform::display::TextField> txt_yuanbao;
    std::shared_ptr<ui::Button> btn_fund;
    std::shared_ptr<ui::Button> btn_yuanbao;
    // Over the head and the name as shown: opens the player's information.
    std::shared_ptr<platform::display::Sprite> pressArea;

private:
    struct Tap {
        bool waiting = false;
        double y = 0;
    };
    void watchTaps(ui::Button& button, Tap& tap, PayWith payWith);
    void ask(PayWith payWith);

    ui::FixedList& m_list;
    ui::PictureKit& m_pictures;
    platform::Value m_offer;
    Tap m_fundTap;
    Tap m_goldTap;
    std::weak_ptr<ui::ConfimAndCancelAlert> m_question;
    std::vector<platform::ListenerToken> m_ears;
};

} // namespace signing
