// The club detail end to end against the stand-in server: an opponent's
// four tabs from the list, a club the server runs with two, the challenge
// from the information and the squad pages, a friend's club opened from the
// main screen with its delete and visit, every refusal's text; and the
// faults mended: a friend's refused detail leaves no club to challenge, list
// or ask for, a refused formation or tactics answer leaves the tab empty.
#include "modules/friendly/RoadsTest.h"
#include "modules/friendly/TeamDetail.h"
#include "shell/records/UserConfig.h"

namespace {

using platform::Value;
using shell::FacadeCollection;

class DetailRoads : public friendly::testing::RoadsTest {
protected:
    friendly::TeamTabFrame& detail() { return *module().teamDetailFrame; }
    friendly::TeamDetailTabCon& info() { return *detail().teamDetailFrame; }
    // Taps the detail of the list's row ROW and waits for the club.
    void openRow(size_t row)
    {
        const size_t before = countOf(1032);
        ASSERT_NE(list().rowAt(row), nullptr);
        kit.click(list().rowAt(row)->btn_Detail.get());
        ASSERT_TRUE(waitFor([&] { return countOf(1032) > before && idle(); }, "the club's detail"));
        kit.stepFrames(2);
    }
    // The friend path: what the main screen does for a friend's row.
    void openFriend(const std::string& uid, const std::string& teamId, const std::string& name = "好友队")
    {
        const size_t before = countOf(1032);
        wiring->context().calls.matchRoad().mainToBattle(uid, teamId, name);
        ASSERT_TRUE(waitFor([&] { return countOf(1032) > before && idle(); }, "the friend's detail"));
        kit.stepFrames(2);
    }
    void selectTab(const std::shared_ptr<ui::Tab>& tab)
    {
        kit.click(tab->button.get());
        ASSERT_TRUE(waitFor([&] { return idle(); }, "the tab's answer"));
        kit.stepFrames(2);
    }
    ui::ConfimAndCancelAlert* question(std::string_view text)
    {
        auto* field = kit.findByText(text);
        return field ? dynamic_cast<ui::ConfimAndCancelAlert*>(field->parent()) : nullptr;
    }
    // The list's first club of a person (team id above 0), and its uid.
    std::string personUid() { return list().rowAt(0)->row()["userid"].toString(); }
    std::string personTeam() { return list().rowAt(0)->row()["teamid"].toString(); }
};

TEST_F(DetailRoads, AnOpponentsFourTabsShowItsClubAndTheInformationPageChallengesIt)
{
    openList();
    const Value row = list().rowAt(0)->row();
    ASSERT_GT(row["teamid"].toNumber(), 0);
    openRow(0);
    EXPECT_EQ(lastBodyOf(1032)["see_userid"].toString(), row["userid"].toString());
    // The detail replaces the list, on its information tab, without the friend buttons.
    EXPECT_EQ(detail().parent(), &mainLayer());
    EXPECT_FALSE(list().parent());
    EXPECT_EQ(detail().teamNavegite->selectedTab(), detail().teamDetailTab.get());
    EXPECT_TRUE(info().sheet->visible());
    EXPECT_EQ(info().sheet->txt_teamname->text(), row["teamname"].toString());
    EXPECT_FALSE(info().btn_JieYue->visible());
    EXPECT_FALSE(info().btn_FangWen->visible());
    for (const auto& tab : detail().teamNavegite->tabs())
        EXPECT_TRUE(tab->button->visible()) << tab->title;
    shot("friendly_detail_info.png");

    // The squad: a row per player, the score after the name, the figures with their bonus.
    selectTab(detail().teamListTab);
    auto& squad = *detail().teamListFrame;
    const Value players = module().squadMed()->held()["gameListResult"];
    ASSERT_GT(players.length(), 0u);
    ASSERT_TRUE(squad.fix);
    EXPECT_EQ(size_t(squad.fix->length()), players.length());
    EXPECT_DOUBLE_EQ(squad.rowAt(1)->y() - squad.rowAt(0)->y(), 127);
    EXPECT_TRUE(squad.rowAt(0)->txt_score->text().starts_with("评分:"));
    EXPECT_GT(squad.rowAt(0)->txt_score->x(), squad.rowAt(0)->txt_name->x());
    EXPECT_EQ(title.captions.back(), "友谊赛"); // the squad page leaves the caption alone
    shot("friendly_detail_squad.png");

    // The formations: asked for the club, the first formation lit and shown.
    selectTab(detail().lineupShowTab);
    EXPECT_TRUE(squad.fix == nullptr); // the squad's rows went with the page
    EXPECT_EQ(lastBodyOf(1047)["seeuserid"].toString(), row["userid"].toString());
    EXPECT_EQ(lastBodyOf(1047)["seeteamid"].toString(), row["teamid"].toString());
    auto& lineup = *detail().lineupShowFrame;
    ASSERT_TRUE(lineup.fix);
    EXPECT_GT(lineup.fix->length(), 0);
    EXPECT_EQ(module().clubLineupMed()->lineupItem(), lineup.fix->listElementArr.front().get());
    EXPECT_EQ(title.captions.back(), "阵型展示");
    shot("friendly_detail_lineup.png");

    // The tactics: asked for the club.
    selectTab(detail().tacticsShowTab);
    EXPECT_EQ(lastBodyOf(3080)["seeuserid"].toString(), row["userid"].toString());
    EXPECT_GT(detail().tacticsShowFrame->MAXsum, 0);
    EXPECT_EQ(title.captions.back(), "战术展示");
    shot("friendly_detail_tactics.png");

    // Back to the information page: its challenge says this is no friend.
    selectTab(detail().teamDetailTab);
    tapFor(info().btn_TiaoZhan.get(), 1033);
    EXPECT_EQ(lastBodyOf(1033)["enemyuserid"].toString(), row["userid"].toString());
    EXPECT_TRUE(lastBodyOf(1033)["friend"].isBoolean() && !lastBodyOf(1033)["friend"].toBoolean());
    ASSERT_TRUE(module().replayMed()->playing());
    while (module().replayMed()->playing())
        kit.stepFrames(1);
    EXPECT_EQ(module().matchResultFrame->parent(), &mainLayer());
    EXPECT_FALSE(detail().parent());
}

TEST_F(DetailRoads, AClubTheServerRunsShowsTwoTabsAndBackReturnsToTheList)
{
    openList();
    // A robot (team id 0 or less) further down the list.
    size_t robot = 1;
    while (list().rowAt(robot) && list().rowAt(robot)->row()["teamid"].toNumber() > 0)
        ++robot;
    ASSERT_NE(list().rowAt(robot), nullptr);
    openRow(robot);
    EXPECT_TRUE(detail().teamDetailTab->button->visible());
    EXPECT_TRUE(detail().teamListTab->button->visible());
    EXPECT_FALSE(detail().lineupShowTab->button->visible());
    EXPECT_FALSE(detail().tacticsShowTab->button->visible());
    // Back: the list again, asked for once.
    const size_t lists = countOf(1031);
    tapFor(info().btn_back.get(), 1031);
    EXPECT_EQ(countOf(1031), lists + 1);
    EXPECT_EQ(list().parent(), &mainLayer());
    EXPECT_FALSE(detail().parent());
    // The next club of a person shows all four again.
    openRow(0);
    EXPECT_TRUE(detail().lineupShowTab->button->visible());
    EXPECT_TRUE(detail().tacticsShowTab->button->visible());
    // The squad page's back returns to the list too and ends the first-match guide.
    selectTab(detail().teamListTab);
    shell::UserConfig::set_battleResult(true);
    tapFor(detail().teamListFrame->btn_back.get(), 1031);
    EXPECT_FALSE(shell::UserConfig::battleResult());
    EXPECT_EQ(list().parent(), &mainLayer());
}

TEST_F(DetailRoads, TheInformationAndSquadPagesReportEveryRefusalOfTheChallenge)
{
    openList(R"({"1033": {"sequence": [
        {"reply": {"result": 2, "body": {"errcode": 1}}}, {"reply": {"result": 2, "body": {"errcode": 2}}},
        {"reply": {"result": 2, "body": {"errcode": 3}}}, {"reply": {"result": 2, "body": {"errcode": 5}}},
        {"reply": {"result": 2, "body": {"errcode": 6}}}, {"reply": {"result": 5}},
        {"reply": {"result": 2, "body": {"errcode": 1}}}, {"reply": {"result": 2, "body": {"errcode": 2}}},
        {"reply": {"result": 2, "body": {"errcode": 3}}}, {"reply": {"result": 2, "body": {"errcode": 5}}},
        {"reply": {"result": 2, "body": {"errcode": 6}}}, {"reply": {"result": 5}}]}})");
    struct Shown {
        const char* text;
        bool boxed;
    };
    const std::vector<Shown> table = {{"您的球员没体力或有球员受伤，请前往阵容界面查看", true},
        {"对方场上球员受伤无法比赛，请挑战其他球队。", true}, {"异常引发的错误", true}, {"战斗冷却中", false},
        {"您今天挑战该玩家的次数已经够多了，请明天再来挑战吧", false},
        {"您的能量点不足，无法进行友谊赛。", true}};
    openRow(0);
    auto expectAll = [&](ui::Button& button, const char* sender) {
        for (const Shown& shown : table) {
            SCOPED_TRACE(std::string(sender) + ": " + shown.text);
            tapFor(&button, 1033);
            if (shown.boxed)
                closeBox(shown.text);
            else
                EXPECT_TRUE(prompted(shown.text, Line::Start));
            EXPECT_FALSE(module().replayMed()->playing());
            EXPECT_EQ(detail().parent(), &mainLayer());
        }
    };
    expectAll(*info().btn_TiaoZhan, "the information page");
    selectTab(detail().teamListTab);
    expectAll(*detail().teamListFrame->btn_TiaoZhan, "the squad page");
    // The squad page sends no friend flag.
    EXPECT_TRUE(lastBodyOf(1033)["friend"].isUndefined());
}

