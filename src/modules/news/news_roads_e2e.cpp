// The message centre, the stored match report and the mailbox end to end
// against the stand-in server: the shortcut bar's message button, both tabs
// with their kinds and read marks, a report opened and left again, notices
// and friend requests answered in their rows with every refusal's text;
// the mailbox tile, news and reward letters, a claim, a letter's report and
// the way back to the mailbox; and the faults mended: a late list or title
// reply of a tab left, a late letter under another selection, a report
// without a known formation, buffs or starters, dispose leaving others' views.
#include "modules/news/Mailbox.h"
#include "modules/news/MessageCentre.h"
#include "modules/news/Report.h"
#include "modules/news/names.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/EventBus.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/root/Application.h"
#include "shell/root/PopupManager.h"
#include "tests/e2e/harness/CallRecords.h"
#include "tests/e2e/harness/FamilyTest.h"
#include "tests/e2e/harness/StandInServer.h"
#include "ui/boxes/Alert.h"
#include "ui/boxes/PromptText.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using e2e::TitleBarRecord;

using news::BiSaiElements;
using XinWenTitle = news::XinWenItems;
using news::XiTongElements;
using platform::Value;
using shell::FacadeCollection;

// A stored report whose sides lack what the pages need: an unknown
// formation, no buff list, no starters.
constexpr const char* kBareReport = R"({"result": 1, "body": {
  "gameBattleAttackTeamResult": {"teamname": "网页队", "formation_id": 987654},
  "gameBattleDefendTeamResult": {"teamname": "蓝海联队", "formation_id": 1, "buffInfo": "none"},
  "firstHalfResult": {"goalAttackCount": 1, "goalDefendCount": 0}}})";

class NewsRoads : public e2e::FamilyTest {
protected:
    void signIn(const std::string& rules = "{}")
    {
        start(e2e::demoScenario(rules), 0, 2, {"--openid=web-demo"});
        wiring->context().calls.provide<shell::calls::TitleBar>(&title);
        ASSERT_TRUE(waitForMainScreen());
        kit.stepFrames(2);
    }
    // Opens the message centre from the shortcut bar and waits for the match list.
    void openCentre(const std::string& rules = "{}")
    {
        signIn(rules);
        const size_t before = countOf(3001);
        ASSERT_TRUE(kit.click(kit.require("Message")));
        ASSERT_TRUE(
            waitFor([&] { return countOf(3001) > before && idle() && centre().bisaiMed()->drawn() > 0; },
                "the match messages"));
        kit.stepFrames(2);
    }
    void openMailbox(const std::string& rules = "{}")
    {
        signIn(rules);
        ASSERT_TRUE(kit.click(kit.require("xinwen_hit")));
        ASSERT_TRUE(waitFor([&] { return mailbox().med() && mailbox().med()->titlesDrawn() > 0 && idle(); },
            "the news letters"));
        kit.stepFrames(2);
    }
    news::NewsFacede& centre() { return dynamic_cast<news::NewsFacede&>(FacadeCollection::newsFacade()); }
    news::XinWenFacade& mailbox()
    {
        return dynamic_cast<news::XinWenFacade&>(FacadeCollection::xinwenFacade());
    }
    news::MatchOverFacade& viewer()
    {
        return dynamic_cast<news::MatchOverFacade&>(FacadeCollection::matchOverFacade());
    }
    news::NewsFrame& screen() { return *centre().frame(); }
    news::XinWenFrame& popup() { return *mailbox().frame(); }
    BiSaiElements* matchRow(size_t i) { return dynamic_cast<BiSaiElements*>(screen().bisai->rowAt(i)); }
    XiTongElements* systemRow(size_t i) { return dynamic_cast<XiTongElements*>(screen().xitong->rowAt(i)); }
    void systemTab()
    {
        const int drawn = centre().xitongMed()->drawn();
        tapFor(screen().XiTongTab->button.get(), 3001);
        ASSERT_TRUE(waitFor([&] { return centre().xitongMed()->drawn() > drawn; }, "the system messages"));
        kit.stepFrames(2);
    }
    XinWenTitle* letterRow(size_t i) { return popup().titleAt(i); }
    // Taps letter row I and waits for its letter.
    void openLetter(size_t i)
    {
        const int drawn = mailbox().med()->contentsDrawn();
        ASSERT_NE(letterRow(i), nullptr);
        ASSERT_TRUE(kit.click(letterRow(i)->txt_name.get()));
        ASSERT_TRUE(
            waitFor([&] { return mailbox().med()->contentsDrawn() > drawn && idle(); }, "the letter"));
        kit.stepFrames(2);
    }
    // The tab areas take a tap as the player gives it; THROUGH passes the busy veil (a tap in flight).
    void mailTab(bool newsTab, bool through = false)
    {
        auto& area = newsTab ? *popup().btn_xinwen : *popup().btn_jiangli;
        if (through) {
            quickTap(&area);
            return;
        }
        const int drawn = mailbox().med()->titlesDrawn();
        ASSERT_TRUE(kit.click(&area));
        ASSERT_TRUE(waitFor([&] { return mailbox().med()->titlesDrawn() > drawn && idle(); }, "the titles"));
        kit.stepFrames(2);
    }
    TitleBarRecord title;
};

