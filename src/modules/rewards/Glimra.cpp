/*
 * Runs the membership pop-up: asks for the state, shows it on the frame and sends claims through
 * the spend guard. A state reply fills the membership and gift flags, a tab choice sets m_typeID,
 * and applyClaimRule combines both into whether the claim button can be pressed. A successful
 * claim changes no flag itself but asks for the state again, so the flags follow the server's
 * answers. The facade builds the frame first, then the mediator that shares it.
 */
#include "modules/rewards/Glimra.h"

#include "platform/device/PageBridge.h"
#include "platform/display/MouseEvent.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/framework/Navigator.h"
#include "shell/records/GameConfig.h"
#include "shell/root/Application.h"
#include "ui/boxes/PromptText.h"
#include "ui/kit/ModuleContext.h"
#include "ui/lists/ObjEvent.h"

namespace rewards {

using platform::display::MouseEvent;

namespace {

constexpr std::string_view kField = "glimraFacade";
// The claim kind of each tab: newcomer 2, daily 1, bonus 3.
constexpr int kKinds[] = {2, 1, 3};

} // namespace

GlimraMed::GlimraMed(ui::ModuleContext& context, std::shared_ptr<GlimraFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
{
}

// Listens before adding the pop-up, since going on stage raises the event that makes onShown
// attach the button listeners.
void GlimraMed::onRegister()
{
    listen(frame(), platform::Event::ADDED_TO_STAGE, &GlimraMed::onShown);
    shell::Application::interese()->popupManager().addPopUp(framePtr());
    askState();
}

// onClose may have taken the pop-up off already; the parent check avoids a second removal.
void GlimraMed::onRemove()
{
    if (frame().parent())
        shell::Application::interese()->popupManager().removePopUp(&frame());
}

void GlimraMed::onShown(platform::Event& event)
{
    GlimraFrame& popup = frame();
    if (event.target() != &popup)
        return;
    listen(*popup.btn_close, MouseEvent::CLICK, &GlimraMed::onClose);
    listen(*popup.tabList, TabselectList::SELECT_CLICK, &GlimraMed::onTab);
    listen(*popup.btn_get, MouseEvent::CLICK, &GlimraMed::onClaim);
    for (auto* button : {popup.btn_KTVk.get(), popup.btn_xufeiVk.get(), popup.meiri->btn_KTnianfei.get(),
             popup.meiri->btn_nianfei.get()})
        listen(*button, MouseEvent::CLICK, &GlimraMed::openPage);
    // selectIndex raises no event, so the tab, the panel and m_typeID are set by hand and must
    // agree: tab index 1 is the daily gift, kind 1.
    popup.tabList->selectIndex(1);
    popup.showPanel(1);
    m_typeID = 1;
    applyClaimRule();
}

void GlimraMed::askState()
{
    requestGlimraState(m_context.gateway, callbacks().wrap([this](GlimraState state) { onState(state); }));
}

void GlimraMed::onState(const GlimraState& state)
{
    ++m_answers;
    if (state.result != GlimraResult::Shown)
        return;
    m_vkboo = state.vipGift;
    // For a non-member the gift flags keep their earlier values; applyClaimRule needs m_vkboo as
    // well, so the button stays off whatever they say.
    if (m_vkboo) {
        m_xinshouboo = state.newPackage;
        m_meiriboo = state.dayPackage;
    }
    m_openId = state.openId;
    GlimraFrame& popup = frame();
    popup.xinshou->setbmp(m_vkboo);
    popup.setMember(m_vkboo, state.yearly);
    applyClaimRule();
}

void GlimraMed::applyClaimRule()
{
    GlimraFrame& popup = frame();
    // A gift flag that is true means already claimed. For a member on the newcomer tab (kind 2),
    // m_xinshouboo false turns the button on unless its claim is still out; kind 3 has nothing to
    // claim.
    const bool open = m_typeID == 1 ? !m_meiriboo : m_typeID == 2 ? !m_xinshouboo : false;
    popup.btn_get->setEnable(m_vkboo && open && !m_context.spend.busy(popup.btn_get.get()));
}

void GlimraMed::onTab(platform::Event& event)
{
    auto* chosen = dynamic_cast<ui::ObjEvent*>(&event);
    if (!chosen)
        return;
    // The bounds protect kKinds. Index and kind are not interchangeable: index 0 shows panel 0 but
    // claims kind 2.
    const int index = chosen->_obj.toInt32();
    if (index < 0 || index > 2)
        return;
    m_typeID = kKinds[index];
    frame().showPanel(size_t(index));
    applyClaimRule();
}

void GlimraMed::onClaim(MouseEvent&)
{
    if (m_typeID != 1 && m_typeID != 2)
        return;
    GlimraFrame& popup = frame();
    popup.btn_get->setEnable(false);
    requestGlimraClaim(m_context.spend, popup.btn_get.get(), m_typeID,
        callbacks().wrap([this](GlimraClaim claim) { onClaimed(claim); }));
}

void GlimraMed::onClaimed(const GlimraClaim& claim)
{
    ++m_answers;
    if (!claim.claimed) {
        // The button stays off until the next tab choice or state.
        if (const std::string_view message = glimraRefusal(claim); !message.empty())
            ui::PromptText::show(message);
        return;
    }
    ui::PromptText::show("领取成功");
    m_context.calls.titleBar().update();
    askState();
}

void GlimraMed::openPage(MouseEvent&)
{
    if (shell::GameConfig::shoufei != 0)
        return;
    // Until a state has brought an id, the page is given a default Value in its place.
    m_context.page.call("openVipGift", {m_openId ? platform::Value(*m_openId) : platform::Value()});
}

void GlimraMed::onClose(MouseEvent&)
{
    shell::Application::interese()->popupManager().removePopUp(&frame());
    m_context.navigator.go({shell::Step::closerFacade(kField)});
}

GlimraFacade::GlimraFacade(ui::ModuleContext& context)
    : Facade(std::string(kField))
    , m_context(context)
{
}

GlimraFacade::~GlimraFacade() = default;

void GlimraFacade::onInit()
{
    m_frame = std::make_shared<GlimraFrame>(m_context.pictures);
    m_med = std::make_shared<GlimraMed>(m_context, m_frame);
}

void GlimraFacade::onStart()
{
    registerMediator(m_med);
}

void GlimraFacade::dispose()
{
    disposeMediators();
}

} // namespace rewards
