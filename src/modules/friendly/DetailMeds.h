// The mediators of the club detail's four tabs. The information page's
// mediator opens a club: an opponent's record handed over by the list, or a
// friend's asked for here (friend mode, with delete and visit). Each club
// record it draws goes on to the squad, line-up and tactics mediators; a
// friend asked for makes all four drop the club they held, so nothing acts
// on the last club until this one's record is drawn. The line-up and tactics
// tabs ask the server for the club's formations and tactics each time they
// open, and start empty.
#pragma once

#include "modules/friendly/TeamDetail.h"
#include "modules/friendly/requests.h"
#include "shell/framework/CallbackScope.h"
#include "shell/framework/Mediator.h"
#include "ui/clubshows/LineupShowList.h"
#include "ui/kit/OwnFrames.h"

#include <memory>
#include <string_view>
#include <vector>

namespace ui {
struct ModuleContext;
}

namespace friendly {

// Whether TEAM_ID names a club the server runs (0 or below); a missing one does not.
bool runByServer(const platform::Value& teamId);

class TeamDetailFrameMed : public shell::MediatorOf<TeamDetailTabCon> {
public:
    static constexpr std::string_view kName = "teamDetailFrameMed";

    TeamDetailFrameMed(ui::ModuleContext& context, std::shared_ptr<TeamTabFrame> frame, ui::OwnFrames& own);
    void onRegister() override;
    void onRemove() override;
    void handleAction(shell::Action& action) override;

    bool friendMode() const { return m_friendMode; }
    // The club record drawn, or undefined.
    const platform::Value& held() const { return m_held; }

private:
    void openOpponent(const platform::Value& record);
    void openFriend(const platform::Value& friendRecord);
    void hold(const platform::Value& record);
    void showDetail();
    void onSelected(platform::Event& event);
    void onLeft(platform::Event& event);
    void onBack();
    void onChallenge();
    void onDelete();
    void sendDelete();
    void onVisit();

    ui::ModuleContext& m_context;
    std::shared_ptr<TeamTabFrame> m_tabs;
    ui::OwnFrames& m_own;
    platform::Value m_held; // the last club record drawn, kept across visits
    bool m_friendMode = false;
    platform::Value m_friend; // {uid, teamId, _name} in friend mode
    shell::CallbackScope m_detailAsk; // only the latest friend's detail draws
    std::vector<platform::ListenerToken> m_buttons;
};

// What the squad, line-up and tactics mediators share: the club record held
// for the page's next opening, dropped when a friend is asked for; their
// page's opening and leaving; one callback scope per opening.
template <class Page> class ClubTabMed : public shell::MediatorOf<Page> {
public:
    ClubTabMed(std::string name, ui::ModuleContext& context, std::shared_ptr<Page> page);
    void onRegister() override;
    void onRemove() override;
    void handleAction(shell::Action& action) override;

    const platform::Value& held() const { return m_held; }

protected:
    virtual void onSelected() = 0;
    virtual void onLeft() { }
    // The held club as a challenge or a request names it.
    Opponent club() const { return {m_held["userid"], m_held["teamid"]}; }

    ui::ModuleContext& m_context;
    platform::Value m_held;
    bool m_selected = false;
    shell::CallbackScope m_visit;
    std::vector<platform::ListenerToken> m_buttons;
};

class TeamDetailListMed : public ClubTabMed<TeamDetailListCon> {
public:
    static constexpr std::string_view kName = "teamDetailListMed";
    TeamDetailListMed(ui::ModuleContext& context, std::shared_ptr<TeamDetailListCon> page);

private:
    void onSelected() override;
    void onLeft() override;
    void onChallenge();
};

class ClubLineupMed : public ClubTabMed<clubshows::LineupShowFrame> {
public:
    static constexpr std::string_view kName = "lineupShowMed";
    ClubLineupMed(ui::ModuleContext& context, std::shared_ptr<clubshows::LineupShowFrame> page);

    // The lit formation row, or null.
    clubshows::LineupShowElements* lineupItem() const { return m_rows.lit(); }

private:
    void onSelected() override;

    clubshows::LineupShowList m_rows;
};

class ClubTacticsMed : public ClubTabMed<clubshows::TacticsShowFrame> {
public:
    static constexpr std::string_view kName = "tacticsShowMed";
    ClubTacticsMed(ui::ModuleContext& context, std::shared_ptr<clubshows::TacticsShowFrame> page);

private:
    void onSelected() override;
};

} // namespace friendly