TEST_F(NewsRoads, TheMatchTabListsTheClubsMatchesAndAStoredReportOpensAndLeadsBack)
{
    openCentre();
    EXPECT_FALSE(FacadeCollection::mainInterFaceFacade().started());
    EXPECT_EQ(screen().parent(), &mainLayer());
    EXPECT_EQ(lastBodyOf(3001)["messagetype"].toInt32(), 1);
    EXPECT_EQ(title.captions.back(), "消息");
    EXPECT_EQ(FacadeCollection::nextFacade, &FacadeCollection::newsFacade());
    ASSERT_NE(matchRow(1), nullptr);
    EXPECT_EQ(matchRow(2), nullptr);
    EXPECT_EQ(matchRow(0)->txt_kind->text(), "战报");
    EXPECT_EQ(matchRow(1)->txt_kind->text(), "联赛"); // kind 7 on the match tab
    EXPECT_EQ(matchRow(0)->txt_desc->text(), "胜利");
    EXPECT_NE(matchRow(0)->txt_title->htmlText().find("<b>"), std::string::npos); // unread: bold
    shot("news_match.png");

    tapFor(matchRow(0)->btn_look.get(), 1034);
    EXPECT_EQ(lastBodyOf(1034)["messagetype"].toInt32(), 1);
    EXPECT_EQ(lastBodyOf(1034)["messageid"].toString(), "m-1");
    auto& report = *centre().matchResultFrame;
    ASSERT_TRUE(waitFor([&] { return report.parent() == &mainLayer(); }, "the report"));
    EXPECT_FALSE(screen().parent());
    EXPECT_EQ(report.resultNavegite->selectedTab(), report.resultDetailTab.get());
    EXPECT_EQ(title.captions.back(), "比赛结果");
    auto& detail = *report.resultDetailFrame;
    EXPECT_FALSE(detail.btn_again->visible());
    EXPECT_FALSE(detail.btn_TiaoZhan->visible());
    EXPECT_EQ(detail.num1->currentNum, 2);
    EXPECT_EQ(detail.num2->currentNum, 1);
    kit.stepFrames(12);
    shot("news_report.png");
    // Changing pages asks nothing: the own side is the attacking club with its eleven and its buff.
    const size_t sent = gatewayCodes().size();
    ASSERT_TRUE(kit.click(report.resultMineTab->button.get()));
    kit.stepFrames(2);
    EXPECT_EQ(centre().report()->mine->cards().size(), 11u);
    EXPECT_FALSE(report.resultMineFrame->btn_TiaoZhan->visible());
    EXPECT_EQ(report.resultMineFrame->txt_kezhi->text().find("克制   Lv.2"), 0u);
    shot("news_report_mine.png");
    ASSERT_TRUE(kit.click(report.mineBuffTab->button.get()));
    kit.stepFrames(2);
    ASSERT_TRUE(report.mineBuff->fix);
    EXPECT_EQ(report.mineBuff->fix->length(), 1);
    ASSERT_TRUE(kit.click(report.enmyBuffTab->button.get()));
    kit.stepFrames(2);
    EXPECT_TRUE(report.enmyBuff->showingEmpty());
    shot("news_report_enemy_buffs.png");
    ASSERT_TRUE(kit.click(report.resultEnemyTab->button.get()));
    kit.stepFrames(2);
    EXPECT_EQ(report.resultEnemyFrame->txt_kezhi->text().find("克制   Lv.0"), 0u); // no kezhi: level 0
    EXPECT_EQ(gatewayCodes().size(), sent);

    // Back: the message centre again on its match tab, asked afresh.
    const size_t lists = countOf(3001);
    ASSERT_TRUE(kit.click(report.resultEnemyFrame->btn_back.get()));
    ASSERT_TRUE(
        waitFor([&] { return countOf(3001) > lists && idle() && screen().stage(); }, "the centre again"));
    kit.stepFrames(2);
    EXPECT_FALSE(report.parent());
    EXPECT_EQ(lastBodyOf(3001)["messagetype"].toInt32(), 1);
    EXPECT_EQ(screen().tabs->selectedTab(), screen().BiSiTab.get());
    ASSERT_NE(matchRow(0), nullptr);
    EXPECT_EQ(matchRow(0)->txt_title->htmlText().find("<b>"), std::string::npos); // the server marked it read

    // A report the server no longer has: the box, and the list stays.
    tapFor(matchRow(1)->btn_look.get(), 1034);
    closeBox(news::kReportNotFound);
    EXPECT_EQ(screen().parent(), &mainLayer());
    EXPECT_NE(matchRow(1), nullptr);

    // Back to the main screen.
    ASSERT_TRUE(kit.click(screen().btn_back.get()));
    ASSERT_TRUE(waitFor([&] { return FacadeCollection::mainInterFaceFacade().started() && idle(); }, "main"));
    EXPECT_FALSE(centre().started());
    EXPECT_FALSE(screen().parent());
}

