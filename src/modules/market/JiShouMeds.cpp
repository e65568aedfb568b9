/*
 * Runs the market's flow: one mediator places the frame, one per category asks for listings and
 * buys, and one runs the sell hall. An event from the view leads to a request, a wrapped callback
 * brings the answer back into the mediator, and the mediator draws it. List requests are numbered
 * so that an overtaken answer can be dropped. After a purchase, sale or withdrawal that succeeds,
 * the lists are asked for again rather than edited in place.
 */
#include "modules/market/JiShouMeds.h"

#include "modules/market/JiShouEvent.h"
#include "modules/market/SaleCheck.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/framework/Navigator.h"
#include "shell/root/Application.h"
#include "ui/boxes/AlertManager.h"
#include "ui/boxes/PromptText.h"
#include "ui/kit/ModuleContext.h"
#include "ui/paging/FlipPageEvent.h"
#include "ui/tabs/TabEvent.h"

namespace market {

using platform::display::MouseEvent;
using shell::Step;

namespace {

constexpr std::string_view kModule = "jishouFacade";

// An empty message shows nothing, so callers can pass on the text of any result without first
// sorting out the silent ones.
void prompt(std::string_view message)
{
    if (!message.empty())
        ui::PromptText::show(message);
}

// The registry names of the three category mediators, in category order.
constexpr std::string_view kCategoryMeds[] = {"cailiaoMed", "qiuxingkaMed", "qitaMed"};

} // namespace

// The module frame.

JiShouMed::JiShouMed(ui::ModuleContext& context, std::shared_ptr<jiShouFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
{
}

void JiShouMed::onRegister()
{
    shell::Application::interese()->mainFrame()->addChild(framePtr());
    m_context.calls.titleBar().changStatus("交易大厅");
}

void JiShouMed::onRemove()
{
    // Only the market's own view: whatever else stands on the main layer is another module's.
    if (auto* holder = frame().parent())
        holder->removeChild(&frame());
}

JiaoYiMed::JiaoYiMed(std::shared_ptr<JiaoYiFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
{
}

// A category.

CategoryMed::CategoryMed(ui::ModuleContext& context, std::shared_ptr<JiaoYiFrame> hall, size_t index)
    : MediatorOf(std::string(kCategoryMeds[index]), hall->pages[index])
    , m_context(context)
    , m_hall(std::move(hall))
    , m_index(index)
    , m_type(JiaoYiFrame::kCategories[index].type)
{
}

void CategoryMed::onRegister()
{
    CategoryFrame& page = frame();
    // Heard on the page itself and not on the button column, so each mediator answers for its own
    // category only.
    listen(page, ui::TabBtnEvent::TAB_CLICK, &CategoryMed::onCategory);
    listen(*page.btn_fanhui, MouseEvent::CLICK, &CategoryMed::onBack);
    listen(*page.btn_paixu, MouseEvent::CLICK, &CategoryMed::onSort);
    listen(*page.flipPageBar, ui::FlipPageEvent::FLIP_PAGE_EVENT, &CategoryMed::onFlip);
    listen(*page.fix, JiShouEvent::GOUMAI, &CategoryMed::onBuy);
}

void CategoryMed::reset()
{
    m_currPage = 1;
    // Raising the number makes an answer still on its way stale, so the last club's listings
    // cannot fill the emptied page.
    ++m_request;
    frame().show({}, 0, 0);
}

void CategoryMed::ask(int sort)
{
    // The callback carries the number it was sent with. If request 5 is out and a flip sends 6,
    // the answer to 5 is dropped in onPage, even if it arrives last.
    const std::uint64_t request = ++m_request;
    requestListings(m_context.gateway, {.type = m_type, .page = m_currPage, .sort = sort},
        callbacks().wrap([this, request](ListingPage page) { onPage(request, std::move(page)); }));
}

void CategoryMed::onPage(std::uint64_t request, ListingPage page)
{
    // Only the latest answer, and only while its category is on show.
    if (request != m_request || m_hall->shownCategory() != int(m_index))
        return;
    // A failed request leaves the rows and the page bar as they were.
    if (page.result != PageResult::Listed) {
        ui::AlertManager::showAlertMessage("请求失败", "2");
        return;
    }
    frame().show(page.listings, page.currentPage, page.totalPage);
}

void CategoryMed::onCategory(platform::Event&)
{
    // m_currPage is not set back, so returning to a category asks for the page it was left on.
    ask(0);
}

void CategoryMed::onFlip(platform::Event&)
{
    // The page bar holds the page number; it is copied here because ask reads m_currPage.
    m_currPage = frame().flipPageBar->currentCount();
    ask(0);
}

void CategoryMed::onSort(MouseEvent&)
{
    ask(1);
}

void CategoryMed::onBuy(platform::Event& event)
{
    const platform::Value& sent = static_cast<JiShouEvent&>(event)._obj;
    const Listing listing = Listing::from(sent);
    // The row's button is the control: one purchase in flight per button.
    const void* control = nullptr;
    // Finds the row that shows the listing, as the event brings only the value. Both the id and
    // the seller must match.
    for (jiaoYiItems* row : frame().rows())
        if (row->listing() && row->listing()->id.toString() == listing.id.toString()
            && row->listing()->sellerUuid == listing.sellerUuid)
            control = row->btn_goumai.get();
    // No row shows this listing, so there is no button to tie the purchase to, and nothing is
    // sent.
    if (!control)
        return;
    requestBuyListing(m_context.spend, control, m_type, listing,
        callbacks().wrap([this](BuyResult result) { onBought(result); }));
}

void CategoryMed::onBought(BuyResult result)
{
    prompt(messageOf(result));
    if (result != BuyResult::Bought)
        return;
    // Reached only after a completed purchase: the title bar is brought up to date and the same
    // page asked for again.
    m_context.calls.titleBar().update();
    ask(0);
}

void CategoryMed::onBack(MouseEvent&)
{
    m_context.navigator.go({Step::closerFacade(kModule), Step::startFacade("manageFacade")});
}

// The sell hall.

ChuShouMed::ChuShouMed(ui::ModuleContext& context, std::shared_ptr<chuShouFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
{
}

void ChuShouMed::onRegister()
{
    chuShouFrame& hall = frame();
    listen(hall, ui::TabEvent::TAB_SELECTED, &ChuShouMed::onShown);
    listen(*hall.fixstorage, JiShouEvent::SELECT_GOODS, &ChuShouMed::onSelect);
    listen(*hall.fixchushou, JiShouEvent::CLEAR_XIAOSHOU, &ChuShouMed::onWithdraw);
    listen(*hall.flipPageBarstorage, ui::FlipPageEvent::FLIP_PAGE_EVENT, &ChuShouMed::onStorageFlip);
    listen(*hall.flipPageBarchushou, ui::FlipPageEvent::FLIP_PAGE_EVENT, &ChuShouMed::onListingFlip);
    listen(*hall.btn_ok, MouseEvent::CLICK, &ChuShouMed::onOk);
    listen(*hall.btn_clear, MouseEvent::CLICK, &ChuShouMed::onClear);
    listen(*hall.btn_fanhui, MouseEvent::CLICK, &ChuShouMed::onBack);
    listen(*hall.btn_shop, MouseEvent::CLICK, &ChuShouMed::onShop);
}

void ChuShouMed::reset()
{
    m_currPage = 1;
    m_currPage1 = 1;
    // One number guards both lists, since a single answer fills them; raising it drops an answer
    // meant for the previous club.
    ++m_request;
    emptyForm();
    frame().showStorage({}, 0, 0);
    frame().showListings({}, 0, 0);
    frame().txt_chushounum->setText("");
}

void ChuShouMed::ask()
{
    // One request brings both lists: m_currPage is the storage page and m_currPage1 the page of
    // the club's own listings, so flipping either bar fetches both again.
    const std::uint64_t request = ++m_request;
    requestSellHall(m_context.gateway, m_currPage, m_currPage1,
        callbacks().wrap([this, request](SellHall hall) { onHall(request, std::move(hall)); }));
}

void ChuShouMed::onHall(std::uint64_t request, SellHall hall)
{
    // Only the latest answer, and only while the hall is on show.
    if (request != m_request || !hall.read || !frame().parent())
        return;
    chuShouFrame& page = frame();
    page.showStorage(hall.storage, hall.storagePage, hall.storagePages);
    page.showListings(hall.listings, hall.listingPage, hall.listingPages);
    // Both counts are joined as text: "3" and "10" give "3/10".
    page.txt_chushounum->setText(hall.currentSellNum + "/" + hall.totalSellNum);
}

void ChuShouMed::onShown(platform::Event&)
{
    // Each showing of the hall starts with nothing chosen, then fetches both lists at the pages
    // last used.
    emptyForm();
    ask();
}

void ChuShouMed::onSelect(platform::Event& event)
{
    // The parsed entry is kept here so that onOk can send its id without going back to the storage
    // row.
    m_chosen = StorageEntry::from(static_cast<JiShouEvent&>(event)._obj);
    frame().choose(*m_chosen);
}

void ChuShouMed::onOk(MouseEvent&)
{
    if (!m_chosen)
        return;
    chuShouFrame& page = frame();
    // The typed texts are checked before anything is sent; a verdict other than Send shows its
    // message and leaves the form as typed.
    const Sale sale = checkSale(page.txt_jiage->text(), page.txt_shuliang->text());
    if (sale.verdict != SaleVerdict::Send)
        return prompt(messageOf(sale.verdict));
    // The OK button is the control here, as a row's button is for a purchase.
    requestSell(m_context.spend, page.btn_ok.get(), m_chosen->itemUUid, sale.price, sale.quantity,
        callbacks().wrap([this](SaleResult result) { onSold(result); }));
}

void ChuShouMed::onSold(SaleResult result)
{
    prompt(messageOf(result));
    if (result != SaleResult::Listed)
        return;
    m_context.calls.titleBar().update();
    emptyForm();
    // Going back one page means that a storage page emptied by this sale is not asked for: page 3
    // becomes 2, while page 1 stays 1.
    if (m_currPage >= 2)
        --m_currPage;
    ask();
}

void ChuShouMed::onClear(MouseEvent&)
{
    emptyForm();
}

void ChuShouMed::onStorageFlip(platform::Event&)
{
    m_currPage = frame().flipPageBarstorage->currentCount();
    ask();
}

void ChuShouMed::onListingFlip(platform::Event&)
{
    m_currPage1 = frame().flipPageBarchushou->currentCount();
    ask();
}

void ChuShouMed::onWithdraw(platform::Event& event)
{
    const OwnListing listing = OwnListing::from(static_cast<JiShouEvent&>(event)._obj);
    // A withdrawal goes through the gateway and takes no control, unlike a purchase or a sale,
    // which go through spend.
    requestWithdraw(
        m_context.gateway, listing, callbacks().wrap([this](WithdrawResult result) { onWithdrawn(result); }));
}

void ChuShouMed::onWithdrawn(WithdrawResult result)
{
    prompt(messageOf(result));
    // Unlike after a sale, the form and both page numbers stay as they are.
    if (result == WithdrawResult::Withdrawn)
        ask();
}

void ChuShouMed::onBack(MouseEvent&)
{
    // The frame and this mediator are reused by later starts, so the choice is cleared before
    // leaving.
    emptyForm();
    m_context.navigator.go({Step::closerFacade(kModule), Step::startFacade("manageFacade")});
}

void ChuShouMed::onShop(MouseEvent&)
{
    m_context.navigator.go({Step::closerFacade(kModule), Step::startFacade("shopFacade")});
}

void ChuShouMed::emptyForm()
{
    // The chosen entry and the visible form are cleared together: if m_chosen stayed set, onOk
    // could still act on an entry the form no longer shows.
    m_chosen.reset();
    frame().emptyForm();
}

} // namespace market
