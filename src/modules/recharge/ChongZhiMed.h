// The recharge screen's mediator ("_med"): shows the screen over the
// pop-ups already open (the screen that called the gate stays beneath),
// and each time it comes on the stage starts empty, asks for the offers
// (only the newest answer is drawn) and hears the channel host from then on
// (the payment road, which outlives the screen). A row's buy button asks
// "确认以…购买…金币么"; "是" hands that row's offer to the payment road.
#pragma once

#include "modules/recharge/ChongZhiFrame.h"
#include "modules/recharge/requests.h"
#include "shell/framework/Mediator.h"

#include <cstdint>
#include <string_view>

namespace ui {
struct ModuleContext;
}

namespace recharge {

class PaymentRoad;

class ChongZhiMed : public shell::MediatorOf<ChongZhiFrame> {
public:
    static constexpr std::string_view kName = "_med";

    ChongZhiMed(ui::ModuleContext& context, PaymentRoad& road, std::shared_ptr<ChongZhiFrame> frame);

    void onRegister() override;
    void onRemove() override;

    // The confirm box's text for OFFER.
    static std::string confirmText(const Offer& offer);

private:
    void onAddedToStage(platform::Event& event);
    void onOffers(std::uint64_t request, const OfferList& list);
    void onBuy(platform::Event& event);
    void onClose(platform::display::MouseEvent& event);

    ui::ModuleContext& m_context;
    PaymentRoad& m_road;
    std::uint64_t m_listRequest = 0;
    platform::ListenerToken m_buyEar;
};

} // namespace recharge
