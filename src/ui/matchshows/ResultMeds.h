// The mediators of a match result's pages that every module showing a
// result shares: each hangs on its page's selection from construction and
// keeps the body of the module's last "TheResultALLHave". The owner gives
// the roads: where the back buttons lead and whether "切换对手" is offered.
//
//   class MyLineupMed : public matchshows::ResultLineupMed {
//       using ResultLineupMed::ResultLineupMed;
//       void back() override { m_context.navigator.go({...}); }
//   };
#pragma once

#include "shell/framework/Mediator.h"
#include "ui/matchshows/MatchBody.h"
#include "ui/matchshows/ResultFrame.h"

#include <memory>
#include <string>
#include <vector>

namespace ui {
struct ModuleContext;
}

namespace matchshows {

// What the pages' mediators share: the held body, the selection hooks and
// the owner's roads.
template <class Page> class ResultPageMed : public shell::MediatorOf<Page> {
public:
    ResultPageMed(std::string name, ui::ModuleContext& context, std::shared_ptr<Page> page);

    const platform::Value& body() const { return m_body; }

protected:
    virtual void onSelected() = 0;
    virtual void onLeft() { }
    // A back button of the page.
    virtual void back() = 0;
    // "切换对手": shown only where the owner offers another opponent.
    virtual bool switchable() const { return false; }
    virtual void switchOpponent() { }

    ui::ModuleContext& m_context;
    platform::Value m_body;

private:
    std::vector<platform::ListenerToken> m_tabEars;
};

// "我方阵型" (the attacking club) and "对方阵型" (the defending club): the
// page is filled when the result comes; the eleven starter cards are made
// while it shows, on the formation's points, and dropped when it is left.
// A formation the table lacks, or no starters, leaves the cards hidden or
// empty.
class ResultLineupMed : public ResultPageMed<MatchResultTeamCon> {
public:
    ResultLineupMed(ui::ModuleContext& context, std::shared_ptr<MatchResultTeamCon> page);
    void handleAction(shell::Action& action) override;

    const std::vector<std::shared_ptr<MatchPlayerOnStat>>& cards() const { return m_cards; }

protected:
    void onSelected() override;
    void onLeft() override;

private:
    void dropCards();
    void onSwitchTap(platform::Event& event);
    void onBackTap(platform::Event& event);

    std::vector<std::shared_ptr<MatchPlayerOnStat>> m_cards;
};

// "我方状态" and "对方状态": the side's buffs recorded in the result, or the
// side's empty state when it has none (or the body carries no list).
class MatchBuffMed : public ResultPageMed<clubshows::BuffFrame> {
public:
    MatchBuffMed(ui::ModuleContext& context, std::shared_ptr<clubshows::BuffFrame> page, Side side);
    void handleAction(shell::Action& action) override;

protected:
    void onSelected() override;
    void onLeft() override;

private:
    void onBackTap(platform::Event& event);

    Side m_side;
};

} // namespace matchshows
