// The activities end to end: the main screen's activities button opens the
// pop-up, the demo world's categories and activities are listed and sorted,
// an activity's detail is drawn and its tiers claimed; against the stand-in
// server.
#include "RewardsRoads.h"

#include "modules/rewards/HuoDong.h"
#include "ui/tabs/TabBtn.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using rewards::ActivityTab;
using rewards::HuoDongTabFrame;
using shell::FacadeCollection;

const std::string kWorld = R"("1056": {"handler": "activityList"}, "1057": {"handler": "activityDetail"},
    "3111": {"handler": "activityDetail"}, "1058": {"handler": "activityClaim"}, "3112": {"handler": "activityClaim"})";

// A detail reply with TIERS tiers (ids 1..), each claimable.
std::string detail(const std::string& time, int tiers, const std::string& fault = "")
{
    std::string list;
    for (int i = 1; i <= tiers; ++i)
        list += (i > 1 ? ", " : "") + std::string(R"({"jiangLiId": )") + std::to_string(i)
            + R"(, "lingqutiaojian": "条件)" + std::to_string(i)
            + R"(", "getReward": true, "itemList": [{"itemId": 100001, "itemNum": 2}]})";
    return R"({"reply": {"result": 1, "body": {"huodongTime": ")" + time + R"(", "huodongDesc": "说明",
        "huodongRewardList": [)"
        + list + "]}}" + (fault.empty() ? "" : ", " + fault) + "}";
}

class ActivitiesRoads : public rewards::roads::RewardsRoads {
protected:
    rewards::HuoDongFacade& module()
    {
        return dynamic_cast<rewards::HuoDongFacade&>(FacadeCollection::huodong());
    }
    rewards::HuoDongFrame& popup() { return *module().frame(); }
    HuoDongTabFrame& tab(ActivityTab which) { return popup().tabFrame(which); }
    int lists() { return module().med() ? module().med()->answers() : 0; }
    int answers(ActivityTab which) { return module().frame() ? module().tabMed(which).answers() : 0; }
    // Opens the pop-up and waits for the list and, with DETAIL, the first limited-time detail.
    void open(bool detail = true)
    {
        const int asked = lists();
        const int before = answers(ActivityTab::XianShi);
        clickButton("huodong2");
        ASSERT_TRUE(waitFor(
            [&] {
                return module().frame() && popup().stage() && lists() > asked
                    && (!detail || answers(ActivityTab::XianShi) > before) && idle();
            },
            "the activities and the first detail"));
        kit.stepFrames(1);
    }
    std::vector<std::string> labels(const ui::selectTabList& list)
    {
        std::vector<std::string> out;
        for (const auto& button : list.buttons())
            out.push_back(button->label->text());
        return out;
    }
    void choose(ActivityTab which)
    {
        ASSERT_TRUE(kit.click(popup().selectTabBtn->buttons().at(size_t(which)).get()));
        kit.stepFrames(1);
    }
    // Clicks entry INDEX of the tab on screen and waits for its detail.
    void pick(ActivityTab which, size_t index)
    {
        const int before = answers(which);
        ASSERT_TRUE(kit.click(tab(which).selectTab->buttons().at(index).get()));
        ASSERT_TRUE(waitFor([&] { return answers(which) > before && idle(); }, "the detail"));
        kit.stepFrames(1);
    }
    ui::Button& tierButton(ActivityTab which, size_t tier)
    {
        return *tab(which).huoDongSanCeng->tiers.at(tier)->btn_get;
    }
    void claim(ActivityTab which, size_t tier)
    {
        const int before = answers(which);
        ASSERT_TRUE(kit.click(&tierButton(which, tier)));
        ASSERT_TRUE(waitFor([&] { return answers(which) > before && idle(); }, "the claim's answer"));
        kit.stepFrames(1);
    }
};

TEST(ActivitySort, FollowsTheExchangeSort)
{
    struct Case {
        std::vector<double> keys;
        std::vector<int> order; // the ids (1-based positions of the reply) as listed
    };
    const Case cases[] = {{{2, 2, 1}, {3, 2, 1}}, {{3, 1, 2}, {2, 3, 1}}, {{1, 1, 1}, {1, 2, 3}}, {{}, {}}};
    for (const Case& c : cases) {
        std::vector<rewards::ActivityEntry> entries;
        for (size_t i = 0; i < c.keys.size(); ++i)
            entries.push_back({int(i + 1), "", c.keys[i]});
        rewards::sortByPaixu(entries);
        std::vector<int> ids;
        for (const auto& entry : entries)
            ids.push_back(entry.huodong_id);
        EXPECT_EQ(ids, c.order);
    }
}

