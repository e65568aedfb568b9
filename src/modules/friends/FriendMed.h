// The friend drawer's mediator: the slide in and out on the pull tab, the
// mode the screen beside it announces, loading the list by level or by
// reputation in that mode, paging, and a friend's row sending on the two
// bus events that lead to the friend's detail or stadium. The mode events,
// the snap shut and the reload are heard for the life of the client, also
// while the module is closed. Of the lists asked for, only the answer to
// the latest request of the current visit and mode is drawn.
#pragma once

#include "modules/friends/FriendFrame.h"
#include "modules/friends/requests.h"
#include "shell/framework/CallbackScope.h"
#include "shell/framework/Mediator.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace ui {
struct ModuleContext;
}

namespace friends {

class FriendMed : public shell::MediatorOf<FriendFrame> {
public:
    static constexpr std::string_view kName = "friendMed";
    static constexpr double kStep = 20;

    FriendMed(ui::ModuleContext& context, std::shared_ptr<FriendFrame> frame);
    void onRegister() override;
    void onRemove() override;
    void handleAction(shell::Action& action) override;

    bool shown() const { return _show; }
    bool sliding() const { return m_slide.active(); }
    Mode mode() const { return m_mode; }
    // The list held this visit; undefined when none.
    const platform::Value& arr() const { return m_arr; }
    int page() const { return m_page; }
    // The answers handled so far, for tests to wait on.
    int answers() const { return m_answers; }

private:
    void hearForLife();
    void onShown(platform::Event& event);
    void onLeft(platform::Event& event);
    void onPullTab(platform::display::MouseEvent& event);
    void onFrame();
    void stopSlide();
    void snapShut();
    void setMode(Mode mode);
    void pressLevel();
    void pressReputation();
    void ask(Sort sort);
    void showList(const platform::Value& rows);
    void onPage(platform::Event& event);
    void onRow(platform::Event& event);

    int m_answers = 0;
    ui::ModuleContext& m_context;
    bool _show = false;
    platform::Value m_arr;
    Mode m_mode = Mode::Main;
    int m_page = 0;
    bool m_onStage = false;
    platform::ListenerToken m_slide;
    // Each visit (a stay on the stage) and each mode change starts a new
    // round: the answers of earlier rounds and earlier requests draw nothing.
    shell::CallbackScope m_round;
    std::vector<platform::ListenerToken> m_forLife;
};

} // namespace friends
