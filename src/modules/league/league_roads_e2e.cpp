// The leagues end to end against the stand-in server: the daily league
// from the choose-a-match screen (sign-up, rewards, the points table and
// the fixtures matchday by matchday, back), its refusal tables, the big
// league's selection tree and the league frame with the tab set of an own
// or another league; and the faults mended: a refused state goes back to
// the choice of matches, dispose takes off only the league's own screens,
// the header never shows another league's season, scores sent as text.
#include "modules/league/BigLeague.h"
#include "modules/league/DailyLeague.h"
#include "modules/league/LeagueRoads.h"
#include "modules/league/LeagueSelect.h"
#include "modules/league/Parts.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/records/leagueIdCon.h"
#include "shell/root/Application.h"
#include "shell/root/PopupManager.h"
#include "tests/e2e/harness/CallRecords.h"
#include "tests/e2e/harness/StandInServer.h"
#include "ui/boxes/Alert.h"
#include "ui/tabs/TabEvent.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using e2e::TitleBarRecord;
using platform::Value;
using shell::FacadeCollection;

// The helpers share one pattern: note how often a request code has been seen, act, then wait until
// that count has grown and idle() holds. Without the noted count, an answer from an earlier step
// would end the wait at once. The two frames stepped afterwards come before anything on the screen
// is read.
class LeagueRoads : public league::roads::LeagueFamilyTest {
protected:
    void begin(const std::string& rules = "{}", int client = 0, int terrace = 2)
    {
        start(e2e::demoScenario(rules), client, terrace, {"--openid=web-demo"});
        // Put in place before a league screen opens, so that the captions those screens write land
        // in `title`.
        wiring->context().calls.provide<shell::calls::TitleBar>(&title);
        ASSERT_TRUE(waitFor(
            [&] { return FacadeCollection::mainInterFaceFacade().started() && idle(); }, "the main screen"));
        FacadeCollection::closerFacade(FacadeCollection::mainInterFaceFacade().id());
    }
    // From the choose-a-match screen's card, as the player comes.
    void openDaily(std::function<bool()> drawn = nullptr)
    {
        // The choice of matches is opened first and closed again, so the league starts with the
        // state a player brings to it, and not straight from the main screen.
        FacadeCollection::startFacade(FacadeCollection::selectMatchFacade().id());
        ASSERT_TRUE(waitFor([&] { return kit.findByName("SelectMatchFrame") && idle(); }, "the choice"));
        kit.stepFrames(2);
        // Taken on each call because some tests open the league several times; the state answer of
        // an earlier opening must not count for this one.
        const size_t before = countOf(1052);
        // Set before the facade starts: the state request 1052 carries it as its `area`, which the
        // sign-up test expects to be 1.
        shell::leagueIdCon::richangId = 1;
        FacadeCollection::closerFacade(FacadeCollection::selectMatchFacade().id());
        FacadeCollection::startFacade(FacadeCollection::richangliansaiFacade().id());
        // By default the sign-up frame must have reached the main layer. A test whose state
        // request is refused has to pass its own condition, because that frame is then never put
        // there and the wait would run out.
        if (!drawn)
            drawn = [this] { return onMain(signUp()); };
        ASSERT_TRUE(
            waitFor([&] { return countOf(1052) > before && idle() && drawn(); }, "the daily league's state"));
        kit.stepFrames(2);
    }
    league::RiChangLianSaiFacade& daily()
    {
        // A cast to a reference throws std::bad_cast if the registry holds another type under this
        // name, so a wrong registration stops the test here and not at some later null pointer.
        return dynamic_cast<league::RiChangLianSaiFacade&>(FacadeCollection::richangliansaiFacade());
    }
    league::LianSaiBaoMingFrame& signUp() { return *daily().baoming(); }
    league::LianSaiBaoMingHouTabFrame& tabs() { return *daily().baomingHou(); }
    platform::display::DisplayObjectContainer& mainLayer()
    {
        return *shell::Application::interese()->mainFrame();
    }
    // Compares the direct parent, so a frame nested inside another view of the layer does not
    // count as being on it.
    bool onMain(const platform::display::DisplayObject& frame) { return frame.parent() == &mainLayer(); }
    // Asks for both the started facade and its frame in the display tree; either alone could hold
    // while the screen is still coming or going.
    bool choosing()
    {
        return FacadeCollection::selectMatchFacade().started() && kit.findByName("SelectMatchFrame");
    }

