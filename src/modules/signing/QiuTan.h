// The scouts module: up to five scouts side by side; pressing one sends it
// (4008) and opens the reward pop-up of nine cards, where the player turns
// face-down cards (4009) up to the flips the server allows, with a log of
// the first five rewards won in that opening. No screen leads here: the
// club-management hub offers no card for it (tests start it through the
// registry). The frames and mediators are built on the first start and
// live for the run; the descriptions, once received, are kept for the run.
#pragma once

#include "modules/signing/requests.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "shell/framework/CallbackScope.h"
#include "shell/framework/Facade.h"
#include "shell/framework/Mediator.h"
#include "ui/components/Button.h"
#include "ui/components/Canvas.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/IListElement.h"
#include "ui/pictures/MxBitmap.h"

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace ui {
class PictureKit;
struct ModuleContext;
} // namespace ui

namespace signing {

// A scout's card: its picture by kind, uses, cost, description and name; a
// press anywhere raises "setClick" with the scout on the list.
class QiuTanItems : public ui::IListElement {
public:
    static constexpr double kWidth = 176;
    static constexpr double kHeight = 400;

    explicit QiuTanItems(ui::FixedList& list);
    void setValue(const platform::Value& scout) override;
    const platform::Value& scout() const { return m_scout; }

    std::shared_ptr<platform::display::Bitmap> picture;
    std::shared_ptr<platform::display::TextField> txt_name;
    std::shared_ptr<platform::display::TextField> txt_uses;
    std::shared_ptr<platform::display::TextField> txt_cost;
    std::shared_ptr<platform::display::TextField> txt_message;

private:
    ui::FixedList& m_list;
    platform::Value m_scout;
    platform::ListenerToken m_press;
};

class QiuTanFrame : public ui::Canvas {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.qiuTan::QiuTanFrame";
    QiuTanFrame();
    std::vector<QiuTanItems*> cards() const;

    std::shared_ptr<ui::FixedList> fix;
    std::shared_ptr<ui::Button> btn_back;
};

// A reward card: face down it hides its icon and takes presses; turned it
// shows the item's icon and ignores them.
class WuPinItems : public ui::IListElement {
public:
    static constexpr double kSize = 111;

    WuPinItems(ui::FixedList& list, ui::PictureKit& pictures);
    void setValue(const platform::Value& card) override;
    const platform::Value& card() const { return m_card; }
    bool faceDown() const { return m_faceDown; }

    std::shared_ptr<platform::display::Bitmap> back;
    std::shared_ptr<ui::MxBitmap> icon;
    // Over the whole card: takes the presses.
    std::shared_ptr<platform::display::Sprite> pressArea;

private:
    ui::FixedList& m_list;
    ui::PictureKit& m_pictures;
    platform::Value m_card;
    bool m_faceDown = false;
    platform::ListenerToken m_press;
};

class WuPinFrame : public ui::Canvas {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.qiuTan::WuPinFrame";
    static constexpr double kWidth = 560;
    static constexpr double kHeight = 470;

    explicit WuPinFrame(ui::PictureKit& pictures);
    void fill(const RewardCards& cards);
    void emptyLog();
    // Writes LINE into the first empty log line; false when all five are full.
    bool log(const std::string& line);
    std::vector<WuPinItems*> cards() const;

    std::shared_ptr<ui::FixedList> fix;
    std::array<std::shared_ptr<platform::display::TextField>, 5> txt_log;
    std::shared_ptr<platform::display::TextField> txt_num;
    std::shared_ptr<ui::Button> btn_clear;
};

class QiuTanMed : public shell::MediatorOf<QiuTanFrame> {
public:
    static constexpr std::string_view kName = "qiuTanMed";

    QiuTanMed(ui::ModuleContext& context, std::shared_ptr<QiuTanFrame> frame);
    void onRegister() override;
    void onRemove() override;
    void handleAction(shell::Action& action) override;

    // The descriptions held for the run.
    const platform::Value& descriptions() const { return m_descriptions; }

private:
    void onAddedToStage(platform::Event& event);
    void onRemovedFromStage(platform::Event& event);
    void ask();
    void onScouts(const ScoutList& list);
    void onPress(platform::Event& event);
    void onBack(platform::display::MouseEvent& event);

    ui::ModuleContext& m_context;
    platform::Value m_descriptions = platform::Value::array();
    std::uint64_t m_request = 0;
    shell::CallbackScope m_showing;
    platform::ListenerToken m_pressEar;
};

class WuPingMed : public shell::MediatorOf<WuPinFrame> {
public:
    static constexpr std::string_view kName = "wupingMed";
    // The device's month (1 to 12) and day of the month.
    using Calendar = std::function<std::pair<int, int>()>;

    WuPingMed(ui::ModuleContext& context, std::shared_ptr<WuPinFrame> frame);
    void onRegister() override;
    void onRemove() override;
    void handleAction(shell::Action& action) override;

    void setCalendar(Calendar calendar) { m_calendar = std::move(calendar); }
    int flips() const { return m_flips; }
    int limit() const { return m_limit; }

private:
    void send(const platform::Value& scout);
    void onOpened(const RewardCards& cards, bool funded);
    void onShown(platform::Event& event);
    void onTurn(platform::Event& event);
    void onClaimed(const RewardCards& cards, int rewardid);
    void onClose(platform::display::MouseEvent& event);

    ui::ModuleContext& m_context;
    Calendar m_calendar;
    int m_flips = 0;
    int m_limit = 0;
    platform::Value m_qiutanid;
    // The answers of one opening of the pop-up.
    shell::CallbackScope m_opening;
};

class QiuTanFacade : public shell::Facade {
public:
    explicit QiuTanFacade(ui::ModuleContext& context);
    ~QiuTanFacade() override;
    void dispose() override;

    const std::shared_ptr<QiuTanFrame>& frame() const { return m_frame; }
    const std::shared_ptr<QiuTanMed>& med() const { return m_med; }
    const std::shared_ptr<WuPinFrame>& rewardFrame() const { return m_rewardFrame; }
    const std::shared_ptr<WuPingMed>& rewardMed() const { return m_rewardMed; }

protected:
    void onInit() override;
    void onStart() override;

private:
    ui::ModuleContext& m_context;
    std::shared_ptr<QiuTanFrame> m_frame;
    std::shared_ptr<QiuTanMed> m_med;
    std::shared_ptr<WuPinFrame> m_rewardFrame;
    std::shared_ptr<WuPingMed> m_rewardMed;
};

} // namespace signing
