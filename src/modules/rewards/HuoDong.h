// The activities module: a pop-up over the main screen with the server's
// activities by category, one activity's detail and the claims of its
// tiers. Its frame, its mediator and its four tab mediators are built at the
// first start and live for the run; every start asks for the list again.
//
// A tab mediator listens (to its entries' choice and to the bus event
// "getReward" of a pressed claim button) from the moment its category tab
// is chosen until its tab leaves the screen, so only the tab on screen
// claims. Each tab draws only the latest of its detail answers, a claim
// names the activity whose detail is drawn, and a claim's answer acts on
// the button that was pressed for it.
#pragma once

#include "modules/rewards/HuoDongFrame.h"
#include "modules/rewards/requests.h"
#include "platform/core/EventDispatcher.h"
#include "shell/framework/BaseEvent.h"
#include "shell/framework/CallbackScope.h"
#include "shell/framework/Facade.h"
#include "shell/framework/Mediator.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace ui {
struct ModuleContext;
}

namespace rewards {

// "xianshiMed", "yongjiuMed", "kaifuMed", "buchangMed": one tab's detail and claims.
class HuoDongTabMed {
public:
    HuoDongTabMed(
        ui::ModuleContext& context, HuoDongTabFrame& frame, std::shared_ptr<shell::CallbackScope> runScope);
    ~HuoDongTabMed();

    bool listening() const { return m_listening; }
    // The activity whose detail the tab asked for last (0 until then), and the one drawn.
    int huodongid() const { return _huodongid; }
    int shownId() const { return m_shownId; }
    // The detail and claim answers handled so far, for tests to wait on.
    int answers() const { return m_answers; }

private:
    void addEvents(platform::Event& event);
    void removeEvents(platform::Event& event);
    void stopListening();
    void set_click(platform::Event& event);
    void huodongMessage(const ActivityDetail& detail, int id, std::uint64_t asked);
    void lingqu_click(shell::BaseEvent& event);
    void golingqu(const ActivityClaim& claim, const std::weak_ptr<ui::Button>& button);

    ui::ModuleContext& m_context;
    HuoDongTabFrame& m_frame;
    std::shared_ptr<shell::CallbackScope> m_runScope;
    int _huodongid = 0;
    int m_shownId = 0;
    std::uint64_t m_asked = 0; // the latest detail request: earlier answers are not drawn
    bool m_listening = false;
    int m_answers = 0;
    std::vector<platform::ListenerToken> m_frameTokens;
    std::vector<platform::ListenerToken> m_listenTokens;
    shell::CallbackScope m_deferred;
};

// "med": the list request and the close button.
class HuoDongMed : public shell::MediatorOf<HuoDongFrame> {
public:
    static constexpr std::string_view kName = "med";

    HuoDongMed(ui::ModuleContext& context, std::shared_ptr<HuoDongFrame> frame);
    void onRegister() override;
    void onRemove() override;
    int answers() const { return m_answers; }

private:
    void callHuodong();
    void goHuoDong(const ActivityList& list);
    void close_click(platform::display::MouseEvent& event);

    ui::ModuleContext& m_context;
    int m_answers = 0;
};

class HuoDongFacade : public shell::Facade {
public:
    explicit HuoDongFacade(ui::ModuleContext& context);
    ~HuoDongFacade() override;
    void dispose() override;

    const std::shared_ptr<HuoDongFrame>& frame() const { return m_frame; }
    HuoDongTabMed& tabMed(ActivityTab tab) const { return *m_tabMeds[size_t(tab)]; }
    const std::shared_ptr<HuoDongMed>& med() const { return m_med; }

protected:
    void onInit() override;
    void onStart() override;

private:
    ui::ModuleContext& m_context;
    std::shared_ptr<shell::CallbackScope> m_runScope = std::make_shared<shell::CallbackScope>();
    std::shared_ptr<HuoDongFrame> m_frame;
    std::shared_ptr<HuoDongMed> m_med;
    std::array<std::unique_ptr<HuoDongTabMed>, 4> m_tabMeds;
};

} // namespace rewards
