// The daily cup end to end against the stand-in server: the choice of
// matches' cup card opens the sign-up page with the weekly board, the own
// line and the window text; the two reward pop-ups; the sign-up leads to the
// bracket in the view of 64, the last eight and a team's section by its
// name; back leads to the choice of matches. The refusals' messages of both
// requests, and the faults mended: a refused state goes back to the choice,
// names are escaped in their links and the own club is known by its whole
// name, short first-column lists fill the boxes they have, dispose takes the
// pages off the main layer.
#include "modules/cup/RiChangBeiSaiFacade.h"
#include "modules/cup/names.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Application.h"
#include "shell/root/PopupManager.h"
#include "tests/e2e/harness/CallRecords.h"
#include "tests/e2e/harness/FamilyTest.h"
#include "tests/e2e/harness/StandInServer.h"
#include "ui/boxes/Alert.h"
#include "ui/carousel/KaPianFrame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

using e2e::TitleBarRecord;

using shell::FacadeCollection;

// A bracket answer of a test's own: FIRST, SECOND and FINAL are the lists' JSON.
std::string bracket(int index, const std::string& first, const std::string& second, const std::string& final,
    const std::string& winner = "")
{
    return R"({"reply": {"result": 1, "body": {"index": )" + std::to_string(index)
        + R"(, "group": 2, "saiChengList4": )" + first + R"(, "saiChengList2": )" + second
        + R"(, "saiChengList1": )" + final + (winner.empty() ? "" : R"(, "winer": )" + winner) + "}}}";
}

std::string entry(int a, const std::string& nameA, int b, const std::string& nameB, int goalsA, int goalsB,
    bool score, bool dian = false, bool over = false)
{
    return R"({"attackTeamIndex": )" + std::to_string(a) + R"(, "defenseTeamIndex": )" + std::to_string(b)
        + R"(, "attackTeamName": ")" + nameA + R"(", "defenseTeamName": ")" + nameB
        + R"(", "attackTeamIco": "teamLogo2.png", "defenseTeamIco": "teamLogo3.png", "attackTeamScore": )"
        + std::to_string(goalsA) + R"(, "defenseTeamScore": )" + std::to_string(goalsB) + R"(, "score": )"
        + (score ? "true" : "false") + R"(, "dian": )" + (dian ? "true" : "false") + R"(, "over": )"
        + (over ? "true" : "false") + "}";
}

class CupRoads : public e2e::FamilyTest {
protected:
    // Signs in, opens the choice of matches and taps the cup card; waits for the state's answer.
    void open(const std::string& rules = "{}")
    {
        start(e2e::demoScenario(rules), 0, 2, {"--openid=web-demo"});
        wiring->context().calls.provide<shell::calls::TitleBar>(&title);
        ASSERT_TRUE(waitForMainScreen());
        FacadeCollection::closerFacade(FacadeCollection::mainInterFaceFacade().id());
        FacadeCollection::startFacade(FacadeCollection::selectMatchFacade().id());
        ASSERT_TRUE(
            waitFor([&] { return FacadeCollection::selectMatchFacade().started() && idle(); }, "choice"));
        kit.stepFrames(2);
        tapCard();
    }
    // The choice of matches' cup card; waits for the state's answer: until UNTIL holds, by default
    // until the sign-up page is up.
    void tapCard(std::function<bool()> until = nullptr)
    {
        if (!until)
            until = [this] { return signUp().stage() != nullptr; };
        settle();
        kit.stepFrames(2);
        const size_t before = countOf(1061);
        auto* cup = card("richangbeisai");
        ASSERT_NE(cup, nullptr);
        kit.click(cup);
        ASSERT_TRUE(waitFor([&] { return countOf(1061) > before && until() && idle(); }, "the cup"));
        kit.stepFrames(2);
    }
    cup::RiChangBeiSaiFacade& module()
    {
        return dynamic_cast<cup::RiChangBeiSaiFacade&>(FacadeCollection::richangBeiSai());
    }
    cup::BeiSaiBaoMingFrame& signUp() { return *module().signUpFrame(); }
    cup::BeiSaiSaiChengFrame& bracketPage() { return *module().bracketFrame(); }
    TitleBarRecord title;
};

bool choiceShown()
{
    return FacadeCollection::selectMatchFacade().started();
}