TEST_F(DetailRoads, AFriendsClubOffersDeleteAndVisitAndChallengesAsAFriend)
{
    openList(R"({"3063": {"sequence": [{"reply": {"result": 2}}, {"reply": {"result": 1}}]}})");
    const std::string uid = personUid();
    const std::string team = personTeam();
    openFriend(uid, team, "示范队");
    EXPECT_EQ(lastBodyOf(1032)["see_userid"].toString(), uid);
    EXPECT_TRUE(lastBodyOf(1032)["see_teamid"].isNumber());
    EXPECT_EQ(title.captions.back(), "好友信息");
    EXPECT_EQ(detail().parent(), &mainLayer());
    EXPECT_FALSE(list().parent());
    EXPECT_TRUE(info().btn_JieYue->visible());
    EXPECT_TRUE(info().btn_FangWen->visible());
    EXPECT_TRUE(info().sheet->visible());
    ASSERT_TRUE(
        waitFor([&] { return info().sheet->badge->bitmapData() && info().sheet->coreHead->bitmapData(); },
            "the club's pictures"));
    kit.stepFrames(2);
    shot("friendly_detail_friend.png");
    // The challenge names the friend.
    tapFor(info().btn_TiaoZhan.get(), 1033);
    EXPECT_TRUE(lastBodyOf(1033)["friend"].isBoolean() && lastBodyOf(1033)["friend"].toBoolean());
    while (module().replayMed()->playing())
        kit.stepFrames(1);
    openFriend(uid, team, "示范队");

    // Delete: "否" sends nothing; a refusal keeps the friend and the screen.
    kit.click(info().btn_JieYue.get());
    kit.stepFrames(2);
    ASSERT_NE(question("是否删除好友"), nullptr);
    kit.click(question("是否删除好友")->btn_cancel.get());
    kit.stepFrames(2);
    EXPECT_EQ(countOf(3063), 0u);
    kit.click(info().btn_JieYue.get());
    kit.stepFrames(2);
    tapFor(question("是否删除好友")->btn_ok.get(), 3063);
    EXPECT_EQ(lastBodyOf(3063)["frienduuid"].toString(), uid);
    closeBox("请求失败");
    EXPECT_EQ(detail().parent(), &mainLayer());
    // Deleted: the box, and the main screen in place of the module.
    kit.click(info().btn_JieYue.get());
    kit.stepFrames(2);
    tapFor(question("是否删除好友")->btn_ok.get(), 3063);
    ASSERT_TRUE(waitFor([&] { return FacadeCollection::mainInterFaceFacade().started() && idle(); }, "main"));
    EXPECT_NE(box("好友删除成功"), nullptr);
    EXPECT_FALSE(module().started());
    EXPECT_FALSE(detail().parent());
}

