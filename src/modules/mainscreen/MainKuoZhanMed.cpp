/*
 * Connects the shortcut bar to the server and to the modules its buttons open. Registration
 * attaches the bar and sends two requests, whose replies hide buttons, set the kept time and write
 * the tip's lines. The kept time ties the online reward together: the count-down lowers it, the
 * label shows it, and a tap on the online button gets through only once it is down to 0. The
 * claim's reply then starts the next wait or, on kNoFurtherReward, ends the reward.
 */
#include "modules/mainscreen/MainKuoZhanMed.h"

#include "platform/display/MouseEvent.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/framework/Navigator.h"
#include "shell/root/Application.h"
#include "ui/boxes/PromptText.h"
#include "ui/components/DastroStyle.h"
#include "ui/kit/ModuleContext.h"
#include "ui/utils/DsUtilsTips.h"

#include <cmath>

namespace mainscreen {

using platform::display::MouseEvent;
using shell::Step;

namespace {

constexpr std::string_view kMainScreen = "mainInterFaceFacade";

// Puts a break before each line, the first included, so the text starts under the tip's heading;
// an empty list gives an empty text.
std::string linesText(const RewardLines& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += "<br>" + line;
    return text;
}

} // namespace

MainKuoZhanMed::MainKuoZhanMed(ui::ModuleContext& context, std::shared_ptr<MainKuoZhanFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
{
    // Set once here and not per showing, because the count-down goes on between showings.
    m_countDown.setEventFunc([this](int leftMs) { onCountDownStep(leftMs); });
}

void MainKuoZhanMed::onRegister()
{
    MainKuoZhanFrame& bar = frame();
    auto* app = shell::Application::interese();
    app->mainFrame()->addChild(framePtr());
    shell::FacadeCollection::startFacade(shell::FacadeCollection::friendFacade().id());

    requestMainButtons(
        m_context.gateway, callbacks().wrap([this](MainButtonsReply reply) { onMainButtons(reply); }));
    m_popup = std::make_shared<OnLineFrame>(m_context.pictures);
    listen<MouseEvent>(*m_popup->btn_lingqu, MouseEvent::CLICK, [this](MouseEvent&) { onClaim(); });
    listen<MouseEvent>(*m_popup->btn_clear, MouseEvent::CLICK, [this](MouseEvent&) { closePopup(); });
    app->tipLayer()->addChild(bar.tip);
    // Drops the time of the last showing, so the label stays blank and taps do nothing until the
    // state reply comes.
    m_kept.reset();
    bar.setOnlineTime(m_kept);
    requestOnlineState(
        m_context.gateway, callbacks().wrap([this](OnlineStateReply reply) { onOnlineState(reply); }));

    for (size_t i = 0; i < bar.entries().size(); ++i) {
        // Copied, because the click handler keeps the entry after this pass of the loop; entries
        // and buttons share their index.
        const BarButton entry = bar.entries()[i];
        if (entry.skin == kOnlineSkin) {
            listen<MouseEvent>(*bar.buttons()[i], MouseEvent::CLICK, [this](MouseEvent&) { onOnlineTap(); });
            continue;
        }
        listen<MouseEvent>(*bar.buttons()[i], MouseEvent::CLICK, [this, entry](MouseEvent&) { open(entry); });
    }
    listen<MouseEvent>(*bar.btn_huodong, MouseEvent::CLICK, [this](MouseEvent&) { open(kActivitiesButton); });
    listen<MouseEvent>(*bar.btn_shezhi, MouseEvent::CLICK, [this](MouseEvent&) { openSettings(); });

    auto tip = bar.tip;
    ui::DsUtilsTips::setDisplayTipEvent(
        bar.btn_online.get(), true, tip,
        [this, tip](MouseEvent*) {
            // Built each time the tip is called up, so it shows the lines of the latest reply.
            platform::Value data = platform::Value::object();
            data.set("description", tipHtml());
            tip->setValue(data);
            tip->setMouseFollow(true);
        },
        [tip](MouseEvent*) { tip->setMouseFollow(false); });
}

void MainKuoZhanMed::onRemove()
{
    MainKuoZhanFrame& bar = frame();
    ui::DsUtilsTips::setDisplayTipEvent(bar.btn_online.get(), false, nullptr);
    bar.tip->setMouseFollow(false);
    if (auto* parent = bar.tip->parent())
        parent->removeChild(bar.tip.get());
    if (auto* parent = bar.parent())
        parent->removeChild(&bar);
    // Only takes it off the layer: m_popup stays set until the next registration, so a late claim
    // reply can still use it.
    closePopup();
}

void MainKuoZhanMed::paihang()
{
    // Goes by the bar's own list, so a bar built without a rankings entry opens nothing.
    for (const BarButton& entry : frame().entries())
        if (entry.opens == "paihangbang")
            open(entry);
}

std::string MainKuoZhanMed::tipHtml() const
{
    return "<font color='" + std::string(ui::DastroStyle::FristColor) + "'>在线奖励:</font><font color='"
        + std::string(ui::DastroStyle::SecondColor) + "'>" + m_tipText + "</font>";
}

void MainKuoZhanMed::open(const BarButton& button)
{
    std::vector<Step> steps;
    if (button.closesMainScreen)
        steps.push_back(Step::closerFacade(kMainScreen));
    steps.push_back(Step::startFacade(button.opens));
    m_context.navigator.go(std::move(steps));
}

void MainKuoZhanMed::openSettings()
{
    // The settings' calls are looked up inside the second step, so not before the start step ahead
    // of it has had its turn.
    m_context.navigator.go({Step::startFacade(kSettingsButton.opens),
        Step::then([&calls = m_context.calls] { calls.settings().start("shezhi"); })});
}

void MainKuoZhanMed::onMainButtons(const MainButtonsReply& reply)
{
    // Any other result leaves the bar as it was built.
    if (reply.result == MainButtonsResult::Shown && !reply.showRoadIcon)
        frame().takeOut(kSevenDaysSkin);
}

void MainKuoZhanMed::onOnlineState(const OnlineStateReply& reply)
{
    if (reply.result != OnlineStateResult::Known)
        return;
    // Tested before the time is used, as this value is a marker and not a wait. An empty time
    // differs from it and goes on below, where the kept time stays but the button and the tip are
    // still brought up to date.
    if (reply.nextGetRewardTime == kNoFurtherReward) {
        endOnlineReward();
        return;
    }
    if (reply.nextGetRewardTime)
        startCounting(*reply.nextGetRewardTime);
    // Back at its own place in the bar, should an earlier reply have taken it out.
    frame().setOnlineShown(true);
    // Written again after the button is back, since the label is placed under it and the row may
    // have shifted.
    frame().setOnlineTime(m_kept);
    m_tipText = linesText(reply.onlineRewardDesc);
}

void MainKuoZhanMed::startCounting(double ms)
{
    // The exact time is kept while the timer runs the rounded one: 2300 is kept, 3000 is counted.
    // With 0 no timer starts and the reward can be claimed at once.
    m_kept = ms;
    m_countDown.stopCountDown();
    // The count-down runs the whole seconds still to wait, a started one
    // counting as one, so the label reaches "可领取" only once the server's
    // time is up; each step keeps what is left.
    if (ms > 0)
        m_countDown.startCountDown(std::ceil(ms / 1000) * 1000);
    frame().setOnlineTime(m_kept);
}

void MainKuoZhanMed::onCountDownStep(int leftMs)
{
    // A step of an earlier showing's count-down, before this showing's
    // state has come, keeps the label blank.
    if (m_kept)
        m_kept = leftMs;
    frame().setOnlineTime(m_kept);
}

void MainKuoZhanMed::onOnlineTap()
{
    // No kept time means no state reply yet or no reward left; above 0 the wait is still on.
    if (!m_kept || *m_kept > 0)
        return;
    frame().tip->setMouseFollow(false); // the pop-up covers the button it explained
    shell::Application::interese()->popupManager().addPopUp(m_popup);
    // A successful claim switches this button off, so each opening has to switch it on again.
    m_popup->btn_lingqu->setEnable(true);
    // Numbers the requests so that a late reply can be told apart: after two taps, reply 1 finds
    // m_listAsked at 2 and is dropped.
    const int asked = ++m_listAsked;
    // Held weakly, so a pending request does not keep alive a pop-up that a new showing has
    // replaced.
    std::weak_ptr<OnLineFrame> shown = m_popup;
    requestOnlineList(m_context.gateway, callbacks().wrap([this, asked, shown](OnlineListReply reply) {
        auto popup = shown.lock();
        if (asked != m_listAsked || !popup || popup != m_popup || reply.result != OnlineListResult::Listed)
            return;
        popup->setValue(reply);
    }));
}

void MainKuoZhanMed::onClaim()
{
    requestOnlineClaim(
        m_context.gateway, m_claims.wrap([this](OnlineClaimReply reply) { onClaimReply(reply); }));
}

void MainKuoZhanMed::onClaimReply(const OnlineClaimReply& reply)
{
    if (reply.result == OnlineClaimResult::Claimed) {
        closePopup();
        if (m_popup)
            m_popup->btn_lingqu->setEnable(false);
        // The marker must not reach startCounting, which would take it for a time; it is dealt
        // with at the end.
        if (reply.nextGetRewardTime && *reply.nextGetRewardTime != kNoFurtherReward)
            startCounting(*reply.nextGetRewardTime);
        if (auto* prompt = ui::PromptText::shared())
            for (const std::string& line : reply.onlineRewardDesc)
                prompt->setValue(line);
        // From here the tip tells of the reward after the one just claimed.
        m_tipText = linesText(reply.nextRewardDesc);
    }
    // Checked for every result, not just Claimed, so a claim turned down with the marker also ends
    // the reward.
    if (reply.nextGetRewardTime == kNoFurtherReward)
        endOnlineReward();
}

void MainKuoZhanMed::closePopup()
{
    // The parent check lets this run when nothing is open, as when a claim reply closes the pop-up
    // and then ends the reward.
    if (m_popup && m_popup->parent())
        shell::Application::interese()->popupManager().removePopUp(m_popup.get());
}

void MainKuoZhanMed::endOnlineReward()
{
    closePopup();
    m_countDown.stopCountDown();
    // With nothing kept, a tap does nothing and a stray count-down step leaves the label blank.
    m_kept.reset();
    frame().setOnlineShown(false);
    frame().setOnlineTime(m_kept);
}

} // namespace mainscreen