    // Taps BUTTON and waits for the answer to request CODE to be drawn (DRAWN holds).
    void tap(ui::Button& button, uint32_t code, const std::function<bool()>& drawn = nullptr)
    {
        // Read before the click. Read after it, the count might already include the new request,
        // and the wait would then look for one more that never comes.
        const size_t before = countOf(code);
        kit.click(&button);
        ASSERT_TRUE(
            waitFor([&] { return countOf(code) > before && idle() && (!drawn || drawn()); }, "the answer"));
        kit.stepFrames(2);
    }
    void closeBox(std::string_view text, std::string_view title = {})
    {
        auto* shown = box(text);
        // Stops here when no box shows TEXT, since `shown` is dereferenced below. An empty TITLE
        // means that the caller does not check the caption.
        ASSERT_NE(shown, nullptr) << text;
        if (!title.empty()) {
            EXPECT_EQ(shown->txt_title->text(), title);
        }
        kit.click(shown->btn_ok.get());
        kit.stepFrames(2);
    }
    // Keeps the navigator's own order, so comparing the result with a list checks the order of the
    // tabs as well as which ones are there.
    std::vector<std::string> tabTitles()
    {
        std::vector<std::string> out;
        for (const auto& tab : big().frame()->teamNavegite->tabs())
            out.push_back(tab->title);
        return out;
    }
    // Clicks tile INDEX of the grid; a league opens the big league.
    void tile(int index)
    {
        // INDEX counts within the level shown at that moment, and clicking a group replaces the
        // grid. So tile(8) followed by tile(0) opens the ninth group and then the first league
        // inside it.
        auto* shown = select().frame()->tileAt(index);
        ASSERT_NE(shown, nullptr);
        kit.click(shown);
        kit.stepFrames(2);
    }
    // Filled through the pointer that begin() provides. Tests read captions.back(), the last
    // caption written, so a screen that sets one must have opened before.
    TitleBarRecord title;
};