TEST_F(DetailRoads, VisitingAFriendOpensTheFriendsStadiumAndBackLeavesForTheMainScreen)
{
    openList();
    const std::string uid = personUid();
    const std::string team = personTeam();
    openFriend(uid, team, "示范队");
    const size_t visits = countOf(3034);
    kit.click(info().btn_FangWen.get());
    ASSERT_TRUE(waitFor([&] { return countOf(3034) > visits && idle(); }, "the friend's stadium"));
    EXPECT_EQ(lastBodyOf(3034)["frienduuid"].toString(), uid);
    EXPECT_TRUE(FacadeCollection::stadiumFacade().started());
    EXPECT_FALSE(module().started());
    EXPECT_FALSE(detail().parent());
    EXPECT_EQ(title.captions.back(), "示范队的体育场");
    FacadeCollection::closerFacade(FacadeCollection::stadiumFacade().id());

    // Back from a friend's club leaves the module for the main screen.
    openFriend(uid, team);
    kit.click(info().btn_back.get());
    ASSERT_TRUE(waitFor([&] { return FacadeCollection::mainInterFaceFacade().started() && idle(); }, "main"));
    EXPECT_FALSE(module().started());
    EXPECT_FALSE(detail().parent());
}

TEST_F(DetailRoads, AFriendsRefusedDetailLeavesNoClubToChallengeListOrAskFor)
{
    openList(R"({"1032": {"sequence": [{"handler": "teamDetail"},
        {"reply": {"result": 2, "body": {"errcode": 1}}}, {"reply": {"result": 2, "body": {"errcode": 4}}}]}})");
    const std::string uid = personUid();
    const std::string team = personTeam();
    openRow(0); // the last club held
    struct Refusal {
        const char* text;
    };
    for (const Refusal refusal : {Refusal {"暂时无法查看好友信息"}, Refusal {"用户信息请求失败"}}) {
        SCOPED_TRACE(refusal.text);
        openFriend(uid, team);
        closeBox(refusal.text);
        EXPECT_EQ(detail().parent(), &mainLayer());
        EXPECT_FALSE(info().sheet->visible());
        EXPECT_TRUE(module().teamDetailMed()->held().isUndefined());
        // The challenge sends nothing.
        const size_t challenges = countOf(1033);
        kit.click(info().btn_TiaoZhan.get());
        kit.stepFrames(2);
        EXPECT_EQ(countOf(1033), challenges);
        // The squad shows nobody and challenges nobody.
        selectTab(detail().teamListTab);
        ASSERT_TRUE(detail().teamListFrame->fix);
        EXPECT_EQ(detail().teamListFrame->fix->length(), 0);
        kit.click(detail().teamListFrame->btn_TiaoZhan.get());
        kit.stepFrames(2);
        EXPECT_EQ(countOf(1033), challenges);
        // The formations and the tactics ask for nobody.
        const size_t formations = countOf(1047);
        const size_t tactics = countOf(3080);
        selectTab(detail().lineupShowTab);
        selectTab(detail().tacticsShowTab);
        EXPECT_EQ(countOf(1047), formations);
        EXPECT_EQ(countOf(3080), tactics);
        EXPECT_FALSE(detail().lineupShowFrame->fix);
        EXPECT_EQ(detail().tacticsShowFrame->MAXsum, 0);
        selectTab(detail().teamDetailTab);
    }
}

