// The liveness pop-up: the smaller panel (727 x 444) with the set-200
// backdrop, the title, the close button, the banner of two news pages in
// the left column, the task list at the upper right, the four chests with
// their tips, the points bar with its text and the claim button. Built once
// and reused; every state redraws it, and it starts empty and the claim
// button off until an opening's state is drawn.
#pragma once

#include "modules/rewards/LivenessRules.h"
#include "modules/rewards/requests.h"
#include "platform/core/TweenEngine.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "ui/components/Button.h"
#include "ui/components/Canvas.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/IListElement.h"
#include "ui/lists/ScrollSpriteContainer.h"
#include "ui/pictures/MxBitmap.h"
#include "ui/tips/ShouTipShape.h"
#include "ui/tips/stageTip.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace data {
struct Activitytask;
}
namespace platform {
class MainLoop;
}
namespace ui {
class PictureKit;
}

namespace rewards {

// A picture button: its normal and pressed pictures at its size and a
// white centred label. A press shows the pressed picture and arms it; a
// release over it while armed raises "btnClick" with itself; leaving it
// shows the normal picture but keeps it armed. Given only a plain picture
// it has no label and does nothing.
class BtnBmp : public platform::display::Sprite {
public:
    static constexpr std::string_view BTN_CLICK = "btnClick";

    BtnBmp();
    void setValue(
        std::string downPicture, std::string upPicture, double width, double height, std::string_view label);
    void setBmp(std::string_view picture, double width, double height);
    void playDown();
    void playUp();

    bool working() const { return m_working; }
    std::shared_ptr<platform::display::TextField> txt_name;

private:
    void show(const std::string& picture);
    void onDown(platform::display::MouseEvent& event);
    void onUp(platform::display::MouseEvent& event);
    void onOut(platform::display::MouseEvent& event);

    std::shared_ptr<platform::display::Bitmap> m_picture;
    std::string m_down;
    std::string m_up;
    double m_width = 0;
    double m_height = 0;
    bool m_working = false;
    bool m_armed = false;
};

// The event a BtnBmp raises, and a task row on its list with its record.
class BtnClickEvent : public platform::Event {
public:
    BtnClickEvent(const void* source, const data::Activitytask* task)
        : Event(std::string(BtnBmp::BTN_CLICK))
        , button(source)
        , row(task)
    {
    }
    const void* button;
    const data::Activitytask* row;
};

// The banner: page pictures that cross-fade in turn, 3 s each way with
// 3 s between, and a numbered button per page that shows it at once.
class LEDplay : public platform::display::Sprite {
public:
    static constexpr std::int64_t kFadeMs = 3000;
    static constexpr std::int64_t kPauseMs = 3000;

    LEDplay(platform::TweenEngine& tweens, platform::MainLoop& loop);
    ~LEDplay() override;
    void setValue(const std::vector<std::string>& names, double right, double top);
    // Starts the cycle from the current page (each time the pop-up shows).
    void bmpPlay();
    // Stops every fade and the pause: nothing of the banner runs while hidden.
    void clearTween();

    size_t currNum() const { return m_current; }
    bool running() const { return m_running; }
    const std::vector<std::shared_ptr<platform::display::Bitmap>>& bmpArr() const { return m_pages; }
    const std::vector<std::shared_ptr<BtnBmp>>& btnArr() const { return m_buttons; }

private:
    void fadeOut();
    void onFadeStep(double alpha);
    void onPage(platform::Event& event);
    void show(size_t index, double alpha);

    platform::TweenEngine& m_tweens;
    platform::MainLoop& m_loop;
    std::vector<std::shared_ptr<platform::display::Bitmap>> m_pages;
    std::vector<std::shared_ptr<BtnBmp>> m_buttons;
    std::shared_ptr<platform::display::Sprite> mc;
    size_t m_current = 0;
    bool m_running = false;
    bool m_nextShown = false; // the fade-out of this round has put the next page in
    std::uint64_t m_round = 0; // a pause of an earlier round does nothing
    std::uint64_t m_pause = 0;
};

// One task of the list: logo, name, progress, points and the go-button or
// the done mark.
class LivenessElements : public ui::IListElement {
public:
    static constexpr double kWidth = 424;
    static constexpr double kHeight = 30;

    LivenessElements(ui::FixedList& list, ui::PictureKit* pictures);
    // ENTRY: {taskId, overNum}; a task the table lacks shows nothing.
    void setValue(const platform::Value& entry) override;
    void show(const TaskEntry& entry);

    const data::Activitytask* _obj = nullptr;
    bool done() const { return m_done; }
    std::shared_ptr<ui::MxBitmap> bmp_logo;
    std::shared_ptr<platform::display::TextField> txt_message;
    std::shared_ptr<platform::display::TextField> txt_num;
    std::shared_ptr<platform::display::TextField> txt_award;
    std::shared_ptr<BtnBmp> btn_page;

private:
    void onGo(platform::Event& event);

    ui::FixedList& fix;
    ui::PictureKit* m_pictures;
    std::shared_ptr<platform::display::Bitmap> m_background;
    bool m_done = false;
};

class LivenessFrame : public ui::Canvas {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.liveness::LivenessFrame";
    static constexpr double kWidth = 727;
    static constexpr double kHeight = 444;
    static constexpr double kRowStep = 31;
    static constexpr double kBarHeight = 17;

    LivenessFrame(ui::PictureKit& pictures, platform::TweenEngine& tweens, platform::MainLoop& loop);

    // Draws a state: the chest tips, the chests and the claim button, the text and the bar.
    void setValue(const LivenessState& state);
    // Redraws the chests from GIFTS at ACTIVITY and sets the claim button.
    void statcIcon(const std::vector<GiftEntry>& gifts, double activity);
    // A new task list of TASKS in the scroll area, in place of the last one.
    void showTasks(const std::vector<TaskEntry>& tasks);
    // As before any state: no tasks, chests unreached, no bar or text, claim off.
    void clear();
    void drawBG();

    ChestState chest(size_t index) const { return m_chests[index]; }
    bool claimable() const { return m_claimable; }
    const LivenessBar& bar() const { return m_bar; }

    std::array<std::shared_ptr<platform::display::Bitmap>, 4> bmp_icon;
    std::array<std::shared_ptr<ui::ShouTipShape>, 4> shp;
    std::shared_ptr<ui::stageTip> tip;
    std::shared_ptr<platform::display::TextField> txt_exp;
    std::shared_ptr<platform::display::Sprite> shap;
    std::shared_ptr<ui::Button> btn_get;
    std::shared_ptr<ui::Button> btn_close;
    std::shared_ptr<platform::display::Bitmap> bmp_title;
    std::shared_ptr<LEDplay> LED;
    std::shared_ptr<ui::ScrollSpriteContainer> scroll;
    std::shared_ptr<ui::FixedList> fix;

private:
    void drawBar(const LivenessBar& bar);

    ui::PictureKit& m_pictures;
    std::array<ChestState, 4> m_chests {};
    bool m_claimable = false;
    LivenessBar m_bar;
};

} // namespace rewards