TEST_F(NewsRoads, TheSystemTabShowsNoticesAndAnswersFriendRequestsInTheirRows)
{
    openCentre();
    systemTab();
    EXPECT_EQ(lastBodyOf(3001)["messagetype"].toInt32(), 3);
    EXPECT_EQ(screen().bisai->fix, nullptr); // the tab left dropped its list
    // The notice, the other account's request, the request of a club the server runs, a read cup notice.
    ASSERT_NE(systemRow(3), nullptr);
    EXPECT_EQ(systemRow(0)->txt_kind->text(), "系统消息");
    EXPECT_TRUE(systemRow(0)->btn_look->visible());
    EXPECT_FALSE(systemRow(0)->btn_tongyi->visible());
    auto& request = *systemRow(1);
    EXPECT_EQ(request.txt_kind->text(), "好友请求");
    EXPECT_FALSE(request.btn_look->visible());
    EXPECT_TRUE(request.btn_tongyi->visible() && request.btn_tongyi->enable());
    EXPECT_TRUE(request.btn_jujue->visible() && request.btn_jujue->enable());
    EXPECT_EQ(systemRow(3)->txt_kind->text(), "杯赛奖励");
    shot("news_system.png");

    // A notice: its text in a box, the row read at once, the server told.
    tapFor(systemRow(0)->btn_look.get(), 1034);
    EXPECT_NE(box("元旦期间每日登录可领取双倍奖励"), nullptr);
    EXPECT_EQ(box("元旦期间")->txt_title->text(), "系统公告");
    closeBox("元旦期间");
    EXPECT_EQ(systemRow(0)->txt_title->htmlText().find("<b>"), std::string::npos);

    // Accepting: both buttons grey before any answer, 1034 goes before 3064.
    std::vector<int> sent;
    auto steps = shell::EventBus::addEvent(shell::ActionCollection::new_Step, [&](shell::BaseEvent& step) {
        if (step.data().isNumber())
            sent.push_back(step.data().toInt32());
    });
    ASSERT_TRUE(kit.click(request.btn_tongyi.get()));
    EXPECT_EQ(sent, (std::vector<int> {1034, 3064}));
    EXPECT_FALSE(request.btn_tongyi->enable());
    EXPECT_FALSE(request.btn_jujue->enable());
    ASSERT_TRUE(waitFor([&] { return countOf(3064) > 0 && idle(); }, "the acceptance"));
    EXPECT_EQ(lastBodyOf(3064)["type"].toInt32(), 1);
    EXPECT_EQ(lastBodyOf(3064)["frienduuid"].toString(), "u0001");
    EXPECT_TRUE(prompted("添加好友成功  "));

    // Refusing: the line at once, no other after the answer.
    auto& robot = *systemRow(2);
    ASSERT_TRUE(kit.click(robot.btn_jujue.get()));
    EXPECT_TRUE(prompted("你拒绝了对方的好友请求."));
    const size_t lines = ui::PromptText::shared()->lines().size();
    ASSERT_TRUE(waitFor([&] { return countOf(3064) > 1 && idle(); }, "the refusal"));
    EXPECT_EQ(lastBodyOf(3064)["type"].toInt32(), 2);
    EXPECT_EQ(ui::PromptText::shared()->lines().size(), lines);

    // Shown again, the server's marks: both requests read, their buttons grey.
    tapFor(screen().BiSiTab->button.get(), 3001);
    systemTab();
    EXPECT_FALSE(systemRow(1)->btn_tongyi->enable());
    EXPECT_FALSE(systemRow(2)->btn_jujue->enable());
    // Pressing the tab already shown sends nothing.
    const size_t now = gatewayCodes().size();
    ASSERT_TRUE(kit.click(screen().XiTongTab->button.get()));
    kit.stepFrames(4);
    EXPECT_EQ(gatewayCodes().size(), now);
}

