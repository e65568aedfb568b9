/*
 * Drives the daily cup's two pages, from the state request through the sign-up to the bracket.
 * Registering the sign-up mediator requests the state, whose answer puts its page on the main
 * frame; the page's arrival on the stage then connects its buttons. The bracket page is reached
 * through a dispatched action, which its mediator hears and answers by adding that page. Both
 * pages leave by the same navigation steps, back to the choice of matches. Bracket requests are
 * numbered, so an overtaken answer is dropped.
 */
#include "modules/cup/CupMeds.h"

#include "data/ClientData.h"
#include "data/RewardText.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/framework/Navigator.h"
#include "shell/root/Application.h"
#include "shell/root/PopupManager.h"
#include "ui/boxes/AlertManager.h"
#include "ui/kit/ModuleContext.h"

namespace cup {

using platform::display::MouseEvent;
using shell::Step;

namespace {

constexpr std::string_view kArea = "cup";
constexpr std::string_view kModule = "richangBeiSai";
constexpr std::string_view kChoice = "selectMatchFacade";

// Serves both reward tables, since it needs just a row type that data::rewardText accepts. A
// missing row still yields an entry, so the callers' arrays keep their six places.
template <class Row> std::string textOf(const Row* row, std::string_view id)
{
    if (!row) {
        platform::log::debug(kArea, "no reward row ", id, ": its text stays empty");
        return "";
    }
    return data::rewardText(*row);
}

// Does nothing for an object without a parent, so it may run twice: baoming takes the page off and
// onRemove later tries again.
void removeFromParent(platform::display::DisplayObject& object)
{
    if (auto* parent = object.parent())
        parent->removeChild(&object);
}

} // namespace

std::array<std::string, 6> weekRewardTexts()
{
    // Places that share a reward are looked up under the first of their range: "4" serves 4-5 and
    // "6" serves 6-10, so "5" is no id here.
    static constexpr std::array<std::string_view, 6> kIds = {"1", "2", "3", "4", "6", "11"};
    std::array<std::string, 6> out;
    for (size_t i = 0; i < kIds.size(); ++i)
        out[i] = textOf(data::ClientData::shared().findPvpCupWeekRewardList(kIds[i]), kIds[i]);
    return out;
}

std::array<std::string, 6> cupRewardTexts()
{
    std::array<std::string, 6> out;
    for (size_t i = 0; i < out.size(); ++i) {
        const std::string id = std::to_string(i + 1);
        out[i] = textOf(data::ClientData::shared().findPvpCupRewardList(id), id);
    }
    return out;
}

// The sign-up page.

RiChangBeiSaiBaoMingMed::RiChangBeiSaiBaoMingMed(
    ui::ModuleContext& context, std::shared_ptr<BeiSaiBaoMingFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
    , m_weekAlert(std::make_shared<JiFenJiangLiAlert>())
    , m_cupAlert(std::make_shared<BeiSaiJiangLiAlert>())
{
}

void RiChangBeiSaiBaoMingMed::onRegister()
{
    // Must be in place before the answer adds the page, because that arrival is what runs
    // addEvents.
    listen(frame(), platform::Event::ADDED_TO_STAGE, &RiChangBeiSaiBaoMingMed::addEvents);
    requestCupState(m_context.gateway, callbacks().wrap([this](CupState state) { onState(state); }));
}

void RiChangBeiSaiBaoMingMed::onRemove()
{
    // The pop-ups hang on the popup manager, not on the page, so taking the page off would leave
    // them open.
    auto& popups = shell::Application::interese()->popupManager();
    popups.removePopUp(m_weekAlert.get());
    popups.removePopUp(m_cupAlert.get());
    removeFrame();
}

void RiChangBeiSaiBaoMingMed::onState(const CupState& state)
{
    if (state.result != StateResult::Shown) {
        // Nothing to show this time: back to the choice of matches, after the box when there is one.
        const std::string message = stateMessage(state.result);
        if (message.empty())
            toChoice();
        else
            ui::AlertManager::showAlertMessage(message, "警告", callbacks().wrap([this] { toChoice(); }));
        return;
    }
    shell::Application::interese()->mainFrame()->addChild(framePtr());
    frame().setValue(state);
}

void RiChangBeiSaiBaoMingMed::addEvents(platform::Event& event)
{
    if (event.target() != &frame())
        return;
    m_context.calls.titleBar().changStatus("日常杯赛");
    BeiSaiBaoMingFrame& page = frame();
    listen(*page.btn_baoming, MouseEvent::CLICK, &RiChangBeiSaiBaoMingMed::baoming);
    listen(*page.btn_back, MouseEvent::CLICK, &RiChangBeiSaiBaoMingMed::back);
    listen(*page.btn_jiangli, MouseEvent::CLICK, &RiChangBeiSaiBaoMingMed::JiangLi);
    listen(*page.btn_jiangli2, MouseEvent::CLICK, &RiChangBeiSaiBaoMingMed::JiangLi2);
    listen(*m_weekAlert->btn_close, MouseEvent::CLICK, &RiChangBeiSaiBaoMingMed::closeAlert);
    listen(*m_cupAlert->btn_close, MouseEvent::CLICK, &RiChangBeiSaiBaoMingMed::closeAlert);
}

void RiChangBeiSaiBaoMingMed::baoming(platform::Event&)
{
    // When there is nothing to sign up for, the bracket opens without a request; the action is
    // what makes SaiChengMed add its page.
    if (!frame().signsUp()) {
        removeFrame();
        dispatchAction(shell::ActionCollection::GOTORICHANGBEISAISAICHENG);
        return;
    }
    requestSignUp(m_context.spend, frame().btn_baoming.get(), callbacks().wrap([this](SignUp reply) {
        if (!reply.done) {
            // An errcode without a message ends silently; either way the page stays up for another
            // try.
            const std::string message = signUpMessage(reply.errcode);
            if (!message.empty())
                ui::AlertManager::showAlertMessage(message, "警告");
            return;
        }
        ui::AlertManager::showAlertMessage("报名成功", "通知");
        dispatchAction(shell::ActionCollection::GOTORICHANGBEISAISAICHENG);
        removeFrame();
    }));
}

void RiChangBeiSaiBaoMingMed::back(platform::Event&)
{
    removeFrame();
    toChoice();
}

void RiChangBeiSaiBaoMingMed::toChoice()
{
    m_context.navigator.go({Step::closerFacade(kModule), Step::startFacade(kChoice)});
}

void RiChangBeiSaiBaoMingMed::removeFrame()
{
    removeFromParent(frame());
}

void RiChangBeiSaiBaoMingMed::JiangLi(platform::Event&)
{
    // The texts are read from the tables at each press, unlike the bracket's headers, which are
    // read once in the constructor.
    m_weekAlert->setValue(weekRewardTexts());
    shell::Application::interese()->popupManager().addPopUp(m_weekAlert, {.removeOthers = false});
}

void RiChangBeiSaiBaoMingMed::JiangLi2(platform::Event&)
{
    m_cupAlert->setValue(cupRewardTexts());
    shell::Application::interese()->popupManager().addPopUp(m_cupAlert, {.removeOthers = false});
}

void RiChangBeiSaiBaoMingMed::closeAlert(platform::Event& event)
{
    auto& popups = shell::Application::interese()->popupManager();
    // Both close buttons share this handler; currentTarget is the button the listener sits on,
    // even when the click landed on something inside it.
    if (event.currentTarget() == m_weekAlert->btn_close.get())
        popups.removePopUp(m_weekAlert.get());
    else
        popups.removePopUp(m_cupAlert.get());
}

// The bracket page.

SaiChengMed::SaiChengMed(ui::ModuleContext& context, std::shared_ptr<BeiSaiSaiChengFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
{
    addInterest(shell::ActionCollection::GOTORICHANGBEISAISAICHENG);
    const auto texts = cupRewardTexts();
    m_rewards = {texts[0], texts[1], texts[2]};
}

void SaiChengMed::onRegister()
{
    listen(frame(), platform::Event::ADDED_TO_STAGE, &SaiChengMed::addEvents);
}

void SaiChengMed::onRemove()
{
    // Drops answers still on their way, so none draws on a page that has been taken off.
    m_showing.cancelAll();
    removeFromParent(frame());
}

void SaiChengMed::handleAction(shell::Action& action)
{
    if (action.type() == shell::ActionCollection::GOTORICHANGBEISAISAICHENG)
        shell::Application::interese()->mainFrame()->addChild(framePtr());
}

void SaiChengMed::addEvents(platform::Event& event)
{
    if (event.target() != &frame())
        return;
    BeiSaiSaiChengFrame& page = frame();
    page.setHeaders(m_rewards);
    m_context.calls.titleBar().changStatus("日常杯赛赛程");
    listen(*page.btn_back, MouseEvent::CLICK, &SaiChengMed::back);
    listen(*page.btn_baqiang, MouseEvent::CLICK, &SaiChengMed::BaQiang);
    listen(*page.btn_liushisi, MouseEvent::CLICK, &SaiChengMed::LiuShiSi);
    listen(page, shell::BaseEvent::show64, &SaiChengMed::show64);
    // Nothing of the last showing: no group badge, the view of 64 asked for anew.
    m_showing.cancelAll();
    page.groupBadge->setBitmapData(nullptr);
    // A made-up press sends the first view down the same path as the button, keeping the request
    // and setTime together.
    platform::Event press(MouseEvent::CLICK);
    LiuShiSi(press);
}

void SaiChengMed::LiuShiSi(platform::Event&)
{
    ask(64, -1);
    frame().setTime(64);
}

void SaiChengMed::BaQiang(platform::Event&)
{
    ask(8, -1);
    frame().setTime(8);
}

void SaiChengMed::show64(shell::BaseEvent& event)
{
    // The link's target is a side's index; anything else asks for nothing.
    const std::string target = event.data().toString();
    int index = 0;
    for (char c : target) {
        // The limit is tested before the multiplication: the largest index let through, 100000000,
        // becomes at most 1000000009, which fits a 32-bit int. "17" goes to 1, then 17; "-1" stops
        // at its sign.
        if (c < '0' || c > '9' || index > 100000000)
            return;
        index = index * 10 + (c - '0');
    }
    // The loop does not run for an empty target, which would otherwise ask for side 0.
    if (target.empty())
        return;
    ask(64, index);
}

void SaiChengMed::ask(int index, int seeteamindex)
{
    // If 64 is asked for as request 1 and 8 as request 2, a late answer to 1 finds m_lastAsked at
    // 2 and is dropped.
    const uint64_t request = ++m_lastAsked;
    // Set when asking, not when drawing, so it can differ from the view on the page after a
    // refusal.
    m_askedIndex = index;
    requestBracket(m_context.gateway, index, seeteamindex,
        callbacks().wrap(m_showing.wrap([this, request](Bracket view) {
            if (request != m_lastAsked || !view.shown)
                return; // a later view was asked for, or a refusal: the drawing stays
            frame().setHeaders(m_rewards);
            frame().setValue(view);
        })));
}

void SaiChengMed::back(platform::Event&)
{
    removeFromParent(frame());
    m_context.navigator.go({Step::closerFacade(kModule), Step::startFacade(kChoice)});
}

} // namespace cup