TEST_F(CupRoads, TheCardOpensTheSignUpPageAndTheSignUpLeadsToTheBracket)
{
    open();
    EXPECT_FALSE(choiceShown());
    EXPECT_EQ(signUp().parent(), &mainLayer());
    EXPECT_EQ(title.captions.back(), "日常杯赛");
    // Twelve of the fifteen clubs of the board, the own club off it, the window open.
    EXPECT_EQ(signUp().board->length(), 12);
    EXPECT_TRUE(signUp().txt_noRank->visible());
    EXPECT_EQ(signUp().txt_myname->text(), "");
    EXPECT_EQ(signUp().txt_window[0]->text(), "本届杯赛报名已经开始，请各位玩家抓紧");
    EXPECT_EQ(signUp().btn_baoming->label(), "报名");
    EXPECT_TRUE(signUp().btn_baoming->enable());
    shot("cup_signup.png");

    // The two reward pop-ups, over the page, built from the tables at each press.
    kit.click(signUp().btn_jiangli.get());
    kit.stepFrames(2);
    auto& week = *module().signUpMed()->weekAlert();
    ASSERT_TRUE(week.stage());
    EXPECT_EQ(week.lines[0]->text().rfind("冠军奖励:", 0), 0u);
    EXPECT_EQ(week.lines[5]->text().rfind("11-20奖励:", 0), 0u);
    shot("cup_week_rewards.png");
    kit.click(week.btn_close.get());
    kit.stepFrames(2);
    EXPECT_FALSE(week.stage());
    kit.click(signUp().btn_jiangli2.get());
    kit.stepFrames(2);
    auto& rewards = *module().signUpMed()->cupAlert();
    ASSERT_TRUE(rewards.stage());
    EXPECT_EQ(rewards.lines[0]->text(), "资金3000000 经验100000 声望1200 传奇碎片5 ");
    EXPECT_EQ(rewards.txt_lower->text().rfind("八强：", 0), 0u);
    shot("cup_cup_rewards.png");
    kit.click(rewards.btn_close.get());
    kit.stepFrames(2);

    // Signing up: the box over the bracket, which asks for the view of 64 first.
    tapFor(signUp().btn_baoming.get(), 1060);
    EXPECT_EQ(countOf(1059), 1u);
    ASSERT_NE(box("报名成功"), nullptr);
    EXPECT_EQ(box("报名成功")->txt_title->text(), "通知");
    EXPECT_FALSE(signUp().parent());
    EXPECT_EQ(bracketPage().parent(), &mainLayer());
    EXPECT_EQ(lastBodyOf(1060)["index"].toInt32(), 64);
    EXPECT_EQ(lastBodyOf(1060)["seeteamindex"].toInt32(), -1);
    EXPECT_EQ(title.captions.back(), "日常杯赛赛程");
    closeBox("报名成功");
    auto& page = bracketPage();
    EXPECT_EQ(page.headers[0]->text(), "冠军:资金3000000 经验100000 声望1200 传奇碎片5 ");
    EXPECT_TRUE(page.saichengBg2->visible());
    // The own club plays in the section's third box; its name is blue.
    const auto& own = page.firstColumn[2];
    EXPECT_FALSE(own->notStarted->visible());
    EXPECT_NE(own->name2->htmlText().find("#0066FF"), std::string::npos);
    EXPECT_TRUE(page.connectorsShown("zuoshang"));
    EXPECT_TRUE(page.connectorsShown("hengxian"));
    shot("cup_bracket_64.png");

    // The last eight: their pairings without results, the later rounds without matches.
    tapFor(page.btn_baqiang.get(), 1060);
    EXPECT_EQ(lastBodyOf(1060)["index"].toInt32(), 8);
    EXPECT_FALSE(page.saichengBg2->visible());
    EXPECT_EQ(page.firstColumn[0]->txt_score->text(), "VS");
    EXPECT_TRUE(page.secondColumn[0]->notStarted->visible());
    EXPECT_FALSE(page.connectorsShown("zuoshang"));
    EXPECT_EQ(page.winnerName->text(), "");
    shot("cup_bracket_8.png");
    // A name asks for that side's section of 64.
    tapFor(page.firstColumn[3]->name2.get(), 1060);
    EXPECT_EQ(lastBodyOf(1060)["index"].toInt32(), 64);
    EXPECT_GE(lastBodyOf(1060)["seeteamindex"].toInt32(), 0);
    EXPECT_TRUE(page.saichengBg2->visible());

    // Back: the choice of matches; the next visit reads "进入", which asks nothing of its own.
    kit.click(page.btn_back.get());
    ASSERT_TRUE(waitFor([&] { return choiceShown() && idle(); }, "the choice"));
    EXPECT_FALSE(module().started());
    EXPECT_FALSE(page.parent());
    EXPECT_EQ(title.captions.back(), "选择比赛");
    tapCard();
    EXPECT_EQ(signUp().btn_baoming->label(), "进入");
    const size_t signUps = countOf(1059);
    tapFor(signUp().btn_baoming.get(), 1060);
    EXPECT_EQ(countOf(1059), signUps);
    EXPECT_FALSE(signUp().parent());
    EXPECT_EQ(page.parent(), &mainLayer());
    kit.click(page.btn_back.get());
    ASSERT_TRUE(waitFor([&] { return choiceShown() && idle(); }, "the choice again"));
}