TEST_F(NewsRoads, ARefusedAnswerSaysWhyEvenOnceTheCentreHasClosed)
{
    openCentre(R"({"3064": {"sequence": [{"reply": {"result": 2, "body": 5}},
        {"reply": {"result": 2, "body": 4}, "fault": {"kind": "delay", "ms": 400}}]}})");
    systemTab();
    ASSERT_TRUE(kit.click(systemRow(1)->btn_tongyi.get()));
    ASSERT_TRUE(waitFor([&] { return countOf(3064) == 1 && idle(); }, "the first answer"));
    EXPECT_TRUE(prompted("对方好友已达上限"));
    // The second is answered after the player has gone back to the main screen: it still says so.
    ASSERT_TRUE(kit.click(systemRow(2)->btn_jujue.get()));
    FacadeCollection::closerFacade(FacadeCollection::newsFacade().id());
    ASSERT_TRUE(waitFor([&] { return countOf(3064) == 2 && idle(); }, "the late answer"));
    EXPECT_FALSE(centre().started());
    EXPECT_TRUE(prompted("不能添加自己为好友."));
}

TEST_F(NewsRoads, AListShowsTwentyInOrderAListWithoutBodyShowsItsSeparatorsAndALateListOfATabLeftIsDropped)
{
    std::string many = "[";
    for (int i = 0; i < 25; ++i)
        many += std::string(i ? "," : "") + R"({"messageType": 1, "messageUUid": "x)" + std::to_string(i)
            + R"(", "messageTitle": "第)" + std::to_string(i)
            + (i == 1 ? "场：一个要两行才能写完的很长很长很长很长很长很长很长的标题" : "场")
            + R"(", "createTime": "t", "read": true})";
    many += "]";
    openCentre(R"({"3001": [{"when": {"messagetype": 1}, "reply": {"result": 1, "body": )" + many + R"(}},
        {"when": {"messagetype": 3}, "sequence": [{"reply": {"result": 1}}, {"reply": {"result": 1, "body": [
          {"messageType": 2, "messageUUid": "late", "messageTitle": "迟到", "read": false}]},
          "fault": {"kind": "delay", "ms": 400}}]}]})");
    ASSERT_NE(matchRow(19), nullptr);
    EXPECT_EQ(matchRow(20), nullptr);
    EXPECT_EQ(matchRow(0)->message()["messageUUid"].toString(), "x0");
    EXPECT_EQ(matchRow(19)->message()["messageUUid"].toString(), "x19");
    // A title of two lines sits higher in its row than one of one line.
    EXPECT_DOUBLE_EQ(matchRow(0)->txt_title->y(), news::MessageRow::kTitleTop);
    EXPECT_DOUBLE_EQ(matchRow(1)->txt_title->y(), news::MessageRow::kTwoLineTitleTop);
    EXPECT_EQ(screen().bisai->separators(), 0u);
    // No body: four separators and no rows.
    systemTab();
    EXPECT_EQ(screen().xitong->separators(), 4u);
    EXPECT_EQ(systemRow(0), nullptr);
    shot("news_system_empty.png");
    // A late list of the system tab, left before it came (the busy veil
    // keeps taps away, so the tab changes as a restart would change it), draws nothing.
    const size_t lists = countOf(3001);
    ASSERT_TRUE(kit.click(screen().BiSiTab->button.get()));
    ASSERT_TRUE(waitFor([&] { return countOf(3001) > lists && idle(); }, "the match list"));
    screen().tabs->setSelected(screen().XiTongTab);
    ASSERT_TRUE(waitFor([&] { return countOf(3001) > lists + 1; }, "the late ask"));
    screen().tabs->setSelected(screen().BiSiTab);
    ASSERT_TRUE(waitFor([&] { return countOf(3001) > lists + 2 && idle(); }, "all answers"));
    kit.stepFrames(2);
    EXPECT_EQ(screen().xitong->fix, nullptr);
    EXPECT_NE(matchRow(0), nullptr);
}

