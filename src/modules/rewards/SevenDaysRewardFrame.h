// The seven-day road's pop-up: the small panel with its backdrop and
// title, the column of seven day tabs, the opening line, the day's three
// task rows and its day reward, each with a claim button, and the close
// button. Built once and reused; each opening starts empty ("--", every
// button "领取" and off) until its first page is drawn.
#pragma once

#include "modules/rewards/requests.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "ui/components/Button.h"
#include "ui/components/Canvas.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/IListElement.h"
#include "ui/pictures/MxBitmap.h"

#include <array>
#include <memory>
#include <vector>

namespace ui {
class PictureKit;
}

namespace rewards {

// One day tab (207 x 54): the state picture "xs_state" + taskstate, and
// while selected "xs_btn" + (days - 1).
class SevenItems : public ui::IListElement {
public:
    static constexpr double kWidth = 207;
    static constexpr double kHeight = 54;

    explicit SevenItems(ui::FixedList& list);
    // ENTRY: {days, taskstate}.
    void setValue(const platform::Value& entry) override;
    void setCurrentTask(bool on);

    int days() const { return m_days; }
    bool selected() const { return m_selected->visible(); }

private:
    void onClick(platform::display::MouseEvent& event);

    ui::FixedList& m_list;
    std::shared_ptr<platform::display::Bitmap> m_state;
    std::shared_ptr<platform::display::Bitmap> m_selected;
    platform::Value m_entry;
    int m_days = 0;
};

// A claim button's request to claim, raised on the frame.
class SevenRewardEvents : public platform::Event {
public:
    static constexpr std::string_view LING_QU = "lingQu";
    SevenRewardEvents(int taskid, int taskday, size_t button)
        : Event(std::string(LING_QU))
        , taskid(taskid)
        , taskday(taskday)
        , button(button)
    {
    }
    int taskid;
    int taskday;
    size_t button; // 0 to 2 the task rows, 3 the day reward
};

class SevenDaysRewardFrame : public ui::Canvas {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.sevenDaysReward::SevenDaysRewardFrame";
    static constexpr double kWidth = 736;
    static constexpr double kHeight = 406;
    static constexpr std::string_view kClaimed = "已领取";

    explicit SevenDaysRewardFrame(ui::PictureKit& pictures);

    // Draws a day page (its `currentDay`, rows, day reward and tabs).
    void setValue(const SevenDayPage& page);
    void setBtn(size_t button);
    // The empty page of an opening before its first answer.
    void clear();

    int day() const { return m_day; }
    SevenItems* tab(size_t index) const;
    size_t tabsShown() const { return m_tabs; }

    std::shared_ptr<platform::display::TextField> txt_open;
    std::shared_ptr<ui::FixedList> fix;
    std::array<std::shared_ptr<platform::display::TextField>, 3> txt_desc;
    std::array<std::shared_ptr<ui::MxBitmap>, 3> icon;
    std::array<std::shared_ptr<platform::display::TextField>, 3> txt_reward;
    std::array<std::shared_ptr<ui::MxBitmap>, 2> dayIcon;
    std::array<std::shared_ptr<platform::display::TextField>, 2> dayName;
    std::array<std::shared_ptr<platform::display::TextField>, 2> dayCount;
    std::array<std::shared_ptr<ui::Button>, 4> btn_get;
    std::array<int, 4> claimId {}; // the task each button claims; 0 none
    std::array<bool, 4> done {}; // the page says the task is done: its button takes presses
    std::shared_ptr<ui::Button> btn_close;

private:
    void onClaim(size_t button);
    void setButton(size_t button, const std::optional<SevenTask>& entry);

    ui::PictureKit& m_pictures;
    std::vector<platform::ListenerToken> m_claimTokens;
    int m_day = 0;
    size_t m_tabs = 0;
};

} // namespace rewards
