// The seven-day road end to end: the shortcut bar's first button opens the
// pop-up on day 1, day tabs turn the page, tasks and the day reward are
// claimed; against the stand-in server.
#include "RewardsRoads.h"

#include "modules/rewards/SevenDaysReward.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using rewards::SevenDaysRewardFrame;
using shell::FacadeCollection;

const std::string kWorld = R"("3150": {"handler": "sevenDay"}, "3151": {"handler": "sevenClaim"})";

// One entry of a page.
std::string task(int id, const std::string& desc, bool done, bool claimed, const std::string& items)
{
    return R"({"taskId": )" + std::to_string(id) + R"(, "taskDesc": ")" + desc + R"(", "taskStatus": )"
        + (done ? "true" : "false") + R"(, "rewardStatus": )" + (claimed ? "true" : "false")
        + R"(, "rewardItems": )" + items + "}";
}
std::string dayPage(int day, const std::string& list, int tabs = 7)
{
    std::string status;
    for (int d = 1; d <= tabs; ++d)
        status
            += (d > 1 ? ", " : "") + std::string(R"({"days": )") + std::to_string(d) + R"(, "taskstate": 1})";
    return R"({"reply": {"result": 1, "body": {"currentDay": )" + std::to_string(day) + R"(, "list": [)"
        + list + R"(], "taskStatus": [)" + status + "]}}}";
}

class SevenDaysRoads : public rewards::roads::RewardsRoads {
protected:
    rewards::SevenDaysRewardFacade& module()
    {
        return dynamic_cast<rewards::SevenDaysRewardFacade&>(FacadeCollection::sevenDaysRewardFacade());
    }
    SevenDaysRewardFrame& popup() { return *module().frame(); }
    int answers() { return module().med() ? module().med()->answers() : 0; }
    // Opens the road as the bar's first button does.
    void open()
    {
        const int before = answers();
        clickButton("xinshou1");
        ASSERT_TRUE(waitFor(
            [&] { return module().frame() && popup().stage() && answers() > before && idle(); }, "day 1"));
        kit.stepFrames(1);
    }
    void claim(size_t button)
    {
        const int before = answers();
        ASSERT_TRUE(kit.click(popup().btn_get[button].get()));
        ASSERT_TRUE(waitFor([&] { return answers() > before && idle(); }, "the claim's answer"));
        kit.stepFrames(1);
    }
    void day(size_t tab)
    {
        const int before = answers();
        ASSERT_TRUE(kit.click(popup().tab(tab)));
        ASSERT_TRUE(waitFor([&] { return answers() > before && idle(); }, "the day's page"));
        kit.stepFrames(1);
    }
};

TEST_F(SevenDaysRoads, TheDemoRoadIsShownDayByDayAndClaimed)
{
    signIn(kWorld);
    open();
    SevenDaysRewardFrame& frame = popup();
    EXPECT_EQ(lastBodyOf(3150)["day"].toInt32(), 1);
    EXPECT_EQ(frame.txt_open->text(), "开启时间：创建角色第1天");
    ASSERT_EQ(frame.tabsShown(), 7u);
    EXPECT_TRUE(frame.tab(0)->selected());
    // "登录游戏" has four characters: the status goes on its own line.
    EXPECT_NE(frame.txt_desc[0]->htmlText().find("<br"), std::string::npos);
    EXPECT_NE(frame.txt_desc[0]->text().find("(已完成)"), std::string::npos);
    EXPECT_EQ(frame.btn_get[0]->label(), "领取");
    EXPECT_TRUE(frame.btn_get[0]->enable());
    // The day reward opens once the three tasks are claimed.
    EXPECT_FALSE(frame.btn_get[3]->enable());
    claim(0);
    EXPECT_EQ(lastBodyOf(3151)["taskid"].toInt32(), 11);
    EXPECT_EQ(lastBodyOf(3151)["taskday"].toInt32(), 1);
    EXPECT_TRUE(prompted("领取成功"));
    EXPECT_EQ(frame.btn_get[0]->label(), "已领取");
    // A claimed button is drawn on and takes presses, but sends nothing.
    EXPECT_TRUE(frame.btn_get[0]->enable());
    quickTap(frame.btn_get[0].get());
    kit.stepFrames(2);
    EXPECT_EQ(countOf(3151), 1u);

    // Day 3: the tab shows selected at once, its page has a task not done.
    day(2);
    EXPECT_TRUE(frame.tab(2)->selected());
    EXPECT_FALSE(frame.tab(0)->selected());
    EXPECT_EQ(lastBodyOf(3150)["day"].toInt32(), 3);
    EXPECT_EQ(frame.txt_open->text(), "开启时间：创建角色第3天");
    EXPECT_FALSE(frame.btn_get[2]->enable());
    EXPECT_NE(frame.txt_desc[2]->text().find("(未完成)"), std::string::npos);
    // A description of more than nine characters keeps its status on the same line.
    EXPECT_EQ(frame.txt_desc[2]->htmlText().find("<br"), std::string::npos);
    // Another opening asks for day 1 again.
    clickButton("btn_close");
    ASSERT_TRUE(waitFor([&] { return !FacadeCollection::sevenDaysRewardFacade().started(); }, "the close"));
    open();
    EXPECT_EQ(lastBodyOf(3150)["day"].toInt32(), 1);
    EXPECT_EQ(popup().btn_get[0]->label(), "已领取");
}

