/*
 * Runs the VIP pop-up from opening to claim. Each time the frame reaches the stage it is blanked,
 * m_pages is filled from the local table and a numbered state request goes out; the reply adds the
 * claim data to those pages and draws the club's page. Paging and claiming then work on m_page and
 * m_pages, and m_drawn holds them back until a reply has been drawn. A successful claim asks for
 * the state again, which goes through the same drawing path.
 */
#include "modules/recharge/VipMed.h"

#include "data/ClientData.h"
#include "modules/recharge/requests.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/framework/Navigator.h"
#include "shell/root/Application.h"
#include "ui/boxes/AlertManager.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/ModuleContext.h"

#include <algorithm>

namespace recharge {

using platform::display::MouseEvent;

VipMed::VipMed(ui::ModuleContext& context, std::shared_ptr<VipFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
{
}

// At level 5 with 3000 of 5000 the text names 2000 gold and VIP6. The amount stops at 0 when exp
// exceeds expmax, and level 9 or above gets the top-level text.
std::string VipMed::tipText(int viplv, double exp, double expmax)
{
    if (viplv >= kTopLevel)
        return "您当前VIP等级已达到最高级别";
    return "只要再充值" + numberText(std::max(0.0, expmax - exp)) + "金币,就能成为VIP"
        + std::to_string(viplv + 1);
}

void VipMed::onRegister()
{
    // Both listeners go on before the pop-up is added, because adding it can raise the first event
    // at once.
    listen(frame(), platform::Event::ADDED_TO_STAGE, &VipMed::onAddedToStage);
    listen(frame(), platform::Event::REMOVED_FROM_STAGE, &VipMed::onRemovedFromStage);
    shell::Application::interese()->popupManager().addPopUp(framePtr());
}

void VipMed::onRemove()
{
    shell::Application::interese()->popupManager().removePopUp(&frame());
}

void VipMed::onAddedToStage(platform::Event& event)
{
    // Ignores the event when its target is another node, which would otherwise blank the screen
    // and ask again.
    if (event.target() != &frame())
        return;
    VipFrame& popup = frame();
    listen(*popup.btn_close, MouseEvent::CLICK, &VipMed::onClose);
    listen(*popup.btn_prev, MouseEvent::CLICK, &VipMed::onPrevious);
    listen(*popup.btn_next, MouseEvent::CLICK, &VipMed::onNext);
    listen(*popup.btn_chongzhi, MouseEvent::CLICK, &VipMed::onRecharge);
    listen(*popup.btn_lingqu, MouseEvent::CLICK, &VipMed::onClaim);
    popup.btn_prev->setEnable(false);
    popup.btn_next->setEnable(true);
    // Nothing of the last opening: the figures, the bar and the gift wait
    // for this opening's state, and the claim stays shut till then.
    m_drawn = false;
    m_page = 1;
    popup.txt_level->setText("");
    popup.txt_vip->setText("");
    popup.txt_progress->setText("");
    popup.txt_tip->setText("");
    popup.txt_headerLevel->setText("");
    popup.txt_page->setText("1/1");
    popup.txt_giftName->setText("奖励物品");
    popup.giftIcon->setBitmapData(nullptr);
    popup.giftCount->SetValueNum("", 23, 27, "numA_", 14);
    popup.btn_lingqu->setEnable(false);
    popup.drawBar(0, 0);
    popup.showLines({});
    // Emptied before the refill, so the list holds one page per level however often the screen
    // opens.
    m_pages.clear();
    auto& hub = data::ClientData::shared();
    for (int level = 1; level <= kTopLevel; ++level) {
        Page page;
        if (const data::Vipview* row = hub.getVipmesg(std::to_string(level))) {
            const std::string_view texts[] = {row->description1, row->description2, row->description3,
                row->description4, row->description5, row->description6, row->description7, row->description8,
                row->description9, row->description10, row->description11, row->description12};
            // The number is the text's own position in the row, not a running count: with "a" in
            // the second place the lines read 1., 3., 4.
            for (size_t k = 0; k < std::size(texts); ++k)
                if (texts[k] != "a")
                    page.lines.push_back(std::to_string(k + 1) + "." + std::string(texts[k]));
            page.item = std::to_string(row->item);
            page.itemnumber = row->itemnumber;
        } else {
            platform::log::debug(
                "recharge", "VIP level ", level, " is not in the VIP table; its page is empty");
        }
        // A level missing from the table still gets its empty page, which keeps level k at index k
        // - 1.
        m_pages.push_back(std::move(page));
    }
    // Asked last, since onState drops a reply that finds no pages.
    askState();
}

void VipMed::onRemovedFromStage(platform::Event& event)
{
    if (event.target() != &frame())
        return;
    // With the pages gone, a reply that arrives after closing is dropped.
    m_pages.clear();
    frame().showLines({});
}

void VipMed::askState()
{
    const std::uint64_t request = ++m_stateRequest;
    requestVipState(m_context.gateway, callbacks().wrap([this, request](std::optional<VipState> state) {
        if (state)
            onState(request, *state);
    }));
}

// Takes the reply to the latest request only, and only while the pages exist. Everything is stored
// before showPage draws it.
void VipMed::onState(std::uint64_t request, const VipState& state)
{
    if (request != m_stateRequest || m_pages.empty())
        return;
    VipFrame& popup = frame();
    ui::putText(*popup.txt_progress, numberText(state.exp) + "/" + numberText(state.expmax));
    ui::putText(*popup.txt_level, std::to_string(state.viplv));
    ui::putText(*popup.txt_vip, "VIP " + std::to_string(state.viplv));
    ui::putText(*popup.txt_tip, tipText(state.viplv, state.exp, state.expmax));
    popup.drawBar(state.exp, state.expmax);
    // Level 0 shows page 1 and level 12 shows page 9. The reply after a claim passes here too, so
    // it also turns back to the club's own page.
    m_page = std::clamp(state.viplv, 1, kTopLevel);
    for (size_t level = 0; level < m_pages.size(); ++level) {
        Page& page = m_pages[level];
        // The reply's list may be shorter than nine; a level past its end loses its flag and
        // reward id, including those of an earlier reply.
        page.claimable = level < state.rewards.size() && state.rewards[level].first;
        page.rewardId = level < state.rewards.size() ? state.rewards[level].second : std::string();
    }
    m_activityId = state.activityId;
    // Must precede showPage, which reads it to enable the claim button.
    m_drawn = true;
    showPage();
}

// Draws m_page in full. It indexes m_pages by m_page - 1, so the pages must be filled and m_page
// must lie in 1 to 9.
void VipMed::showPage()
{
    VipFrame& popup = frame();
    popup.btn_prev->setEnable(m_page > 1);
    popup.btn_next->setEnable(m_page < kTopLevel);
    const Page& page = m_pages[size_t(m_page - 1)];
    popup.showLines(page.lines);
    ui::putText(*popup.txt_page, std::to_string(m_page) + "/" + std::to_string(kTopLevel));
    ui::putText(*popup.txt_headerLevel, std::to_string(m_page));
    const data::Items* item = data::ClientData::shared().getItemByID(page.item);
    if (!item)
        platform::log::debug("recharge", "the VIP gift ", page.item, " is not in the item table");
    ui::putText(*popup.txt_giftName, item ? std::string_view(item->name) : std::string_view());
    // Cleared first, so the previous page's gift does not stay when this one has no item or no
    // icon.
    popup.giftIcon->setBitmapData(nullptr);
    if (item && !std::string_view(item->icon).empty())
        m_context.pictures.loadLoose("items/" + std::string(item->icon), popup.giftIcon);
    popup.giftCount->SetValueNum(std::to_string(page.itemnumber), 23, 27, "numA_", 14);
    popup.btn_lingqu->setEnable(m_drawn && page.claimable);
}

void VipMed::onPrevious(MouseEvent&)
{
    if (!m_drawn || m_page <= 1)
        return;
    --m_page;
    showPage();
}

void VipMed::onNext(MouseEvent&)
{
    if (!m_drawn || m_page >= kTopLevel)
        return;
    ++m_page;
    showPage();
}

void VipMed::onClaim(MouseEvent&)
{
    if (!m_drawn || m_pages.empty())
        return;
    // The reference is used only until the request is made; the callback captures no page, because
    // the list may be emptied meanwhile.
    const Page& page = m_pages[size_t(m_page - 1)];
    if (!page.claimable)
        return;
    requestClaim(m_context.spend, frame().btn_lingqu.get(), page.rewardId, m_activityId,
        callbacks().wrap([this](bool claimed) {
            if (!claimed)
                return;
            ui::AlertManager::showAlertMessage("领取成功", "2");
            // Asks the server instead of clearing the flag here.
            askState();
        }));
}

void VipMed::onRecharge(MouseEvent&)
{
    m_context.calls.rechargeGate().openFor(shell::calls::RechargeCaller::Vip);
}

void VipMed::onClose(MouseEvent&)
{
    m_context.navigator.go({shell::Step::closerFacade("vipFacade")});
}

} // namespace recharge
