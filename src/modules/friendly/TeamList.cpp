/*
 * Builds the rows of opponents, the frame that scrolls them and the mediator that fills them. An
 * answer from askList is kept in m_held and drawn through showRows, which makes a new list of
 * TeamElements. A tap on a row's button goes out as a MatchEvents on that list, where the
 * mediator's listeners turn it into a detail or challenge request. Rows and their listeners live
 * only while the frame is on stage, while m_held outlasts them and fills the next showing.
 */
#include "modules/friendly/TeamList.h"

#include "modules/friendly/names.h"
#include "platform/display/MouseEvent.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/EventBus.h"
#include "shell/framework/Facade.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/framework/Navigator.h"
#include "shell/gateway/Reply.h"
#include "shell/records/GameConfig.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Application.h"
#include "ui/boxes/AlertManager.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/ModuleContext.h"
#include "ui/pictures/BitmapDataLoader.h"

namespace friendly {

using platform::Value;
using shell::Step;
using shell::ActionCollection::GOMatchIng;
using shell::ActionCollection::GOTheEnemyDetail;
using shell::ActionCollection::TheResultALLHave;

namespace {

constexpr uint32_t kGreen = 0x009900;
constexpr uint32_t kDarkGrey = 0x333333;

} // namespace

// Lays out the fixed parts once and leaves the fields that vary to setValue. The list is kept by
// reference and must outlive its rows, since taps are dispatched on it.
TeamElements::TeamElements(ui::FixedList& list, ui::BitmapDataLoader* loader)
    : IListElement("TeamElements")
    , m_list(list)
    , m_loader(loader)
{
    ui::addPicture(*this, "matchListElementsFrame", 0, 12);
    badge = std::make_shared<ui::MxBitmap>();
    badge->setSize(74, 71);
    badge->setX(9);
    badge->setY(22);
    addChild(badge);
    using ui::DastroComponent;
    txt_name = DastroComponent::addTextField(this, {.x = 107, .y = 26, .width = 260, .size = 20, .color = 0});
    DastroComponent::addTextField(
        this, {.text = "等级", .x = 386, .y = 26, .width = 50, .size = 16, .color = 0});
    txt_level
        = DastroComponent::addTextField(this, {.x = 437, .y = 26, .width = 90, .size = 16, .color = kGreen});
    DastroComponent::addTextField(
        this, {.text = "综合指数", .x = 107, .y = 65, .width = 90, .size = 16, .color = kDarkGrey});
    txt_complex
        = DastroComponent::addTextField(this, {.x = 197, .y = 65, .width = 150, .size = 16, .color = kGreen});
    DastroComponent::addTextField(
        this, {.text = "胜率", .x = 386, .y = 66, .width = 50, .size = 16, .color = kDarkGrey});
    txt_winning
        = DastroComponent::addTextField(this, {.x = 438, .y = 66, .width = 90, .size = 16, .color = kGreen});
    btn_Detail = DastroComponent::createButton(this,
        {.x = 548,
            .y = 35,
            .width = 124,
            .height = 45,
            .skin = "btn2",
            .label = "详细资料",
            .size = 20,
            .color = 0});
    btn_Detail->setName("btn_Detail");
    btn_Begin = DastroComponent::createButton(this,
        {.x = 686,
            .y = 35,
            .width = 124,
            .height = 45,
            .skin = "btn1",
            .label = "挑战    .    ",
            .size = 20,
            .color = 0});
    btn_Begin->setName("btn_Begin");
    // The energy mark on the challenge button (at (755, 48) of the row).
    auto energy = ui::addPicture(*btn_Begin, "ButtonNengLiang", 755 - 686, 48 - 35);
    (void)energy;
    // The handler reads m_row when the tap comes, so a refilled row sends its present opponent and
    // an unfilled one sends nothing. Dispatching on the list lets the mediator listen in one place
    // instead of on every row.
    m_taps.watch(*btn_Detail, *this, [this] {
        if (!m_row.isObject())
            return;
        MatchEvents out(MatchEvents::SEEDETAIL, m_row);
        m_list.dispatchEvent(out);
    });
    m_taps.watch(*btn_Begin, *this, [this] {
        if (!m_row.isObject())
            return;
        MatchEvents out(MatchEvents::KILL, m_row);
        // The button's address goes along as the key under which the challenge is spent, so it
        // differs from row to row.
        out.sender = btn_Begin.get();
        m_list.dispatchEvent(out);
    });
}

// Anything but an object is stored as an empty Value, which also silences both buttons through
// their isObject checks.
void TeamElements::setValue(const Value& row)
{
    m_row = row.isObject() ? row : Value();
    txt_name->setText(shell::readText(m_row, "teamname"));
    txt_complex->setText(shell::readText(m_row, "teamcomplexpower"));
    // The row carries the bare figure and the sign is added here: a teamwinning of 55 reads "55%".
    txt_winning->setText(shell::readText(m_row, "teamwinning") + "%");
    txt_level->setText(shell::readText(m_row, "teamlv"));
    const std::string file = shell::readText(m_row, "badge");
    // The old picture goes first, so a reused row does not show the former club's badge while the
    // new one loads or when the row names no file.
    badge->setBitmapData(nullptr);
    if (m_loader && !file.empty())
        m_loader->load(shell::GameConfig::resourcePath + "bisaiduihui/" + file, badge);
}

TeamListFrame::TeamListFrame(ui::BitmapDataLoader* loader)
    : Canvas(kQualifiedName)
    , m_loader(loader)
{
    setName(std::string(names::listFrame));
    ui::addPicture(*this, "TongYongBg");
    scroll = std::make_shared<ui::ScrollSpriteContainer>(880, 510, 880, 30, 415);
    scroll->setName("scroll_teams");
    scroll->setX(36);
    scroll->setY(72);
    addChild(scroll);
    auto bar = ui::addPicture(*this, "downBarBG", 26, 554);
    bar->setWidth(912);
    btn_Back = ui::DastroComponent::createButton(
        this, {.x = 38, .y = 553, .width = 72, .height = 72, .skin = "btn5", .label = ""});
    btn_Back->setName(std::string(names::listBack));
}

// Whatever is not an array becomes an empty list, so the caller still gets a list it can listen
// on.
std::shared_ptr<ui::FixedList> TeamListFrame::showRows(const Value& rows)
{
    dropRows();
    const Value list = rows.isArray() ? rows : Value::array();
    fix = std::make_shared<ui::FixedList>(1, double(list.length()), 0, TeamElements::kRowStep);
    // The factory captures the loader itself rather than the frame, so it does not depend on the
    // frame's lifetime.
    fix->build(
        [loader = m_loader](ui::FixedList& owner) { return std::make_shared<TeamElements>(owner, loader); });
    fix->setDataProvider(list);
    scroll->addContainer(fix);
    return fix;
}

// Does nothing when no list is held, so the mediator may call it both on leaving the stage and on
// removal.
void TeamListFrame::dropRows()
{
    if (!fix)
        return;
    fix->clear();
    fix->listElementArr.clear();
    fix.reset();
    scroll->addContainer(nullptr);
}

TeamElements* TeamListFrame::rowAt(size_t index) const
{
    // The index must lie within both the built elements and the list's own length. The cast below
    // holds because the factory in showRows makes nothing but TeamElements.
    if (!fix || index >= fix->listElementArr.size() || int(index) >= fix->length())
        return nullptr;
    return static_cast<TeamElements*>(fix->listElementArr[index].get());
}

TeamListFrameMed::TeamListFrameMed(
    ui::ModuleContext& context, std::shared_ptr<TeamListFrame> frame, ui::OwnFrames& own)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
    , m_own(own)
{
    // handleAction has a branch for each of these two actions; a new branch there needs its
    // interest added here.
    addInterest(shell::ActionCollection::GOTheEnemyList);
    addInterest(shell::ActionCollection::MainGOTheEnemyDetail);
}

void TeamListFrameMed::onRegister()
{
    // The stage listeners come before addChild, so that the frame's first arrival on stage already
    // reaches onAddedToStage.
    listen(frame(), platform::Event::ADDED_TO_STAGE, &TeamListFrameMed::onAddedToStage);
    listen(frame(), platform::Event::REMOVED_FROM_STAGE, &TeamListFrameMed::onRemovedFromStage);
    shell::Application::interese()->mainFrame()->addChild(framePtr());
}

void TeamListFrameMed::onRemove()
{
    // An answer still on its way must not draw into a frame whose mediator is gone.
    m_listAsk.cancelAll();
    m_shown.clear();
    m_rowEars.clear();
    frame().dropRows();
}

void TeamListFrameMed::onAddedToStage(platform::Event& event)
{
    if (event.target() != &frame())
        return;
    askList();
    m_context.calls.titleBar().changStatus("友谊赛");
    // Before the first answer m_held is no array, and the page stays without rows until askList's
    // callback draws.
    if (m_held.isArray())
        draw(m_held);
    m_shown.clear();
    m_shown.push_back(frame().btn_Back->addEventListener<platform::display::MouseEvent>(
        platform::display::MouseEvent::CLICK, [this](platform::display::MouseEvent&) { onBack(); }));
}

void TeamListFrameMed::onRemovedFromStage(platform::Event& event)
{
    if (event.target() != &frame())
        return;
    m_shown.clear();
    m_rowEars.clear();
    frame().dropRows();
}

void TeamListFrameMed::askList()
{
    // Cancelling comes before the new wrap, otherwise the new callback would be cancelled with the
    // old. A failed answer leaves m_held and the rows on display as they were; one that comes
    // while the frame is off stage is only stored.
    m_listAsk.cancelAll();
    requestOpponents(m_context.gateway, callbacks().wrap(m_listAsk.wrap([this](OpponentList list) {
        if (list.result != OpponentsResult::Listed)
            return;
        m_held = list.rows;
        if (frame().stage())
            draw(m_held);
    })));
}

void TeamListFrameMed::draw(const Value& rows)
{
    // These listeners belong to the list that showRows is about to replace, so they go first and
    // are set anew on its successor.
    m_rowEars.clear();
    auto list = frame().showRows(rows);
    m_rowEars.push_back(list->addEventListener<MatchEvents>(
        MatchEvents::SEEDETAIL, [this](MatchEvents& event) { onDetail(event._obj); }));
    // An event without a sender falls back to the mediator's address, so the request still has a
    // key.
    m_rowEars.push_back(list->addEventListener<MatchEvents>(MatchEvents::KILL,
        [this](MatchEvents& event) { onKill(event._obj, event.sender ? event.sender : this); }));
}

void TeamListFrameMed::handleAction(shell::Action& action)
{
    if (action.type() == shell::ActionCollection::GOTheEnemyList) {
        m_own.showOnly(*shell::Application::interese()->mainFrame(), framePtr());
        // Only a body of true asks here. Otherwise a request comes just from onAddedToStage, when
        // the frame was off stage. Should both ask, askList drops the first answer.
        if (action.body().isBoolean() && action.body().toBoolean())
            askList();
        return;
    }
    // The list steps aside only if a detail mediator is registered; without one the player would
    // be left with no screen.
    if (action.type() == shell::ActionCollection::MainGOTheEnemyDetail && frame().parent() && facade()
        && facade()->retrieveMediator("teamDetailFrameMed"))
        frame().parent()->removeChild(&frame());
}

void TeamListFrameMed::onDetail(const Value& row)
{
    requestClubDetail(
        m_context.gateway, row["userid"], row["teamid"], callbacks().wrap([this](ClubDetail detail) {
            switch (detail.result) {
            case DetailResult::Shown:
                // Handling this action may already have taken the list off its parent, which is
                // why the parent is looked up again afterwards.
                dispatchAction(GOTheEnemyDetail, detail.body);
                // The list gives way to the club's detail, where a detail screen took the action.
                if (frame().parent() && facade() && facade()->retrieveMediator("teamDetailFrameMed"))
                    frame().parent()->removeChild(&frame());
                return;
            case DetailResult::NotViewable:
                return ui::AlertManager::showAlertMessage("暂时无法查看对方信息", "提示");
            case DetailResult::Failed:
                return ui::AlertManager::showAlertMessage("用户信息请求失败", "提示");
            case DetailResult::Ignored:
                return;
            }
        }));
}

// A challenge that was not played is reported and the list stays. After a played one the order
// matters: new_Clear goes out first, then the result body, and GOMatchIng last, when the result
// has been handed over.
void TeamListFrameMed::onKill(const Value& row, const void* control)
{
    requestChallenge(m_context.spend, control, {row["userid"], row["teamid"]}, std::nullopt,
        callbacks().wrap([this](Challenge challenge) {
            if (challenge.result != ChallengeResult::Played)
                return reportChallenge(challenge.result);
            shell::EventBus::dispatchEvent(shell::ActionCollection::new_Clear);
            dispatchAction(TheResultALLHave, challenge.body);
            dispatchAction(GOMatchIng);
        }));
}

// Resets the battle flag, sets the mission arrow to 1 only when oneTaskResult holds, then disposes
// this module before starting the main screen.
void TeamListFrameMed::onBack()
{
    shell::EventBus::dispatchEvent(shell::ActionCollection::new_Clear);
    shell::UserConfig::set_battleResult(false);
    if (shell::UserConfig::oneTaskResult())
        shell::UserConfig::MissionArrow = 1;
    m_context.navigator.go({Step::dispose("matchFacade"), Step::startFacade("mainInterFaceFacade")});
}

} // namespace friendly
