/*
 * Fetches a stored match report, shows it in the result display and leads out of it again.
 * MatchOverMed asks the server and, when the report is found, has the navigator clear the screens
 * before it sends two actions: the first carries the data, the second opens the display.
 * LookNewsMed answers both, and ReportPages holds it together with the lineup and buff mediators,
 * all working on one shared frame. leaveReport closes the module that owns the display and picks
 * where to go from FacadeCollection::nextFacade.
 */
#include "modules/news/Report.h"

#include "modules/news/requests.h"
#include "platform/display/MouseEvent.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/framework/Navigator.h"
#include "shell/root/Application.h"
#include "shell/root/PopupManager.h"
#include "ui/boxes/AlertManager.h"
#include "ui/kit/ModuleContext.h"

namespace news {

using platform::Value;
using platform::display::MouseEvent;
using shell::FacadeCollection;
using shell::Step;
namespace actions = shell::ActionCollection;

namespace {

constexpr std::string_view kMailbox = "xinwenFacade";
constexpr std::string_view kMainScreen = "mainInterFaceFacade";

// The registry field of MODULE; empty for none.
std::string_view fieldOf(const shell::Facade* module)
{
    if (!module)
        return {};
    // The table is searched by field name and each module compared by address, so a module that is
    // not registered under any field also gives an empty name.
    for (const auto& entry : FacadeCollection::table())
        if (FacadeCollection::byField(entry.field) == module)
            return entry.field;
    return {};
}

} // namespace

void leaveReport(ui::ModuleContext& context, std::string_view ownerField)
{
    const std::string_view next = fieldOf(FacadeCollection::nextFacade);
    std::vector<Step> steps {Step::closerFacade(ownerField)};
    // With no next module the main screen alone is started. With the mailbox as next, the main
    // screen is started first and the mailbox after it. Another module is started by itself.
    if (next.empty() || next == kMailbox)
        steps.push_back(Step::startFacade(kMainScreen));
    if (!next.empty() && next != kMainScreen)
        steps.push_back(Step::startFacade(next));
    context.navigator.go(std::move(steps));
}

// The base reads the detail frame from the pointer before the member takes it over; bases are
// initialised first, so the move does not empty it too early. The OwnFrames is held by reference
// and must outlive this mediator.
LookNewsMed::LookNewsMed(ui::ModuleContext& context, std::string_view ownerField,
    std::shared_ptr<MatchResultTabFrame> frame, ui::OwnFrames& own)
    : ReportRoad(ownerField, std::string(kName), context, frame->resultDetailFrame)
    , m_frame(std::move(frame))
    , m_own(own)
{
    addInterest(actions::GOMatchResult);
}

void LookNewsMed::handleAction(shell::Action& action)
{
    if (action.type() == actions::TheResultALLHave) {
        // Filling does not show anything; the display waits for GOMatchResult.
        m_body = action.body();
        frame().setValue(m_body);
        return;
    }
    if (action.type() != actions::GOMatchResult)
        return;
    m_own.showOnly(*shell::Application::interese()->mainFrame(), m_frame);
    // Goes back to the detail tab at each opening, whichever tab the last report was left on.
    m_frame->resultNavegite->setSelected(m_frame->resultDetailTab);
    ++m_shown;
}

void LookNewsMed::onSelected()
{
    matchshows::MatchResultDetailCon& page = frame();
    m_context.calls.titleBar().changStatus("比赛结果");
    // A stored report keeps only the way back, so these two buttons are hidden whenever the page
    // is selected.
    page.btn_TiaoZhan->setVisible(false);
    page.btn_again->setVisible(false);
    listen(*page.btn_back, MouseEvent::CLICK, &LookNewsMed::onBackTap);
}

void LookNewsMed::onBackTap(platform::Event&)
{
    back();
}

ReportPages::ReportPages(ui::ModuleContext& context, std::string_view ownerField,
    std::shared_ptr<MatchResultTabFrame> frame, ui::OwnFrames& own)
    : detail(std::make_shared<LookNewsMed>(context, ownerField, frame, own))
    , mine(std::make_shared<ReportRoad<matchshows::ResultLineupMed>>(
          ownerField, context, frame->resultMineFrame))
    , mineBuff(std::make_shared<ReportRoad<matchshows::MatchBuffMed>>(
          ownerField, context, frame->mineBuff, matchshows::Side::Attack))
    , enemy(std::make_shared<ReportRoad<matchshows::ResultLineupMed>>(
          ownerField, context, frame->resultEnemyFrame))
    , enemyBuff(std::make_shared<ReportRoad<matchshows::MatchBuffMed>>(
          ownerField, context, frame->enmyBuff, matchshows::Side::Defend))
{
}

MatchOverMed::MatchOverMed(ui::ModuleContext& context)
    : Mediator(std::string(kName), nullptr)
    , m_context(context)
{
}

void MatchOverMed::look_up(const Value& message)
{
    requestReport(m_context.gateway, message["messageType"], message["messageUUid"],
        callbacks().wrap([this](StoredReport report) {
            // The alert leaves the present screen open; navigation starts only for a found report.
            if (report.result == ReportResult::NotFound)
                return ui::AlertManager::showAlertMessage(kReportNotFound, "提示");
            if (report.result != ReportResult::Found)
                return;
            // The steps keep their order: the mailbox, the popups and the main screen go before
            // the report is shown. The body is copied into the last step because the report itself
            // may be gone when that step runs.
            m_context.navigator.go({Step::closerFacade(kMailbox),
                Step::then([] { shell::Application::interese()->popupManager().removeAllPopUp(); }),
                Step::closerFacade(kMainScreen), Step::then(callbacks().wrap([this, body = report.body] {
                    // The data goes first so that the detail page is filled before the display
                    // appears.
                    dispatchAction(actions::TheResultALLHave, body);
                    dispatchAction(actions::GOMatchResult, body);
                }))});
        }));
}

MatchOverFacade::MatchOverFacade(ui::ModuleContext& context)
    : Facade(std::string(kField))
    , m_context(context)
{
}

void MatchOverFacade::onInit()
{
    matchOverMed = std::make_shared<MatchOverMed>(m_context);
    // Must come before the pages, whose constructor reads the parts of this frame. Adding it to
    // m_own is what lets dispose take it away.
    matchResultFrame = std::make_shared<MatchResultTabFrame>(m_context.pictures.bitmapLoader());
    m_own.add(matchResultFrame);
    m_pages = std::make_shared<ReportPages>(m_context, kField, matchResultFrame, m_own);
}

void MatchOverFacade::onStart()
{
    registerMediator(m_pages->detail);
    registerMediator(m_pages->mine);
    registerMediator(m_pages->enemy);
    registerMediator(m_pages->enemyBuff);
    registerMediator(m_pages->mineBuff);
    registerMediator(matchOverMed);
}

void MatchOverFacade::dispose()
{
    // If the mediators are not disposed of, the frames stay as they are.
    if (!disposeMediators())
        return;
    m_own.removeAll();
}

} // namespace news
