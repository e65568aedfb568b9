/*
 * Drives the my-team pages from selection to drawing. The shared base turns a page's selected and
 * removed events into onSelected and onLeft and cancels the visit's pending callbacks before
 * either, so each tab only asks for its data and draws the reply. The information tab also serves
 * the squad page: it fetches the club record on UpTiLi, keeps it, and passes it on as
 * TheEnemyDetailDate.
 */
#include "modules/myteam/TabMeds.h"

#include "platform/display/MouseEvent.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/EventBus.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/framework/Navigator.h"
#include "shell/language/LanguageRunner.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Application.h"
#include "ui/boxes/AlertManager.h"
#include "ui/boxes/PromptText.h"
#include "ui/kit/ModuleContext.h"
#include "ui/tabs/TabEvent.h"

namespace myteam {

using platform::Value;
using platform::display::MouseEvent;
using shell::LanguageRunner;
using shell::Step;

namespace {

void prompt(std::string_view text)
{
    // With no shared prompt line the text is dropped.
    if (auto* line = ui::PromptText::shared())
        line->setValue(text);
}

} // namespace

// The page is copied into the base, not moved, because the body still needs it. The hooks are
// virtual, so they run from the events and are not called here, where the derived class is not
// built yet.
template <class Page>
TabMed<Page>::TabMed(std::string name, ui::ModuleContext& context, std::shared_ptr<Page> page)
    : shell::MediatorOf<Page>(std::move(name), page)
    , m_context(context)
{
    m_tabEars.push_back(page->addEventListener(ui::TabEvent::TAB_SELECTED, [this](platform::Event&) {
        // Cancelled before onSelected, which wraps new callbacks in the same scope; the other
        // order would cancel the request just sent.
        m_visit.cancelAll();
        onSelected();
    }));
    m_tabEars.push_back(page->addEventListener(ui::TabEvent::TAB_REMOVED, [this](platform::Event&) {
        m_visit.cancelAll();
        m_back.reset();
        onLeft();
    }));
}

// Mediators that hold more than the visit and the back button override this and call it as well.
template <class Page> void TabMed<Page>::onRemove()
{
    m_visit.cancelAll();
    m_back.reset();
}

template <class Page> void TabMed<Page>::armBack(ui::Button& back)
{
    // Each selection arms the button anew; the new token takes the place of the old one, so one
    // click leaves once.
    m_back = back.addEventListener(MouseEvent::CLICK, [this](platform::Event&) { leave(); });
}

template <class Page> void TabMed<Page>::leave()
{
    // Pop-ups go first, as they are not part of the module that the next step disposes of.
    shell::Application::interese()->popupManager().removeAllPopUp();
    m_context.navigator.go({Step::dispose("userFrame"), Step::startFacade("manageFacade")});
}

// The information tab.

MyTeamDetailFrameMed::MyTeamDetailFrameMed(
    ui::ModuleContext& context, std::shared_ptr<MyTeamDetailFrameCon> page)
    : TabMed(std::string(kName), context, std::move(page))
{
    // GOTheEnemyDetail brings a club record to draw; UpTiLi asks for a fresh one.
    addInterest(shell::ActionCollection::GOTheEnemyDetail);
    addInterest(shell::ActionCollection::UpTiLi);
}

void MyTeamDetailFrameMed::onSelected()
{
    MyTeamDetailFrameCon& page = frame();
    // The edit waits for this visit's sheet.
    page.btn_xiugai->setEnable(false);
    askDetail();
    armBack(*page.btn_back);
    // Wired on the first selection only. Unlike the back button's token, this one is kept when the
    // tab is left, so wiring it again is not needed.
    if (!m_editWired)
        m_editWired = true,
        m_edit = page.btn_xiugai->addEventListener(
            MouseEvent::CLICK, [this](platform::Event&) { openDeclaration(); });
    m_context.calls.titleBar().changStatus("球队信息");
    // The flag is cleared before the event goes out, so one setting of it sends new_qiudui once.
    if (shell::UserConfig::teamInfoResult()) {
        shell::UserConfig::set_teamInfoResult(false);
        shell::EventBus::dispatchEvent(shell::ActionCollection::new_qiudui);
    }
}

void MyTeamDetailFrameMed::onLeft()
{
    closeDeclaration();
}

void MyTeamDetailFrameMed::onRemove()
{
    TabMed::onRemove();
    closeDeclaration();
}

// A shown record is not drawn here but dispatched as GOTheEnemyDetail, so it takes the same path
// through handleAction as a record dispatched from elsewhere. Two failures raise an alert; an
// ignored reply does nothing.
void MyTeamDetailFrameMed::askDetail()
{
    requestClubDetail(m_context.gateway, m_visit.wrap([this](ClubDetail detail) {
        switch (detail.result) {
        case DetailResult::Shown:
            return dispatchAction(shell::ActionCollection::GOTheEnemyDetail, detail.body);
        case DetailResult::NotViewable:
            return ui::AlertManager::showAlertMessage("暂时无法查看好友信息", "提示");
        case DetailResult::Failed:
            return ui::AlertManager::showAlertMessage("用户信息请求失败", "提示");
        case DetailResult::Ignored:
            return;
        }
    }));
}

void MyTeamDetailFrameMed::handleAction(shell::Action& action)
{
    if (action.type() == shell::ActionCollection::UpTiLi)
        return askDetail();
    if (action.type() != shell::ActionCollection::GOTheEnemyDetail)
        return;
    // The whole record is kept and passed on, though this page draws only gameInfoResult: the
    // squad page needs gameListResult from the same body. The edit opens only after setValue, so
    // the box starts with the declaration of this record.
    m_body = action.body();
    frame().setValue(m_body["gameInfoResult"]);
    frame().btn_xiugai->setEnable(true);
    dispatchAction(shell::ActionCollection::TheEnemyDetailDate, m_body);
}

void MyTeamDetailFrameMed::openDeclaration()
{
    // The button's own state is checked again here, so a click that arrives before the record
    // opens no box.
    if (!frame().btn_xiugai->enable())
        return;
    // A box still open is closed first, so there is one at most and m_boxEars holds the listeners
    // of that box alone.
    closeDeclaration();
    m_box = std::make_shared<ui::AlertInputTxt>();
    m_box->txt_message->setText(frame().txt_message->text());
    shell::Application::interese()->popupManager().addPopUp(m_box);
    // Selects the whole text, so typing replaces the old declaration.
    m_box->txt_message->setSelection(0, int(m_box->txt_message->text().size()));
    m_boxEars.push_back(
        m_box->btn_ok->addEventListener(MouseEvent::CLICK, [this](platform::Event&) { sendDeclaration(); }));
    m_boxEars.push_back(m_box->btn_clear->addEventListener(
        MouseEvent::CLICK, [this](platform::Event&) { closeDeclaration(); }));
}

// Can be called with no box open, as leaving the tab and removing the mediator do. The parent
// check skips removePopUp for a box that is already off the display.
void MyTeamDetailFrameMed::closeDeclaration()
{
    m_boxEars.clear();
    if (m_box && m_box->parent())
        shell::Application::interese()->popupManager().removePopUp(m_box.get());
    m_box.reset();
}

void MyTeamDetailFrameMed::sendDeclaration()
{
    if (!m_box)
        return;
    // Copied before closeDeclaration, which lets go of the box and its field.
    const std::string text = m_box->txt_message->text();
    closeDeclaration();
    // Wrapped in callbacks() and not in m_visit, so a change of tab does not cancel the answer.
    // The page's text changes only on Set; after a refusal it keeps the old declaration.
    requestDeclaration(m_context.gateway, text, callbacks().wrap([this, text](DeclarationResult result) {
        switch (result) {
        case DeclarationResult::Set:
            prompt("设置成功");
            frame().txt_message->setText(text);
            return;
        case DeclarationResult::Failed:
            return prompt("设置失败");
        case DeclarationResult::IllegalCharacters:
            return prompt("球队宣言不能含有非法字符");
        case DeclarationResult::RefusedQuietly:
        case DeclarationResult::Ignored:
            return;
        }
    }));
}

// The buff tab.

BuffMed::BuffMed(ui::ModuleContext& context, std::shared_ptr<clubshows::BuffFrame> page)
    : TabMed(std::string(kName), context, std::move(page))
{
}

void BuffMed::onSelected()
{
    armBack(*frame().btn_back);
    m_context.calls.titleBar().changStatus(LanguageRunner::getLanguageText("qiudui_buff"));
    // Any result but Listed drops the rows, so a failed request leaves no buffs of an earlier list
    // on the page.
    requestBuffList(m_context.gateway, m_visit.wrap([this](BuffList list) {
        if (list.result == BuffResult::Listed)
            return frame().showBuffs(list.records);
        frame().addShow();
        frame().dropList();
    }));
}

void BuffMed::onLeft()
{
    frame().clearShow();
    frame().dropList();
}

// The formation tab.

LineupShowMed::LineupShowMed(ui::ModuleContext& context, std::shared_ptr<clubshows::LineupShowFrame> page)
    : TabMed(std::string(kName), context, std::move(page))
{
}

void LineupShowMed::onSelected()
{
    armBack(*frame().btn_back);
    // A result other than Shown is passed over without a message; the information tab is the one
    // that alerts for this request.
    requestClubDetail(m_context.gateway, m_visit.wrap([this](ClubDetail detail) {
        if (detail.result == DetailResult::Shown)
            m_rows.show(frame(), detail.body["formationStrengList"]);
    }));
    m_context.calls.titleBar().changStatus(LanguageRunner::getLanguageText("zhenxing_zhanshi"));
}

// The tactics tab.

TacticsStudyShowMed::TacticsStudyShowMed(
    ui::ModuleContext& context, std::shared_ptr<clubshows::TacticsShowFrame> page)
    : TabMed(std::string(kName), context, std::move(page))
{
}

void TacticsStudyShowMed::onSelected()
{
    armBack(*frame().btn_back);
    // As on the formation tab, a failed reply leaves the page as it was.
    requestTacticsStudy(m_context.gateway, m_visit.wrap([this](TacticsStudy study) {
        if (study.result == TacticsResult::Shown)
            frame().setValue(study.body);
    }));
    m_context.calls.titleBar().changStatus(LanguageRunner::getLanguageText("zhanshu_zhanshi"));
}

// The squad page.

MyTeamDetailListMed::MyTeamDetailListMed(
    ui::ModuleContext& context, std::shared_ptr<MyTeamDetailListCon> page)
    : TabMed(std::string(kName), context, std::move(page))
{
    addInterest(shell::ActionCollection::TheEnemyDetailDate);
}

void MyTeamDetailListMed::onSelected()
{
    MyTeamDetailListCon& page = frame();
    // Set before UpTiLi goes out, so handleAction draws the record whenever it arrives. Until then
    // the rows come from m_body, which may be from an earlier visit.
    m_selected = true;
    dispatchAction(shell::ActionCollection::UpTiLi);
    page.showSquad(m_body["gameListResult"]);
    armBack(*page.btn_back);
    m_sign = page.btn_TiaoZhan->addEventListener(MouseEvent::CLICK, [this](platform::Event&) {
        shell::Application::interese()->popupManager().removeAllPopUp();
        m_context.navigator.go({Step::closerFacade("userFrame"), Step::startFacade("signFacade")});
    });
    m_context.calls.titleBar().changStatus("球队阵容");
}

// Undoes the selection as onLeft does, for a module that closes while the page is still selected.
void MyTeamDetailListMed::onRemove()
{
    TabMed::onRemove();
    m_selected = false;
    m_sign.reset();
    frame().dropList();
}

void MyTeamDetailListMed::onLeft()
{
    m_selected = false;
    m_sign.reset();
    frame().dropList();
}

// Every own-club record: kept for the next selection, drawn whole at once
// while the page is selected.
void MyTeamDetailListMed::handleAction(shell::Action& action)
{
    if (action.type() != shell::ActionCollection::TheEnemyDetailDate)
        return;
    // Stored even while the page is not selected, so the next selection has rows to show before
    // its own reply.
    m_body = action.body();
    if (m_selected)
        frame().showSquad(m_body["gameListResult"]);
}

// The template's members are defined in this source file, so each page type is instantiated here
// for use elsewhere; a mediator for a new page type needs its own line.
template class TabMed<MyTeamDetailFrameCon>;
template class TabMed<clubshows::BuffFrame>;
template class TabMed<clubshows::LineupShowFrame>;
template class TabMed<clubshows::TacticsShowFrame>;
template class TabMed<MyTeamDetailListCon>;

} // namespace myteam
