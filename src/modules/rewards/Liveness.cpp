/*
 * Runs the liveness pop-up between the server, the player and the frame that draws it. Entering
 * the stage clears the frame and asks for the state; goLiveness stores its chests and points,
 * draws them and wires the list and the tips. A press on the claim button picks a chest from that
 * stored copy, and the answer marks it there before the chests are redrawn. Two callback scopes
 * split the work: m_showing ends with each showing and guards what touches the drawn state, while
 * m_runScope lets a claim's messages arrive later. A task's go-button calls the host page or
 * starts another module.
 */
#include "modules/rewards/Liveness.h"

#include "data/ClientData.h"
#include "platform/core/Log.h"
#include "platform/device/PageBridge.h"
#include "platform/display/MouseEvent.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/framework/Navigator.h"
#include "shell/gateway/DastroObject.h"
#include "shell/records/GameConfig.h"
#include "shell/root/Application.h"
#include "ui/boxes/PromptText.h"
#include "ui/kit/ModuleContext.h"
#include "ui/utils/DsUtilsTips.h"

namespace rewards {

using platform::display::MouseEvent;

namespace {

constexpr std::string_view kField = "livenessFacade";
constexpr std::string_view kMainScreen = "mainInterFaceFacade";

} // namespace

LivenessMed::LivenessMed(ui::ModuleContext& context, std::shared_ptr<LivenessFrame> frame,
    std::shared_ptr<shell::CallbackScope> runScope)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
    , m_runScope(std::move(runScope))
{
}

void LivenessMed::onRegister()
{
    LivenessFrame& popup = frame();
    // Both listeners come before addPopUp, because adding the frame is what raises ADDED_TO_STAGE.
    // Registered later, addEvents would miss that showing and no state would be requested.
    listen(popup, platform::Event::ADDED_TO_STAGE, &LivenessMed::addEvents);
    listen(popup, platform::Event::REMOVED_FROM_STAGE, &LivenessMed::removeEvents);
    auto* app = shell::Application::interese();
    app->popupManager().addPopUp(framePtr());
    app->tipLayer()->addChild(popup.tip);
}

// Each part is taken off only if it still has a parent: close_click or goTask may have removed the
// pop-up already, and removeEvents the tip.
void LivenessMed::onRemove()
{
    if (frame().parent())
        shell::Application::interese()->popupManager().removePopUp(&frame());
    if (auto* parent = frame().tip->parent())
        parent->removeChild(frame().tip.get());
}

void LivenessMed::addEvents(platform::Event& event)
{
    if (event.target() != &frame())
        return;
    LivenessFrame& popup = frame();
    // A new showing shows nothing of the last state and claims nothing until its own comes.
    m_showing.cancelAll();
    m_stateArr.clear();
    m_liveness = 0;
    m_drawn = false;
    popup.clear();
    popup.LED->bmpPlay();
    listen(*popup.btn_get, MouseEvent::CLICK, &LivenessMed::get_click);
    listen(*popup.btn_close, MouseEvent::CLICK, &LivenessMed::close_click);
    if (!popup.tip->parent())
        shell::Application::interese()->tipLayer()->addChild(popup.tip);
    // The answer has to pass both scopes, the mediator's own and this showing's, so a state
    // requested by a closed showing cannot fill a later one.
    requestLiveness(m_context.gateway,
        callbacks().wrap(m_showing.wrap([this](LivenessState state) { goLiveness(state); })));
}

void LivenessMed::removeEvents(platform::Event& event)
{
    if (event.target() != &frame())
        return;
    LivenessFrame& popup = frame();
    m_showing.cancelAll();
    m_drawn = false;
    popup.LED->clearTween();
    wireTips(false);
    // The listener is dropped before showTasks({}) replaces the list it was attached to.
    m_listTokens.clear();
    popup.showTasks({});
    if (auto* parent = popup.tip->parent())
        parent->removeChild(popup.tip.get());
}

// The state: the list anew, then the chests, the text and the bar, the go-buttons and the tips.
void LivenessMed::goLiveness(const LivenessState& state)
{
    // Counted before the result is tested, so a refused state counts as handled too. The frame
    // then stays as clear() left it, and m_drawn stays false, which bars claims.
    ++m_answers;
    if (state.result != LivenessResult::Shown)
        return;
    LivenessFrame& popup = frame();
    m_stateArr = state.gifts;
    markRewardRows(m_stateArr);
    m_liveness = state.currentActivity;
    popup.showTasks(state.tasks);
    // The frame gets a copy with the marked chests, so the icons it draws and the chest that
    // get_click picks come from the same data.
    LivenessState drawn = state;
    drawn.gifts = m_stateArr;
    popup.setValue(drawn);
    m_drawn = true;
    // Attached anew for each state: showTasks has just built another list, and a listener on the
    // old one would hear nothing.
    m_listTokens.clear();
    m_listTokens.push_back(popup.fix->addEventListener<platform::Event>(
        BtnBmp::BTN_CLICK, [this](platform::Event& e) { goTask(e); }));
    // Comes after popup.setValue, since wireTips looks at the objects that call has put into the
    // chest shapes.
    wireTips(true);
    refreshClaim();
}

void LivenessMed::wireTips(bool on)
{
    LivenessFrame& popup = frame();
    for (size_t i = 0; i < popup.shp.size(); ++i) {
        const bool hasTip = on && popup.shp[i]->_obj.isObject();
        ui::DsUtilsTips::setDisplayTipEvent(popup.shp[i].get(), hasTip, hasTip ? popup.tip : nullptr);
    }
}

// The frame switches this button by the chests alone. This adds the other two conditions, a drawn
// state and no claim under way, so it has to run after each redraw of the chests.
void LivenessMed::refreshClaim()
{
    LivenessFrame& popup = frame();
    const bool busy = m_context.spend.busy(popup.btn_get.get());
    popup.btn_get->setEnable(m_drawn && !busy && chestToClaim(m_stateArr, m_liveness).has_value());
}

void LivenessMed::get_click(MouseEvent&)
{
    if (!m_drawn)
        return;
    const std::optional<size_t> position = chestToClaim(m_stateArr, m_liveness);
    if (!position)
        return;
    LivenessFrame& popup = frame();
    // The chest is marked only once the server says it was claimed; until then the button is busy.
    std::weak_ptr<LivenessFrame> weak = std::static_pointer_cast<LivenessFrame>(framePtr());
    // goAward runs in m_runScope and so outlives the showing, while redraw is wrapped in m_showing
    // and does nothing once that has been hidden. The position is fixed at the press: if it was 1,
    // only m_stateArr[1] is marked.
    requestLivenessClaim(m_context.spend, popup.btn_get.get(), int(*position),
        m_runScope->wrap(
            [this, at = *position, redraw = m_showing.wrap([this](LivenessClaim claim, size_t at) {
                if (claim.result == LivenessClaimResult::Claimed && at < m_stateArr.size())
                    m_stateArr[at].receive = true;
                frame().statcIcon(m_stateArr, m_liveness);
            })](LivenessClaim claim) mutable {
                goAward(claim, at);
                redraw(claim, at);
            }),
        m_runScope->wrap([this, weak](bool) {
            if (weak.lock())
                refreshClaim();
        }));
    refreshClaim();
}

// The claim's answer, also after the pop-up has gone: the messages and the title bar.
void LivenessMed::goAward(const LivenessClaim& claim, size_t)
{
    ++m_answers;
    if (claim.result != LivenessClaimResult::Claimed)
        return;
    for (const std::string& text : claim.rewardDesc)
        ui::PromptText::show(text + "  ");
    m_context.calls.titleBar().update();
}

void LivenessMed::goTask(platform::Event& event)
{
    // A click without a task row is ignored; BtnBmp itself sends the same event type with a null
    // row.
    auto* click = dynamic_cast<BtnClickEvent*>(&event);
    if (!click || !click->row)
        return;
    const data::Activitytask& row = *click->row;
    switch (goKind(row.taskPoint)) {
    case GoKind::Nowhere:
        return;
    case GoKind::Page:
        // With a nonzero shoufei, a task that leads to the page does nothing when pressed.
        if (shell::GameConfig::shoufei != 0)
            return;
        m_context.page.call(row.zell, {platform::Value(shell::DastroObject().userUUID)});
        return;
    case GoKind::Module:
        break;
    }
    // A target the registry does not know leaves the pop-up and the main screen as they are.
    if (!shell::FacadeCollection::byField(row.taskPoint)) {
        platform::log::debug("rewards", "liveness task ", row.taskId, " leads to ", row.taskPoint,
            ", which is no module; staying");
        return;
    }
    // The pop-up goes first, then this module and the main screen are closed before the target
    // starts.
    shell::Application::interese()->popupManager().removePopUp(&frame());
    m_context.navigator.go({shell::Step::closerFacade(kField), shell::Step::closerFacade(kMainScreen),
        shell::Step::startFacade(row.taskPoint)});
}

// Closes this module alone; unlike goTask it leaves the main screen running.
void LivenessMed::close_click(MouseEvent&)
{
    shell::Application::interese()->popupManager().removePopUp(&frame());
    m_context.navigator.go({shell::Step::closerFacade(kField)});
}

LivenessFacade::LivenessFacade(ui::ModuleContext& context)
    : Facade(std::string(kField))
    , m_context(context)
{
}

LivenessFacade::~LivenessFacade() = default;

void LivenessFacade::onInit()
{
    m_frame = std::make_shared<LivenessFrame>(m_context.pictures, m_context.tweens, m_context.loop);
    m_med = std::make_shared<LivenessMed>(m_context, m_frame, m_runScope);
}

// The same mediator is registered at each start, so onRegister and addEvents have to cope with a
// frame that was shown before.
void LivenessFacade::onStart()
{
    registerMediator(m_med);
}

void LivenessFacade::dispose()
{
    disposeMediators();
}

} // namespace rewards
