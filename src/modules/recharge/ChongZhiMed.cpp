/*
 * Runs the recharge dialog from its opening to the confirmed purchase. Registering puts the frame
 * up as a pop-up, its arrival on the stage requests the offers, and their answer fills the rows
 * and starts the buy listener. A click then opens the confirm box, which passes the offer on.
 * Callbacks that may come late go through the mediator's callback scope.
 */
#include "modules/recharge/ChongZhiMed.h"

#include "modules/recharge/PaymentRoad.h"
#include "platform/display/MouseEvent.h"
#include "shell/framework/Navigator.h"
#include "shell/root/Application.h"
#include "ui/boxes/AlertManager.h"
#include "ui/kit/ModuleContext.h"
#include "ui/lists/ObjEvent.h"

namespace recharge {

using platform::Value;
using platform::display::MouseEvent;

ChongZhiMed::ChongZhiMed(ui::ModuleContext& context, PaymentRoad& road, std::shared_ptr<ChongZhiFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
    , m_road(road)
{
}

std::string ChongZhiMed::confirmText(const Offer& offer)
{
    return "确认以" + offer.priceText() + "购买" + offer.goldText() + "金币么";
}

void ChongZhiMed::onRegister()
{
    // Listens before the pop-up is added, since adding it can put the frame on the stage at once
    // and the event would be missed.
    listen(frame(), platform::Event::ADDED_TO_STAGE, &ChongZhiMed::onAddedToStage);
    shell::Application::interese()->popupManager().addPopUp(framePtr(), {.removeOthers = false});
}

void ChongZhiMed::onRemove()
{
    m_buyEar.reset();
    shell::Application::interese()->popupManager().removePopUp(&frame());
}

void ChongZhiMed::onAddedToStage(platform::Event& event)
{
    // An event from another target, such as a child, must not empty the rows and ask for the
    // offers again.
    if (event.target() != &frame())
        return;
    ChongZhiFrame& screen = frame();
    listen(*screen.btn_close, MouseEvent::CLICK, &ChongZhiMed::onClose);
    m_road.hear();
    // Nothing of the last opening until this one's offers come.
    m_buyEar.reset();
    screen.showOffers(Value::array());
    // The number travels with the callback: once a second opening makes the counter 2, the answer
    // carrying 1 is dropped.
    const std::uint64_t request = ++m_listRequest;
    requestOffers(
        m_context.gateway, callbacks().wrap([this, request](OfferList list) { onOffers(request, list); }));
}

void ChongZhiMed::onOffers(std::uint64_t request, const OfferList& list)
{
    // An answer without a list leaves the rows empty and the buy listener off.
    if (request != m_listRequest || !list.hasList)
        return;
    ChongZhiFrame& screen = frame();
    screen.showOffers(list.entries);
    if (!m_buyEar.active())
        m_buyEar = screen.list->addEventListener(
            ChongZhiFrame::BUY, [this](platform::Event& event) { onBuy(event); });
}

void ChongZhiMed::onBuy(platform::Event& event)
{
    // The box's callback holds this parsed copy, so rows redrawn meanwhile do not change what is
    // bought.
    const Offer offer = Offer::from(static_cast<ui::ObjEvent&>(event)._obj);
    // "是" buys the offer this box was opened for.
    ui::AlertManager::showCancelAndConfimAlert(confirmText(offer), "",
        callbacks().wrap([this, offer] { m_road.buy(offer); }), {}, std::string("是"), std::string("否"));
}

void ChongZhiMed::onClose(MouseEvent&)
{
    m_context.navigator.go({shell::Step::closerFacade("chongzhi")});
}

} // namespace recharge