// Follows one player through the default scenario, and each stage builds on the one before: the
// sign-up made here is what turns the button into "进入" at the end.
TEST_F(LeagueRoads, SignUpThenFollowTheTableAndTheFixtures)
{
    begin();
    openDaily();
    EXPECT_EQ(lastBodyOf(1052)["area"].toInt32(), 1);
    ASSERT_TRUE(onMain(signUp()));
    EXPECT_EQ(title.captions.back(), "日常联赛");
    EXPECT_EQ(signUp().btn_BaoMing->label(), "报名");
    EXPECT_TRUE(signUp().btn_BaoMing->enable());
    EXPECT_EQ(signUp().showTime()->text(), "本届联赛报名已经开始，请各位玩家抓紧\n时间进行报名");
    EXPECT_EQ(signUp().notOnBoard()->text(), "未上榜");
    EXPECT_EQ(signUp().fix->length(), 11);
    shot("league_signup.png");

    // The reward pop-up over the screen, its four lines from the rank table.
    kit.click(signUp().btn_chakansaichenganpai.get());
    kit.stepFrames(2);
    auto& reward = *signUp().alert_JiangLi2;
    // A view has a stage only while it hangs in the displayed tree, so this tells an open pop-up
    // from one that merely exists.
    ASSERT_TRUE(reward.stage());
    // Comparing with the table alone would also pass if both sides were empty, which is why the
    // next line asks for some text.
    EXPECT_EQ(reward.txt_lines[0]->text(), league::dailyRewardLines()[0]);
    EXPECT_FALSE(reward.txt_lines[0]->text().empty());
    shot("league_rewards.png");
    kit.click(reward.btn_close.get());
    kit.stepFrames(2);
    EXPECT_FALSE(reward.stage());

    // Signing up: the box over the table; the first sign-up's share prompt on the web edition.
    const size_t pageCalls = page.calls().size();
    // Waits for the box only; the table below it sends its own request 1054 and may get its rows
    // later, hence the second wait.
    tap(*signUp().btn_BaoMing, 1051, [&] { return box("报名成功") != nullptr; });
    ASSERT_TRUE(waitFor(
        [&] { return countOf(1054) > 0 && idle() && tabs().jifen->list()->length() > 0; }, "the table"));
    kit.stepFrames(2);
    EXPECT_FALSE(signUp().parent());
    EXPECT_TRUE(onMain(tabs()));
    EXPECT_EQ(tabs().tabNav->selectedTab(), tabs().tab2.get());
    // Exactly one: signing up both shows the tab frame and selects the table's tab, and the two
    // together must not ask for the rows twice.
    EXPECT_EQ(countOf(1054), 1u);
    // An ASSERT, because back() on an empty list would be undefined. The check after it matches
    // only the start of the call, leaving the arguments of `invite(` open.
    ASSERT_EQ(page.calls().size(), pageCalls + 1);
    EXPECT_EQ(page.calls().back().rfind("invite(", 0), 0u) << page.calls().back();
    shot("league_signed_up.png");
    closeBox("报名成功", "通知");
    EXPECT_EQ(title.captions.back(), "日常联赛积分榜");
    ASSERT_EQ(tabs().jifen->list()->length(), 12);
    EXPECT_EQ(tabs().jifen->rowAt(0)->txt_played->text(), "0");
    shot("league_table.png");

    // The fixtures: the current matchday, nothing played yet, no way past either end.
    kit.click(tabs().tab1->button.get());
    ASSERT_TRUE(waitFor([&] { return countOf(1053) > 0 && idle() && tabs().saiCheng->list()->length() > 0; },
        "the fixtures"));
    kit.stepFrames(2);
    // Page 0 asks for the current matchday without naming it. Once the answer has been drawn as
    // "第1轮", the refresh further down sends that number, 1, instead.
    EXPECT_EQ(lastBodyOf(1053)["page"].toInt32(), 0);
    EXPECT_EQ(title.captions.back(), "日常联赛赛程安排");
    auto& fixtures = *tabs().saiCheng;
    // The table's twelve clubs make 12 / 2 = 6 matches on a matchday.
    ASSERT_EQ(fixtures.list()->length(), 6);
    EXPECT_EQ(fixtures.matchday()->text(), "第1轮");
    EXPECT_EQ(fixtures.rowAt(0)->txt_middle->text(), "VS");
    EXPECT_EQ(fixtures.rowAt(0)->txt_homeScore->text(), "");
    shot("league_fixtures.png");
    // Plain clicks and not tap(), which would wait for a request that must not be sent. Matchday 1
    // is both the first and the current one, so neither arrow has anywhere to go and the count
    // stays as it was.
    const size_t asked = countOf(1053);
    kit.click(fixtures.btn_Left.get());
    kit.click(fixtures.btn_Right.get());
    kit.stepFrames(2);
    EXPECT_EQ(countOf(1053), asked);
    tap(*fixtures.btn_Refush, 1053);
    EXPECT_EQ(lastBodyOf(1053)["page"].toInt32(), 1);

    // Back: the choice of matches, none of the league's screens left.
    kit.click(fixtures.btn_back.get());
    // Leaving closes the league's facade and starts the choice again, so the checks below cover
    // both of its frames, including the sign-up frame that had already gone.
    ASSERT_TRUE(waitFor([&] { return choosing() && idle(); }, "the choice again"));
    EXPECT_FALSE(daily().started());
    EXPECT_FALSE(tabs().parent());
    EXPECT_FALSE(signUp().parent());

    // Signed up: "进入" opens the table even though the fixtures were shown last.
    openDaily();
    EXPECT_EQ(signUp().btn_BaoMing->label(), "进入");
    // Noted after openDaily(), so the wait and the "one more" check below see only what the button
    // itself asks for.
    const size_t tables = countOf(1054);
    kit.click(signUp().btn_BaoMing.get());
    ASSERT_TRUE(
        waitFor([&] { return countOf(1054) > tables && idle() && onMain(tabs()); }, "the table again"));
    EXPECT_EQ(countOf(1054), tables + 1);
    EXPECT_EQ(tabs().tabNav->selectedTab(), tabs().tab2.get());
    // Still one from the first visit: "进入" goes to the table without sending another sign-up.
    EXPECT_EQ(countOf(1051), 1u);
}

