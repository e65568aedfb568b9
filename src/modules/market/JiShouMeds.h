// The market's mediators. JiShouMed puts the module frame up and takes it
// away; JiaoYiMed stands over the buy hall and has no behaviour of its own;
// one CategoryMed per category asks for its pages (its `currPage` lives for
// the run), draws only the latest answer of the category on show, and buys
// through the spend guard; ChuShouMed runs the sell hall: both lists and
// their pages, the sale form and its check, listing and withdrawing.
#pragma once

#include "modules/market/BuyHall.h"
#include "modules/market/JiShouFrame.h"
#include "modules/market/SellHall.h"
#include "modules/market/requests.h"
#include "platform/display/MouseEvent.h"
#include "shell/framework/Mediator.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace ui {
struct ModuleContext;
}

namespace market {

class JiShouMed : public shell::MediatorOf<jiShouFrame> {
public:
    static constexpr std::string_view kName = "jiShouMed";
    JiShouMed(ui::ModuleContext& context, std::shared_ptr<jiShouFrame> frame);
    void onRegister() override;
    void onRemove() override;

private:
    ui::ModuleContext& m_context;
};

class JiaoYiMed : public shell::MediatorOf<JiaoYiFrame> {
public:
    static constexpr std::string_view kName = "jiaoyiMed";
    explicit JiaoYiMed(std::shared_ptr<JiaoYiFrame> frame);
};

class CategoryMed : public shell::MediatorOf<CategoryFrame> {
public:
    // INDEX is the category's place in JiaoYiFrame::kCategories.
    CategoryMed(ui::ModuleContext& context, std::shared_ptr<JiaoYiFrame> hall, size_t index);
    void onRegister() override;

    int type() const { return m_type; }
    int currPage() const { return m_currPage; }
    // Back to a first visit: page 1, no rows, and no answer still out is drawn.
    void reset();

private:
    void ask(int sort);
    void onPage(std::uint64_t request, ListingPage page);
    void onCategory(platform::Event& event);
    void onFlip(platform::Event& event);
    void onSort(platform::display::MouseEvent& event);
    void onBuy(platform::Event& event);
    void onBought(BuyResult result);
    void onBack(platform::display::MouseEvent& event);

    ui::ModuleContext& m_context;
    std::shared_ptr<JiaoYiFrame> m_hall;
    size_t m_index;
    int m_type;
    int m_currPage = 1;
    std::uint64_t m_request = 0;
};

class ChuShouMed : public shell::MediatorOf<chuShouFrame> {
public:
    static constexpr std::string_view kName = "chushouMed";
    ChuShouMed(ui::ModuleContext& context, std::shared_ptr<chuShouFrame> frame);
    void onRegister() override;

    int currPage() const { return m_currPage; }
    int currPage1() const { return m_currPage1; }
    const std::optional<StorageEntry>& chosen() const { return m_chosen; }
    // Back to a first visit: both pages 1, empty lists and form.
    void reset();

private:
    void ask();
    void onHall(std::uint64_t request, SellHall hall);
    void onShown(platform::Event& event);
    void onSelect(platform::Event& event);
    void onOk(platform::display::MouseEvent& event);
    void onSold(SaleResult result);
    void onClear(platform::display::MouseEvent& event);
    void onStorageFlip(platform::Event& event);
    void onListingFlip(platform::Event& event);
    void onWithdraw(platform::Event& event);
    void onWithdrawn(WithdrawResult result);
    void onBack(platform::display::MouseEvent& event);
    void onShop(platform::display::MouseEvent& event);
    void emptyForm();

    ui::ModuleContext& m_context;
    int m_currPage = 1;
    int m_currPage1 = 1;
    std::optional<StorageEntry> m_chosen;
    std::uint64_t m_request = 0;
};

} // namespace market