TEST_F(SevenDaysRoads, RefusalsSayWhyAndChangeNoLabel)
{
    struct Case {
        int code;
        const char* message;
    };
    const Case cases[] = {{1, "领取失败"}, {2, "奖励已领取"}, {3, "任务没有找到"}};
    std::string replies;
    for (const Case& c : cases)
        replies += std::string(replies.empty() ? "" : ", ") + R"({"reply": {"result": 2, "body": )"
            + std::to_string(c.code) + "}}";
    signIn(R"("3150": {"sequence": [{"reply": {"result": 2, "body": {"errcode": 2}}}, )"
        + dayPage(1, task(11, "登录", true, false, R"([{"itemid": 100001, "itemnum": 1}])")) + R"(]},
        "3151": {"sequence": [)"
        + replies + "]}");
    // The first page is refused: its message, and the empty page stays.
    clickButton("xinshou1");
    ASSERT_TRUE(waitFor([&] { return answers() == 1 && idle(); }, "the refused page"));
    kit.stepFrames(1);
    EXPECT_TRUE(prompted("没有开启新手之路"));
    EXPECT_EQ(popup().txt_open->text(), "--");
    EXPECT_FALSE(popup().btn_get[0]->enable());
    clickButton("btn_close");
    ASSERT_TRUE(waitFor([&] { return !FacadeCollection::sevenDaysRewardFacade().started(); }, "the close"));
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        claim(0);
        EXPECT_TRUE(prompted(c.message));
        EXPECT_EQ(popup().btn_get[0]->label(), "领取");
        EXPECT_TRUE(popup().btn_get[0]->enable());
    }
}

TEST_F(SevenDaysRoads, PagesTheServerGotWrongLeaveNothingOfTheLastPage)
{
    const std::string items = R"([{"itemid": 100001, "itemnum": 1}, {"itemid": 100002, "itemnum": 3}])";
    signIn(R"("3150": {"sequence": [)"
        + dayPage(1,
            task(11, "一", true, false, items) + ", " + task(12, "二", true, false, items) + ", "
                + task(13, "三", true, false, items) + ", " + task(19, "", true, false, items))
        // Day 2: a task without items, only three entries and four tabs.
        + ", "
        + dayPage(2,
            task(21, "一", true, false, "[]") + ", " + task(22, "二", false, false, items) + ", "
                + task(23, "三", false, false, items),
            4)
        // Day 3: six entries, the extra ones dropped.
        + ", "
        + dayPage(3,
            task(31, "一", true, false, items) + ", " + task(32, "二", true, false, items) + ", "
                + task(33, "三", true, false, items) + ", " + task(39, "", true, true, items) + ", "
                + task(98, "", true, false, items) + ", " + task(99, "", true, false, items))
        + R"(]}, "3151": {"reply": {"result": 1}})");
    open();
    SevenDaysRewardFrame& frame = popup();
    // Two items: the row shows the second; the day reward both.
    EXPECT_NE(frame.txt_reward[0]->text().find("×3"), std::string::npos);
    EXPECT_EQ(frame.dayCount[1]->text(), "×3");
    day(1);
    EXPECT_EQ(frame.tabsShown(), 4u);
    // The task without items claims itself and shows no reward of the day before.
    EXPECT_EQ(frame.txt_reward[0]->text(), "--");
    EXPECT_EQ(frame.icon[0]->bitmapData(), nullptr);
    EXPECT_EQ(frame.claimId[0], 21);
    claim(0);
    EXPECT_EQ(lastBodyOf(3151)["taskid"].toInt32(), 21);
    EXPECT_EQ(lastBodyOf(3151)["taskday"].toInt32(), 2);
    // No fourth entry: the day reward's place is empty and takes no press.
    EXPECT_EQ(frame.claimId[3], 0);
    EXPECT_FALSE(frame.btn_get[3]->enable());
    EXPECT_EQ(frame.dayName[0]->text(), "--");
    day(2);
    EXPECT_EQ(frame.claimId[3], 39);
    EXPECT_EQ(frame.btn_get[3]->label(), "已领取");
}

TEST_F(SevenDaysRoads, AClaimAnsweredAfterThePageTurnedRelabelsNothing)
{
    const std::string items = R"([{"itemid": 100001, "itemnum": 1}])";
    const std::string list = task(11, "一", true, false, items) + ", " + task(12, "二", true, false, items)
        + ", " + task(13, "三", true, false, items) + ", " + task(19, "", false, false, items);
    signIn(R"("3150": {"sequence": [)" + dayPage(1, list) + ", " + dayPage(2, list) + R"(]},
        "3151": {"reply": {"result": 1}, "fault": {"kind": "delay", "ms": 600}})");
    open();
    SevenDaysRewardFrame& frame = popup();
    ASSERT_TRUE(kit.click(frame.btn_get[1].get()));
    // Busy until its answer: a second press sends nothing.
    EXPECT_FALSE(frame.btn_get[1]->enable());
    quickTap(frame.btn_get[1].get());
    quickTap(frame.tab(1));
    ASSERT_TRUE(waitFor([&] { return answers() == 3 && idle(); }, "both answers"));
    kit.stepFrames(1);
    EXPECT_EQ(countOf(3151), 1u);
    EXPECT_TRUE(prompted("领取成功"));
    // Day 2's page keeps its labels.
    EXPECT_EQ(frame.day(), 2);
    EXPECT_EQ(frame.btn_get[1]->label(), "领取");
}

TEST_F(SevenDaysRoads, ScreenshotOfThePopUp)
{
    signIn(kWorld, 2, "", false);
    open();
    ASSERT_TRUE(
        waitFor([&] { return popup().icon[2]->bitmapData() && popup().dayIcon[1]->bitmapData() && idle(); },
            "the item icons"));
    kit.stepFrames(2);
    shot("rewards_sevendays.png");
}

} // namespace