// Twelve clubs that each meet the others once play 11 matchdays, so `played` 11 is a finished
// season. All three handlers need the number because state, fixtures and table are asked for
// separately.
TEST_F(LeagueRoads, AFinishedLeagueMarksThePodiumAndShowsEveryScore)
{
    begin(R"({"1052": {"handler": "dailyLeagueStatus", "params": {"played": 11}},
              "1053": {"handler": "dailyLeagueFixtures", "params": {"played": 11}},
              "1054": {"handler": "dailyLeagueTable", "params": {"played": 11}}})");
    openDaily();
    tap(*signUp().btn_BaoMing, 1051, [&] { return box("报名成功") != nullptr; });
    ASSERT_TRUE(waitFor(
        [&] { return countOf(1054) > 0 && idle() && tabs().jifen->list()->length() > 0; }, "the table"));
    closeBox("报名成功");
    auto& table = *tabs().jifen;
    ASSERT_EQ(table.list()->length(), 12);
    EXPECT_EQ(table.rowAt(0)->txt_place->text(), "(冠)1");
    EXPECT_EQ(table.rowAt(1)->txt_place->text(), "(亚)2");
    EXPECT_EQ(table.rowAt(2)->txt_place->text(), "(季)3");
    // The fourth place shows that the marks stop after the third: a bare "4", with no bracket
    // before it.
    EXPECT_EQ(table.rowAt(3)->txt_place->text(), "4");
    EXPECT_EQ(table.rowAt(0)->txt_played->text(), "11");
    shot("league_table_final.png");
    kit.click(tabs().tab1->button.get());
    ASSERT_TRUE(waitFor([&] { return countOf(1053) > 0 && idle() && tabs().saiCheng->list()->length() > 0; },
        "the fixtures"));
    kit.stepFrames(2);
    auto& fixtures = *tabs().saiCheng;
    EXPECT_EQ(fixtures.matchday()->text(), "第11轮");
    // The home score comes as text, the away score as a number: both show, around ":".
    auto* row = fixtures.rowAt(0);
    // Stops before `row` is dereferenced if the list has no first row.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->txt_middle->text(), ":");
    EXPECT_FALSE(row->txt_homeScore->text().empty());
    EXPECT_FALSE(row->txt_awayScore->text().empty());
    EXPECT_FALSE(row->txt_homeRank->text().empty());
    // The own club is blue wherever it plays.
    bool ownSeen = false;
    // The club may be at home or away in any of the rows, so both names of each row are looked at.
    for (int i = 0; i < fixtures.list()->length(); ++i)
        for (auto* name : {fixtures.rowAt(i)->txt_homeName.get(), fixtures.rowAt(i)->txt_awayName.get()})
            if (name->text() == "网页队") {
                ownSeen = true;
                EXPECT_EQ(name->textColor(), league::kOwnBlue);
            }
    // Without this, the loop would pass without checking a single colour if the club's name turned
    // up nowhere.
    EXPECT_TRUE(ownSeen);
    shot("league_fixtures_played.png");
    // Waits for the label as well as the request. From matchday 11 the left arrow must ask for 11
    // - 1 = 10, and the label follows when that answer is drawn.
    tap(*fixtures.btn_Left, 1053, [&] { return fixtures.matchday()->text() == "第10轮"; });
    EXPECT_EQ(lastBodyOf(1053)["page"].toInt32(), 10);
    EXPECT_EQ(fixtures.matchday()->text(), "第10轮");
}

// The five replies and the five loop entries go in step: each openDaily() sends one 1052 and uses
// up one reply. Codes 1 to 3 have a box of their own; code 9 and result 0 have none.
TEST_F(LeagueRoads, ARefusedStateGoesBackToTheChoiceOfMatches)
{
    begin(R"({"1052": {"sequence": [
        {"reply": {"result": 2, "body": {"errcode": 1}}}, {"reply": {"result": 2, "body": {"errcode": 2}}},
        {"reply": {"result": 2, "body": {"errcode": 3}}}, {"reply": {"result": 2, "body": {"errcode": 9}}},
        {"reply": {"result": 0}}]}})");
    for (const char* text : {"联赛还没打响", "创建比赛数据失败", "重复报名", "", ""}) {
        SCOPED_TRACE(text);
        // With a box the league waits for the player, so the box is what to look for; without one
        // it closes itself, and only the stopped facade shows that the answer was handled.
        openDaily([&] { return *text ? box(text) != nullptr : !daily().started(); });
        EXPECT_FALSE(signUp().parent());
        EXPECT_FALSE(tabs().parent());
        if (*text) {
            // Still started while the box is open: pressing its button is what closes the league
            // and brings the choice back.
            EXPECT_TRUE(daily().started());
            closeBox(text, "警告");
        }
        ASSERT_TRUE(waitFor([&] { return choosing() && idle(); }, "the choice of matches"));
        EXPECT_FALSE(daily().started());
    }
}

