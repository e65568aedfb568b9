// The player detail's mediator: shows the page for a detail body from the
// list, gives pep talks, treats and releases the player (each answer
// applies only to the player and the showing it was sent for), refreshes
// the page from a new detail, opens special training, and leads back to
// the list or, for the missing cards and kits, to the shop.
#pragma once

#include "modules/squad/PlayersDetailFrame.h"
#include "modules/squad/requests.h"
#include "shell/framework/CallbackScope.h"
#include "shell/framework/Mediator.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace ui {
struct ModuleContext;
}

namespace squad {

class PlayersDetailMed : public shell::MediatorOf<PlayersDetailFrame> {
public:
    static constexpr std::string_view kName = "playerDetailMed";

    PlayersDetailMed(ui::ModuleContext& context, std::shared_ptr<PlayersDetailFrame> frame);

    void onRemove() override;
    void handleAction(shell::Action& action) override;

    // The body of the last detail drawn.
    const platform::Value& shown() const { return m_body; }

private:
    void show(const platform::Value& body);
    void draw(const platform::Value& body);
    void onAddedToStage(platform::Event& event);
    void onRemovedFromStage(platform::Event& event);
    void onBack(platform::display::MouseEvent& event);
    void onSpecialTraining(platform::display::MouseEvent& event);
    void onPositionTraining(platform::display::MouseEvent& event);
    void onRelease(platform::display::MouseEvent& event);
    void onTreat(platform::display::MouseEvent& event);
    void onPepTalk(platform::display::MouseEvent& event);
    void sendRelease();
    void refresh();
    void toShop();
    void leavePage();
    platform::Value playerid() const { return m_body["playerid"]; }
    // Wraps FN for this showing of this player: it does nothing once the
    // page has left or shows another player.
    template <class Fn> auto forThisPlayer(Fn fn) { return callbacks().wrap(m_showing.wrap(std::move(fn))); }

    ui::ModuleContext& m_context;
    platform::Value m_body;
    std::uint64_t m_refresh = 0;
    shell::CallbackScope m_showing;
};

} // namespace squad