TEST_F(NewsRoads, ARowButtonDraggedTenPixelsSendsNothing)
{
    openCentre();
    auto* look = matchRow(0)->btn_look.get();
    const auto bounds = look->getBounds(&kit.stage());
    const double x = bounds.x + bounds.width / 2;
    const double y = bounds.y + bounds.height / 2;
    const size_t before = countOf(1034);
    kit.pressAt(x, y);
    kit.moveTo(x, y - 12);
    kit.releaseAt(x, y - 12 + 0.5);
    kit.stepFrames(4);
    // Released over the button, yet moved too far: no request.
    EXPECT_EQ(countOf(1034), before);
}

TEST_F(NewsRoads, AReportWithoutAKnownFormationBuffsOrStartersShowsItsPagesEmpty)
{
    openCentre(std::string(R"({"1034": {"reply": )") + kBareReport + "}}");
    tapFor(matchRow(0)->btn_look.get(), 1034);
    auto& report = *centre().matchResultFrame;
    ASSERT_EQ(report.parent(), &mainLayer());
    EXPECT_EQ(report.resultDetailFrame->num1->currentNum, 1);
    ASSERT_TRUE(kit.click(report.resultMineTab->button.get()));
    kit.stepFrames(2);
    for (const auto& card : centre().report()->mine->cards())
        EXPECT_FALSE(card->visible()); // no formation: nowhere to stand
    ASSERT_TRUE(kit.click(report.resultEnemyTab->button.get()));
    kit.stepFrames(2);
    ASSERT_EQ(centre().report()->enemy->cards().size(), 11u);
    EXPECT_TRUE(centre().report()->enemy->cards()[0]->visible()); // placed, no player
    for (auto tab : {report.mineBuffTab, report.enmyBuffTab}) {
        ASSERT_TRUE(kit.click(tab->button.get()));
        kit.stepFrames(2);
    }
    EXPECT_TRUE(report.enmyBuff->showingEmpty());
    ASSERT_TRUE(kit.click(report.mineBuffTab->button.get()));
    kit.stepFrames(2);
    EXPECT_TRUE(report.mineBuff->showingEmpty());
    shot("news_report_bare.png");
}

