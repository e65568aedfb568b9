// The sponsors screen (`SponsorFrame`, titled "财政"), built once and kept:
// the rows of every sponsor of the table in a scroll area, the bottom bar
// with the forced collection's price, back, "强制领取" and "一键领取".
//
// A row (`SponsorItem`) draws one sponsor's state (`SponderVO`): not signed
// (with its sign button and energy cost, or the cover and the level it
// needs), or signed (the collect button when a fee is ready, else its
// count-down to the next one), with the fee and the collections left. Its
// buttons raise SponsorEvent on the row; its count-down's end, with
// collections left, readies the row and raises OneKeyEnableEvent, which
// bubbles to the screen.
#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "shell/framework/BaseEvent.h"
#include "ui/components/Button.h"
#include "ui/components/Canvas.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/IListElement.h"
#include "ui/lists/ListEvent.h"
#include "ui/lists/ScrollSpriteContainer.h"
#include "ui/pictures/MxBitmap.h"
#include "ui/timers/CountDownTimer.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace data {
struct Sponsor;
}
namespace ui {
class PictureKit;
}

namespace shop {

// The state of one row.
struct SponderVO {
    const data::Sponsor* sponderData = nullptr;
    bool lock = false; // not signed
    bool canQianYue = false; // can be signed now
    bool canLingQu = false; // a fee is ready
    int leftGetTimes = 0;
    int totalGetTimes = 0;
    double nextGetTime = 0; // milliseconds until the next collection
};

// A row's button: collect ("get_salary_event") or sign ("singed_sponsor_event").
class SponsorEvent : public platform::Event {
public:
    static constexpr std::string_view GET_SALARY_EVENT = "get_salary_event";
    static constexpr std::string_view SINGED_SPONSOR_EVENT = "singed_sponsor_event";
    SponsorEvent(std::string_view type, int sponsor)
        : Event(type, platform::Bubbles::No)
        , sponsorID(sponsor)
    {
    }
    int sponsorID;
};

class SponsorItem : public ui::IListElement {
public:
    static constexpr double kWidth = 860;
    static constexpr double kHeight = 140;
    // A wait shorter than this is over: the row is drawn as its count-down's end.
    static constexpr double kEndedBelowMs = 500;

    SponsorItem(ui::FixedList& list, ui::PictureKit& pictures);
    // DATA is the row's index; the row draws stateAt(DATA).
    void setValue(const platform::Value& data) override;
    // Draws STATE and keeps it, to count down into.
    void draw(SponderVO& state);
    SponderVO* state() const { return m_state; }

    std::function<SponderVO*(int index)> stateAt;

    std::shared_ptr<platform::display::Bitmap> background;
    std::shared_ptr<ui::MxBitmap> icon;
    std::shared_ptr<platform::display::Bitmap> lockPicture;
    std::shared_ptr<platform::display::TextField> txt_name;
    std::shared_ptr<platform::display::TextField> txt_desc;
    std::shared_ptr<platform::display::TextField> txt_fee;
    std::shared_ptr<platform::display::TextField> txt_times;
    std::shared_ptr<platform::display::TextField> txt_note;
    std::shared_ptr<ui::Button> btn_lingqu;
    std::shared_ptr<ui::Button> btn_qianyue;
    std::shared_ptr<platform::display::Bitmap> countDownPicture;
    std::shared_ptr<platform::display::TextField> txt_time;
    std::shared_ptr<platform::display::Bitmap> cover;
    ui::CountDownTimer countDown;

private:
    void onEnded();
    void raise(std::string_view type);
    ui::PictureKit& m_pictures;
    SponderVO* m_state = nullptr;
    std::vector<platform::ListenerToken> m_ears;
};

class SponsorFrame : public ui::Canvas {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.sponsor::SponsorFrame";
    static constexpr std::string_view kNoPrice = "本次强制领取当消耗";
    static constexpr double kRowStep = 150;
    static constexpr double kScrollX = 40;
    static constexpr double kScrollY = 130;
    static constexpr double kScrollWidth = 880;
    static constexpr double kScrollHeight = 420;
    static constexpr double kBarX = 24;
    static constexpr double kBarY = 560;

    SponsorFrame(ui::PictureKit& pictures, size_t rows);

    // Draws every row again and shows the list from its top.
    void drawRows();
    // The rows, in sponsor order.
    std::vector<SponsorItem*> rows() const;

    std::shared_ptr<ui::ScrollSpriteContainer> scroll;
    std::shared_ptr<ui::FixedList> list;
    std::shared_ptr<platform::display::TextField> txt_jinbi;
    std::shared_ptr<ui::Button> btn_back;
    std::shared_ptr<ui::Button> btn_qiangzheng;
    std::shared_ptr<ui::Button> btn_yijianlingqu;
    // The row states the rows draw (the mediator's).
    std::function<SponderVO*(int index)> stateAt;

private:
    size_t m_rows;
};

} // namespace shop
