// The liveness module: a pop-up over the main screen with the day's
// activity tasks, the points gathered and four chests claimed one at a
// time. Its frame and mediator are built at the first start and live for
// the run; every showing asks for the state afresh and shows nothing of the
// last one until it comes. A claim's answer counts even after the pop-up
// has gone: the facade, which lives for the run, shows its messages and
// refreshes the title bar.
#pragma once

#include "modules/rewards/LivenessFrame.h"
#include "modules/rewards/requests.h"
#include "shell/framework/CallbackScope.h"
#include "shell/framework/Facade.h"
#include "shell/framework/Mediator.h"

#include <memory>
#include <string_view>
#include <vector>

namespace ui {
struct ModuleContext;
}

namespace rewards {

class LivenessMed : public shell::MediatorOf<LivenessFrame> {
public:
    static constexpr std::string_view kName = "livenessMed";

    LivenessMed(ui::ModuleContext& context, std::shared_ptr<LivenessFrame> frame,
        std::shared_ptr<shell::CallbackScope> runScope);

    void onRegister() override;
    void onRemove() override;

    // The screen's copy of the last state's chests, and its points.
    const std::vector<GiftEntry>& stateArr() const { return m_stateArr; }
    double liveness() const { return m_liveness; }
    // The answers handled so far (states and claims), for tests to wait on.
    int answers() const { return m_answers; }

private:
    void addEvents(platform::Event& event);
    void removeEvents(platform::Event& event);
    void goLiveness(const LivenessState& state);
    void get_click(platform::display::MouseEvent& event);
    void goAward(const LivenessClaim& claim, size_t position);
    void goTask(platform::Event& event);
    void close_click(platform::display::MouseEvent& event);
    void wireTips(bool on);
    void refreshClaim();

    ui::ModuleContext& m_context;
    std::shared_ptr<shell::CallbackScope> m_runScope;
    std::vector<GiftEntry> m_stateArr;
    double m_liveness = 0;
    bool m_drawn = false; // this showing's state has been drawn
    int m_answers = 0;
    std::vector<platform::ListenerToken> m_listTokens;
    // Answers of one showing: those still out when it is hidden do nothing to the frame.
    shell::CallbackScope m_showing;
};

class LivenessFacade : public shell::Facade {
public:
    explicit LivenessFacade(ui::ModuleContext& context);
    ~LivenessFacade() override;
    void dispose() override;

    const std::shared_ptr<LivenessFrame>& frame() const { return m_frame; }
    const std::shared_ptr<LivenessMed>& med() const { return m_med; }

protected:
    void onInit() override;
    void onStart() override;

private:
    ui::ModuleContext& m_context;
    // What lives for the run: a claim's answer after the pop-up closed.
    std::shared_ptr<shell::CallbackScope> m_runScope = std::make_shared<shell::CallbackScope>();
    std::shared_ptr<LivenessFrame> m_frame;
    std::shared_ptr<LivenessMed> m_med;
};

} // namespace rewards