TEST_F(NewsRoads, DisposeTakesAwayOnlyTheCentresOwnScreens)
{
    openCentre();
    auto foreign = std::make_shared<platform::display::Sprite>();
    foreign->setName("foreign");
    mainLayer().addChild(foreign);
    tapFor(matchRow(0)->btn_look.get(), 1034); // the report replaces only the centre's screen
    EXPECT_EQ(foreign->parent(), &mainLayer());
    FacadeCollection::closerFacade(FacadeCollection::newsFacade().id());
    EXPECT_FALSE(centre().matchResultFrame->parent());
    EXPECT_FALSE(screen().parent());
    EXPECT_EQ(foreign->parent(), &mainLayer());
}

TEST_F(NewsRoads, TheMailboxReadsNewsLettersAndALettersReportLeadsBackToTheMailbox)
{
    openMailbox();
    EXPECT_TRUE(FacadeCollection::mainInterFaceFacade().started()); // the mailbox opens over it
    EXPECT_EQ(popup().parent(), shell::Application::interese()->popUpLayer().get());
    EXPECT_EQ(countOf(3140), 1u);
    ASSERT_NE(letterRow(2), nullptr);
    EXPECT_TRUE(letterRow(0)->isDate());
    EXPECT_DOUBLE_EQ(letterRow(1)->y(), news::XinWenItems::kDateHeight); // stacked by each row's height
    EXPECT_DOUBLE_EQ(letterRow(2)->y(), news::XinWenItems::kDateHeight + news::XinWenItems::kLetterHeight);
    // The second row opens by itself: highlighted, read, asked by its title and time.
    EXPECT_TRUE(letterRow(1)->selected());
    EXPECT_EQ(countOf(3141), 1u);
    EXPECT_EQ(lastBodyOf(3141)["newstitle"].toString(), "欢迎来到托凡足球经理");
    EXPECT_EQ(lastBodyOf(3141)["newstime"].toString(), "2026-12-31 08:00");
    ASSERT_TRUE(popup().pane);
    EXPECT_EQ(popup().pane->txt_message->text(),
        "尊敬的经理：\n欢迎加入托凡联赛！\n每天参加比赛可以获得资金和经验。\n");
    EXPECT_EQ(popup().pane->txt_athor->text(), "托凡运营团队");
    EXPECT_FALSE(popup().pane->btn_chakan->visible()); // battletype -1
    EXPECT_FALSE(popup().pane->btn_lingqu->visible());
    EXPECT_FALSE(popup().txt_message->visible());
    shot("news_mailbox.png");

    // The letter about a match carries "查看", which opens its report in the viewer.
    openLetter(2);
    EXPECT_FALSE(letterRow(1)->selected());
    EXPECT_TRUE(letterRow(2)->selected());
    ASSERT_TRUE(popup().pane->btn_chakan->visible());
    tapFor(popup().pane->btn_chakan.get(), 1034);
    EXPECT_EQ(lastBodyOf(1034)["messagetype"].toInt32(), 1);
    EXPECT_EQ(lastBodyOf(1034)["messageid"].toString(), "m-1");
    auto& report = *viewer().matchResultFrame;
    ASSERT_TRUE(waitFor([&] { return report.parent() == &mainLayer() && idle(); }, "the report"));
    kit.stepFrames(2);
    EXPECT_FALSE(mailbox().started());
    EXPECT_FALSE(popup().parent());
    EXPECT_FALSE(FacadeCollection::mainInterFaceFacade().started());
    EXPECT_EQ(FacadeCollection::lastFacade, &FacadeCollection::matchOverFacade());
    EXPECT_EQ(FacadeCollection::nextFacade, &FacadeCollection::xinwenFacade());
    EXPECT_EQ(report.resultNavegite->selectedTab(), report.resultDetailTab.get());
    EXPECT_EQ(title.captions.back(), "比赛结果");
    shot("news_mailbox_report.png");

    // Back: the main screen with the mailbox over it, its letters asked again, the viewer closed.
    ASSERT_TRUE(kit.click(report.resultDetailFrame->btn_back.get()));
    ASSERT_TRUE(
        waitFor([&] { return countOf(3140) == 2 && idle() && popup().stage(); }, "the mailbox again"));
    kit.stepFrames(2);
    EXPECT_TRUE(FacadeCollection::mainInterFaceFacade().started());
    EXPECT_FALSE(viewer().started());
    EXPECT_FALSE(report.parent());
    EXPECT_TRUE(mailbox().med()->newsTab());

    // Closing takes the pop-up away and ends the module (once the main
    // screen's own timers have no request out).
    ASSERT_TRUE(waitFor([&] { return idle(); }, "no request out"));
    ASSERT_TRUE(kit.click(popup().btn_clear.get()));
    ASSERT_TRUE(waitFor([&] { return !mailbox().started(); }, "the mailbox closed"));
    EXPECT_FALSE(popup().parent());
}

