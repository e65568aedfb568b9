// The mediators of the result's five pages in the friendly-match module.
// Each hangs on its page's selection from construction; the result frame
// always opens on "详细数据". Every back button closes the module and opens
// the main screen; "切换对手" goes back to a fresh opponent list.
#pragma once

#include "modules/friendly/MatchBody.h"
#include "modules/friendly/OwnFrames.h"
#include "modules/friendly/ResultFrame.h"
#include "shell/framework/Mediator.h"

#include <memory>
#include <string_view>
#include <vector>

namespace ui {
struct ModuleContext;
}

namespace friendly {

// What the pages' mediators share: the held body, the selection hooks and
// the module's way out.
template <class Page> class ResultPageMed : public shell::MediatorOf<Page> {
public:
    ResultPageMed(std::string name, ui::ModuleContext& context, std::shared_ptr<Page> page);

    const platform::Value& body() const { return m_body; }

protected:
    virtual void onSelected() = 0;
    virtual void onLeft() { }
    void leave();
    void switchOpponent();

    ui::ModuleContext& m_context;
    platform::Value m_body;

private:
    std::vector<platform::ListenerToken> m_tabEars;
};

class resultDetailFrameMed : public ResultPageMed<MatchResultDetailCon> {
public:
    static constexpr std::string_view kName = "result2Med";

    resultDetailFrameMed(
        ui::ModuleContext& context, std::shared_ptr<MatchResultTabFrame> frame, OwnFrames& own);
    void handleAction(shell::Action& action) override;

private:
    void onSelected() override;
    void onAgain(platform::Event& event);
    void onSwitch(platform::Event& event);
    void onBack(platform::Event& event);

    std::shared_ptr<MatchResultTabFrame> m_frame;
    OwnFrames& m_own;
};

// "我方阵型" (the challenging club) and "对方阵型" (the challenged club).
class ResultLineupMed : public ResultPageMed<MatchResultTeamCon> {
public:
    ResultLineupMed(ui::ModuleContext& context, std::shared_ptr<MatchResultTeamCon> page);
    void handleAction(shell::Action& action) override;

    const std::vector<std::shared_ptr<MatchPlayerOnStat>>& cards() const { return m_cards; }

private:
    void onSelected() override;
    void onLeft() override;
    void dropCards();
    void onSwitch(platform::Event& event);
    void onBack(platform::Event& event);

    std::vector<std::shared_ptr<MatchPlayerOnStat>> m_cards;
};

// "我方状态" and "对方状态": the side's buffs in the match.
class MatchBuffMed : public ResultPageMed<clubshows::BuffFrame> {
public:
    MatchBuffMed(ui::ModuleContext& context, std::shared_ptr<clubshows::BuffFrame> page, Side side);
    void handleAction(shell::Action& action) override;

private:
    void onSelected() override;
    void onLeft() override;
    void onBack(platform::Event& event);

    Side m_side;
};

} // namespace friendly
