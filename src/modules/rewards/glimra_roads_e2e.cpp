// The premium membership end to end on the edition of channel 0: the
// shortcut bar's button opens the pop-up on the daily gift, the tabs, the
// claims and the embedding page's "openVipGift"; against the stand-in
// server.
#include "RewardsRoads.h"

#include "modules/rewards/Glimra.h"
#include "shell/records/GameConfig.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using rewards::GlimraFrame;
using shell::FacadeCollection;

const std::string kWorld = R"("25": {"handler": "glimraState"}, "26": {"handler": "glimraClaim"})";

std::string member(bool vip, bool newPackage, bool dayPackage, int yearly = 0)
{
    auto flag = [](bool on) { return on ? "true" : "false"; };
    return std::string(R"({"reply": {"result": 1, "body": {"vipGift": )") + flag(vip) + R"(, "newPackage": )"
        + flag(newPackage) + R"(, "dayPackage": )" + flag(dayPackage)
        + R"(, "openId": "open-7", "yearGlimraLevel": )" + std::to_string(yearly) + "}}}";
}

class GlimraRoads : public rewards::roads::RewardsRoads {
protected:
    rewards::GlimraFacade& module()
    {
        return dynamic_cast<rewards::GlimraFacade&>(FacadeCollection::glimraFacade());
    }
    GlimraFrame& popup() { return *module().frame(); }
    int answers() { return module().med() ? module().med()->answers() : 0; }
    void open()
    {
        const int before = answers();
        clickButton("Glimra");
        ASSERT_TRUE(
            waitFor([&] { return module().frame() && popup().stage() && answers() > before && idle(); },
                "the membership"));
        kit.stepFrames(1);
    }
    void tab(size_t index)
    {
        ASSERT_TRUE(kit.click(popup().tabList->tabs().at(index).get()));
        kit.stepFrames(1);
    }
    void claim()
    {
        const int before = answers();
        clickButton("btn_get");
        ASSERT_TRUE(waitFor([&] { return answers() > before && idle(); }, "the claim's answer"));
        kit.stepFrames(1);
    }
    void close()
    {
        clickButton("btn_close");
        ASSERT_TRUE(waitFor([&] { return !FacadeCollection::glimraFacade().started(); }, "the close"));
    }
};

TEST_F(GlimraRoads, AMemberClaimsTheDailyAndTheNewcomerGiftOnce)
{
    signIn(kWorld, 0);
    open();
    GlimraFrame& frame = popup();
    // The daily tab first, the renew button for a member.
    EXPECT_EQ(frame.tabList->selected(), 1);
    EXPECT_TRUE(frame.meiri->visible());
    EXPECT_TRUE(frame.btn_xufeiVk->visible());
    EXPECT_FALSE(frame.btn_KTVk->visible());
    EXPECT_TRUE(frame.btn_get->enable());
    const int updates = title.updates;
    // Daily lines from the table: items with a count of -1 are left out.
    EXPECT_EQ(frame.meiri->lines[0]->text(), "资金×1000000,战术手册×1");
    claim();
    EXPECT_EQ(lastBodyOf(26)["rewardtype"].toInt32(), 1);
    EXPECT_TRUE(prompted("领取成功"));
    EXPECT_EQ(title.updates, updates + 1);
    // The refreshed state turns the daily claim off.
    ASSERT_TRUE(waitFor([&] { return answers() == 3 && idle(); }, "the state again"));
    kit.stepFrames(1);
    EXPECT_FALSE(frame.btn_get->enable());
    tab(0);
    EXPECT_TRUE(frame.xinshou->visible());
    EXPECT_TRUE(frame.btn_get->enable());
    claim();
    EXPECT_EQ(lastBodyOf(26)["rewardtype"].toInt32(), 2);
    ASSERT_TRUE(waitFor([&] { return answers() == 5 && idle(); }, "the state again"));
    kit.stepFrames(1);
    EXPECT_FALSE(frame.btn_get->enable());
    // The bonus tab has no claim button.
    tab(2);
    EXPECT_FALSE(frame.btn_get->visible());
    EXPECT_TRUE(frame.jiacheng->visible());
    // Closed on the newcomer tab, opened again on the daily one.
    tab(0);
    close();
    open();
    EXPECT_EQ(popup().tabList->selected(), 1);
    EXPECT_EQ(module().med()->typeID(), 1);
}

TEST_F(GlimraRoads, ANonMemberCanClaimNothingAndARefusalSaysWhy)
{
    signIn(R"("25": {"sequence": [)" + member(true, true, false) + ", " + member(false, false, false) + R"(]},
        "26": {"reply": {"result": 0, "body": 3}})",
        0);
    open();
    EXPECT_TRUE(popup().btn_get->enable());
    claim();
    EXPECT_TRUE(prompted("不能领取奖励"));
    EXPECT_FALSE(popup().btn_get->enable());
    // Choosing the tab again applies the kept state: the daily gift is open.
    tab(1);
    EXPECT_TRUE(popup().btn_get->enable());
    tab(0);
    EXPECT_FALSE(popup().btn_get->enable());
    // Not a member any more: nothing can be claimed, the open buttons show.
    close();
    open();
    EXPECT_FALSE(popup().btn_get->enable());
    tab(0);
    EXPECT_FALSE(popup().btn_get->enable());
    EXPECT_TRUE(popup().btn_KTVk->visible());
    EXPECT_TRUE(popup().meiri->btn_KTnianfei->visible());
    EXPECT_EQ(popup().xinshou->headerShown(), "set20114");
}

TEST_F(GlimraRoads, OpenAndRenewCallThePageOnlyWithPaymentsOpen)
{
    signIn(R"("25": )" + member(true, false, false, 1), 0);
    for (int shoufei : {1, 0}) {
        SCOPED_TRACE(shoufei);
        shell::GameConfig::shoufei = shoufei;
        open();
        const size_t before = pages();
        ASSERT_TRUE(kit.click(popup().btn_xufeiVk.get()));
        ASSERT_TRUE(kit.click(popup().meiri->btn_nianfei.get()));
        EXPECT_EQ(pages() - before, shoufei == 0 ? 2u : 0u);
        close();
    }
    ASSERT_GE(page.calls().size(), 2u);
    EXPECT_EQ(page.calls().back(), R"(openVipGift("open-7"))");
}

TEST_F(GlimraRoads, ScreenshotOfThePopUp)
{
    signIn(kWorld, 0, "", false);
    open();
    tab(0);
    ASSERT_TRUE(
        waitFor([&] { return popup().xinshou->icons[3]->bitmapData() && idle(); }, "the gift pictures"));
    kit.stepFrames(2);
    shot("rewards_glimra.png");
}

} // namespace
