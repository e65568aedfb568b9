// The friendly match's result: the detail page's mediator (its rematch, its
// change of opponent and the share prompt) and the roads of the shared page
// mediators. Every back button closes the module and opens the main screen;
// "切换对手" goes back to a fresh opponent list.
#pragma once

#include "ui/kit/OwnFrames.h"
#include "ui/matchshows/MatchBody.h"
#include "ui/matchshows/ResultFrame.h"
#include "ui/matchshows/ResultMeds.h"

#include <memory>
#include <string_view>

namespace friendly {

using matchshows::MatchPlayerOnStat;
using matchshows::MatchResultDetailCon;
using matchshows::MatchResultTabFrame;
using matchshows::MatchResultTeamCon;
using matchshows::Side;
using matchshows::teamOf;
using ui::OwnFrames;

// The friendly module's roads out of a result page.
template <class Base> class FriendlyRoads : public Base {
public:
    using Base::Base;

protected:
    void back() override;
    bool switchable() const override { return true; }
    void switchOpponent() override;
};

using ResultLineupMed = FriendlyRoads<matchshows::ResultLineupMed>;
using MatchBuffMed = FriendlyRoads<matchshows::MatchBuffMed>;

class resultDetailFrameMed : public FriendlyRoads<matchshows::ResultPageMed<MatchResultDetailCon>> {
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

} // namespace friendly
