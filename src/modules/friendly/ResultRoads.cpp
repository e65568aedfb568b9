/*
 * Gives the shared result pages the friendly match's ways out and runs the detail page.
 * FriendlyRoads overrides the base mediator's exits, so the same line-up and status mediators can
 * serve here unchanged. The detail mediator stores each announced body, shows it when its tab is
 * selected, and on a rematch sends the new body round before it asks for the replay.
 */
#include "modules/friendly/ResultRoads.h"

#include "modules/friendly/requests.h"
#include "platform/display/MouseEvent.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/EventBus.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/framework/Navigator.h"
#include "shell/root/Application.h"
#include "shell/root/SoundMaster.h"
#include "shell/root/Tovalo.h"
#include "ui/kit/ModuleContext.h"

namespace friendly {

using platform::Value;
using platform::display::MouseEvent;
using shell::Step;
namespace actions = shell::ActionCollection;

// Overrides the base's exit. The match module is named for closing before the main screen is named
// for starting.
template <class Base> void FriendlyRoads<Base>::back()
{
    this->m_context.navigator.go({Step::dispose("matchFacade"), Step::startFacade("mainInterFaceFacade")});
}

template <class Base> void FriendlyRoads<Base>::switchOpponent()
{
    this->dispatchAction(actions::GOTheEnemyList, true);
}

// FriendlyRoads is defined here and not in its header, so every base it wraps must be listed for
// other files to link against it.
template class FriendlyRoads<matchshows::ResultLineupMed>;
template class FriendlyRoads<matchshows::MatchBuffMed>;
template class FriendlyRoads<matchshows::ResultPageMed<MatchResultDetailCon>>;

// The base is built before the members, so it reads the detail page from the frame before the
// frame is moved into m_frame.
resultDetailFrameMed::resultDetailFrameMed(
    ui::ModuleContext& context, std::shared_ptr<MatchResultTabFrame> frame, OwnFrames& own)
    : FriendlyRoads(std::string(kName), context, frame->resultDetailFrame)
    , m_frame(std::move(frame))
    , m_own(own)
{
    addInterest(actions::GOMatchResult);
}

void resultDetailFrameMed::handleAction(shell::Action& action)
{
    // Storing the body draws nothing; it is shown by onSelected and passed to the share prompt on
    // GOMatchResult.
    if (action.type() == actions::TheResultALLHave) {
        m_body = action.body();
        return;
    }
    if (action.type() != actions::GOMatchResult)
        return;
    m_context.calls.titleBar().update();
    m_own.showOnly(*shell::Application::interese()->mainFrame(), m_frame);
    m_frame->resultNavegite->setSelected(m_frame->resultDetailTab);
    m_context.calls.sharePrompt().offer(shell::calls::ShareCaller::MatchResult, m_body);
}

void resultDetailFrameMed::onSelected()
{
    // Playback is left alone if main_mp3 is already on, and skipped when there is no sound master.
    if (auto* sound = shell::Tovalo::sound.get(); sound && sound->nowSound() != "main_mp3")
        sound->playOnly("main_mp3", 9999);
    MatchResultDetailCon& page = frame();
    page.setValue(m_body);
    m_context.calls.titleBar().changStatus("比赛结果");
    listen(*page.btn_again, MouseEvent::CLICK, &resultDetailFrameMed::onAgain);
    listen(*page.btn_back, MouseEvent::CLICK, &resultDetailFrameMed::onBack);
    listen(*page.btn_TiaoZhan, MouseEvent::CLICK, &resultDetailFrameMed::onSwitch);
}

void resultDetailFrameMed::onAgain(platform::Event&)
{
    // The challenged club's ids come from the stored body; with no such object no request is sent.
    const Value& defend = teamOf(m_body, Side::Defend);
    if (!defend.isObject())
        return;
    requestChallenge(m_context.spend, frame().btn_again.get(), {defend["userid"], defend["teamid"]},
        std::nullopt, callbacks().wrap([this](Challenge challenge) {
            // A refused challenge is reported and changes nothing else. A played one clears first
            // and announces the body before GOMatchIng, which starts the replay of that body.
            if (challenge.result != ChallengeResult::Played)
                return reportChallenge(challenge.result);
            shell::EventBus::dispatchEvent(actions::new_Clear);
            dispatchAction(actions::TheResultALLHave, challenge.body);
            dispatchAction(actions::GOMatchIng);
        }));
}

void resultDetailFrameMed::onSwitch(platform::Event&)
{
    // The clearing goes out before the opponent list is asked for, as it does before a rematch.
    shell::EventBus::dispatchEvent(actions::new_Clear);
    switchOpponent();
}

void resultDetailFrameMed::onBack(platform::Event&)
{
    back();
}

} // namespace friendly
