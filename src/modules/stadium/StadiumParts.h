// The pieces of the stadium screen that draw one building and report back to
// the stadium's mediator: the building's value object, the cell with its
// self-loading picture, its count-down and its collect button, the build and
// upgrade dialog, the income float, and the three events a cell sends up to
// the stadium frame.
//
//   cell->update(vo);                          // draws the slot, starts its count-down
//   dialog->update(*vo, titleBar.level());     // fills the dialog for a building
//   PormtShowGetGold::make(*loader)->showNum(slot, 1320000, tipLayer);
#pragma once

#include "data/records/AllRecords.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "shell/framework/BaseEvent.h"
#include "ui/components/Button.h"
#include "ui/components/Canvas.h"
#include "ui/lists/ListEvent.h"
#include "ui/pictures/MxBitmap.h"
#include "ui/pictures/PictureSource.h"
#include "ui/timers/CountDownTimer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace ui {
class BitmapDataLoader;
}

namespace stadium {

// A cell's events; each rises from the cell to the stadium frame.
struct BuildingSelectEvent {
    // Data: the facility id of the building picked.
    static constexpr std::string_view BUILDING_SELECTED_EVENT = "building_selected_event";
};
struct ShowGetGoldEvent {
    // Data: the slot number whose collect button was pressed.
    static constexpr std::string_view SHOW_GET_GOLD_EVENT = "show_get_Gold_event";
};

// One building of the stadium on show; the mediator's list owns them, a
// cell and the dialog refer to the one they show.
struct BuildVO {
    std::string facilityId;
    bool openStatus = false;
    bool getReward = false;
    int32_t overTime = 0;
    const data::Building* building = nullptr; // the row of facilityId; never null in a list
    bool isMe = false;

    int32_t slot() const { return building ? building->locationID : 0; }
};

// "building/" + the row's picture code + ".png", under the resource path.
std::string buildingPictureUrl(const data::Building& row);
// The dialog's picture: the code with its first "dz" taken out, + "_small.png".
std::string smallPictureUrl(const data::Building& row);

// A bitmap that loads its own picture from an address, with no version
// suffix: a new address replaces a load under way, a loaded picture replaces
// the one shown (which is let go at once), a failed load keeps what is
// shown, and an empty address clears the picture.
class BitmapProxy : public platform::display::Bitmap {
public:
    explicit BitmapProxy(ui::PictureSource* source);
    const std::string& url() const { return m_url; }
    void setUrl(const std::string& url);
    void clear();
    // Loads started so far (a cell loads only when its building changes).
    int loadsStarted() const { return m_loads; }
    // Only where the picture is not clear: buildings overlap on the ground,
    // and a press through a clear corner reaches the building beneath.
    bool hitTestContent(platform::display::Point local, bool shapeFlag) const override;

private:
    ui::PictureSource* m_source;
    std::string m_url;
    uint64_t m_ticket = 0;
    int m_loads = 0;
    std::shared_ptr<char> m_life = std::make_shared<char>();
};

// The collect button: the slot's arrow picture, built once at the cell's
// first built drawing.
class GainButton : public platform::display::Sprite {
public:
    GainButton();
    void createView(int32_t slot);
    bool accepting() const { return mouseEnabled(); }
    void setAccepting(bool on) { setMouseEnabled(on); }
};

// One slot of the stadium ground.
class BuildingElements : public platform::display::Sprite {
public:
    explicit BuildingElements(ui::PictureSource* source);
    ~BuildingElements() override;

    // Draws VO (which the mediator's list keeps); the count-down starts anew.
    void update(std::shared_ptr<BuildVO> vo);
    // Shows nothing and stops the count-down: before a list is drawn, or for
    // a slot the list has no building for.
    void reset();

    const std::shared_ptr<BuildVO>& vo() const { return buildVO; }
    bool counting() const { return countDown.leftTime() > 0; }

    std::shared_ptr<BitmapProxy> img;
    std::shared_ptr<GainButton> gainButton;
    std::shared_ptr<platform::display::Sprite> title; // the count-down box, "coolDownBG"
    std::shared_ptr<platform::display::TextField> countDownText;
    ui::CountDownTimer countDown;
    std::shared_ptr<BuildVO> buildVO;
    std::string facilityId;
    bool inited = false;

private:
    void startCountDown(int64_t seconds);
    void onSecond(int leftMs);
    void clearCountDown();
    void stopCounting();
    void onPress(platform::display::MouseEvent& event);
    void onGain(platform::display::MouseEvent& event);

    // A count-down longer than one run of the timer goes on in further runs.
    int64_t m_after = 0;
    platform::ListenerToken m_press;
    platform::ListenerToken m_gain;
};

// The build and upgrade dialog.
class BuildingDialog : public ui::Canvas {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.stadium::BuildingDialog";
    explicit BuildingDialog(ui::BitmapDataLoader* loader);

    // Fills the dialog for VO; CLUB_LEVEL decides whether the next level may be built.
    void update(const BuildVO& vo, int clubLevel);
    const data::Building* nextBuilding() const { return m_next; }

    std::shared_ptr<ui::MxBitmap> bmp_img;
    std::shared_ptr<platform::display::TextField> txt_buildngName;
    std::shared_ptr<platform::display::TextField> txt_buildingLevel;
    std::shared_ptr<platform::display::TextField> txt_jianzhujieshao;
    std::shared_ptr<platform::display::TextField> txt_buildingCurrentLevel;
    std::shared_ptr<platform::display::TextField> txt_buildingGrow;
    std::shared_ptr<platform::display::TextField> txt_nextLevelGrow;
    std::shared_ptr<platform::display::TextField> txt_levelUpNeed;
    std::shared_ptr<platform::display::TextField> txt_needLevel;
    std::shared_ptr<platform::display::TextField> txt_buildingLevelUp;
    std::shared_ptr<platform::display::Bitmap> growCoin;
    std::shared_ptr<platform::display::Bitmap> nextCoin;
    std::shared_ptr<platform::display::Bitmap> unAbleLevelUp;
    std::shared_ptr<platform::display::Bitmap> unBuild;
    std::shared_ptr<ui::Button> btn_buildingLevelUp;
    std::shared_ptr<ui::Button> btn_buildingQuXiao;

private:
    ui::BitmapDataLoader* m_loader;
    const data::Building* m_next = nullptr;
    platform::ListenerToken m_grey;
};

// The income float: "+amount€" over the building, rising, then fading.
class PormtShowGetGold : public platform::display::Sprite {
public:
    static constexpr int kDelay = 20;
    PormtShowGetGold();
    // Shows AMOUNT over SLOT on LAYER; the float takes itself off once faded.
    void showNum(int32_t slot, double amount, platform::display::DisplayObjectContainer& layer);

    std::shared_ptr<platform::display::Bitmap> head;
    std::shared_ptr<platform::display::Bitmap> middle;
    std::shared_ptr<platform::display::Bitmap> tail;
    std::shared_ptr<platform::display::TextField> amountText;
    int count = 0;

private:
    void onFrame();
    platform::ListenerToken m_frames;
};

// The texts of the dialog, apart from any display.
std::string outputText(int32_t output); // "+300,000€", or "--" for -1
std::string needLevelText(const data::Building* next);

} // namespace stadium
