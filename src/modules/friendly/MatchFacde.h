// The friendly-match module ("matchFacade"): the opponent list, the
// four-tab detail of a club (an opponent's or a friend's), the replay of a
// played match and the five-tab result, built on the first start and
// kept for the run. Every start registers the mediators in their fixed
// order (the order the module's actions reach them) and shows the opponent
// list. Dispose takes away exactly the module's own screens.
#pragma once

#include "modules/friendly/DetailMeds.h"
#include "modules/friendly/MatchIng.h"
#include "modules/friendly/ResultRoads.h"
#include "modules/friendly/TeamList.h"
#include "shell/framework/Facade.h"
#include "shell/framework/FamilyCalls.h"
#include "ui/kit/OwnFrames.h"

#include <memory>

namespace ui {
struct ModuleContext;
}

namespace friendly {

class MatchFacde : public shell::Facade {
public:
    explicit MatchFacde(ui::ModuleContext& context);
    ~MatchFacde() override;
    void dispose() override;

    // Opens the club of a friend: starts the module directly and hands it the friend.
    void mainToBattle(const std::string& uid, const std::string& teamId, const std::string& name);
    shell::calls::MatchRoad& matchRoad() { return m_road; }

    std::shared_ptr<MatchResultTabFrame> matchResultFrame;
    std::shared_ptr<TeamTabFrame> teamDetailFrame;
    const std::shared_ptr<TeamListFrame>& listFrame() const { return m_listFrame; }
    const std::shared_ptr<MatchIngFrame>& replayFrame() const { return m_replayFrame; }
    const std::shared_ptr<TeamListFrameMed>& listMed() const { return m_listMed; }
    const std::shared_ptr<MatchIngMed>& replayMed() const { return m_replayMed; }
    const std::shared_ptr<TeamDetailFrameMed>& teamDetailMed() const { return m_teamDetailMed; }
    const std::shared_ptr<TeamDetailListMed>& squadMed() const { return m_squadMed; }
    const std::shared_ptr<ClubLineupMed>& clubLineupMed() const { return m_clubLineupMed; }
    const std::shared_ptr<ClubTacticsMed>& clubTacticsMed() const { return m_clubTacticsMed; }
    const std::shared_ptr<ResultLineupMed>& mineLineupMed() const { return m_mineMed; }
    const std::shared_ptr<ResultLineupMed>& enemyLineupMed() const { return m_enemyMed; }

protected:
    void onInit() override;
    void onStart() override;

private:
    class Road : public shell::calls::MatchRoad {
    public:
        explicit Road(MatchFacde& facade)
            : m_facade(facade)
        {
        }
        void mainToBattle(const std::string& uid, const std::string& teamId, const std::string& name) override
        {
            m_facade.mainToBattle(uid, teamId, name);
        }

    private:
        MatchFacde& m_facade;
    };

    ui::ModuleContext& m_context;
    Road m_road {*this};
    OwnFrames m_own;
    std::shared_ptr<TeamListFrame> m_listFrame;
    std::shared_ptr<TeamListFrameMed> m_listMed;
    std::shared_ptr<TeamDetailFrameMed> m_teamDetailMed;
    std::shared_ptr<TeamDetailListMed> m_squadMed;
    std::shared_ptr<ClubLineupMed> m_clubLineupMed;
    std::shared_ptr<ClubTacticsMed> m_clubTacticsMed;
    std::shared_ptr<resultDetailFrameMed> m_detailMed;
    std::shared_ptr<ResultLineupMed> m_mineMed;
    std::shared_ptr<ResultLineupMed> m_enemyMed;
    std::shared_ptr<MatchBuffMed> m_enemyBuffMed;
    std::shared_ptr<MatchBuffMed> m_mineBuffMed;
    std::shared_ptr<MatchIngFrame> m_replayFrame;
    std::shared_ptr<MatchIngMed> m_replayMed;
};

} // namespace friendly
