// The title bar's mediator: draws every club summary (request 2002) and
// keeps it as UserConfig::userDate, greets rises, runs the energy period
// and its count-down (request 3113 at each period's end while the energy
// shown is below 10000), starts announcements, shows the help button of
// the module in front, and hands a summary's share prompt on.
//
// Each time the bar enters the stage it asks for the summary; each
// registration then asks for the energy top-up, so 2002 goes out before
// 3113. It hears the channel host's "AneDis" for the whole run: an account
// switch there restarts the client.
#pragma once

#include "modules/title/TitleFrame.h"
#include "modules/title/requests.h"
#include "shell/framework/Mediator.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace ui {
struct ModuleContext;
}

namespace title {

// The count-down text of an energy period of PERIOD_MS, ELAPSED_MS into it:
// minutes and seconds of what is left ("04:59"), hours in front only when
// there are any, then "/+50".
std::string countDownText(double periodMs, double elapsedMs);

class TitleMed : public shell::MediatorOf<TitleFrame> {
public:
    static constexpr std::string_view kName = "titleMed";
    // The account switch of a channel build's host.
    static constexpr std::string_view kAccountSwitch = "HelvorAccountManagementFunction";

    TitleMed(ui::ModuleContext& context, std::shared_ptr<TitleFrame> frame);
    ~TitleMed() override;

    void onRegister() override;
    void onRemove() override;
    void handleAction(shell::Action& action) override;

    // The club level of the last summary; 0 before the first.
    int level() const { return m_level; }
    // A new session begins: nothing shown or recorded carries over, the
    // announcement stops, a held level-up is dropped.
    void resetSession();

    // Plays an animation pop-up by name (AlertManager::showGifAlert; tests look).
    std::function<void(std::string_view name)> playAnimation;

private:
    void onAddedToStage(platform::Event& event);
    void onFrame(platform::Event& event);
    void onRollOver(platform::display::MouseEvent& event);
    void onRollOut(platform::display::MouseEvent& event);
    void onRecharge(platform::display::MouseEvent& event);
    void onEnergyItems(platform::display::MouseEvent& event);
    void onHelp(platform::display::MouseEvent& event);
    void onAneDis(shell::BaseEvent& event);

    void askSummary();
    void askTopUp();
    void onSummary(uint64_t sent, const std::optional<TitleSummary>& summary);
    void greetLevelUp();
    void changBangZhu(std::string_view moduleId);

    ui::ModuleContext& m_context;
    int m_level = 0;
    int64_t m_periodStart = 0;
    double m_periodMinutes = 5;
    double m_announcementMarker = 0;
    platform::Value m_help; // the sign-in record's help list, read at each arrival
    // Summaries are numbered as they are asked for; an older one arriving
    // after a newer was drawn is not drawn.
    uint64_t m_asked = 0;
    uint64_t m_drawn = 0;
    // A level-up waiting for a mission or strengthening animation to go.
    platform::ListenerToken m_levelUpWait;
    platform::ListenerToken m_aneDis;
};

} // namespace title
