/*
 * Runs the four tabs of a club's detail: information, squad, line-up and tactics. An action opens
 * the information page either for an opponent, whose record comes with the action, or for a
 * friend, whose record is requested first. Its mediator keeps the record and dispatches it, and
 * the other three mediators each store a copy to use when their own tab is selected. Buttons are
 * wired on selection and released on leaving, and pending replies are cancelled when they would
 * belong to an earlier club or visit.
 */
#include "modules/friendly/DetailMeds.h"

#include "platform/display/MouseEvent.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/EventBus.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/framework/Navigator.h"
#include "shell/gateway/Reply.h"
#include "shell/language/LanguageRunner.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Application.h"
#include "ui/boxes/AlertManager.h"
#include "ui/boxes/PromptText.h"
#include "ui/kit/ModuleContext.h"
#include "ui/tabs/TabEvent.h"

#include <cmath>

namespace friendly {

using platform::Value;
using platform::display::MouseEvent;
using shell::LanguageRunner;
using shell::Step;
namespace Actions = shell::ActionCollection;

namespace {

// Shown by the line-up and tactics tabs for any reply that is not a success.
constexpr std::string_view kNoRobotData = "机器人无该界面数据";

void prompt(std::string_view text)
{
    // Without a shared prompt line the text is dropped silently.
    if (auto* line = ui::PromptText::shared())
        line->setValue(text);
}

// The module closes and the main screen opens.
void leaveForMainScreen(ui::ModuleContext& context)
{
    // The steps are listed in the order they are meant to run: the match module goes first, then
    // the main screen starts.
    context.navigator.go({Step::dispose("matchFacade"), Step::startFacade("mainInterFaceFacade")});
}

// A whole team id for the friend's detail request (0 for one that is no number).
Value wholeTeamId(const Value& teamId)
{
    // Cuts toward zero: 12.9 becomes 12 and -3.5 becomes -3. NaN and infinity become 0, so the
    // request carries a finite number.
    const double number = teamId.toNumber();
    return Value(std::isfinite(number) ? std::trunc(number) : 0.0);
}

} // namespace

bool runByServer(const Value& teamId)
{
    // An absent, null or empty id says nothing about who runs the club, so it is answered before
    // any conversion to a number could turn it into 0.
    if (teamId.isUndefined() || teamId.isNull() || (teamId.isString() && teamId.toString().empty()))
        return false;
    // For example -5 and 0 give true, 12 gives false.
    return teamId.toNumber() <= 0; // NaN (not a number) is not 0 or less
}

// The information page.

TeamDetailFrameMed::TeamDetailFrameMed(
    ui::ModuleContext& context, std::shared_ptr<TeamTabFrame> frame, ui::OwnFrames& own)
    : MediatorOf(std::string(kName), frame->teamDetailFrame)
    , m_context(context)
    , m_tabs(std::move(frame))
    , m_own(own)
{
    addInterest(Actions::GOTheEnemyDetail);
    addInterest(Actions::MainGOTheEnemyDetail);
}

void TeamDetailFrameMed::onRegister()
{
    // Clicks are not wired here but on each selection, so the buttons react only while this tab is
    // the selected one.
    listen(frame(), ui::TabEvent::TAB_SELECTED, &TeamDetailFrameMed::onSelected);
    listen(frame(), ui::TabEvent::TAB_REMOVED, &TeamDetailFrameMed::onLeft);
}

void TeamDetailFrameMed::onRemove()
{
    // A detail reply still on its way must not reach a page that is being taken down.
    m_detailAsk.cancelAll();
    m_buttons.clear();
}

void TeamDetailFrameMed::handleAction(shell::Action& action)
{
    if (action.type() == Actions::GOTheEnemyDetail)
        return openOpponent(action.body());
    if (action.type() == Actions::MainGOTheEnemyDetail)
        return openFriend(action.body());
}

// Data: a club record {userid, teamid, gameInfoResult, gameListResult, formationStrengList}.
void TeamDetailFrameMed::openOpponent(const Value& record)
{
    // A friend's detail may still be on its way; arriving later, it would replace this opponent's
    // record.
    m_detailAsk.cancelAll();
    m_tabs->showClubTabs(!runByServer(record["teamid"]));
    // The mode decides where back leads and whether delete and visit act, so it changes together
    // with m_friend and the two buttons below.
    m_friendMode = false;
    m_friend = Value();
    frame().btn_JieYue->setVisible(false);
    frame().btn_FangWen->setVisible(false);
    // The record is held before the tab is selected, because onSelected draws from m_held.
    hold(record);
    showDetail();
}

// Data: {uid, teamId, _name} of a friend.
void TeamDetailFrameMed::openFriend(const Value& friendRecord)
{
    // With two friends opened in quick succession, only the reply for the latter may fill the
    // page.
    m_detailAsk.cancelAll();
    m_tabs->showClubTabs(!runByServer(friendRecord["teamId"]));
    m_friendMode = true;
    m_friend = friendRecord;
    // The last club is nobody's target now: the page starts empty and inert.
    m_held = Value();
    frame().clear();
    m_context.calls.titleBar().changStatus("好友信息");
    frame().btn_JieYue->setVisible(true);
    frame().btn_FangWen->setVisible(true);
    // The inner wrap lets cancelAll drop this reply when another club is opened; the outer one
    // ties it to the mediator. Only a Shown reply reaches hold. After any other result m_held
    // stays empty, so the challenge button does nothing.
    requestClubDetail(m_context.gateway, friendRecord["uid"], wholeTeamId(friendRecord["teamId"]),
        callbacks().wrap(m_detailAsk.wrap([this](ClubDetail detail) {
            switch (detail.result) {
            case DetailResult::Shown:
                return hold(detail.body);
            case DetailResult::NotViewable:
                return ui::AlertManager::showAlertMessage("暂时无法查看好友信息", "提示");
            case DetailResult::Failed:
                return ui::AlertManager::showAlertMessage("用户信息请求失败", "提示");
            case DetailResult::Ignored:
                return;
            }
        })));
    // The page opens without waiting for the reply; hold fills it when the detail arrives.
    showDetail();
}

void TeamDetailFrameMed::hold(const Value& record)
{
    // Both ways of opening a club end here, so the page and the other three tabs work from the
    // same record.
    m_held = record;
    frame().setValue(m_held["gameInfoResult"]);
    // The other tabs only store the record now and use it when they are selected.
    dispatchAction(Actions::TheEnemyDetailDate, m_held);
}

// The information tab, selected again, and the detail in place of the module's other screens.
void TeamDetailFrameMed::showDetail()
{
    m_tabs->teamNavegite->setSelected(m_tabs->teamDetailTab);
    m_own.showOnly(*shell::Application::interese()->mainFrame(), m_tabs);
}

void TeamDetailFrameMed::onSelected(platform::Event&)
{
    // While a friend's detail is awaited there is no such object, and the cleared page is left as
    // it is.
    if (m_held["gameInfoResult"].isObject())
        frame().setValue(m_held["gameInfoResult"]);
    // The tab can be selected again without having been left. Dropping the old listeners first
    // keeps one click from running its method twice.
    m_buttons.clear();
    TeamDetailTabCon& page = frame();
    // The listeners capture this, so their handles are kept in m_buttons, which onLeft and
    // onRemove clear.
    const auto wire = [this](ui::Button& button, void (TeamDetailFrameMed::*method)()) {
        m_buttons.push_back(button.addEventListener(
            MouseEvent::CLICK, [this, method](platform::Event&) { (this->*method)(); }));
    };
    wire(*page.btn_back, &TeamDetailFrameMed::onBack);
    wire(*page.btn_TiaoZhan, &TeamDetailFrameMed::onChallenge);
    wire(*page.btn_JieYue, &TeamDetailFrameMed::onDelete);
    wire(*page.btn_FangWen, &TeamDetailFrameMed::onVisit);
}

void TeamDetailFrameMed::onLeft(platform::Event&)
{
    m_buttons.clear();
}

void TeamDetailFrameMed::onBack()
{
    // A friend's page was opened from outside the match module's list, so back leaves the module;
    // an opponent's page returns to the list.
    if (m_friendMode)
        return leaveForMainScreen(m_context);
    dispatchAction(Actions::GOTheEnemyList);
}

void TeamDetailFrameMed::onChallenge()
{
    if (!m_held.isObject())
        return; // no club drawn yet: nothing to challenge
    // The button serves as the guard's control for this request. The friend flag goes along,
    // whereas the squad page passes none.
    requestChallenge(m_context.spend, frame().btn_TiaoZhan.get(), {m_held["userid"], m_held["teamid"]},
        m_friendMode, callbacks().wrap([this](Challenge challenge) {
            if (challenge.result != ChallengeResult::Played)
                return reportChallenge(challenge.result);
            // The result goes out before the match is opened, so that its receivers have the data
            // by then.
            dispatchAction(Actions::TheResultALLHave, challenge.body);
            dispatchAction(Actions::GOMatchIng);
        }));
}

void TeamDetailFrameMed::onDelete()
{
    // The button is hidden for opponents, but m_friend is empty then, so the mode is checked here
    // too.
    if (!m_friendMode)
        return;
    // Nothing is sent until the user confirms; the empty callback makes the other answer do
    // nothing.
    ui::AlertManager::showCancelAndConfimAlert(
        "是否删除好友", "提示", callbacks().wrap([this] { sendDelete(); }), {}, "是", "否");
}

void TeamDetailFrameMed::sendDelete()
{
    requestDeleteFriend(
        m_context.gateway, m_friend["uid"], callbacks().wrap([this](DeleteFriendResult result) {
            // On a refusal the page stays open so the user can try again. Only a successful
            // deletion leaves for the main screen.
            if (result != DeleteFriendResult::Deleted)
                return ui::AlertManager::showAlertMessage("请求失败", "警告");
            ui::AlertManager::showAlertMessage("好友删除成功", "提示");
            leaveForMainScreen(m_context);
        }));
}

void TeamDetailFrameMed::onVisit()
{
    if (!m_friendMode)
        return;
    // The step below runs after the match module is disposed of, when this mediator may be gone,
    // so it captures a copy instead of reading m_friend.
    const Value friendRecord = m_friend;
    // The friend is announced last, once the stadium module has been started and can receive the
    // event.
    m_context.navigator.go(
        {Step::dispose("matchFacade"), Step::startup("stadiumFacade"), Step::then([friendRecord] {
             shell::EventBus::dispatchEvent(Actions::ENTER_SHESHI_WITH_FRIEND, friendRecord);
         })});
}

// What the other three tabs share.

template <class Page>
ClubTabMed<Page>::ClubTabMed(std::string name, ui::ModuleContext& context, std::shared_ptr<Page> page)
    : shell::MediatorOf<Page>(std::move(name), std::move(page))
    , m_context(context)
{
    // The first action brings a record, the second clears it; handleAction has to cover both.
    this->addInterest(Actions::TheEnemyDetailDate);
    this->addInterest(Actions::MainGOTheEnemyDetail);
}

template <class Page> void ClubTabMed<Page>::onRegister()
{
    // Selection and removal both begin by cancelling replies and dropping listeners. This must
    // come before onSelected, which adds new listeners and may send a new request.
    this->listen(this->frame(), ui::TabEvent::TAB_SELECTED, [this](platform::Event&) {
        m_visit.cancelAll();
        m_buttons.clear();
        m_selected = true;
        onSelected();
    });
    this->listen(this->frame(), ui::TabEvent::TAB_REMOVED, [this](platform::Event&) {
        m_visit.cancelAll();
        m_buttons.clear();
        m_selected = false;
        onLeft();
    });
}

template <class Page> void ClubTabMed<Page>::onRemove()
{
    m_visit.cancelAll();
    m_buttons.clear();
    m_selected = false;
}

template <class Page> void ClubTabMed<Page>::handleAction(shell::Action& action)
{
    // Storing does not redraw: a tab shows the new club at its next selection.
    if (action.type() == Actions::TheEnemyDetailDate)
        m_held = action.body();
    else if (action.type() == Actions::MainGOTheEnemyDetail)
        m_held = Value(); // a friend is asked for: the last club is no longer shown
}

// The squad page.

TeamDetailListMed::TeamDetailListMed(ui::ModuleContext& context, std::shared_ptr<TeamDetailListCon> page)
    : ClubTabMed(std::string(kName), context, std::move(page))
{
}

void TeamDetailListMed::onSelected()
{
    TeamDetailListCon& page = frame();
    // The squad is part of the stored record, so this tab sends no request of its own to draw it.
    page.showSquad(m_held["gameListResult"]);
    m_buttons.push_back(page.btn_back->addEventListener(MouseEvent::CLICK, [this](platform::Event&) {
        dispatchAction(Actions::GOTheEnemyList);
        // Going back from this page also resets the battle result flag, which the information
        // page's back button leaves alone.
        if (shell::UserConfig::battleResult())
            shell::UserConfig::set_battleResult(false);
    }));
    m_buttons.push_back(
        page.btn_TiaoZhan->addEventListener(MouseEvent::CLICK, [this](platform::Event&) { onChallenge(); }));
}

void TeamDetailListMed::onLeft()
{
    // The list is given up on leaving, and showSquad fills it again at the next selection.
    frame().dropList();
}

void TeamDetailListMed::onChallenge()
{
    if (!m_held.isObject())
        return; // no club drawn yet: nothing to challenge
    // This page does not know whether the club is a friend's, so it passes no flag at all.
    requestChallenge(m_context.spend, frame().btn_TiaoZhan.get(), club(), std::nullopt,
        callbacks().wrap([this](Challenge challenge) {
            if (challenge.result != ChallengeResult::Played)
                return reportChallenge(challenge.result);
            dispatchAction(Actions::TheResultALLHave, challenge.body);
            dispatchAction(Actions::GOMatchIng);
        }));
}

// The line-up tab.

ClubLineupMed::ClubLineupMed(ui::ModuleContext& context, std::shared_ptr<clubshows::LineupShowFrame> page)
    : ClubTabMed(std::string(kName), context, std::move(page))
{
}

void ClubLineupMed::onSelected()
{
    // Each opening starts empty: a refusal leaves no other club's formations.
    m_rows.clear(frame());
    // Wired before the check for a club, so back works even while none is known.
    m_buttons.push_back(frame().btn_back->addEventListener(
        MouseEvent::CLICK, [this](platform::Event&) { leaveForMainScreen(m_context); }));
    m_context.calls.titleBar().changStatus(LanguageRunner::getLanguageText("zhenxing_zhanshi"));
    if (!m_held.isObject())
        return; // no club drawn yet: nothing to ask for
    // The reply belongs to this visit: leaving the tab or selecting it again cancels it, so a late
    // answer cannot draw one club's formations over another's.
    requestClubFormations(
        m_context.gateway, club(), callbacks().wrap(m_visit.wrap([this](ClubFormations reply) {
            if (reply.result != FormationsResult::Listed)
                return prompt(kNoRobotData);
            m_rows.show(frame(), reply.formations);
        })));
}

// The tactics tab.

ClubTacticsMed::ClubTacticsMed(ui::ModuleContext& context, std::shared_ptr<clubshows::TacticsShowFrame> page)
    : ClubTabMed(std::string(kName), context, std::move(page))
{
}

void ClubTacticsMed::onSelected()
{
    // Each opening starts empty: a refusal leaves no other club's tactics.
    frame().setValue(Value::object());
    m_buttons.push_back(frame().btn_back->addEventListener(
        MouseEvent::CLICK, [this](platform::Event&) { leaveForMainScreen(m_context); }));
    m_context.calls.titleBar().changStatus(LanguageRunner::getLanguageText("zhanshu_zhanshi"));
    if (!m_held.isObject())
        return; // no club drawn yet: nothing to ask for
    // Tied to the visit like the line-up request. A success hands the whole body to the page, and
    // a refusal leaves it empty with a prompt.
    requestClubTactics(m_context.gateway, club(), callbacks().wrap(m_visit.wrap([this](ClubTactics reply) {
        if (reply.result != TacticsResult::Shown)
            return prompt(kNoRobotData);
        frame().setValue(reply.body);
    })));
}

// The template's members are defined in this source file, so each page type used elsewhere needs
// an instantiation here; a new tab type without one would fail to link.
template class ClubTabMed<TeamDetailListCon>;
template class ClubTabMed<clubshows::LineupShowFrame>;
template class ClubTabMed<clubshows::TacticsShowFrame>;

} // namespace friendly