TEST_F(LeagueRoads, EverySignUpRefusalShowsItsTextAndKeepsTheButton)
{
    std::string sequence;
    // Builds nine refusals with codes 1 to 9, a comma before each but the first. Eight have a text
    // in the list below, and the ninth is left for the tap after the loop.
    for (int code = 1; code <= 9; ++code)
        sequence += (code > 1 ? "," : "") + std::string(R"({"reply": {"result": 2, "body": {"errcode": )")
            + std::to_string(code) + "}}}";
    begin(R"({"1051": {"sequence": [)" + sequence + "]}}");
    openDaily();
    const std::vector<std::string> texts = {"报名时间尚未开始, 请稍后尝试.", "创建比赛数据失败", "重复报名",
        "等级没有达到20级,不能报名日常联赛", "您的阵容中可能有球员受伤，或者体能为0，请检查后重新进行报名",
        "获取您的球队失败，报名失败", "获取您的球队阵型失败，报名失败",
        "本届联赛报名已经截止, 请在下次报名期间再进行尝试"};
    // The order of the texts is the order of the codes. Every round needs the button enabled
    // again, since the next refusal is fetched by tapping the same button.
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        tap(*signUp().btn_BaoMing, 1051, [&] { return box(text) != nullptr; });
        closeBox(text, "警告");
        EXPECT_TRUE(onMain(signUp()));
        EXPECT_EQ(signUp().btn_BaoMing->label(), "报名");
        EXPECT_TRUE(signUp().btn_BaoMing->enable());
    }
    // A code of its own shows nothing.
    tap(*signUp().btn_BaoMing, 1051);
    // Counts the children of the pop-up layer, not one particular text, so a box with any wording
    // at all would be noticed.
    EXPECT_EQ(shell::Application::interese()->popUpLayer()->numChildren(), 0);
    EXPECT_TRUE(onMain(signUp()));
    EXPECT_FALSE(tabs().parent());
}

// The first reply fills the list, so the refusals have something to keep. Codes 1, 3, 4 and 7
// follow and must leave the list alone; code 2 comes last, twice, because it empties the list.
TEST_F(LeagueRoads, FixturesRefusalsKeepTheMatchdayShown)
{
    begin(R"({"1053": {"sequence": [{"handler": "dailyLeagueFixtures"},
        {"reply": {"result": 2, "body": {"errcode": 1}}}, {"reply": {"result": 2, "body": {"errcode": 3}}},
        {"reply": {"result": 2, "body": {"errcode": 4}}}, {"reply": {"result": 2, "body": {"errcode": 7}}},
        {"reply": {"result": 2, "body": {"errcode": 2, "errinfo": "请等待"}}},
        {"reply": {"result": 2, "body": {"errcode": 2}}}]}})");
    openDaily();
    tap(*signUp().btn_BaoMing, 1051, [&] { return box("报名成功") != nullptr; });
    ASSERT_TRUE(waitFor(
        [&] { return countOf(1054) > 0 && idle() && tabs().jifen->list()->length() > 0; }, "the table"));
    closeBox("报名成功");
    kit.click(tabs().tab1->button.get());
    ASSERT_TRUE(waitFor([&] { return countOf(1053) > 0 && idle() && tabs().saiCheng->list()->length() > 0; },
        "the fixtures"));
    kit.stepFrames(2);
    auto& fixtures = *tabs().saiCheng;
    for (const char* text : {"参数出错", "传入越界的分页", "选择的轮次没有打开", ""}) {
        SCOPED_TRACE(text);
        // Code 7 has no box, so for that entry the condition holds at once and only the request
        // and idle() are waited for.
        tap(*fixtures.btn_Refush, 1053, [&] { return !*text || box(text) != nullptr; });
        // The refresh goes on from the matchday shown.
        EXPECT_EQ(lastBodyOf(1053)["page"].toInt32(), 1);
        if (*text)
            closeBox(text, "提示");
        EXPECT_EQ(fixtures.list()->length(), 6);
        EXPECT_EQ(fixtures.matchday()->text(), "第1轮");
    }
    // Code 2 joins the server's `errinfo` to its own text: "联赛还没打响," and "请等待" make the first
    // entry. The second reply carries no `errinfo`, so the text ends at the comma.
    for (const char* text : {"联赛还没打响,请等待", "联赛还没打响,"}) {
        SCOPED_TRACE(text);
        tap(*fixtures.btn_Refush, 1053, [&] { return box(text) != nullptr; });
        closeBox(text, "提示");
        // Unlike the refusals above, this one takes away both the rows and the matchday's label.
        EXPECT_EQ(fixtures.list()->length(), 0);
        EXPECT_EQ(fixtures.matchday()->text(), "");
    }
}

