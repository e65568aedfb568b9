/*
 * Drives the warehouse screen from tab events, clicks and server answers. Selecting a tab either
 * asks for the list or draws a kept one. An answer is sorted by kind into m_kept, the selected
 * kind becomes m_shown, and showList and showPage cut the current page of cards out of it. m_shown
 * also decides whether a tab change asks again, so its emptiness matters beyond drawing. Late
 * answers are held off twice: by the request number, and by the m_showing scope that ends with the
 * tab.
 */
#include "modules/items/StorageMed.h"

#include "modules/items/StorageEvent.h"
#include "platform/core/Clock.h"
#include "platform/core/MainLoop.h"
#include "platform/display/MouseEvent.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/framework/Navigator.h"
#include "shell/language/LanguageRunner.h"
#include "shell/root/Application.h"
#include "ui/kit/ModuleContext.h"
#include "ui/tabs/TabEvent.h"

namespace items {

using platform::Value;
using platform::display::MouseEvent;
using shell::Step;

StorageMed::StorageMed(ui::ModuleContext& context, std::shared_ptr<CangKuFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
    , m_use(context)
{
}

// Listens to the tabs alone; the buttons and the card list get their listeners in onTabSelected.
void StorageMed::onRegister()
{
    StorageFrame& page = *frame().page;
    listen(page, ui::TabEvent::TAB_SELECTED, &StorageMed::onTabSelected);
    listen(page, ui::TabEvent::TAB_REMOVED, &StorageMed::onTabRemoved);
    // A visit starts from nothing: the lists of the last one are not shown.
    for (auto& list : m_kept)
        list = Value::array();
    m_shown = Value::array();
}

void StorageMed::onRemove()
{
    // The cards of this visit stop counting: nothing of it runs on.
    StorageFrame& page = *frame().page;
    for (auto& row : page.fix->listElementArr)
        static_cast<StorageElements&>(*row).countDown.stopCountDown();
    page.fix->clear();
    page.showclear();
    m_pageEars.clear();
    m_showing.cancelAll();
    m_use.cancel();
    for (auto& list : m_kept)
        list = Value::array();
    m_shown = Value::array();
}

void StorageMed::onTabSelected(platform::Event&)
{
    StorageFrame& page = *frame().page;
    m_current = 1;
    if (auto* tab = frame().navigator->selectedTab())
        m_title = tab->title;
    // The tokens of an earlier showing go before the two card list listeners are added again.
    m_pageEars.clear();
    listen(*page.btn_prev, MouseEvent::CLICK, &StorageMed::onPrev);
    listen(*page.btn_next, MouseEvent::CLICK, &StorageMed::onNext);
    listen(*page.btn_back, MouseEvent::CLICK, &StorageMed::onBack);
    listen(*page.btn_shop, MouseEvent::CLICK, &StorageMed::onShop);
    m_pageEars.push_back(
        page.fix->addEventListener(StorageEvent::SHIYOUNG, [this](platform::Event& e) { onUse(e); }));
    m_pageEars.push_back(
        page.fix->addEventListener(StorageEvent::UPDATE, [this](platform::Event& e) { onUpdate(e); }));
    // Both stay off until showPage knows how many pages there are.
    page.btn_prev->setEnable(false);
    page.btn_next->setEnable(false);
    m_context.calls.titleBar().changStatus(shell::LanguageRunner::getLanguageText("Storage"));
    // m_shown still holds the list of the tab shown before. If that had five entries, the new tab
    // is drawn without a call; if it had none, the server is asked.
    if (m_shown.length() == 0)
        return askList();
    // kept() subtracts one from the kind without a check, so the kind must be 1 to 3 here.
    m_shown = kept(frame().selectedKind());
    showList();
}

void StorageMed::onTabRemoved(platform::Event&)
{
    StorageFrame& page = *frame().page;
    page.showclear();
    m_pageEars.clear();
    m_showing.cancelAll();
    page.fix->clear();
}

void StorageMed::askList()
{
    // The callback carries its own copy of the number, which onList compares with the newest one
    // given out.
    const std::uint64_t request = ++m_listRequest;
    requestStorageList(m_context.gateway, callbacks().wrap(m_showing.wrap([this, request](ItemList list) {
        onList(request, std::move(list));
    })));
}

void StorageMed::onList(std::uint64_t request, ItemList list)
{
    if (request != m_listRequest)
        return; // a newer list is on its way
    StorageFrame& page = *frame().page;
    // Returning here leaves m_kept and m_shown as they were, so a failed answer does not wipe the
    // lists already held.
    if (list.result != ListResult::Listed) {
        page.fix->clear();
        page.showNews();
        return;
    }
    for (auto& kept : m_kept)
        kept = Value::array();
    // Each expiring item counts to its own deadline from now on, however often it is drawn.
    const double now = double(m_context.loop.clock().nowMs());
    for (const Value& entry : list.entries.elements()) {
        const int kind = entry["fenLeiType"].toInt32();
        if (kind < 1 || kind > 3)
            continue;
        // The deadline is written into a clone, so the answer's own entry stays unchanged.
        Value copy = entry.clone();
        // reachTime is the time left in milliseconds: 2000 received at 10000 gives expiresAt
        // 12000. Missing or "0" sets no deadline.
        const Value reach = entry["reachTime"];
        if (!reach.isNullish() && reach.toString() != "0")
            copy.set("expiresAt", now + reach.toNumber());
        m_kept[size_t(kind - 1)].push(copy);
    }
    // Kind 0 means no list can be picked, and kept(0) would index before the array.
    const int kind = frame().selectedKind();
    m_shown = kind ? kept(kind) : Value::array();
    showList();
}

void StorageMed::showList()
{
    StorageFrame& page = *frame().page;
    page.showclear();
    const int n = int(m_shown.length());
    // Rounds up: 5 items give (5 + 3) / 4 = 2 pages. No items give 0 pages, and the clamp below
    // then makes the current page 0 too.
    m_total = (n + kPageSize - 1) / kPageSize;
    // A list that shrank (the last item of the last page used) shows its last page.
    m_current = std::clamp(m_current, std::min(1, m_total), m_total);
    showPage();
}

void StorageMed::showPage()
{
    StorageFrame& page = *frame().page;
    page.btn_prev->setEnable(m_current > 1);
    page.btn_next->setEnable(m_current < m_total);
    page.setValue(m_current, m_total);
    // Page 2 starts at index 4. Page 0, the empty list, would give -4 and is raised to 0.
    m_first = std::max(0, (m_current - 1) * kPageSize);
    Value entries = Value::array();
    const int n = int(m_shown.length());
    for (int i = m_first; i < std::min(n, m_first + kPageSize); ++i)
        entries.push(m_shown[size_t(i)]);
    page.fix->setDataProvider(entries);
}

void StorageMed::onPrev(MouseEvent&)
{
    if (m_current <= 1)
        return;
    --m_current;
    showPage();
}

void StorageMed::onNext(MouseEvent&)
{
    if (m_current >= m_total)
        return;
    ++m_current;
    showPage();
}

void StorageMed::onUse(platform::Event& event)
{
    const Value record = static_cast<StorageEvent&>(event)._obj;
    ItemUse::Item item {record["itemID"], record["type"].toInt32(), record["baseId"].toString()};
    // Used and Expired both make the kept lists out of date, so they ask again; Stopped changes
    // nothing on the screen.
    m_use.start(std::move(item), callbacks().wrap([this](ItemUse::End end) {
        switch (end) {
        case ItemUse::End::Used:
        case ItemUse::End::Expired:
            return askList();
        case ItemUse::End::ToSquad:
            return leaveFor("playersFacade");
        case ItemUse::End::Stopped:
            return;
        }
    }));
}

void StorageMed::onUpdate(platform::Event&)
{
    askList();
}

void StorageMed::onBack(MouseEvent&)
{
    leaveFor("mainInterFaceFacade");
}

void StorageMed::onShop(MouseEvent&)
{
    leaveFor("shopFacade");
}

void StorageMed::leaveFor(std::string_view field)
{
    // The steps are ordered: this screen's facade is disposed before the next one starts.
    m_context.navigator.go({Step::dispose("storageFacade"), Step::startFacade(field)});
}

} // namespace items
