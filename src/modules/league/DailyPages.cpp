/*
 * Draws and drives the two pages a signed-up club follows the league on: the fixtures of one
 * matchday and the points table. Row classes turn reply entries into text and badges, the pages
 * pass whole lists to them, and the mediators send the requests and hand the answers to their
 * page. The fixtures mediator keeps the last shown body, because its arrows and refresh work from
 * the matchday in it. The table mediator keeps no data but also answers the hand-over from sign-up
 * by showing the tab frame. Both drop a pending answer before asking again or when their page is
 * left.
 */
#include "modules/league/DailyPages.h"

#include "modules/league/DailyLeague.h"
#include "modules/league/Parts.h"
#include "modules/league/names.h"
#include "platform/display/MouseEvent.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/framework/Navigator.h"
#include "shell/gateway/Reply.h"
#include "shell/root/Application.h"
#include "ui/boxes/AlertManager.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/ModuleContext.h"
#include "ui/tabs/TabEvent.h"

namespace league {

using platform::Value;
using platform::display::MouseEvent;
using ui::DastroComponent;

namespace {

// The pages stand at (0, 36) of the tab frame's navigator, which stands at
// (31, 84): a page spans 898 x 434 above the bottom bar.
constexpr double kPageWidth = 898;
// On the stage the panel runs from y 120 to 534, which leaves 20 free above the bottom bar picture
// at 554.
constexpr double kPanelHeight = 414;
// The lists of both pages start 2 below this strip, at y 42.
constexpr double kHeaderHeight = 40;
// The arrows, the matchday and the refresh stand on the bottom bar.
constexpr double kBarY = 566 - 120;

// The bottom bar's back button sits at (38, 556) of the stage.
constexpr double kBackX = 38 - 31;
// Positions here are relative to the page, whose corner lies at (31, 84 + 36) on the stage, so the
// button lands at (7, 436). That is below the page's 434 height, on the bar. Moving the navigator
// means changing these offsets as well.
constexpr double kBackY = 556 - 120;

// Shared by both pages, so the button keeps its place when the player changes tabs. Both copies
// carry the same name, so a search by name has to start from the page.
std::shared_ptr<ui::Button> backButton(platform::display::DisplayObjectContainer* page)
{
    auto back = DastroComponent::createButton(
        page, {.x = kBackX, .y = kBackY, .width = 72, .height = 72, .skin = "btn5", .label = ""});
    back->setName(std::string(names::pageBack));
    return back;
}

std::shared_ptr<ui::Button> refreshButton(platform::display::DisplayObjectContainer* page)
{
    auto refresh = DastroComponent::createButton(page,
        {.x = 760, .y = kBarY, .width = 120, .height = 44, .skin = "btn6", .label = "立即刷新", .size = 18});
    refresh->setName(std::string(names::pageRefresh));
    return refresh;
}

} // namespace

// Fixture row.

SaiChengElements::SaiChengElements(ui::FixedList&, ui::PictureKit& pictures, ui::BitmapDataLoader* loader)
    : IListElement("SaiChengElements")
    , m_loader(loader)
{
    addSetPicture(*this, pictures, 7, 0, 0, 880, 56);
    txt_homeRank = label(this, 8, 16, 40);
    txt_homeName = label(this, 56, 16, 250, ui::AutoSize::Right);
    homeBadge = badgeView(*this, 316, 6, 44, 44);
    txt_homeScore = label(this, 366, 14, 40, ui::AutoSize::Center, 22, true);
    txt_middle = label(this, 410, 14, 60, ui::AutoSize::Center, 22, true);
    txt_awayScore = label(this, 474, 14, 40, ui::AutoSize::Center, 22, true);
    awayBadge = badgeView(*this, 520, 6, 44, 44);
    txt_awayName = label(this, 574, 16, 250, ui::AutoSize::Left);
    txt_awayRank = label(this, 832, 16, 40);
}

// The "attack" side of the entry is drawn as home on the left, the "defense" side as away on the
// right.
void SaiChengElements::setValue(const Value& entry)
{
    // Zero is a real score, so the mark for "no score" is -1, which is also the fallback for a
    // missing key: 0 gives "0" and -1 gives an empty text.
    const auto score = [&entry](std::string_view key) {
        const int goals = shell::readInt(entry, key, -1);
        return goals == -1 ? std::string() : std::to_string(goals);
    };
    // Ranks count from 1, so here 0 can stand for "none": 3 gives "3", while 0 or a missing key
    // leaves the field empty.
    const auto place = [&entry](std::string_view key) {
        const int rank = shell::readInt(entry, key, 0);
        return rank == 0 ? std::string() : std::to_string(rank);
    };
    showName(*txt_homeName, shell::readText(entry, "attackTeamName"));
    showName(*txt_awayName, shell::readText(entry, "defenseTeamName"));
    txt_homeScore->setText(score("attackTeamScore"));
    txt_awayScore->setText(score("defenseTeamScore"));
    // The home score alone decides whether the match counts as played: 2 gives ":", a missing or
    // -1 score gives "VS".
    txt_middle->setText(shell::readInt(entry, "attackTeamScore", -1) == -1 ? "VS" : ":");
    txt_homeRank->setText(place("attackRank"));
    txt_awayRank->setText(place("defenseRank"));
    loadBadge(m_loader, shell::readText(entry, "attackTeamIco"), homeBadge);
    loadBadge(m_loader, shell::readText(entry, "defenseTeamIco"), awayBadge);
}

// Table row.

LianSaiJiFenElements::LianSaiJiFenElements(
    ui::FixedList&, ui::PictureKit& pictures, ui::BitmapDataLoader* loader)
    : IListElement("LianSaiJiFenElements")
    , m_loader(loader)
{
    addSetPicture(*this, pictures, 7, 0, 0, 860, 56);
    txt_place = label(this, 4, 16, 70);
    badge = badgeView(*this, 80, 2, 45, 52);
    txt_name = label(this, 134, 16, 220, ui::AutoSize::Left);
    // Eight columns, 56 wide and 62 apart: the first starts at 360 and the last at 360 + 7 * 62 =
    // 794, ending at 850 inside the 860 wide row. The order of the list below is the order on
    // screen and has to match the header picture.
    double x = 360;
    // The list holds pointers to the members so that the loop assigns the fields themselves, not
    // copies.
    for (auto* field :
        {&txt_played, &txt_win, &txt_ping, &txt_lose, &txt_for, &txt_against, &txt_diff, &txt_score}) {
        *field = label(this, x, 16, 56);
        x += 62;
    }
}

// The matches played are not read from the row but added up: 6 wins, 3 draws and 2 defeats give
// 11.
void LianSaiJiFenElements::setValue(const Value& row)
{
    const int played = shell::readInt(row, "win") + shell::readInt(row, "ping") + shell::readInt(row, "lose");
    std::string place = shell::readText(row, "id");
    // The titles for the first three places appear only once this club has played its full number
    // of matchdays. Until then the leader's row shows "1", afterwards "(冠)1"; from fourth place on
    // the number stays bare.
    if (played == kMatchdays) {
        switch (shell::readInt(row, "id")) {
        case 1:
            place = "(冠)" + place;
            break;
        case 2:
            place = "(亚)" + place;
            break;
        case 3:
            place = "(季)" + place;
            break;
        default:
            break;
        }
    }
    txt_place->setText(place);
    showName(*txt_name, shell::readText(row, "name"));
    txt_played->setText(std::to_string(played));
    txt_win->setText(shell::readText(row, "win"));
    txt_ping->setText(shell::readText(row, "ping"));
    txt_lose->setText(shell::readText(row, "lose"));
    txt_for->setText(shell::readText(row, "jinqiushu"));
    txt_against->setText(shell::readText(row, "shiqiushu"));
    txt_diff->setText(shell::readText(row, "jingshengqiu"));
    txt_score->setText(shell::readText(row, "score"));
    loadBadge(m_loader, shell::readText(row, "attackTeamIco"), badge);
}

// Fixtures page.

SaiChengFrame::SaiChengFrame(ui::PictureKit& pictures, ui::BitmapDataLoader* loader)
    : TabContainer(kQualifiedName)
{
    setName(std::string(names::fixturesPage));
    addPanel(*this, 0, 0, kPageWidth, kPanelHeight);
    addSetPicture(*this, pictures, 6, 0, 0, kPageWidth, kHeaderHeight);
    txt_Time = label(this, 300, 10, 298, ui::AutoSize::Center, 16);
    fix = std::make_shared<ui::FixedList>(1, kRows, 0, SaiChengElements::kRowStep);
    fix->build([&pictures, loader](ui::FixedList& owner) {
        return std::make_shared<SaiChengElements>(owner, pictures, loader);
    });
    fix->setX(9);
    fix->setY(kHeaderHeight + 2);
    addChild(fix);
    btn_Left = DastroComponent::createButton(
        this, {.x = 330, .y = kBarY, .width = 44, .height = 44, .skin = "LianSaiLift", .label = ""});
    btn_Left->setName(std::string(names::fixturesLeft));
    txt_ChangCi = label(this, 380, kBarY + 10, 138, ui::AutoSize::Center, 20, true);
    btn_Right = DastroComponent::createButton(
        this, {.x = 524, .y = kBarY, .width = 44, .height = 44, .skin = "LianSaiRight", .label = ""});
    btn_Right->setName(std::string(names::fixturesRight));
    btn_Refush = refreshButton(this);
    btn_back = backButton(this);
}

// Without an object the page goes blank. Both forget() and the "not started" answer use this by
// calling it with no argument.
void SaiChengFrame::setValue(const Value& body)
{
    if (!body.isObject()) {
        fix->setDataProvider(Value::array());
        txt_ChangCi->setText("");
        txt_Time->setText("");
        return;
    }
    fix->setDataProvider(body["list"].isArray() ? body["list"] : Value::array());
    // Puts the matchday between the two characters, so a nowPage of 3 reads "第3轮".
    txt_ChangCi->setText("第" + shell::readText(body, "nowPage") + "轮");
    txt_Time->setText(shell::readText(body, "time"));
}

// Null for an index outside the list; the cast relies on the build callback above making only
// SaiChengElements.
SaiChengElements* SaiChengFrame::rowAt(int index) const
{
    if (index < 0 || index >= fix->length())
        return nullptr;
    return static_cast<SaiChengElements*>(fix->listElementArr[size_t(index)].get());
}

// Table page.

LianSaiJiFen::LianSaiJiFen(ui::PictureKit& pictures, ui::BitmapDataLoader* loader)
    : TabContainer(kQualifiedName)
{
    setName(std::string(names::tablePage));
    addPanel(*this, 0, 0, kPageWidth, kPanelHeight);
    addSetPicture(*this, pictures, 8, 0, 0, kPageWidth, kHeaderHeight);
    scroll = std::make_shared<ui::ScrollSpriteContainer>(876, 328, 880, 0, 328);
    scroll->setX(9);
    scroll->setY(kHeaderHeight + 2);
    addChild(scroll);
    fix = std::make_shared<ui::FixedList>(1, kRows, 0, LianSaiJiFenElements::kRowStep);
    fix->build([&pictures, loader](ui::FixedList& owner) {
        return std::make_shared<LianSaiJiFenElements>(owner, pictures, loader);
    });
    // The list is placed inside the scroll container, not directly on the page, so the rows move
    // under the fixed header picture.
    scroll->addContainer(fix);
    btn_Refush = refreshButton(this);
    btn_back = backButton(this);
}

// An answer that is not an array empties the table, so old standings do not stay up looking
// current.
void LianSaiJiFen::setValue(const Value& list)
{
    fix->setDataProvider(list.isArray() ? list : Value::array());
    scroll->addContainer(fix);
}

LianSaiJiFenElements* LianSaiJiFen::rowAt(int index) const
{
    if (index < 0 || index >= fix->length())
        return nullptr;
    return static_cast<LianSaiJiFenElements*>(fix->listElementArr[size_t(index)].get());
}

// The one way back used by the sign-up screen and both pages. The steps are given in order, the
// league's facade closing before the choice of matches starts; kDailyField has to match the name
// the facade is registered under.
void backToChooseAMatch(ui::ModuleContext& context)
{
    context.navigator.go(
        {shell::Step::closerFacade(kDailyField), shell::Step::startFacade("selectMatchFacade")});
}

// Fixtures mediator.

RiChangSaiChengMed::RiChangSaiChengMed(ui::ModuleContext& context, std::shared_ptr<SaiChengFrame> page)
    : MediatorOf(std::string(kName), std::move(page))
    , m_context(context)
{
}

// Works from the tab events, not the stage events the table mediator uses, so fixtures are asked
// for when their tab is selected.
void RiChangSaiChengMed::onRegister()
{
    listen(frame(), ui::TabEvent::TAB_SELECTED, &RiChangSaiChengMed::onSelected);
    listen(frame(), ui::TabEvent::TAB_REMOVED, &RiChangSaiChengMed::onLeft);
}

void RiChangSaiChengMed::onRemove()
{
    m_ask.cancelAll();
}

// Cancelling comes first, so an answer still on its way cannot refill the page after it is
// cleared. With m_obj reset, the arrows and refresh do nothing until a new answer is shown.
void RiChangSaiChengMed::forget()
{
    m_ask.cancelAll();
    m_obj = Value();
    frame().setValue();
}

void RiChangSaiChengMed::onSelected(platform::Event&)
{
    m_context.calls.titleBar().changStatus("日常联赛赛程安排");
    // Zero lies outside the matchdays the arrows can ask for, which start at 1. It names no
    // particular one; the nowPage in the answer tells which matchday came back.
    ask(0);
    SaiChengFrame& page = frame();
    listen(*page.btn_Left, MouseEvent::CLICK, &RiChangSaiChengMed::onLeftArrow);
    listen(*page.btn_Right, MouseEvent::CLICK, &RiChangSaiChengMed::onRightArrow);
    listen(*page.btn_Refush, MouseEvent::CLICK, &RiChangSaiChengMed::onRefresh);
    listen(*page.btn_back, MouseEvent::CLICK, &RiChangSaiChengMed::onBack);
}

void RiChangSaiChengMed::onLeft(platform::Event&)
{
    // A page left draws nothing that was on its way.
    m_ask.cancelAll();
}

void RiChangSaiChengMed::onLeftArrow(platform::Event&)
{
    // Before the first shown answer there is no matchday to count from, so the click is ignored.
    if (!m_obj.isObject())
        return;
    const int now = shell::readInt(m_obj, "nowPage");
    // Stops at the first matchday: from 2 it asks for 1, from 1 the test 0 > 0 fails and nothing
    // is sent.
    if (now - 1 > 0)
        ask(now - 1);
}

void RiChangSaiChengMed::onRightArrow(platform::Event&)
{
    if (!m_obj.isObject())
        return;
    const int now = shell::readInt(m_obj, "nowPage");
    // The upper end comes from the reply: with a maxPage of 11, matchday 10 asks for 11, and 11
    // asks for nothing.
    if (now + 1 <= shell::readInt(m_obj, "maxPage"))
        ask(now + 1);
}

void RiChangSaiChengMed::onRefresh(platform::Event&)
{
    // Asks again for the matchday on screen, not for 0, so a refresh does not move the player to
    // another one.
    if (m_obj.isObject())
        ask(shell::readInt(m_obj, "nowPage"));
}

void RiChangSaiChengMed::onBack(platform::Event&)
{
    backToChooseAMatch(m_context);
}

// Keeps one request alive at a time. After two quick clicks on an arrow the first answer is
// dropped, so a slow reply cannot overwrite a newer one.
void RiChangSaiChengMed::ask(int page)
{
    m_ask.cancelAll();
    // Two scopes guard the callback: the inner one is what cancelAll ends when the page is left or
    // asks again, the outer one belongs to the mediator itself.
    requestFixtures(m_context.gateway, page, callbacks().wrap(m_ask.wrap([this](const Fixtures& fixtures) {
        if (fixtures.result == FixturesResult::Shown) {
            frame().setValue(fixtures.body);
            // The arrows count from this copy, so it changes only along with a shown answer: a
            // request still pending or refused does not advance the matchday.
            m_obj = fixtures.body;
            return;
        }
        // Only this refusal blanks the page; after others the rows already drawn stay, with a box
        // if the refusal has a text.
        if (fixtures.result == FixturesResult::NotStarted)
            frame().setValue();
        const std::string text = fixturesRefusalText(fixtures);
        if (!text.empty())
            ui::AlertManager::showAlertMessage(text, "2");
    })));
}

// Table mediator.

RiChangJiFenBangMed::RiChangJiFenBangMed(ui::ModuleContext& context, std::shared_ptr<LianSaiJiFen> page,
    std::shared_ptr<LianSaiBaoMingHouTabFrame> tabs)
    : MediatorOf(std::string(kName), std::move(page))
    , m_context(context)
    , m_tabs(std::move(tabs))
{
    // Without this interest the hand-over from the sign-up screen would not reach handleAction,
    // and the tab frame would not come up.
    addInterest(shell::ActionCollection::GOTORICHANGLIANSAIJIFEN);
}

void RiChangJiFenBangMed::onRegister()
{
    // The table's page comes on the stage both when the tab frame is first shown and when the
    // player returns to this tab, so one listener covers both and each time brings fresh
    // standings.
    listen(frame(), platform::Event::ADDED_TO_STAGE, &RiChangJiFenBangMed::onAdded);
    listen(frame(), platform::Event::REMOVED_FROM_STAGE, &RiChangJiFenBangMed::onRemoved);
}

void RiChangJiFenBangMed::onRemove()
{
    m_ask.cancelAll();
}

void RiChangJiFenBangMed::forget()
{
    m_ask.cancelAll();
    frame().setValue(Value::array());
}

void RiChangJiFenBangMed::handleAction(shell::Action& action)
{
    // The action is the signal that the club is signed up; it carries nothing that is read here,
    // since the page asks for its own data once it is on the stage.
    if (action.type() != shell::ActionCollection::GOTORICHANGLIANSAIJIFEN)
        return;
    // Selected before the frame comes up, so the table comes on the stage
    // (and is asked for) once per hand-over, selected or not before.
    m_tabs->tabNav->setSelected(m_tabs->tab2);
    shell::Application::interese()->mainFrame()->addChild(m_tabs);
}

void RiChangJiFenBangMed::onAdded(platform::Event& event)
{
    if (event.target() != &frame())
        return;
    m_context.calls.titleBar().changStatus("日常联赛积分榜");
    ask();
    listen(*frame().btn_Refush, MouseEvent::CLICK, &RiChangJiFenBangMed::onRefresh);
    listen(*frame().btn_back, MouseEvent::CLICK, &RiChangJiFenBangMed::onBack);
}

// Leaving the page cancels the pending answer, whether another tab was chosen or the whole tab
// frame was taken off.
void RiChangJiFenBangMed::onRemoved(platform::Event& event)
{
    if (event.target() == &frame())
        m_ask.cancelAll();
}

void RiChangJiFenBangMed::onRefresh(platform::Event&)
{
    ask();
}

void RiChangJiFenBangMed::onBack(platform::Event&)
{
    backToChooseAMatch(m_context);
}

// Unlike the fixtures, the callback gets just the list with no result to test, so there is no
// refusal box. A new call drops the one before it, so repeated refresh clicks draw only the last
// answer.
void RiChangJiFenBangMed::ask()
{
    m_ask.cancelAll();
    requestPointsTable(m_context.gateway,
        callbacks().wrap(m_ask.wrap([this](const Value& list) { frame().setValue(list); })));
}

} // namespace league