// `foreign` stands for a view that another module has put on the shared layer. It must outlast the
// closing of both leagues, which would fail if either one emptied the whole layer.
TEST_F(LeagueRoads, DisposeTakesOffOnlyTheLeaguesOwnScreens)
{
    begin();
    auto foreign = std::make_shared<platform::display::Sprite>();
    mainLayer().addChild(foreign);
    openDaily();
    ASSERT_TRUE(onMain(signUp()));
    // Opens the reward pop-up first, so that closing the league has a pop-up to take down as well
    // as the frame.
    kit.click(signUp().btn_chakansaichenganpai.get());
    kit.stepFrames(2);
    FacadeCollection::closerFacade(FacadeCollection::richangliansaiFacade().id());
    EXPECT_FALSE(signUp().parent());
    EXPECT_FALSE(signUp().alert_JiangLi2->stage());
    EXPECT_TRUE(onMain(*foreign));
    // Twice does nothing more.
    FacadeCollection::closerFacade(FacadeCollection::richangliansaiFacade().id());

    // The big league's dispose leaves another module's view on the layer too.
    openSelection();
    tile(8);
    tile(0);
    ASSERT_TRUE(waitFor([&] { return big().started() && countOf(3135) > 0 && idle(); }, "a league"));
    EXPECT_TRUE(onMain(*foreign));
    FacadeCollection::closerFacade(FacadeCollection::daliansaiFacade().id());
    EXPECT_FALSE(big().frame()->parent());
    EXPECT_TRUE(big().frame()->teamNavegite->tabs().empty());
    EXPECT_TRUE(onMain(*foreign));
    // Closing a second time meets a frame already taken off and a navigator without tabs.
    FacadeCollection::closerFacade(FacadeCollection::daliansaiFacade().id());
}

