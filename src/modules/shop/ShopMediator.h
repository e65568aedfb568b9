// The shop's mediator: asks for tab 1 on each registration and for a tab
// when the bar changes to it, draws only the answer to the latest list
// request, pages four offers at a time, and runs the buy flow: the money or
// gold check on the unit price, the quantity dialog, the check of the
// total and the purchase (one in flight, through the spend guard), with the
// roads to the consumables tab after a money shortage and to the recharge
// gate after a gold shortage. Its state (the list, the page, the item to
// seek) lives across visits.
#pragma once

#include "modules/shop/ShopEvents.h"
#include "modules/shop/ShopFrame.h"
#include "modules/shop/requests.h"
#include "shell/framework/CallbackScope.h"
#include "shell/framework/Mediator.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace ui {
struct ModuleContext;
}

namespace shop {

class ShopMediator : public shell::MediatorOf<ShopFrame> {
public:
    static constexpr std::string_view kName = "shangChengMeditor";
    // The consumables tab, and the item the money-shortage road seeks there.
    static constexpr int XiaoHaoLei = 2;
    static constexpr int kShortageItem = 100003;

    ShopMediator(ui::ModuleContext& context, std::shared_ptr<ShopFrame> frame);

    void onRegister() override;
    void onRemove() override;

    const std::vector<ShopItemViewVO>& currentDataList() const { return m_list; }
    int currentPage() const { return m_page; }
    int goToId() const { return m_goToId; }
    const std::optional<Order>& order() const { return m_order; }

private:
    void askList(int tab);
    void onList(std::uint64_t request, ShopList list);
    void showPage();
    void onTab(platform::Event& event);
    void onFlip(platform::Event& event);
    void onBuyEvent(platform::Event& event);
    void onOk(platform::display::MouseEvent& event);
    void onCancel(platform::display::MouseEvent& event);
    void onBought(Purchase purchase);
    void onBack(platform::display::MouseEvent& event);
    void onRecharge(platform::display::MouseEvent& event);
    void onWarehouse(platform::display::MouseEvent& event);
    void askGoldRecharge();
    void moneyShortage();
    void closeDialog();

    ui::ModuleContext& m_context;
    std::vector<ShopItemViewVO> m_list;
    int m_page = 1;
    int m_goToId = 0;
    // The purchase the dialog is filling (the envelope's body).
    std::optional<Order> m_order;
    std::uint64_t m_listRequest = 0;
    // Until this registration's first list is drawn, the cells buy nothing.
    bool m_drawn = false;
};

} // namespace shop