TEST_F(NewsRoads, ARewardLetterShowsItsRewardsAndIsClaimedOnce)
{
    openMailbox();
    mailTab(false);
    EXPECT_EQ(countOf(3142), 1u);
    EXPECT_EQ(mailbox().med()->kind(), news::LetterKind::Reward);
    ASSERT_NE(letterRow(1), nullptr);
    EXPECT_TRUE(letterRow(1)->attachment->visible()); // a reward still to claim
    EXPECT_FALSE(letterRow(2)->attachment->visible());
    ASSERT_TRUE(waitFor([&] { return countOf(3143) == 1 && idle(); }, "the letter"));
    kit.stepFrames(2);
    EXPECT_EQ(lastBodyOf(3143)["newstitle"].toString(), "日常赛事奖励");
    auto* pane = popup().pane.get();
    ASSERT_NE(pane, nullptr);
    // Four rewards: three cells across and one below.
    ASSERT_NE(pane->rewardAt(3), nullptr);
    EXPECT_EQ(pane->rewardAt(4), nullptr);
    EXPECT_DOUBLE_EQ(pane->rewardAt(3)->y() - pane->rewardAt(0)->y(), news::wupinItems::kRowStep);
    EXPECT_DOUBLE_EQ(pane->rewardAt(1)->x() - pane->rewardAt(0)->x(), news::wupinItems::kColumnStep);
    EXPECT_EQ(pane->rewardAt(0)->txt_name->text(), "资金×5000");
    EXPECT_EQ(pane->rewardAt(2)->txt_name->text(), "能量×10");
    EXPECT_FALSE(pane->btn_chakan->visible());
    ASSERT_TRUE(pane->btn_lingqu->visible());
    EXPECT_TRUE(pane->btn_lingqu->enable());
    // The pictures come from the loose files: funds, prestige and the potion's; energy has none.
    ASSERT_TRUE(waitFor(
        [&] { return pane->rewardAt(0)->picture->bitmapData() && pane->rewardAt(3)->picture->bitmapData(); },
        "the rewards' pictures"));
    EXPECT_FALSE(pane->rewardAt(2)->picture->bitmapData());
    kit.stepFrames(2);
    shot("news_mailbox_reward.png");

    // The claim greys the button at once and for good; the server pays once.
    ASSERT_TRUE(kit.click(pane->btn_lingqu.get()));
    EXPECT_FALSE(pane->btn_lingqu->enable());
    ASSERT_TRUE(waitFor([&] { return countOf(3144) == 1 && idle(); }, "the claim"));
    EXPECT_EQ(lastBodyOf(3144)["serialnumber"].toString(), "r-1");
    EXPECT_TRUE(prompted(news::kClaimed));
    EXPECT_FALSE(pane->btn_lingqu->enable());
    EXPECT_EQ(countOf(3142), 1u); // nothing is refreshed
    // Opened again, the letter's own flag greys the button.
    openLetter(1);
    ASSERT_TRUE(popup().pane);
    EXPECT_FALSE(popup().pane->btn_lingqu->enable());
    openLetter(2);
    EXPECT_FALSE(popup().pane->btn_lingqu->enable());
}