// Walks in and out of leagues four times with the same frames. The numbers in the waits are
// running totals: each opening of a league sends one header request 3135, so the second opening
// waits for more than 1 and the third for more than 2.
TEST_F(LeagueRoads, TheSelectionTreeOpensOwnAndOtherLeagues)
{
    begin();
    openSelection();
    auto& screen = *select().frame();
    EXPECT_TRUE(onMain(screen));
    EXPECT_EQ(title.captions.back(), "大联赛选择.");
    // The first visit sends 0. After the list has been received, a return to the screen sends 1,
    // as checked further down.
    EXPECT_EQ(lastBodyOf(3131)["lianSaiID"].toInt32(), 0);
    EXPECT_EQ(screen.fix->length(), 9);
    EXPECT_TRUE(screen.btn_goLeague->enable());
    EXPECT_EQ(screen.summary[0]->text(), "9级联赛-3");
    EXPECT_EQ(screen.summary[2]->text(), "--");
    shot("league_select.png");
    kit.click(screen.btn_guiZe.get());
    kit.stepFrames(2);
    ASSERT_TRUE(screen.rules->stage());
    shot("league_rules.png");
    kit.click(screen.rules->btn_close.get());
    kit.stepFrames(2);
    EXPECT_FALSE(screen.rules->stage());

    // Level 9 holds twelve leagues: the first ten show. Another league: five tabs.
    tile(8);
    // The grid stops at ten tiles although the group has twelve leagues.
    EXPECT_EQ(screen.fix->length(), 10);
    EXPECT_EQ(screen.tileAt(0)->entry()["leagueId"].toInt32(), 90001);
    shot("league_select_level9.png");
    tile(0);
    // Waits for the title too, because started() can hold before the header's answer has been
    // drawn.
    ASSERT_TRUE(
        waitFor([&] { return big().started() && idle() && !big().frame()->txt_title->text().empty(); },
            "the league"));
    kit.stepFrames(2);
    EXPECT_EQ(shell::leagueIdCon::id, 90001);
    EXPECT_FALSE(shell::leagueIdCon::haveMe);
    EXPECT_EQ(lastBodyOf(3135)["liansaiid"].toInt32(), 90001);
    EXPECT_FALSE(select().started());
    EXPECT_FALSE(screen.parent());
    EXPECT_EQ(
        tabTitles(), (std::vector<std::string> {"积分榜", "本轮比赛", "球员数据", "奖励规则", "历届数据"}));
    // The frame's `tabs` keeps all six entries whichever league is open, while the navigator holds
    // only those shown. So the first tab of another league, "积分榜", is entry 1 here and not entry
    // 0.
    EXPECT_EQ(big().frame()->teamNavegite->selectedTab(), big().frame()->tabs[1].get());
    EXPECT_EQ(big().frame()->txt_title->text(), "第4赛季 9级联赛-1");
    shot("league_big_other.png");

    // Back, then the own league: six tabs, "赛程及规则" first and selected.
    kit.click(big().frame()->btn_back.get());
    // The count proves that the selection asked again on its return; the length makes sure its
    // grid is filled before the next click.
    ASSERT_TRUE(waitFor(
        [&] {
            return select().started() && countOf(3131) > 1 && idle() && select().frame()->fix->length() > 0;
        },
        "back"));
    kit.stepFrames(2);
    EXPECT_FALSE(big().started());
    EXPECT_EQ(lastBodyOf(3131)["lianSaiID"].toInt32(), 1);
    EXPECT_EQ(screen.fix->length(), 9); // the top level again, from the list kept
    // This button goes to the own league directly, without passing through its group: the id must
    // become 90003 and `haveMe` true.
    kit.click(screen.btn_goLeague.get());
    ASSERT_TRUE(waitFor([&] { return big().started() && countOf(3135) > 1 && idle(); }, "the own league"));
    kit.stepFrames(2);
    EXPECT_EQ(shell::leagueIdCon::id, 90003);
    EXPECT_TRUE(shell::leagueIdCon::haveMe);
    EXPECT_EQ(tabTitles(),
        (std::vector<std::string> {"赛程及规则", "积分榜", "本轮比赛", "球员数据", "奖励规则", "历届数据"}));
    EXPECT_EQ(big().frame()->teamNavegite->selectedTab(), big().frame()->tabs[0].get());
    shot("league_big_own.png");

    // Back, and another league by its tile: exactly five tabs again.
    kit.click(big().frame()->btn_back.get());
    ASSERT_TRUE(waitFor(
        [&] { return select().started() && idle() && select().frame()->fix->length() > 0; }, "back again"));
    kit.stepFrames(2);
    tile(8);
    tile(1);
    ASSERT_TRUE(waitFor([&] { return big().started() && countOf(3135) > 2 && idle(); }, "another league"));
    EXPECT_EQ(tabTitles().size(), 5u);
    EXPECT_EQ(tabTitles().front(), "积分榜");
    // The own league's tile is the own league.
    kit.click(big().frame()->btn_back.get());
    ASSERT_TRUE(waitFor([&] { return select().started() && idle() && select().frame()->fix->length() > 0; },
        "back a third time"));
    kit.stepFrames(2);
    tile(8);
    // Index 2 is league 90003, the same one the button opened. Reached by its tile it must still
    // count as the own league and get all six tabs.
    tile(2);
    ASSERT_TRUE(waitFor([&] { return big().started() && idle(); }, "the own league's tile"));
    EXPECT_EQ(shell::leagueIdCon::id, 90003);
    EXPECT_TRUE(shell::leagueIdCon::haveMe);
    EXPECT_EQ(tabTitles().size(), 6u);
}