TEST_F(CupRoads, EveryRefusalShowsItsMessageAndARefusedStateGoesBackToTheChoice)
{
    open(R"({"1061": {"sequence": [{"handler": "cupState"},
        {"reply": {"result": 2, "body": {"errcode": 1}}}, {"reply": {"result": 2, "body": {"errcode": 2}}},
        {"reply": {"result": 2, "body": {"errcode": 3}}}, {"reply": {"result": 2, "body": {"errcode": 9}}},
        {"handler": "cupState"}]},
      "1059": {"sequence": [
        {"reply": {"result": 2, "body": {"errcode": 1}}}, {"reply": {"result": 2, "body": {"errcode": 2}}},
        {"reply": {"result": 2, "body": {"errcode": 3}}}, {"reply": {"result": 2, "body": {"errcode": 4}}},
        {"reply": {"result": 2, "body": {"errcode": 5}}}, {"reply": {"result": 2, "body": {"errcode": 6}}},
        {"reply": {"result": 2, "body": {"errcode": 7}}}, {"reply": {"result": 2, "body": {"errcode": 8}}},
        {"reply": {"result": 2, "body": {"errcode": 11}}}]}})");
    // Every sign-up refusal shows its box; the page stays and can be used again.
    const char* signUpTexts[] = {"报名时间尚未开始, 请稍后尝试.", "创建比赛数据失败", "重复报名",
        "等级没有达到20级,不能报名日常联赛", "您的阵容中可能有球员受伤，或者体能为0，请检查后重新进行报名",
        "获取您的球队失败，报名失败", "获取您的球队阵型失败，报名失败",
        "本届联赛报名已经截止, 请在下次报名期间再进行尝试"};
    for (const char* text : signUpTexts) {
        SCOPED_TRACE(text);
        tapFor(signUp().btn_baoming.get(), 1059);
        ASSERT_NE(box(text), nullptr);
        EXPECT_EQ(box(text)->txt_title->text(), "警告");
        closeBox(text);
        EXPECT_EQ(signUp().parent(), &mainLayer());
        EXPECT_TRUE(signUp().btn_baoming->enable());
    }
    const size_t before = shell::Application::interese()->popUpLayer()->numChildren();
    tapFor(signUp().btn_baoming.get(), 1059);
    EXPECT_EQ(shell::Application::interese()->popUpLayer()->numChildren(), before);
    EXPECT_FALSE(bracketPage().parent());

    // A refused state: its box, then the choice of matches; nothing of the cup on the layer.
    kit.click(signUp().btn_back.get());
    ASSERT_TRUE(waitFor([&] { return choiceShown() && idle(); }, "the choice"));
    for (const char* text : {"联赛还没打响", "创建比赛数据失败", "重复报名"}) {
        SCOPED_TRACE(text);
        tapCard([&] { return box(text) != nullptr; });
        EXPECT_FALSE(signUp().parent());
        ASSERT_NE(box(text), nullptr);
        EXPECT_FALSE(choiceShown());
        closeBox(text);
        ASSERT_TRUE(waitFor([&] { return choiceShown() && idle(); }, "back to the choice"));
        EXPECT_FALSE(module().started());
    }
    // A refusal without a message goes back at once.
    tapCard([&] { return choiceShown(); });
    ASSERT_TRUE(waitFor([&] { return choiceShown() && idle(); }, "back at once"));
    EXPECT_FALSE(signUp().parent());
    tapCard();
    EXPECT_EQ(signUp().parent(), &mainLayer());
}

