/*
 * Putting the screen on the display starts a request for the squad, and its answer fills the
 * screen; taking the screen off undoes this, so a return asks afresh. Card events arrive through
 * the list of the current showing, button clicks through the screen's own buttons. Counters pick
 * out the newest list or detail answer, while refills and cap raises go through the spend guard.
 * The last list answer stays in m_list, whose player count is drawn again after a raise, and the
 * screen carries the cost of the next raise.
 */
#include "modules/squad/PlayersListMed.h"

#include "data/ClientData.h"
#include "modules/squad/PlayerEvent.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/EventBus.h"
#include "shell/framework/Navigator.h"
#include "shell/gateway/Reply.h"
#include "shell/language/LanguageRunner.h"
#include "shell/records/GameConfig.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Application.h"
#include "ui/boxes/AlertManager.h"
#include "ui/kit/Edition.h"
#include "ui/kit/ModuleContext.h"

namespace squad {

using platform::Value;
using platform::display::MouseEvent;
using shell::LanguageRunner;
using shell::Step;
using ui::AlertManager;

namespace {

constexpr const char* kArea = "squad";

// The edition is read on each call, so the lookup follows the current one. The id is looked up by
// its text form, and only whether a record comes back matters here.
bool inCatalogue(const Value& playerid)
{
    const data::Edition edition = ui::currentEdition();
    return data::ClientData::shared().getPlayerNatureByID(playerid.toString(), edition) != nullptr;
}

// The entries whose player the catalogue has, in order; the rest are left out.
Value knownPlayers(const Value& entries)
{
    Value out = Value::array();
    for (const Value& entry : entries.elements()) {
        if (entry.isObject() && inCatalogue(entry["playerid"]))
            out.push(entry);
        else
            platform::log::debug(
                kArea, "squad entry ", entry["playerid"].toString(), " is not in the player table; left out");
    }
    return out;
}

} // namespace

PlayersListMed::PlayersListMed(ui::ModuleContext& context, std::shared_ptr<PlayersListFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
{
    addInterest(shell::ActionCollection::GOPlayerList);
}

void PlayersListMed::onRegister()
{
    m_registered = true;
    PlayersListFrame& screen = frame();
    screen.creat();
    // Both listeners must be in place before the addChild below, since going on display is what
    // starts the list request. creat comes earlier still, because onAddedToStage uses the buttons
    // and the count label.
    listen(screen, platform::Event::ADDED_TO_STAGE, &PlayersListMed::onAddedToStage);
    listen(screen, platform::Event::REMOVED_FROM_STAGE, &PlayersListMed::onRemovedFromStage);
    if (shell::UserConfig::playerListResult()) {
        // The flag is cleared before the event goes out, so it is already down for whatever the
        // event sets off, and the next registration does not repeat it.
        shell::UserConfig::set_playerListResult(false);
        shell::EventBus::dispatchEvent(shell::ActionCollection::new_zhenrong);
    }
    shell::Application::interese()->mainFrame()->addChild(framePtr());
}

void PlayersListMed::onRemove()
{
    m_registered = false;
    if (auto* parent = frame().parent())
        parent->removeChild(&frame());
    // If the removal above took the screen off the display, onRemovedFromStage has already dropped
    // the list and this call returns at once. It counts when the screen had no parent.
    frame().dropList();
    m_showing.cancelAll();
}

void PlayersListMed::handleAction(shell::Action& action)
{
    // The parent test keeps a screen that is already shown from being added again. After a card's
    // detail took its place, the screen has no parent, so this action brings it back and the list
    // is asked for anew.
    if (action.type() == shell::ActionCollection::GOPlayerList && !frame().parent())
        shell::Application::interese()->mainFrame()->addChild(framePtr());
}

void PlayersListMed::onAddedToStage(platform::Event& event)
{
    // Only the screen's own arrival counts; an event whose target is some other object must not
    // start another request.
    if (event.target() != &frame())
        return;
    PlayersListFrame& screen = frame();
    m_context.calls.titleBar().changStatus("阵容");
    listen(*screen.btn_back, MouseEvent::CLICK, &PlayersListMed::onBack);
    listen(*screen.btn_sign, MouseEvent::CLICK, &PlayersListMed::onSign);
    listen(*screen.btn_raise, MouseEvent::CLICK, &PlayersListMed::onRaise);
    // Nothing of an earlier visit (perhaps another club's) until this one's list comes.
    screen.txt_count->setText("");
    // xuhuafei may still hold the cost of an earlier showing, so raising stays off until onList
    // has stored the new one.
    screen.btn_raise->setEnable(false);
    askList();
}

void PlayersListMed::onRemovedFromStage(platform::Event& event)
{
    if (event.target() != &frame())
        return;
    m_listEars.clear();
    frame().dropList();
    m_showing.cancelAll();
}

void PlayersListMed::askList()
{
    // The number is captured with the callback and compared in onList. If requests 4 and 5 are
    // both out, the answer to 4 is dropped because m_listRequest is 5 by then, whichever arrives
    // first. Wrapping in m_showing ties the answer to this showing: cancelAll runs when the screen
    // leaves.
    const std::uint64_t request = ++m_listRequest;
    requestPlayersList(m_context.gateway, callbacks().wrap(m_showing.wrap([this, request](SquadList list) {
        onList(request, std::move(list));
    })));
}

void PlayersListMed::onList(std::uint64_t request, SquadList list)
{
    if (request != m_listRequest || list.result != ListResult::Listed)
        return; // a newer list is on its way, or this one is no list: the screen stays
    PlayersListFrame& screen = frame();
    m_list = list;
    // The old list's listeners go before showPlayers drops that list. The new ones can be added
    // only after showPlayers, because it puts a new object in screen.fix.
    m_listEars.clear();
    screen.showPlayers(knownPlayers(list.playerlist));
    // The count comes from the answer, not from the cards drawn. With a playermin of 25 and one
    // entry left out by knownPlayers, the label still starts with 25.
    drawCount(list.playermin, list.playermax);
    screen.xuhuafei = list.ingot;
    screen.btn_raise->setEnable(true);
    m_listEars.push_back(screen.fix->addEventListener(
        PlayerEvent::PLAYERLIST, [this](platform::Event& event) { onLook(event); }));
    m_listEars.push_back(screen.fix->addEventListener(
        PlayerEvent::BuChong, [this](platform::Event& event) { onRefill(event); }));
}

void PlayersListMed::drawCount(int players, int cap)
{
    frame().txt_count->setText(std::to_string(players) + "/" + std::to_string(cap));
}

void PlayersListMed::onLook(platform::Event& event)
{
    // The cast relies on PLAYERLIST being sent as a PlayerEvent whose _obj is the card's entry.
    showPlayerDetail(static_cast<PlayerEvent&>(event)._obj["playerid"], true);
}

void PlayersListMed::showPlayerDetail(double playerid)
{
    // Calls that come before onRegister or after onRemove are ignored without a request.
    if (m_registered)
        showPlayerDetail(Value(playerid));
}

void PlayersListMed::showPlayerDetail(const Value& playerid, bool fromCard)
{
    // Cards and the family call share this counter, so the last request wins whoever made it. If
    // player A is asked for as 7 and B as 8, A's answer fails the test against 8. The callback is
    // not tied to m_showing, so the detail can still open after the list screen has left.
    const std::uint64_t request = ++m_detailRequest;
    requestPlayersDetail(
        m_context.gateway, playerid, callbacks().wrap([this, request, fromCard](PlayerDetail detail) {
            if (request != m_detailRequest || detail.result != DetailResult::Shown)
                return; // a newer detail was asked for, or none came: the list stays
            if (!inCatalogue(detail.body["playerid"])) {
                platform::log::debug(kArea, "player ", detail.body["playerid"].toString(),
                    " is not in the player table; the list stays");
                return;
            }
            // Taking the screen off also runs onRemovedFromStage, which drops the cards. A detail
            // asked for through the family call leaves the list where it is.
            if (auto* parent = frame().parent(); parent && fromCard)
                parent->removeChild(&frame());
            dispatchAction(shell::ActionCollection::GOPlayerDetail, detail.body);
        }));
}

void PlayersListMed::onRefill(platform::Event& event)
{
    const Value entry = static_cast<PlayerEvent&>(event)._obj;
    // A player already at 100 is answered here and nothing is sent; at 99 the request goes out.
    // The remote end can still answer that the player is full, which the AlreadyFull case below
    // handles.
    if (shell::readInt(entry, "physical") == 100)
        return AlertManager::showAlertMessage("体能为满", "2");
    // The answer refills the card of this player in the list it was asked from.
    // The entry is the refill's control: the answer holds it, so no other
    // entry takes its place while the refill is out.
    std::weak_ptr<ui::FixedList> list = frame().fix;
    requestAddBody(m_context.spend, entry.identity(), entry["playerid"],
        callbacks().wrap([this, entry, list](AddBodyResult result) {
            const Value playerid = entry["playerid"];
            switch (result) {
            case AddBodyResult::Refilled:
                AlertManager::showGifAlert("tineng");
                m_context.calls.titleBar().update();
                // The weak pointer does not keep a dropped list alive for the answer. If the
                // screen left or a newer list was drawn meanwhile, the alert and the title bar
                // update still happen, but there may be no list left to tell.
                if (auto shown = list.lock()) {
                    PlayerEvent refilled(PlayerEvent::BuChongSucc, playerid);
                    shown->dispatchEvent(refilled);
                }
                return;
            case AddBodyResult::AlreadyFull:
                return AlertManager::showAlertMessage(LanguageRunner::getLanguageText("tiliyiman"), "2");
            case AddBodyResult::NoItem:
                return AlertManager::showAlertMessage(
                    LanguageRunner::getLanguageText("meidaoju_tishengbuliao"), "2");
            }
        }));
}

void PlayersListMed::onRaise(MouseEvent&)
{
    const int cost = frame().xuhuafei;
    // A cost of zero or less stands for a cap that cannot go higher, so no confirmation is
    // offered. A cost of 50 puts "50金币" into the question.
    if (cost <= 0)
        return AlertManager::showAlertMessage("球员上限已到最大值", "2");
    AlertManager::showCancelAndConfimAlert("扩展球员上限需花费" + std::to_string(cost) + "金币", "提示",
        callbacks().wrap([this] { sendRaise(); }));
}

void PlayersListMed::sendRaise()
{
    auto button = frame().btn_raise;
    // The button is the control this spend is tied to, and it is disabled while the guard reports
    // busy. The busy callback holds the button weakly and does not use the mediator, so it depends
    // on neither still being there.
    requestAddPlayersNum(m_context.spend, button.get(),
        callbacks().wrap([this](CapRaise raise) { onRaised(raise); }),
        [weak = std::weak_ptr<ui::Button>(button)](bool busy) {
            if (auto shown = weak.lock())
                shown->setEnable(!busy);
        });
}

void PlayersListMed::onRaised(const CapRaise& raise)
{
    switch (raise.result) {
    case CapResult::Raised:
        // The answer brings only the new cap, so the player count is taken from the last list.
        // With 23 players and a cap raised from 30 to 31, the label becomes "23/31". The new cost
        // is stored next; if it is 0, the next click ends at the maximum message in onRaise.
        drawCount(m_list.playermin, raise.playerCeiling);
        frame().xuhuafei = raise.ingot;
        m_context.calls.titleBar().update();
        AlertManager::showGifAlert("kuozhan");
        return;
    case CapResult::NoGold:
        return AlertManager::showCancelAndConfimAlert(
            LanguageRunner::getLanguageText("yuanbao_buzu_kuozhanshibai"), "提示", callbacks().wrap([this] {
                m_context.calls.rechargeGate().open(shell::calls::AdmitIos::No, shell::calls::FullNotice::No);
            }),
            nullptr, LanguageRunner::getLanguageText("qu_chong_zhi"),
            LanguageRunner::getLanguageText("shao_hou_chong_zhi"));
    case CapResult::AtMaximum:
        return AlertManager::showAlertMessage(LanguageRunner::getLanguageText("shang_xian"), "2");
    case CapResult::NoClub:
        return AlertManager::showAlertMessage(LanguageRunner::getLanguageText("no_creat_team"), "2");
    // Nothing is shown here, and the count and cost stay as they were.
    case CapResult::Refused:
        return;
    }
}

void PlayersListMed::onBack(MouseEvent&)
{
    leaveFor("manageFacade");
}

void PlayersListMed::onSign(MouseEvent&)
{
    leaveFor("signFacade");
}

void PlayersListMed::leaveFor(std::string_view field)
{
    // Popups are closed first so that none stays open over the module that comes next. The steps
    // then dispose of this module before starting the other.
    shell::Application::interese()->popupManager().removeAllPopUp();
    m_context.navigator.go({Step::dispose("playersFacade"), Step::startFacade(field)});
}

} // namespace squad
