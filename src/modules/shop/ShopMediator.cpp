/*
 * Drives the shop screen from events: a tab choice requests a list, its answer fills m_list and
 * picks the page, and a page flip only slices that list again. A buy press passes a balance check
 * and opens the dialog with a pending m_order; OK completes that order with the quantity and sends
 * it. Answers come back through callbacks(), and m_order is what links the dialog to a purchase,
 * so closing the dialog drops it.
 */
#include "modules/shop/ShopMediator.h"

#include "data/ClientData.h"
#include "platform/display/MouseEvent.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/framework/Navigator.h"
#include "shell/language/LanguageRunner.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Application.h"
#include "ui/boxes/AlertManager.h"
#include "ui/boxes/PromptText.h"
#include "ui/kit/ModuleContext.h"
#include "ui/paging/FlipPageEvent.h"

#include <algorithm>

namespace shop {

using platform::display::MouseEvent;
using shell::LanguageRunner;
using shell::Step;

namespace {

// The club's money and gold of the last club summary; 0 before the first.
double money()
{
    return shell::UserConfig::userDate ? platform::Value(shell::UserConfig::userDate->fund).toNumber() : 0;
}

double gold()
{
    return shell::UserConfig::userDate ? platform::Value(shell::UserConfig::userDate->yuanbao).toNumber() : 0;
}

} // namespace

ShopMediator::ShopMediator(ui::ModuleContext& context, std::shared_ptr<ShopFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
{
}

void ShopMediator::onRegister()
{
    ShopFrame& screen = frame();
    shell::Application::interese()->mainFrame()->addChild(framePtr());
    m_context.calls.titleBar().changStatus("商城");
    listen(*screen.tabBar, ShopTabEvent::SHOP_TAB_CHANGE, &ShopMediator::onTab);
    listen(*screen.downBar->btn_fanhui, MouseEvent::CLICK, &ShopMediator::onBack);
    listen(*screen.downBar->btn_zhongZhi, MouseEvent::CLICK, &ShopMediator::onRecharge);
    listen(*screen.downBar->btn_cangku, MouseEvent::CLICK, &ShopMediator::onWarehouse);
    listen(screen, BuyShopItemEvent::BUY_SHOP_ITEM_EVENT, &ShopMediator::onBuyEvent);
    listen(*screen.pageBar, ui::FlipPageEvent::FLIP_PAGE_EVENT, &ShopMediator::onFlip);
    listen(*screen.dialog->btn_ok, MouseEvent::CLICK, &ShopMediator::onOk);
    listen(*screen.dialog->btn_clear, MouseEvent::CLICK, &ShopMediator::onCancel);
    // The reused frame can still show the last visit's offers, so buying is blocked until onList
    // has drawn fresh ones. A later tab change does not clear this flag.
    m_drawn = false;
    m_order.reset();
    askList(1);
    screen.tabBar->changeSelectTabFontColor(1);
}

void ShopMediator::onRemove()
{
    closeDialog();
    // The button outlives the registration with its frame, so a purchase still in flight must not
    // leave it disabled for the next visit.
    frame().dialog->btn_ok->setEnable(true);
    if (auto* parent = frame().parent())
        parent->removeChild(&frame());
}

void ShopMediator::askList(int tab)
{
    // The counter is not reset between visits, so an answer to an older request cannot match a
    // newer one. If tab 1 is request 5 and tab 2 is request 6, answer 5 is dropped in onList.
    const std::uint64_t request = ++m_listRequest;
    requestShopList(m_context.gateway, tab,
        callbacks().wrap([this, request](ShopList list) { onList(request, std::move(list)); }));
}

void ShopMediator::onList(std::uint64_t request, ShopList list)
{
    // Of two lists asked for, only the latest is drawn: an earlier tab's
    // answer neither replaces the list nor takes the item sought.
    if (request != m_listRequest || list.result != ListResult::Listed)
        return;
    std::vector<ShopItemViewVO> offers;
    // Elements that fromReply cannot turn into an offer are skipped, so the page count below
    // covers usable offers only.
    for (const platform::Value& element : list.offers)
        if (auto offer = ShopItemViewVO::fromReply(element))
            offers.push_back(std::move(*offer));
    m_list = std::move(offers);
    // The sought item affects one accepted list only: it is cleared next, whether or not it was
    // found. A refused or outdated answer returns earlier and leaves it waiting.
    m_page = openingPage(m_list, m_goToId);
    m_goToId = 0;
    frame().pageBar->setTotalCount(pageCount(int(m_list.size())));
    frame().pageBar->setCurrentCount(m_page);
    showPage();
    m_drawn = true;
    m_context.calls.titleBar().update();
}

void ShopMediator::showPage()
{
    // With four offers a page and six in the list, page 2 starts at index 4 and shows indices 4
    // and 5. The lower bound keeps a page number below 1 from wrapping around as size_t, and a
    // start past the end gives an empty page.
    const size_t first = size_t(std::max(0, (m_page - 1) * kPageItemCount));
    std::vector<ShopItemViewVO> page;
    for (size_t i = first; i < std::min(m_list.size(), first + kPageItemCount); ++i)
        page.push_back(m_list[i]);
    frame().showPage(std::move(page));
}

void ShopMediator::onTab(platform::Event& event)
{
    askList(static_cast<ShopTabEvent&>(event).tabNum);
}

void ShopMediator::onFlip(platform::Event&)
{
    m_page = frame().pageBar->currentCount();
    showPage();
}

void ShopMediator::onBuyEvent(platform::Event& event)
{
    if (!m_drawn)
        return;
    const ShopItemViewVO offer = static_cast<BuyShopItemEvent&>(event).item;
    // Dropped before the checks, so an offer refused for its price leaves no earlier order behind
    // for OK to send.
    m_order.reset();
    // Compares the price of a single unit, and a balance equal to the price passes: 100 money is
    // enough for a price of 100.
    if (offer.goldType == int(Currency::Money) && offer.goldNum > money()) {
        ui::AlertManager::showCancelAndConfimAlert(LanguageRunner::getLanguageText("NEED_ZIJIN"), "提示",
            callbacks().wrap([this] { moneyShortage(); }), {}, LanguageRunner::getLanguageText("GO_BUY"),
            LanguageRunner::getLanguageText("NOT_BUY"));
        return;
    }
    if (offer.goldType == int(Currency::Gold) && offer.goldNum > gold())
        return askGoldRecharge();
    shopAlert& dialog = *frame().dialog;
    dialog.setValue(offer);
    // A dialog already on show keeps its place and only takes the new offer.
    if (!dialog.parent())
        shell::Application::interese()->popupManager().addPopUp(frame().dialog,
            {.modal = true,
                .removeOthers = false,
                .centre = false,
                .x = int(shopAlert::kX),
                .y = int(shopAlert::kY)});
    m_order = Order {.itemid = offer.id, .itemtype = offer.tab, .buytype = offer.goldType};
}

void ShopMediator::onOk(MouseEvent&)
{
    if (!m_order)
        return;
    shopAlert& dialog = *frame().dialog;
    // The quantity sent stays within 1 to kMost, so an entry of 0 is ordered as 1.
    m_order->itemnumber = std::clamp(dialog.quantity(), 1, shopAlert::kMost);
    if (m_order->buytype == int(Currency::Money) && double(dialog.currQian) > money()) {
        ui::PromptText::show("资金不足");
        return;
    }
    if (m_order->buytype == int(Currency::Gold) && double(dialog.currQian) > gold())
        return askGoldRecharge();
    auto button = dialog.btn_ok;
    // The answer goes through callbacks() because it uses this mediator. The busy callback holds
    // just a weak pointer to the button, so it does nothing once the button is gone.
    requestBuy(m_context.spend, button.get(), *m_order, callbacks().wrap([this](Purchase p) { onBought(p); }),
        [weak = std::weak_ptr<ui::Button>(button)](bool busy) {
            if (auto shown = weak.lock())
                shown->setEnable(!busy);
        });
}

void ShopMediator::onCancel(MouseEvent&)
{
    closeDialog();
}

void ShopMediator::onBought(Purchase purchase)
{
    // NoData leaves the dialog, the order and the title bar as they are.
    if (purchase.result == BuyResult::NoData)
        return;
    switch (purchase.result) {
    case BuyResult::Bought:
        // Only a completed purchase closes the dialog. The refusals below keep it and m_order, so
        // the player can change the quantity and press OK again.
        closeDialog();
        if (const data::Items* row = data::ClientData::shared().getItemByID(std::to_string(purchase.itemId)))
            ui::PromptText::show(LanguageRunner::getLanguageText("gou_mai") + std::string(row->name)
                + LanguageRunner::getLanguageText("cheng_gong"));
        break;
    case BuyResult::NoMoney:
        ui::PromptText::show("资金不足");
        break;
    case BuyResult::NoGold:
        ui::PromptText::show("金币不足");
        break;
    case BuyResult::AtLimit:
        ui::PromptText::show("购买数量达到上限");
        break;
    case BuyResult::SoldOut:
        ui::AlertManager::showAlertMessage(LanguageRunner::getLanguageText("wu_pin_yi_mai_wan"), "2");
        ui::PromptText::show("物品已卖完");
        break;
    case BuyResult::DailyLimit:
        ui::PromptText::show("超过每日购买数量上限");
        break;
    case BuyResult::NoPrestige:
        ui::PromptText::show("声望不足");
        break;
    case BuyResult::TooFew:
        ui::PromptText::show("当前物品数量不足");
        break;
    case BuyResult::Quiet:
    case BuyResult::NoData:
        break;
    }
    m_context.calls.titleBar().update();
}

// Serves both the unit price check and the check of the total. Both callers return straight after
// it, so no purchase is sent; coming from onOk, the dialog and its order stay.
void ShopMediator::askGoldRecharge()
{
    ui::AlertManager::showCancelAndConfimAlert(LanguageRunner::getLanguageText("yao_qu_chong_zhi_ma"), "提示",
        callbacks().wrap(
            [this] { m_context.calls.rechargeGate().openFor(shell::calls::RechargeCaller::ShopShortage); }),
        {}, LanguageRunner::getLanguageText("qu_chong_zhi"),
        LanguageRunner::getLanguageText("shao_hou_chong_zhi"));
}

void ShopMediator::moneyShortage()
{
    askList(XiaoHaoLei);
    frame().tabBar->changeSelectTabFontColor(XiaoHaoLei);
    // Kept until onList accepts the next list, which then opens on the page chosen for this item.
    m_goToId = kShortageItem;
}

// Also works when the dialog is not up, as onRemove calls it regardless; without an order, onOk
// returns at once.
void ShopMediator::closeDialog()
{
    shopAlert& dialog = *frame().dialog;
    dialog.clearFill();
    if (dialog.parent())
        shell::Application::interese()->popupManager().removePopUp(&dialog);
    m_order.reset();
}

void ShopMediator::onBack(MouseEvent&)
{
    m_context.navigator.go({Step::dispose("shopFacade"), Step::startFacade("mainInterFaceFacade")});
}

// Opens the gate directly, without the question askGoldRecharge puts first, and names a different
// caller.
void ShopMediator::onRecharge(MouseEvent&)
{
    m_context.calls.rechargeGate().openFor(shell::calls::RechargeCaller::ShopButton);
}

void ShopMediator::onWarehouse(MouseEvent&)
{
    m_context.navigator.go({Step::closerFacade("shopFacade"), Step::startFacade("storageFacade")});
}

} // namespace shop