TEST_F(ActivitiesRoads, TheDemoActivitiesAreListedDetailedAndClaimed)
{
    signIn(kWorld);
    open();
    EXPECT_EQ(labels(*popup().selectTabBtn),
        (std::vector<std::string> {"限时活动", "永久活动", "开服活动", "补偿活动"}));
    // Sorted by their keys; the first is chosen and its detail asked for with `huodongid`.
    EXPECT_EQ(
        labels(*tab(ActivityTab::XianShi).selectTab), (std::vector<std::string> {"新年冲级", "周末登录礼"}));
    EXPECT_EQ(lastBodyOf(1057)["huodongid"].toInt32(), 1002);
    ASSERT_EQ(tab(ActivityTab::XianShi).huoDongSanCeng->tiers.size(), 3u);
    EXPECT_TRUE(tierButton(ActivityTab::XianShi, 0).enable());

    // A tier claimable once: the counts in the message and the button stays off.
    claim(ActivityTab::XianShi, 0);
    EXPECT_EQ(lastBodyOf(1058)["huodongid"].toInt32(), 1002);
    EXPECT_EQ(lastBodyOf(1058)["jiangliid"].toInt32(), 1);
    EXPECT_TRUE(prompted("领取成功,当前已领取1还能领取0次  "));
    EXPECT_FALSE(tierButton(ActivityTab::XianShi, 0).enable());
    // A tier claimable three times comes back on.
    pick(ActivityTab::XianShi, 1);
    EXPECT_EQ(lastBodyOf(1057)["huodongid"].toInt32(), 1001);
    claim(ActivityTab::XianShi, 0);
    EXPECT_TRUE(prompted("领取成功,当前已领取1还能领取2次  "));
    EXPECT_TRUE(tierButton(ActivityTab::XianShi, 0).enable());

    // The permanent tab: `huodongId`, "永久" for its time, the plain message.
    const int details = answers(ActivityTab::YongJiu);
    choose(ActivityTab::YongJiu);
    ASSERT_TRUE(
        waitFor([&] { return answers(ActivityTab::YongJiu) > details && idle(); }, "the permanent detail"));
    kit.stepFrames(1);
    EXPECT_EQ(lastBodyOf(1057)["huodongId"].toInt32(), 2001);
    EXPECT_EQ(tab(ActivityTab::YongJiu).huoDongSanCeng->txt_time->text(), "永久");
    claim(ActivityTab::YongJiu, 0);
    EXPECT_TRUE(prompted("领取奖励成功 "));
    EXPECT_FALSE(tierButton(ActivityTab::YongJiu, 0).enable());
    // Back to a tab shown since the list: nothing is asked again.
    const size_t before = countOf(1057);
    choose(ActivityTab::XianShi);
    kit.stepFrames(2);
    EXPECT_EQ(countOf(1057), before);

    // The compensation tab asks 3111 and claims with 3112.
    choose(ActivityTab::BuChang);
    ASSERT_TRUE(
        waitFor([&] { return answers(ActivityTab::BuChang) == 1 && idle(); }, "the compensation detail"));
    kit.stepFrames(1);
    EXPECT_EQ(lastBodyOf(3111)["huodongId"].toInt32(), 4001);
    claim(ActivityTab::BuChang, 0);
    EXPECT_EQ(lastBodyOf(3112)["huodongid"].toInt32(), 4001);
    EXPECT_TRUE(prompted("领取奖励成功 "));
}

TEST_F(ActivitiesRoads, OnlyTheLatestDetailIsDrawnAndAClaimNamesTheActivityDrawn)
{
    // Two limited-time activities; the first detail answers late, the third is refused.
    signIn(R"("1056": {"reply": {"result": 1, "body": {"xianshiItemList": [
            {"huodong_id": 11, "huodong_name": "甲", "paixu_id": 1}, {"huodong_id": 12, "huodong_name": "乙", "paixu_id": 2}],
            "yongjiuItemList": []}}},
        "1057": {"sequence": [)"
        + detail("甲的时间", 1, R"("fault": {"kind": "delay", "ms": 800})") + ", " + detail("乙的时间", 2)
        + R"(, {"reply": {"result": 2}}]},
        "1058": {"reply": {"result": 1, "body": {"currentnum": 1, "shengyucishu": 1}}})");
    const size_t before = countOf(1057);
    clickButton("huodong2");
    ASSERT_TRUE(waitFor([&] { return module().frame() && popup().stage() && countOf(1057) > before; },
        "the first detail asked"));
    // The second entry before the first's answer: the slow answer changes nothing when it comes.
    kit.stepFrames(1);
    quickTap(tab(ActivityTab::XianShi).selectTab->buttons().at(1).get());
    ASSERT_TRUE(waitFor([&] { return answers(ActivityTab::XianShi) == 2 && idle(); }, "both details"));
    kit.stepFrames(2);
    EXPECT_EQ(tab(ActivityTab::XianShi).huoDongSanCeng->txt_time->text(), "乙的时间");
    EXPECT_EQ(tab(ActivityTab::XianShi).huoDongSanCeng->tiers.size(), 2u);
    // Choosing the first again is refused: the pane keeps the second, whose id a claim sends.
    pick(ActivityTab::XianShi, 0);
    EXPECT_EQ(module().tabMed(ActivityTab::XianShi).huodongid(), 11);
    EXPECT_EQ(tab(ActivityTab::XianShi).huoDongSanCeng->txt_time->text(), "乙的时间");
    // The second tier lies below the scroll area's fold: pressed as if scrolled to.
    const int claims = answers(ActivityTab::XianShi);
    quickTap(&tierButton(ActivityTab::XianShi, 1));
    ASSERT_TRUE(
        waitFor([&] { return answers(ActivityTab::XianShi) > claims && idle(); }, "the claim's answer"));
    EXPECT_EQ(lastBodyOf(1058)["huodongid"].toInt32(), 12);
    EXPECT_EQ(lastBodyOf(1058)["jiangliid"].toInt32(), 2);
}

