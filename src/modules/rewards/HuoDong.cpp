/*
 * Drives the activity pop-up: one mediator for the whole window fetches the lists and fills the
 * tabs, and one smaller mediator per tab handles its details and claims. Choosing an entry asks
 * for its detail, the reply draws the tiers, and a tier's button sends a claim for the activity
 * drawn. The tab mediators work through listeners on their frames from construction on, without
 * being registered, and share the facade's run scope for their replies.
 */
#include "modules/rewards/HuoDong.h"

#include "platform/core/MainLoop.h"
#include "platform/display/MouseEvent.h"
#include "shell/framework/EventBus.h"
#include "shell/framework/Navigator.h"
#include "shell/root/Application.h"
#include "ui/boxes/PromptText.h"
#include "ui/kit/ModuleContext.h"
#include "ui/tabs/TabEvent.h"

namespace rewards {

using platform::display::MouseEvent;

namespace {

constexpr std::string_view kField = "huodong";

} // namespace

// ---- HuoDongTabMed ----

HuoDongTabMed::HuoDongTabMed(
    ui::ModuleContext& context, HuoDongTabFrame& frame, std::shared_ptr<shell::CallbackScope> runScope)
    : m_context(context)
    , m_frame(frame)
    , m_runScope(std::move(runScope))
{
    // These two listeners are kept apart from m_listenTokens, so they outlast stopListening and
    // let the tab start again when it is next chosen.
    m_frameTokens.push_back(m_frame.addEventListener<platform::Event>(
        ui::TabBtnEvent::TAB_CLICK, [this](platform::Event& event) { addEvents(event); }));
    m_frameTokens.push_back(m_frame.addEventListener<platform::Event>(
        platform::Event::REMOVED_FROM_STAGE, [this](platform::Event& event) { removeEvents(event); }));
}

HuoDongTabMed::~HuoDongTabMed() = default;

void HuoDongTabMed::addEvents(platform::Event& event)
{
    // The inner strip sp raises the same event type, so the target tells the tab's own event from
    // an entry's. Without the m_listening check a second showing would add the listeners twice,
    // and one press would ask or claim twice.
    if (event.target() != &m_frame || m_listening)
        return;
    m_listening = true;
    m_listenTokens.push_back(m_frame.sp->addEventListener<platform::Event>(
        ui::TabBtnEvent::TAB_CLICK, [this](platform::Event& chosen) { set_click(chosen); }));
    m_listenTokens.push_back(
        shell::EventBus::addEvent("getReward", [this](shell::BaseEvent& pressed) { lingqu_click(pressed); }));
}

void HuoDongTabMed::removeEvents(platform::Event& event)
{
    if (event.target() != &m_frame)
        return;
    // A press on the tab already shown takes its page off and puts it back in
    // one go: the tab stops listening only if it is still away afterwards.
    m_deferred.cancelAll();
    m_context.loop.callLater(m_deferred.wrap([this] {
        if (!m_frame.stage())
            stopListening();
    }));
}

// Dropping the tokens is what ends the listening; the flag is reset with them so that addEvents
// can attach anew.
void HuoDongTabMed::stopListening()
{
    m_listening = false;
    m_listenTokens.clear();
}

void HuoDongTabMed::set_click(platform::Event& event)
{
    auto* chosen = dynamic_cast<ui::TabBtnEvent*>(&event);
    if (!chosen || event.target() != m_frame.sp.get())
        return;
    _huodongid = chosen->_obj.toInt32();
    // Each request carries its number. If entry A is asked as 1 and B as 2, A's late reply finds
    // m_asked at 2 and is dropped.
    const std::uint64_t asked = ++m_asked;
    const int id = _huodongid;
    requestActivityDetail(m_context.gateway, m_frame.tab(), id,
        m_runScope->wrap([this, id, asked](ActivityDetail detail) { huodongMessage(detail, id, asked); }));
}

void HuoDongTabMed::huodongMessage(const ActivityDetail& detail, int id, std::uint64_t asked)
{
    ++m_answers;
    // Of two details asked for, only the latest is drawn.
    if (asked != m_asked || detail.result != ActivityDetailResult::Shown)
        return;
    // Set together with the drawing, so a failed or outdated reply leaves both the old tiers and
    // their id in place for claims.
    m_shownId = id;
    m_frame.showDetail(detail);
}

void HuoDongTabMed::lingqu_click(shell::BaseEvent& event)
{
    const platform::Value& payload = event.data();
    const double row = payload["row"].toNumber();
    auto& tiers = m_frame.huoDongSanCeng->tiers;
    // Written as a negation so that a row that is not a number is refused along with negative
    // ones; a plain row < 0 would let it through.
    if (!(row >= 0) || size_t(row) >= tiers.size())
        return;
    auto& tier = *tiers[size_t(row)];
    // Only a button of this tab's own pane, on the screen now, claims here.
    if (!tier.stage())
        return;
    // The reply may come after the tier's button is gone; the weak pointer neither keeps it alive
    // nor dangles.
    std::weak_ptr<ui::Button> button = tier.btn_get;
    tier.btn_get->setEnable(false);
    // The claim names the activity whose tiers are drawn, not one asked for since.
    requestActivityClaim(m_context.spend, tier.btn_get.get(), m_frame.tab(), tier.jiangLiId, m_shownId,
        m_runScope->wrap([this, button](ActivityClaim claim) { golingqu(claim, button); }));
}

// The button was turned off before sending. It comes back only on the XianShi tab with claims
// left: shengyucishu 2 turns it on, 0 leaves it off. A result other than Claimed leaves it off
// without a message.
void HuoDongTabMed::golingqu(const ActivityClaim& claim, const std::weak_ptr<ui::Button>& button)
{
    ++m_answers;
    if (claim.result != ActivityClaimResult::Claimed)
        return;
    ui::PromptText::show(activityClaimMessage(m_frame.tab(), claim));
    if (m_frame.tab() == ActivityTab::XianShi && claim.shengyucishu > 0)
        if (auto pressed = button.lock())
            pressed->setEnable(true);
}

// ---- HuoDongMed ----

HuoDongMed::HuoDongMed(ui::ModuleContext& context, std::shared_ptr<HuoDongFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
{
}

void HuoDongMed::onRegister()
{
    // Placed by hand rather than centred: x splits what the window leaves of a 960 wide screen
    // evenly, y is fixed at 80, and other pop-ups stay open.
    callHuodong();
    shell::Application::interese()->popupManager().addPopUp(framePtr(),
        {.removeOthers = false, .centre = false, .x = int((960 - HuoDongFrame::kWidth) / 2), .y = 80});
    listen(*frame().btn_close, MouseEvent::CLICK, &HuoDongMed::close_click);
}

void HuoDongMed::onRemove()
{
    if (frame().parent())
        shell::Application::interese()->popupManager().removePopUp(&frame());
}

void HuoDongMed::callHuodong()
{
    requestActivityList(m_context.gateway, callbacks().wrap([this](ActivityList list) { goHuoDong(list); }));
}

void HuoDongMed::goHuoDong(const ActivityList& list)
{
    ++m_answers;
    // On any other result the tabs keep what they held.
    if (list.result != ActivityListResult::Shown)
        return;
    HuoDongFrame& popup = frame();
    popup.selectTabBtn->selectIndex(0);
    popup.xianshihuodong->setValue(list.xianshi);
    popup.yongjiuhuodong->setValue(list.yongjiu);
    // The kaifu and buchang tabs are optional: each is brought up only for a list that is present
    // and not empty, and is shown before it is filled.
    if (list.kaifu && !list.kaifu->empty()) {
        popup.showKaiFu();
        popup.kaifuhuodong->setValue(*list.kaifu);
    }
    if (list.buchang && !list.buchang->empty()) {
        popup.showBuchang();
        popup.buchanghuodong->setValue(*list.buchang);
    }
}

// Empties the two lists that goHuoDong fills on every shown reply, then leaves the closing to the
// navigator.
void HuoDongMed::close_click(MouseEvent&)
{
    frame().xianshihuodong->clearEntries();
    frame().yongjiuhuodong->clearEntries();
    m_context.navigator.go({shell::Step::closerFacade(kField)});
}

// ---- HuoDongFacade ----

HuoDongFacade::HuoDongFacade(ui::ModuleContext& context)
    : Facade(std::string(kField))
    , m_context(context)
{
}

HuoDongFacade::~HuoDongFacade() = default;

void HuoDongFacade::onInit()
{
    m_frame = std::make_shared<HuoDongFrame>(m_context.pictures);
    m_med = std::make_shared<HuoDongMed>(m_context, m_frame);
    // The array position is the ActivityTab value, so the enum must cover 0 up to the array's size
    // without gaps. The mediators hold references into m_frame, which therefore has to exist first
    // and outlive them.
    for (size_t i = 0; i < m_tabMeds.size(); ++i)
        m_tabMeds[i]
            = std::make_unique<HuoDongTabMed>(m_context, m_frame->tabFrame(ActivityTab(i)), m_runScope);
}

void HuoDongFacade::onStart()
{
    registerMediator(m_med);
}

void HuoDongFacade::dispose()
{
    disposeMediators();
}

} // namespace rewards