TEST_F(CupRoads, BoxesDrawWhatTheyAreSentAndDisposeTakesThePagesAway)
{
    const std::string list4 = "[" + entry(3, "<b>A&B</b>队", 4, "长长长长长长长队名", 2, 1, true, true) + ","
        + entry(7, "青城联队", 8, "北岭竞技", 0, 0, false) + "]";
    const std::string list2 = "[" + entry(3, "长长长长长长长队名", 8, "北岭竞技", 1, 1, true) + "]";
    const std::string final = "[" + entry(3, "甲", 8, "乙", 3, 1, true) + "]";
    const std::string winner
        = R"({"attackTeamName": "长长长长长长长队名冠军", "attackTeamIco": "teamLogo4.png"})";
    open(R"({"1061": {"reply": {"result": 1, "body": {"signUp": true, "startSignUp": false, "myrank": 4,
        "myname": "网页队", "mywiner": 36, "pveWeekRanklist": []}}},
      "1060": {"sequence": [)"
        + bracket(64, list4, list2, final, winner) + "," + bracket(8, list4, "[]", final, winner) + ","
        + bracket(8, "[]", list2, "[]") + "]}}");
    shell::UserConfig::obj.set("name", "长长长长长长长队名");
    // Entered, not signing up: the button is on though the window is closed; the own line shows.
    EXPECT_EQ(signUp().btn_baoming->label(), "进入");
    EXPECT_TRUE(signUp().btn_baoming->enable());
    EXPECT_EQ(signUp().txt_window[0]->text(), "日常杯赛报名尚未开始，请于每天");
    EXPECT_FALSE(signUp().txt_noRank->visible());
    EXPECT_EQ(signUp().txt_myrank->text(), "4");
    EXPECT_EQ(signUp().board->length(), 0);
    tapFor(signUp().btn_baoming.get(), 1060);
    auto& page = bracketPage();
    // The view of 64: the group badge and no winner, though the final has its result.
    EXPECT_EQ(page.winnerName->text(), "");
    // Two first-column entries fill two boxes; the other two show the not-started picture.
    EXPECT_FALSE(page.firstColumn[0]->notStarted->visible());
    EXPECT_FALSE(page.firstColumn[1]->notStarted->visible());
    EXPECT_TRUE(page.firstColumn[2]->notStarted->visible());
    EXPECT_TRUE(page.firstColumn[3]->notStarted->visible());
    // A name's markup stays text; six characters at most; penalties before the goals.
    const auto& box1 = *page.firstColumn[0];
    EXPECT_EQ(box1.name1->text(), "<b>A&B(晋)");
    EXPECT_EQ(box1.name2->text(), "长长长长长长");
    EXPECT_EQ(box1.txt_score->text(), "(点)2 : 1");
    // The own club by its whole name: blue although it lost.
    EXPECT_NE(box1.name2->htmlText().find("#0066FF"), std::string::npos);
    EXPECT_NE(box1.name1->htmlText().find("#000000"), std::string::npos);
    // No result: "VS", both names black.
    EXPECT_EQ(page.firstColumn[1]->txt_score->text(), "VS");
    EXPECT_NE(page.firstColumn[1]->name1->htmlText().find("#000000"), std::string::npos);
    // Equal goals: no "(晋)", both grey but the own club.
    EXPECT_EQ(page.secondColumn[0]->name2->text(), "北岭竞技");
    EXPECT_NE(page.secondColumn[0]->name2->htmlText().find("#666666"), std::string::npos);
    EXPECT_TRUE(page.secondColumn[1]->notStarted->visible());
    shot("cup_bracket_cases.png");
    // The last eight with the final played: the winner's whole name; no second column, no side connectors.
    tapFor(page.btn_baqiang.get(), 1060);
    EXPECT_EQ(page.winnerName->text(), "长长长长长长长队名冠军");
    EXPECT_FALSE(page.connectorsShown("zuoxia"));
    EXPECT_TRUE(page.connectorsShown("hengxian"));
    // An empty final list: no winner, no "hengxian".
    tapFor(page.btn_baqiang.get(), 1060);
    EXPECT_EQ(page.winnerName->text(), "");
    EXPECT_FALSE(page.connectorsShown("hengxian"));
    EXPECT_TRUE(page.finalBox->notStarted->visible());
    EXPECT_TRUE(page.firstColumn[0]->notStarted->visible());

    // The restart path's dispose: both pages off the main layer, the other layers' views stay.
    const int others = mainLayer().numChildren() - 1;
    module().dispose();
    EXPECT_FALSE(page.parent());
    EXPECT_FALSE(signUp().parent());
    EXPECT_EQ(mainLayer().numChildren(), others);
    module().dispose();
    EXPECT_FALSE(module().started());
}

} // namespace