TEST_F(ActivitiesRoads, EachClaimAnswerActsOnItsOwnButton)
{
    signIn(R"("1056": {"reply": {"result": 1, "body": {"xianshiItemList": [
            {"huodong_id": 11, "huodong_name": "甲", "paixu_id": 1}], "yongjiuItemList": []}}},
        "1057": )"
        + detail("时间", 2) + R"(,
        "1058": [{"when": {"jiangliid": 1}, "reply": {"result": 1, "body": {"currentnum": 1, "shengyucishu": 2}},
            "fault": {"kind": "delay", "ms": 500}},
            {"reply": {"result": 2}}])");
    open();
    // Both tiers pressed before either answer: the first comes back on, the refused second stays off.
    const int before = answers(ActivityTab::XianShi);
    ASSERT_TRUE(kit.click(&tierButton(ActivityTab::XianShi, 0)));
    quickTap(&tierButton(ActivityTab::XianShi, 1));
    ASSERT_TRUE(
        waitFor([&] { return answers(ActivityTab::XianShi) == before + 2 && idle(); }, "both answers"));
    kit.stepFrames(1);
    EXPECT_TRUE(tierButton(ActivityTab::XianShi, 0).enable());
    EXPECT_FALSE(tierButton(ActivityTab::XianShi, 1).enable());
}

TEST_F(ActivitiesRoads, ListsTheServerSendsLaterKeepTheTabsAddedBefore)
{
    // First a compensation list only, then a server-launch list, then neither.
    signIn(R"("1056": {"sequence": [
        {"reply": {"result": 1, "body": {"xianshiItemList": [], "yongjiuItemList": [],
            "buchangItemList": [{"huodong_id": 41, "huodong_name": "补", "paixu_id": 1}]}}},
        {"reply": {"result": 1, "body": {"xianshiItemList": [], "yongjiuItemList": [],
            "kaifuItemList": [{"huodong_id": 31, "huodong_name": "开", "paixu_id": 1}]}}},
        {"reply": {"result": 1, "body": {"xianshiItemList": [], "yongjiuItemList": [], "kaifuItemList": []}}}]},
        "3111": )"
        + detail("补偿时间", 1) + R"(, "1057": )" + detail("开服时间", 1));
    for (int opening = 0; opening < 3; ++opening) {
        SCOPED_TRACE(opening);
        open(false);
        // An empty limited-time list asks no detail.
        EXPECT_TRUE(tab(ActivityTab::XianShi).entries().empty());
        clickButton("btn_close");
        ASSERT_TRUE(waitFor([&] { return !FacadeCollection::huodong().started(); }, "the close"));
    }
    EXPECT_EQ(countOf(1057), 0u);
    EXPECT_EQ(labels(*popup().selectTabBtn),
        (std::vector<std::string> {"限时活动", "永久活动", "补偿活动", "开服活动"}));
    EXPECT_EQ(tab(ActivityTab::KaiFu).entries().size(), 1u);
}

TEST_F(ActivitiesRoads, ScreenshotOfThePopUp)
{
    signIn(kWorld, 2, "", false);
    open();
    ASSERT_TRUE(waitFor(
        [&] {
            for (const auto& tier : tab(ActivityTab::XianShi).huoDongSanCeng->tiers)
                for (const auto& cell : tier->grid->listElementArr)
                    if (cell->parent() && !static_cast<rewards::JiangLiItem&>(*cell).icon->bitmapData())
                        return false;
            return idle();
        },
        "the item icons"));
    kit.stepFrames(2);
    shot("rewards_activities.png");
}

} // namespace
