/*
 * Puts the detail page on top when a GOPlayerDetail action arrives and turns its buttons into
 * requests, prompts and moves to other modules. A body that was drawn is kept in m_body, and the
 * player id for later requests is read from there. Answers run through the m_showing scope, which
 * is cancelled when another detail is shown, when the page leaves the stage and when the mediator
 * is removed. Pep talks and successful treatments end in refresh, which fetches the detail again
 * and redraws the page in place.
 */
#include "modules/squad/PlayersDetailMed.h"

#include "platform/display/MouseEvent.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/framework/Navigator.h"
#include "shell/language/LanguageRunner.h"
#include "shell/root/Application.h"
#include "ui/boxes/AlertManager.h"
#include "ui/boxes/PromptText.h"
#include "ui/kit/ModuleContext.h"

namespace squad {

using platform::Value;
using platform::display::MouseEvent;
using shell::LanguageRunner;
using shell::Step;
using ui::AlertManager;

namespace {

void prompt(std::string_view text)
{
    ui::PromptText::show(text);
}

std::weak_ptr<ui::Button> weakOf(const std::shared_ptr<ui::Button>& button)
{
    return button;
}

// Turns BUTTON off while its request is out, and back as the page has it.
shell::SpendGuard::OnBusy busyOff(const std::shared_ptr<PlayersDetailFrame>& page, ui::Button& button)
{
    // The page is held weakly, so a pending request doesn't keep it alive. The plain reference to
    // the button is valid only while the page lives, since the page owns it; that is why the lock
    // is tested before the button is touched. When the request ends, the page's flags decide, not
    // a plain "on", so an answer that ended the pep talk keeps its button off.
    return [weak = std::weak_ptr<PlayersDetailFrame>(page), &button](bool busy) {
        auto shown = weak.lock();
        if (!shown)
            return;
        if (busy)
            button.setEnable(false);
        else
            shown->restoreButtons();
    };
}

} // namespace

PlayersDetailMed::PlayersDetailMed(ui::ModuleContext& context, std::shared_ptr<PlayersDetailFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
{
    addInterest(shell::ActionCollection::GOPlayerDetail);
}

void PlayersDetailMed::handleAction(shell::Action& action)
{
    if (action.type() == shell::ActionCollection::GOPlayerDetail)
        show(action.body());
}

void PlayersDetailMed::show(const Value& body)
{
    PlayersDetailFrame& page = frame();
    // Both listeners must be in place before the page is added below, or its arrival would pass
    // unnoticed and the buttons would stay without click handlers.
    listen(page, platform::Event::ADDED_TO_STAGE, &PlayersDetailMed::onAddedToStage);
    listen(page, platform::Event::REMOVED_FROM_STAGE, &PlayersDetailMed::onRemovedFromStage);
    // Answers still out for the player shown before apply to nothing now.
    m_showing.cancelAll();
    // A page that is already there is only raised: with 5 children it moves to index 4, the
    // topmost. It doesn't leave the stage for that.
    auto* main = shell::Application::interese()->mainFrame().get();
    if (page.parent() == main)
        main->setChildIndex(&page, main->numChildren() - 1);
    else
        main->addChild(framePtr());
    draw(body);
}

// m_body changes only after a successful redraw, so playerid() keeps naming the player who is
// really on the page, even when a body for an unknown player comes in.
void PlayersDetailMed::draw(const Value& body)
{
    if (frame().setValue(body))
        m_body = body;
}

void PlayersDetailMed::onAddedToStage(platform::Event& event)
{
    // Only the page's own arrival counts; an event with another target is ignored.
    if (event.target() != &frame())
        return;
    PlayersDetailFrame& page = frame();
    m_context.calls.titleBar().changStatus("球员详细信息");
    listen(*page.btn_back, MouseEvent::CLICK, &PlayersDetailMed::onBack);
    listen(*page.btn_teXun, MouseEvent::CLICK, &PlayersDetailMed::onSpecialTraining);
    listen(*page.btn_weiZhi, MouseEvent::CLICK, &PlayersDetailMed::onPositionTraining);
    listen(*page.btn_jieYue, MouseEvent::CLICK, &PlayersDetailMed::onRelease);
    listen(*page.btn_zhiLiao, MouseEvent::CLICK, &PlayersDetailMed::onTreat);
    listen(*page.btn_xunHua, MouseEvent::CLICK, &PlayersDetailMed::onPepTalk);
}

// Covers every way the page leaves the stage, so leavePage and its callers needn't cancel anything
// themselves.
void PlayersDetailMed::onRemovedFromStage(platform::Event& event)
{
    if (event.target() == &frame())
        m_showing.cancelAll();
}

// Cancels directly instead of relying on the stage event, which doesn't come if the page isn't on
// the stage.
void PlayersDetailMed::onRemove()
{
    m_showing.cancelAll();
    if (auto* parent = frame().parent())
        parent->removeChild(&frame());
}

void PlayersDetailMed::leavePage()
{
    if (auto* parent = frame().parent())
        parent->removeChild(&frame());
}

void PlayersDetailMed::onBack(MouseEvent&)
{
    leavePage();
    dispatchAction(shell::ActionCollection::GOPlayerList);
}

void PlayersDetailMed::onSpecialTraining(MouseEvent&)
{
    m_context.navigator.go({Step::startFacade("qiuYuanQiangHuaFacade")});
}

void PlayersDetailMed::onPositionTraining(MouseEvent&)
{
    m_context.navigator.go({Step::startFacade("weiZhixunLianFacade")});
}

void PlayersDetailMed::onPepTalk(MouseEvent&)
{
    auto button = frame().btn_xunHua;
    // Every result, failures included, goes on to the refresh at the end. On success the new form
    // is drawn at once from the answer, and the refresh brings the rest.
    requestPepTalk(m_context.spend, button.get(), playerid(), forThisPlayer([this](PepTalk talk) {
        switch (talk.result) {
        case PepTalkResult::Raised:
            prompt("训话成功");
            frame().setState(talk.statusid);
            break;
        case PepTalkResult::NoSuchPlayer:
            prompt("没有找到这个球员");
            break;
        case PepTalkResult::NoCards:
            // The shop offer isn't bound to m_showing, so the button in the box still works after
            // another detail has been shown.
            AlertManager::showCancelAndConfimAlert("训话卡不足,请前往商城购买", "提示",
                callbacks().wrap([this] { toShop(); }), nullptr, "前往购买", "稍后再说");
            break;
        case PepTalkResult::AtBest:
            prompt("球员状态极佳,不用强化");
            break;
        case PepTalkResult::CardFailed:
            prompt("使用训话卡失败");
            break;
        case PepTalkResult::DailyLimit:
            prompt("当日可使用的训话卡数量已经达上限");
            break;
        case PepTalkResult::Failed:
            prompt("训话失败");
            break;
        }
        refresh();
    }),
        busyOff(framePtr(), *button));
}

void PlayersDetailMed::onTreat(MouseEvent&)
{
    auto button = frame().btn_zhiLiao;
    requestTreatment(m_context.spend, button.get(), playerid(), forThisPlayer([this](TreatResult result) {
        // Any result other than Treated leads to the shop offer, and the page is then left as it
        // is.
        if (result == TreatResult::Treated) {
            prompt("医疗成功");
            return refresh();
        }
        AlertManager::showCancelAndConfimAlert("医疗箱不足,请前往商城购买", "提示",
            callbacks().wrap([this] { toShop(); }), nullptr, "前往购买", "稍后再说");
    }),
        busyOff(framePtr(), *button));
}

void PlayersDetailMed::onRelease(MouseEvent&)
{
    const std::string text = LanguageRunner::getLanguageText("jieyue_kehuode") + frame().marketValue()
        + LanguageRunner::getLanguageText("shifoujieyue");
    // The confirmation is bound to this showing because sendRelease reads playerid() only when the
    // user agrees. Without that, a box left open while the page changed players would release the
    // new one.
    AlertManager::showCancelAndConfimAlert(text, "提示", forThisPlayer([this] { sendRelease(); }));
}

void PlayersDetailMed::sendRelease()
{
    auto button = frame().btn_jieYue;
    requestKillPlayer(m_context.spend, button.get(), playerid(), forThisPlayer([this](ReleaseResult result) {
        switch (result) {
        case ReleaseResult::Released:
            AlertManager::showAlertMessage(LanguageRunner::getLanguageText("jieyuechenggong"), "2");
            // The page goes first and the list is then asked for; the title bar is brought up to
            // date last.
            leavePage();
            dispatchAction(shell::ActionCollection::GOPlayerList);
            m_context.calls.titleBar().update();
            return;
        case ReleaseResult::Failed:
            return AlertManager::showAlertMessage(LanguageRunner::getLanguageText("jieyueshibai"), "2");
        case ReleaseResult::TooFewPlayers:
            return AlertManager::showAlertMessage(LanguageRunner::getLanguageText("bumanshiyiren"), "警告");
        case ReleaseResult::InLineup:
            return AlertManager::showAlertMessage(
                LanguageRunner::getLanguageText("zaichenrongshang"), "警告");
        case ReleaseResult::Other:
            return;
        }
    }),
        [weak = weakOf(button)](bool busy) {
            // The page keeps no flag for this button, so it simply goes back on, if it still
            // exists.
            if (auto shown = weak.lock())
                shown->setEnable(!busy);
        });
}

void PlayersDetailMed::refresh()
{
    // Each request remembers its own number. If refreshes 5 and 6 are both out, m_refresh is 6,
    // and answer 5 is dropped even when it arrives last. Drawing goes through draw and not show,
    // which would cancel other answers still out for this player.
    const std::uint64_t request = ++m_refresh;
    requestPlayersDetail(m_context.gateway, playerid(), forThisPlayer([this, request](PlayerDetail detail) {
        // Only the newest refresh is drawn, and only a found player.
        if (request == m_refresh && detail.result == DetailResult::Shown)
            draw(detail.body);
    }));
}

// The squad module is closed and the shop started in one ordered list of steps, after the page has
// been taken off.
void PlayersDetailMed::toShop()
{
    leavePage();
    m_context.navigator.go({Step::closerFacade("playersFacade"), Step::startFacade("shopFacade")});
}

} // namespace squad
