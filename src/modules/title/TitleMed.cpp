/*
 * Feeds the title bar from server replies, shell actions, mouse events and display frames.
 * onRegister puts the bar into its layer; its arrival on the stage wires the listeners and asks
 * for a summary, and the reply goes through onSummary, which draws it, plays the greetings and
 * records level and announcement for comparison with the next one. The frame handler runs the
 * energy period, whose top-up, once applied, leads back to a new summary request. resetSession
 * sets the recorded figures back, so that the next summary counts as a first one.
 */
#include "modules/title/TitleMed.h"

#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/display/MouseEvent.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/EventBus.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/framework/Navigator.h"
#include "shell/gateway/Reply.h"
#include "shell/language/StringUtil.h"
#include "shell/records/GameConfig.h"
#include "shell/records/TitleVO.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Application.h"
#include "shell/root/PopupManager.h"
#include "ui/boxes/AlertManager.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/ModuleContext.h"

namespace title {

using platform::Event;
using platform::display::MouseEvent;
namespace ActionCollection = shell::ActionCollection;

namespace {

constexpr const char* kArea = "title";
constexpr double kDefaultPeriodMinutes = 5;

// A null object or one that is no AnimationPopUp gives false, so callers may pass whatever child
// or event target they have.
bool isHeldAnimation(const platform::display::DisplayObject* object)
{
    const auto* animation = dynamic_cast<const shell::AnimationPopUp*>(object);
    if (!animation)
        return false;
    const auto kind = animation->animationKind();
    return kind == "task" || kind == "qianghuachenggong";
}

} // namespace

std::string countDownText(double periodMs, double elapsedMs)
{
    const std::string clock = shell::StringUtil::formatTimeToHour(periodMs - elapsedMs);
    // "hh:mm:ss": the hours go while there are none.
    const bool noHours = clock.size() > 3 && clock.compare(0, 3, "00:") == 0;
    return (noHours ? clock.substr(3) : clock) + "/+50";
}

TitleMed::TitleMed(ui::ModuleContext& context, std::shared_ptr<TitleFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , playAnimation([](std::string_view name) { ui::AlertManager::showGifAlert(name); })
    , m_context(context)
    , m_periodStart(context.loop.clock().nowMs())
{
    addInterest(ActionCollection::TITLECHANGBANGZHU);
    // A period of 0 minutes would count as over on nearly every frame, so 0 and negative settings
    // fall back to the default.
    m_periodMinutes = shell::GameConfig::upTime > 0 ? shell::GameConfig::upTime : kDefaultPeriodMinutes;
    // For the whole run, also while the bar is away.
    m_aneDis = shell::EventBus::addEvent("AneDis", [this](shell::BaseEvent& event) { onAneDis(event); });
}

TitleMed::~TitleMed() = default;

void TitleMed::onRegister()
{
    // This listener must stand before addChild below: the bar's arrival on the stage is what sends
    // the first summary request, and askTopUp relies on that having gone out already.
    listen(frame(), Event::ADDED_TO_STAGE, &TitleMed::onAddedToStage);
    // Inert until this opening's first summary is drawn.
    frame().build();
    frame().setActionsLive(false);
    shell::Application::interese()->titleFrame()->addChild(framePtr());
    askTopUp();
}

void TitleMed::onRemove()
{
    // The bar may already be off its layer, hence the test for a parent. Level and announcement
    // marker are kept here; resetSession is what drops them.
    if (auto* parent = frame().parent())
        parent->removeChild(&frame());
    frame().setTips(false);
}

void TitleMed::onAddedToStage(Event&)
{
    TitleFrame& bar = frame();
    // onRegister has built the bar already, so build() has to bear being called again; the buttons
    // wired below must exist by now.
    bar.build();
    bar.setHelpShown(false);
    m_help = shell::UserConfig::obj["help"];
    addInterest(ActionCollection::TITLEUPDATE);
    addInterest(ActionCollection::TITLECHANGSTATUS);
    listen(*bar.btn_chongzhi, MouseEvent::CLICK, &TitleMed::onRecharge);
    listen(*bar.btn_NLadd, MouseEvent::CLICK, &TitleMed::onEnergyItems);
    listen(*bar.btn_bangzhu, MouseEvent::CLICK, &TitleMed::onHelp);
    listen(bar, MouseEvent::ROLL_OVER, &TitleMed::onRollOver);
    listen(bar, MouseEvent::ROLL_OUT, &TitleMed::onRollOut);
    listen(bar, Event::ENTER_FRAME, &TitleMed::onFrame);
    askSummary();
}

void TitleMed::handleAction(shell::Action& action)
{
    if (action.type() == ActionCollection::TITLEUPDATE)
        askSummary();
    else if (action.type() == ActionCollection::TITLECHANGSTATUS)
        frame().setCaption(action.body().isString() ? action.body().asString() : action.body().toString());
    else if (action.type() == ActionCollection::TITLECHANGBANGZHU)
        changBangZhu(action.body().isString() ? action.body().asString() : std::string());
}

void TitleMed::askSummary()
{
    // Numbers start at 1 while m_drawn starts at 0, so the first reply is never taken for an old
    // one.
    const uint64_t sent = ++m_asked;
    requestTitle(m_context.gateway,
        callbacks().wrap(
            [this, sent](const std::optional<TitleSummary>& summary) { onSummary(sent, summary); }));
}

void TitleMed::askTopUp()
{
    requestEnergyTopUp(m_context.gateway, callbacks().wrap([this](EnergyTopUpResult result) {
        if (result == EnergyTopUpResult::Applied)
            dispatchAction(ActionCollection::TITLEUPDATE);
    }));
}

void TitleMed::onSummary(uint64_t sent, const std::optional<TitleSummary>& summary)
{
    // A body that is missing or no object changes nothing.
    if (!summary)
        return;
    // If requests 4 and 5 are out and 5 is answered first, m_drawn is 5 and the answer to 4 is
    // dropped. An unusable reply returns above without touching m_drawn, so an older good one can
    // still be drawn.
    if (sent < m_drawn) {
        platform::log::debug(kArea, "an older club summary came after a newer one; not drawn");
        return;
    }
    m_drawn = sent;
    // The share prompt comes first; an id it does not know changes nothing here.
    m_context.calls.sharePrompt().offer(shell::calls::ShareCaller::TitleBar, summary->body);

    TitleFrame& bar = frame();
    const Rises rises = bar.setValue(*summary);
    bar.setActionsLive(true);
    for (auto name : rises.popUps)
        playAnimation(name);
    // Replaced after the draw and the pop-ups, so code run by the steps above still finds the
    // previous record here.
    shell::UserConfig::userDate = shell::TitleVO::fromReplyBody(summary->body);

    // Level 0 means no summary has been drawn yet, so the first is recorded without a greeting. A
    // jump from 3 to 5 is greeted once, and a fall is stored silently.
    if (m_level != 0 && summary->level > m_level)
        greetLevelUp();
    m_level = summary->level;

    if (const auto& info = summary->messageInfo) {
        // Marker 7 followed by 7 lets the running text go on, 7 followed by 8 starts the new one,
        // and 0 starts again with each reply. A summary without messageInfo leaves the marker
        // alone, so 7, none, 7 does not restart either.
        if (m_announcementMarker == 0 || m_announcementMarker != info->spacingTime)
            bar.marquee->setNumValue(info->content, info->lastTime, info->boradNum, info->color);
        m_announcementMarker = info->spacingTime;
    }
}

void TitleMed::greetLevelUp()
{
    if (m_levelUpWait.active())
        return; // one greeting for all the level-ups of one wait
    const auto& layer = shell::Application::interese()->popupManager().popUpLayer();
    bool held = false;
    for (int i = 0; i < layer->numChildren(); ++i)
        held = held || isHeldAnimation(layer->getChildAt(i));
    if (!held) {
        playAnimation("upgrade");
        return;
    }
    // The wait ends when such an animation leaves the layer, whether it
    // ends by itself or is swept away with the other pop-ups.
    m_levelUpWait = layer->addEventListener<Event>(Event::REMOVED, [this, layer = layer.get()](Event& event) {
        auto* gone = dynamic_cast<platform::display::DisplayObject*>(event.target());
        // The object still has its parent when the event arrives, so this lets just a direct child
        // of the layer end the wait, not something removed deeper inside a pop-up.
        if (!gone || gone->parent() != layer || !isHeldAnimation(gone))
            return;
        m_levelUpWait.reset();
        // After the removal has finished, not inside it.
        m_context.loop.callLater(callbacks().wrap([this] { playAnimation("upgrade"); }));
    });
}

void TitleMed::changBangZhu(std::string_view moduleId)
{
    TitleFrame& bar = frame();
    bar.setHelpShown(false);
    if (!m_help.isArray())
        return;
    // There is no break on a match: if several entries carry the id, the last one fills the
    // pop-up. Without a match the button stays hidden and the pop-up keeps its earlier pages.
    for (const auto& entry : m_help.elements()) {
        if (!entry.isObject() || shell::readText(entry, "chengxuid") != moduleId)
            continue;
        bar.setHelpShown(true);
        bar.help->setValue(helpPages(shell::readText(entry, "body")), shell::readText(entry, "title"));
    }
}

void TitleMed::onFrame(Event&)
{
    TitleFrame& bar = frame();
    if (!bar.stage())
        return;
    const double periodMs = m_periodMinutes * 60000;
    const int64_t now = m_context.loop.clock().nowMs();
    // Strictly greater: at exactly 300000 ms of a five-minute period the text is 00:00, and a
    // later frame opens the next one. The new period starts at now, so a late frame's overshoot is
    // not carried over and the time left never goes below 0.
    if (double(now - m_periodStart) > periodMs) {
        m_periodStart = now;
        // The period restarts whatever the energy is; just the request depends on it.
        if (bar.currentNL() < TitleFrame::kCountDownShownBelow)
            askTopUp();
    }
    bar.setCountDown(countDownText(periodMs, double(now - m_periodStart)));
}

void TitleMed::onRollOver(MouseEvent&)
{
    frame().setTips(true);
}

void TitleMed::onRollOut(MouseEvent&)
{
    frame().setTips(false);
}

void TitleMed::onRecharge(MouseEvent&)
{
    m_context.calls.rechargeGate().openFor(shell::calls::RechargeCaller::TitleBar);
}

void TitleMed::onEnergyItems(MouseEvent&)
{
    m_context.navigator.go({shell::Step::startFacade("nengLiangFacade")});
}

void TitleMed::onHelp(MouseEvent&)
{
    shell::Application::interese()->popupManager().addPopUp(frame().help);
}

void TitleMed::onAneDis(shell::BaseEvent& event)
{
    if (shell::readText(event.data(), "code") != kAccountSwitch)
        return;
    m_context.navigator.go({shell::Step::then([] { ui::restartClient(); })});
}

void TitleMed::resetSession()
{
    // m_asked and m_drawn run on, so later requests still get higher numbers than the one last
    // drawn. The energy period is not restarted either.
    m_level = 0;
    m_announcementMarker = 0;
    m_levelUpWait.reset();
    m_help = platform::Value();
    frame().clear();
}

} // namespace title