TEST_F(NewsRoads, AnEmptyRewardListADateSecondRowAndAMissingLetterShowWhatTheyShould)
{
    openMailbox(R"({"3142": {"reply": {"result": 1, "biaotiList": []}},
      "3140": {"reply": {"result": 1, "biaotiList": [{"type": 1, "name": "甲", "time": "t1", "read": true, "receive": true},
        {"type": 0, "name": "2026-12-30"}, {"type": 2, "name": "乙", "time": "t2", "read": false, "receive": true}]}},
      "3141": {"reply": {"result": 2}}})");
    // The second row is a date: the welcome text, nothing opened.
    EXPECT_TRUE(popup().txt_message->visible());
    EXPECT_EQ(countOf(3141), 0u);
    EXPECT_FALSE(popup().txt_wujiangli->visible());
    // A letter that is gone: the floating line, an empty pane.
    openLetter(2);
    EXPECT_TRUE(prompted(news::kLetterMissing));
    EXPECT_FALSE(popup().pane);
    // An empty reward list: the notice and the welcome text, then hidden again by the news list.
    mailTab(false);
    EXPECT_TRUE(popup().txt_wujiangli->visible());
    EXPECT_TRUE(popup().txt_message->visible());
    EXPECT_EQ(letterRow(0), nullptr);
    shot("news_mailbox_empty.png");
    mailTab(true);
    EXPECT_FALSE(popup().txt_wujiangli->visible());
    // Tapping the current tab sends nothing.
    const size_t sent = gatewayCodes().size();
    ASSERT_TRUE(kit.click(popup().btn_xinwen.get()));
    kit.stepFrames(4);
    EXPECT_EQ(gatewayCodes().size(), sent);
}

TEST_F(NewsRoads, OnlyTheNewestTitleListAndTheSelectedLettersContentAreDrawn)
{
    openMailbox(R"({"3140": {"sequence": [{"handler": "mailNewsTitles"},
        {"handler": "mailNewsTitles", "fault": {"kind": "delay", "ms": 400}}]},
      "3141": [{"when": {"newstitle": "欢迎来到托凡足球经理"}, "sequence": [{"handler": "mailNewsLetter"},
          {"handler": "mailNewsLetter", "fault": {"kind": "delay", "ms": 400}}]},
        {"handler": "mailNewsLetter"}]})");
    // A late news list, its tab left for the rewards meanwhile: the reward list and kind stay.
    mailTab(false);
    mailTab(true, true);
    ASSERT_TRUE(waitFor([&] { return countOf(3140) == 2; }, "the late ask"));
    mailTab(false, true);
    ASSERT_TRUE(waitFor([&] { return countOf(3142) == 2 && idle(); }, "every answer"));
    kit.stepFrames(2);
    EXPECT_EQ(mailbox().med()->kind(), news::LetterKind::Reward);
    ASSERT_NE(letterRow(1), nullptr);
    EXPECT_EQ(letterRow(1)->row()["name"].toString(), "日常赛事奖励");
    ASSERT_TRUE(popup().pane);
    EXPECT_TRUE(popup().pane->btn_lingqu->visible());

    // A late letter, another selected meanwhile (through the busy veil): the pane keeps the selected one's.
    const size_t letters = countOf(3141);
    mailTab(true, true);
    ASSERT_TRUE(waitFor([&] { return countOf(3141) > letters; }, "the late letter's ask"));
    ASSERT_NE(letterRow(2), nullptr);
    platform::display::MouseEvent tapped(platform::display::MouseEvent::CLICK);
    letterRow(2)->dispatchEvent(tapped);
    ASSERT_TRUE(waitFor([&] { return countOf(3141) > letters + 1 && idle(); }, "both letters"));
    kit.stepFrames(2);
    EXPECT_TRUE(letterRow(2)->selected());
    EXPECT_FALSE(letterRow(1)->selected());
    ASSERT_TRUE(popup().pane);
    EXPECT_TRUE(popup().pane->btn_chakan->visible()); // the match letter's, not the welcome letter's
    EXPECT_EQ(popup().pane->txt_athor->text(), "联赛组委会");
}

} // namespace