TEST_F(LeagueRoads, AClosedLeagueOpensNothingAndARefusedHeaderShowsNoOldSeason)
{
    // The first selection says that the leagues have not started, the second that they have; the
    // first header is answered and the second refused. Each visit below uses up the next reply of
    // its request.
    begin(R"({"3131": {"sequence": [{"reply": {"result": 1, "body": {"leagueStatus": false, "sslsId": 0,
        "lianSaiList": [{"leagueId": 10001, "leagueName": "顶级", "img": "league1.png", "inherit": 0, "inheritId": 0},
                        {"leagueId": 5, "leagueName": "空组", "img": "league5.png", "inherit": 1, "inheritId": 0}]}}},
        {"handler": "bigLeagueSelection"}]},
        "3135": {"sequence": [{"handler": "bigLeagueHeader"}, {"reply": {"result": 2}}]}})");
    openSelection();
    auto& screen = *select().frame();
    EXPECT_FALSE(screen.btn_goLeague->enable());
    ASSERT_EQ(screen.fix->length(), 2);
    tile(0);
    closeBox("联赛未开始", "提示");
    EXPECT_TRUE(select().started());
    // The chosen id is recorded even though the box keeps the league from opening, so the id alone
    // does not mean that a league is open.
    EXPECT_EQ(shell::leagueIdCon::id, 10001);
    EXPECT_FALSE(shell::leagueIdCon::haveMe);
    // A group without children empties the grid.
    tile(1);
    // Both entries have `inheritId` 0 and so belong to the top level. None names 5 as its parent,
    // which leaves group 5 with nothing to show.
    EXPECT_EQ(screen.fix->length(), 0);
    FacadeCollection::closerFacade(FacadeCollection::lianSaiSelect().id());

    // The second visit keeps the first list; the league is open now.
    openSelection();
    ASSERT_EQ(screen.fix->length(), 2);
    tile(0);
    // The frame is tested before its title is read, since the predicate runs repeatedly while the
    // league is still opening.
    ASSERT_TRUE(
        waitFor([&] { return big().frame() && big().frame()->txt_title->text() == "第4赛季 1级联赛-1"; },
            "the league's header"));
    // The first page asks for its rows after the header: wait for those too, or the busy veil takes the tap.
    kit.stepFrames(2);
    waitIdle();
    kit.click(big().frame()->btn_back.get());
    ASSERT_TRUE(
        waitFor([&] { return select().started() && idle() && select().frame()->fix->length() > 0; }, "back"));
    kit.stepFrames(2);
    tile(0);
    ASSERT_TRUE(waitFor([&] { return big().started() && countOf(3135) > 1 && idle(); }, "the league again"));
    // The visit before left "第4赛季 1级联赛-1" in this title. With the second header refused nothing
    // new is written, so the text is empty only if opening the league clears it.
    EXPECT_EQ(big().frame()->txt_title->text(), "");
    EXPECT_EQ(big().frame()->txt_champion->text(), "");
}

// A page another family puts into the league frame: its mediator is
// registered with the frame's and its page told of each selection.
class RecordingPage : public ui::TabContainer {
public:
    RecordingPage()
        : TabContainer("test::RecordingPage")
    {
    }
};
// Counts what the league frame does with a supplied page. It registers as "jifenMed", the name
// under which the test looks it up in the big league.
class RecordingPageMed : public shell::Mediator {
public:
    explicit RecordingPageMed(std::shared_ptr<RecordingPage> page)
        : Mediator("jifenMed", page)
    {
        // The listener captures `this`, so the token is kept as a member next to the counters it
        // changes.
        m_ear
            = page->addEventListener(ui::TabEvent::TAB_SELECTED, [this](platform::Event&) { ++selections; });
    }
    void onRegister() override { ++registrations; }
    int selections = 0;
    int registrations = 0;

private:
    platform::ListenerToken m_ear;
};

// Supplies a page for one slot and checks its whole course: created when the league opens,
// registered once, told of its selection, and unregistered when the league closes.
TEST_F(LeagueRoads, AnotherFamilysPageFillsItsSlot)
{
    begin();
    std::shared_ptr<RecordingPageMed> med;
    // Provided after begin(), which sets up the wiring, and before a league opens. The factory
    // writes to the local `med` by reference, so `med` stays null until the frame really asks for
    // the page.
    wiring->context().pageSlots.provide("daLianSai.jifen", [&med](ui::ModuleContext&) {
        auto page = std::make_shared<RecordingPage>();
        med = std::make_shared<RecordingPageMed>(page);
        return ui::SlotPage {page, med};
    });
    openSelection();
    tile(8);
    tile(0);
    ASSERT_TRUE(waitFor([&] { return big().started() && idle(); }, "the league"));
    ASSERT_NE(med, nullptr);
    EXPECT_EQ(big().page(1).get(), med->getBase().get());
    // One registration and one selection: another league opens on "积分榜", which is this slot, so
    // the page is selected without a click. A second count would mean that the frame announced it
    // twice.
    EXPECT_EQ(med->registrations, 1);
    EXPECT_EQ(med->selections, 1);
    EXPECT_NE(big().retrieveMediator("jifenMed"), nullptr);
    FacadeCollection::closerFacade(FacadeCollection::daliansaiFacade().id());
    // Closing the league must take the mediator out of the registry again, although the test still
    // holds it through `med`.
    EXPECT_EQ(big().retrieveMediator("jifenMed"), nullptr);
}

} // namespace
