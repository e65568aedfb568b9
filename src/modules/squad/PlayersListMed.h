// The squad list's mediator: shows the list screen, asks for the squad each
// time it is shown (only the newest answer is drawn, and none after the
// screen left), opens a player's detail, refills a player's stamina (each
// refill keeps its player and its list for its answer), raises the squad
// cap through a confirmation and, short of gold, the recharge gate, and
// leaves for the hub or the signing market.
#pragma once

#include "modules/squad/PlayersListFrame.h"
#include "modules/squad/requests.h"
#include "shell/framework/CallbackScope.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/framework/Mediator.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace ui {
struct ModuleContext;
}

namespace squad {

class PlayersListMed : public shell::MediatorOf<PlayersListFrame>, public shell::calls::Squad {
public:
    static constexpr std::string_view kName = "playerlistMed";

    PlayersListMed(ui::ModuleContext& context, std::shared_ptr<PlayersListFrame> frame);

    void onRegister() override;
    void onRemove() override;
    void handleAction(shell::Action& action) override;

    // Sends 1029 for PLAYERID; a found player's detail goes in front, and
    // from a card (FROM_CARD) takes the list's place.
    void showPlayerDetail(const platform::Value& playerid, bool fromCard = false);
    // The family call: the same, while the squad is running.
    void showPlayerDetail(double playerid) override;

    // The last list answer drawn (its `playermin` is the count after a raise).
    const SquadList& lastList() const { return m_list; }

private:
    void onAddedToStage(platform::Event& event);
    void onRemovedFromStage(platform::Event& event);
    void askList();
    void onList(std::uint64_t request, SquadList list);
    void onLook(platform::Event& event);
    void onRefill(platform::Event& event);
    void onRaise(platform::display::MouseEvent& event);
    void sendRaise();
    void onRaised(const CapRaise& raise);
    void onBack(platform::display::MouseEvent& event);
    void onSign(platform::display::MouseEvent& event);
    void leaveFor(std::string_view field);
    void drawCount(int players, int cap);

    ui::ModuleContext& m_context;
    bool m_registered = false;
    SquadList m_list;
    std::uint64_t m_listRequest = 0;
    std::uint64_t m_detailRequest = 0;
    // The callbacks of one showing of the screen: its list answer.
    shell::CallbackScope m_showing;
    std::vector<platform::ListenerToken> m_listEars;
};

} // namespace squad
