// The signing market's mediator: puts the screen on the main layer, asks
// for the offers each time it is shown (only the newest answer is drawn,
// none after the screen left), renews them when the count-down ends or for
// gold, opens a player's information, signs players (each signing carries
// its row and offer to its answer) and leads on after a refusal to the shop,
// the recharge gate or the squad.
#pragma once

#include "modules/signing/PlayersMessageFrame.h"
#include "modules/signing/SignFrame.h"
#include "modules/signing/requests.h"
#include "shell/framework/CallbackScope.h"
#include "shell/framework/Mediator.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace ui {
struct ModuleContext;
}

namespace signing {

class SignElements;

class SignMed : public shell::MediatorOf<SignFrame> {
public:
    static constexpr std::string_view kName = "signMed";

    SignMed(ui::ModuleContext& context, std::shared_ptr<SignFrame> frame);

    void onRegister() override;
    void onRemove() override;

    // The gold price of the paid refresh; none until an answer named it.
    std::optional<int> refreshGold() const { return m_refreshGold; }
    const std::shared_ptr<PlayersMessageFrame>& info() const { return m_info; }

private:
    void onAddedToStage(platform::Event& event);
    void onRemovedFromStage(platform::Event& event);
    void ask(ListForm form);
    void onOffers(std::uint64_t request, const OfferList& list);
    void onCountDownEnd(platform::Event& event);
    void onRefresh(platform::display::MouseEvent& event);
    void sendPaidRefresh();
    void refreshButton();
    void onSign(platform::Event& event);
    void onSigned(
        const Signing& signing, const std::weak_ptr<SignElements>& row, const platform::Value& offer);
    void onPlayerInfo(platform::Event& event);
    void onInfoClose(platform::display::MouseEvent& event);
    void onExchange(platform::display::MouseEvent& event);
    void onBack(platform::display::MouseEvent& event);
    void offerRecharge(std::string_view text, std::string_view title);

    ui::ModuleContext& m_context;
    std::shared_ptr<PlayersMessageFrame> m_info;
    std::optional<int> m_refreshGold;
    std::uint64_t m_listRequest = 0;
    // The answers of one showing of the screen.
    shell::CallbackScope m_showing;
    std::vector<platform::ListenerToken> m_listEars;
};

} // namespace signing