TEST_F(DetailRoads, ARefusedFormationOrTacticsAnswerLeavesTheTabEmpty)
{
    openList(R"({"1047": {"sequence": [{"handler": "formationList"}, {"reply": {"result": 2}}]},
                 "3080": {"sequence": [{"handler": "tacticsStudyList"}, {"reply": {"result": 2}}]}})");
    openRow(0);
    selectTab(detail().lineupShowTab);
    ASSERT_TRUE(detail().lineupShowFrame->fix);
    selectTab(detail().tacticsShowTab);
    ASSERT_GT(detail().tacticsShowFrame->MAXsum, 0);
    // The same tabs again, refused this time: nothing of the last answer stays.
    selectTab(detail().lineupShowTab);
    EXPECT_TRUE(prompted("机器人无该界面数据", Line::Start));
    EXPECT_FALSE(detail().lineupShowFrame->fix);
    EXPECT_EQ(module().clubLineupMed()->lineupItem(), nullptr);
    selectTab(detail().tacticsShowTab);
    EXPECT_EQ(detail().tacticsShowFrame->MAXsum, 0);
    EXPECT_TRUE(detail().tacticsShowFrame->rowTexts[0]->text().empty());
    // These tabs' back leads to the main screen, also from an opponent's club.
    kit.click(detail().tacticsShowFrame->btn_back.get());
    ASSERT_TRUE(waitFor([&] { return FacadeCollection::mainInterFaceFacade().started() && idle(); }, "main"));
    EXPECT_FALSE(module().started());
    EXPECT_FALSE(detail().parent());
}

TEST_F(DetailRoads, DisposeTakesAwayTheDetailButLeavesAnotherFamilysView)
{
    openList();
    openRow(0);
    auto other = std::make_shared<platform::display::Sprite>();
    mainLayer().addChild(other);
    module().dispose();
    EXPECT_FALSE(detail().parent());
    EXPECT_EQ(other->parent(), &mainLayer());
    // Opened again, the module shows its list.
    FacadeCollection::startFacade(FacadeCollection::matchFacade().id());
    ASSERT_TRUE(waitFor([&] { return idle() && list().parent(); }, "the list"));
    EXPECT_FALSE(detail().parent());
}

} // namespace
