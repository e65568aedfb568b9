// The stadium end to end against the stand-in server: the own stadium from
// the main screen's tile, collecting one or all incomes, building and
// upgrading through the dialog, a friend's stadium with its thefts and the
// way home, the refusal texts, and the faults mended: a build's answer lands
// on the slot it was sent for, only the latest stadium asked for is drawn,
// a collection's answer changes only the stadium it was sent from, a short
// list or an unknown building draws what it can, long and ended waits count
// right, and the build button sends one request at a time.
#include "modules/stadium/StadiumFacade.h"
#include "modules/stadium/StadiumMed.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/EventBus.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/root/Application.h"
#include "shell/root/SoundMaster.h"
#include "shell/root/Tovalo.h"
#include "tests/e2e/harness/CallRecords.h"
#include "tests/e2e/harness/FamilyTest.h"
#include "tests/e2e/harness/StandInServer.h"
#include "ui/boxes/Alert.h"
#include "ui/boxes/PromptText.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using e2e::TitleBarRecord;

using shell::FacadeCollection;
using stadium::BuildingElements;
using stadium::StadiumMed;

// The player (u0001, web edition) and a friend (u0002) with clubs.
std::string scenario(const std::string& rules, int vip = 0)
{
    return e2e::webClubScenario({rules},
        R"([{"openid": "web-demo", "club": "网页队", "vip": )" + std::to_string(vip)
            + R"(}, {"username": "friend01", "password": "friend01", "club": "邻居队"}])");
}

const std::string kWorld = R"("3030": {"handler": "stadiumView"}, "3031": {"handler": "buildingLevelUp"},
    "3032": {"handler": "getBuildingGold"}, "3033": {"handler": "oneKeyGetBuildingGold"},
    "3034": {"handler": "friendStadium"}, "3035": {"handler": "stealFriendGold"},
    "3037": {"handler": "oneKeySteal"})";

// A stadium list of the given entries, as a reply rule's text.
std::string entry(const std::string& id, bool ready, bool open, long long overTime)
{
    return R"({"facilityId": ")" + id + R"(", "getReward": )" + (ready ? "true" : "false")
        + R"(, "openStatus": )" + (open ? "true" : "false") + R"(, "overTime": )" + std::to_string(overTime)
        + "}";
}

platform::Value friendRow(const std::string& uid, const std::string& name)
{
    platform::Value row = platform::Value::object();
    row.set("uid", uid);
    row.set("teamId", 7);
    row.set("_name", name);
    return row;
}

class StadiumRoads : public e2e::FamilyTest {
protected:
    void signIn(const std::string& rules, int vip = 0)
    {
        start(scenario(rules, vip), 0, 2, {"--openid=web-demo"});
        wiring->context().calls.provide<shell::calls::TitleBar>(&title);
        ASSERT_TRUE(waitForMainScreen());
    }
    void openStadium(const std::string& rules, int vip = 0)
    {
        signIn(rules, vip);
        FacadeCollection::closerFacade(FacadeCollection::mainInterFaceFacade().id());
        FacadeCollection::startFacade(FacadeCollection::stadiumFacade().id());
        drawn();
    }
    void drawn()
    {
        ASSERT_TRUE(waitFor([&] { return module().mediator() && med().drawn() && idle(); }, "the stadium"));
        kit.stepFrames(2);
    }
    stadium::StadiumFacade& module()
    {
        return dynamic_cast<stadium::StadiumFacade&>(FacadeCollection::stadiumFacade());
    }
    stadium::StadiumFrame& screen() { return *module().stadiumFrame(); }
    StadiumMed& med() { return *module().mediator(); }
    BuildingElements& cell(int slot) { return *screen().buildingList[size_t(slot - 1)]; }
    void answered(uint32_t code, size_t count)
    {
        ASSERT_TRUE(waitFor([&] { return countOf(code) >= count && idle(); }, "the answer"));
        kit.stepFrames(2);
    }
    bool pictured(int slot)
    {
        return waitFor([&] { return cell(slot).img->bitmapData() != nullptr; }, "the building's picture");
    }
    // Every building drawn has its picture.
    void allPictured()
    {
        ASSERT_TRUE(waitFor(
            [&] {
                for (int slot = 1; slot <= 10; ++slot)
                    if (cell(slot).visible() && !cell(slot).img->bitmapData())
                        return false;
                return true;
            },
            "every building's picture"));
        kit.stepFrames(1);
    }
    // Presses the building's picture where it is drawn.
    void pick(int slot)
    {
        ASSERT_TRUE(pictured(slot));
        auto& img = *cell(slot).img;
        const auto at
            = img.localToGlobal({img.bitmapData()->width() / 2.0, img.bitmapData()->height() * 0.7});
        kit.clickAt(at.x, at.y);
    }
    void collectAt(int slot)
    {
        ASSERT_TRUE(cell(slot).gainButton->visible());
        kit.click(cell(slot).gainButton.get());
    }
    // A new line since BEFORE that reads TEXT; with an empty TEXT, no new line.
    void expectMessage(const ui::PromptTextWithBG* before, std::string_view text)
    {
        if (text.empty()) {
            EXPECT_EQ(newestPrompt(), before);
            return;
        }
        ASSERT_NE(newestPrompt(), before) << text;
        EXPECT_TRUE(newestPrompt()->label->text().starts_with(std::string(text)))
            << newestPrompt()->label->text();
    }
    std::vector<std::string> floats()
    {
        std::vector<std::string> out;
        auto& layer = *shell::Application::interese()->tipLayer();
        for (int i = 0; i < layer.numChildren(); ++i)
            if (auto* each = dynamic_cast<stadium::PormtShowGetGold*>(layer.getChildAt(i)))
                out.push_back(each->amountText->text());
        return out;
    }
    bool dialogUp() { return med().dialog()->stage() != nullptr; }
    TitleBarRecord title {1};
};

TEST_F(StadiumRoads, TheTileOpensTheOwnStadiumWhereIncomesAreCollected)
{
    signIn(kWorld);
    kit.click(kit.findByName("sheshi"));
    drawn();
    EXPECT_EQ(title.captions.back(), "体育场");
    EXPECT_TRUE(med().isMe());
    EXPECT_EQ(screen().parent(), shell::Application::interese()->mainFrame().get());
    EXPECT_TRUE(FacadeCollection::friendFacade().started());
    EXPECT_EQ(shell::Tovalo::sound->nowSound(), "sheshi_music");
    ASSERT_EQ(med().buildingDataList().size(), 10u);
    // The bank and the supermarket are ready, the parking lot and the hotel count down, the rest are plots.
    EXPECT_TRUE(cell(1).gainButton->visible());
    EXPECT_FALSE(cell(1).title->visible());
    EXPECT_TRUE(cell(2).title->visible());
    EXPECT_FALSE(cell(2).gainButton->visible());
    EXPECT_TRUE(cell(2).countDownText->text().starts_with("00:0")) << cell(2).countDownText->text();
    EXPECT_FALSE(cell(4).title->visible());
    EXPECT_FALSE(cell(4).gainButton->visible());
    // An empty plot of slot 5 has no plot point of its own: it stands at its building point.
    EXPECT_EQ(cell(5).x(), 231);
    EXPECT_EQ(cell(5).y(), 173);
    EXPECT_TRUE(screen().downBar->btn_yijianlingqu->enable());
    EXPECT_EQ(screen().downBar->btn_yijianlingqu->label(), "一键领取");
    EXPECT_FALSE(screen().downBar->btn_wodesheshi->visible());
    allPictured();
    shot("stadium_own.png");

    const int updates = title.updates;
    collectAt(1);
    answered(3032, 1);
    EXPECT_EQ(lastBodyOf(3032)["positionId"].toInt32(), 1);
    EXPECT_EQ(floats(), (std::vector<std::string> {"+300,000€"}));
    EXPECT_FALSE(cell(1).gainButton->visible());
    EXPECT_EQ(cell(1).countDownText->text(), "04:00:00");
    EXPECT_EQ(title.updates, updates + 1);
    shot("stadium_collected.png");
    // The float rises, fades and goes.
    kit.stepFrames(45);
    EXPECT_TRUE(floats().empty());

    // Collect all: the supermarket is the one ready left; then nothing is.
    kit.click(screen().downBar->btn_yijianlingqu.get());
    answered(3033, 1);
    EXPECT_EQ(floats(), (std::vector<std::string> {"+5,500€"}));
    EXPECT_FALSE(screen().downBar->btn_yijianlingqu->enable());
    EXPECT_FALSE(cell(8).gainButton->visible());

    kit.click(screen().downBar->btn_fanhui.get());
    ASSERT_TRUE(waitFor([&] { return FacadeCollection::mainInterFaceFacade().started() && idle(); }, "back"));
    EXPECT_FALSE(screen().stage());
    EXPECT_FALSE(FacadeCollection::stadiumFacade().started());
}

TEST_F(StadiumRoads, TheDialogBuildsAnEmptyPlotAndShowsWhatALevelNeeds)
{
    openStadium(kWorld);
    collectAt(1); // 300,000 for the builds
    answered(3032, 1);

    // The hotel at level 1: level 2 asks for club level 10.
    title.clubLevel = 5;
    pick(3);
    ASSERT_TRUE(dialogUp());
    const auto& dialog = *med().dialog();
    EXPECT_EQ(dialog.txt_buildngName->text(), "酒店");
    EXPECT_EQ(dialog.txt_buildingLevel->text(), " level 1");
    EXPECT_EQ(dialog.txt_buildingGrow->text(), "+8,000€");
    EXPECT_EQ(dialog.txt_nextLevelGrow->text(), "+24,000€");
    EXPECT_EQ(dialog.txt_levelUpNeed->text(), "94,500€");
    EXPECT_EQ(dialog.txt_needLevel->text(), "需要球队等级：10级");
    EXPECT_TRUE(dialog.txt_needLevel->visible());
    EXPECT_FALSE(dialog.btn_buildingLevelUp->visible());
    EXPECT_TRUE(dialog.unAbleLevelUp->visible());
    ASSERT_TRUE(waitFor([&] { return dialog.bmp_img->bitmapData() != nullptr; }, "the small picture"));
    shot("stadium_dialog_level.png");
    kit.click(dialog.btn_buildingQuXiao.get());
    EXPECT_FALSE(dialogUp());

    // The cinema's empty plot: built for the level-1 row's cost.
    pick(4);
    ASSERT_TRUE(dialogUp());
    EXPECT_EQ(dialog.txt_buildingLevelUp->text(), "建造");
    EXPECT_EQ(dialog.txt_buildingGrow->text(), "--");
    EXPECT_FALSE(dialog.growCoin->visible());
    EXPECT_EQ(dialog.txt_nextLevelGrow->text(), "+8,000€");
    EXPECT_EQ(dialog.txt_levelUpNeed->text(), "45,000€");
    EXPECT_TRUE(dialog.btn_buildingLevelUp->visible());
    EXPECT_TRUE(dialog.unBuild->visible());
    EXPECT_FALSE(dialog.unAbleLevelUp->visible());
    shot("stadium_dialog_build.png");
    const int updates = title.updates;
    kit.click(dialog.btn_buildingLevelUp.get());
    answered(3031, 1);
    EXPECT_EQ(lastBodyOf(3031)["positionId"].toInt32(), 4);
    EXPECT_TRUE(prompted("升级成功！", Line::Start));
    EXPECT_FALSE(dialogUp());
    EXPECT_EQ(med().buildingDataList()[3]->facilityId, "400001");
    EXPECT_TRUE(cell(4).title->visible()); // a new building counts down to its first income
    EXPECT_EQ(cell(4).countDownText->text(), "01:00:00");
    EXPECT_EQ(cell(4).x(), 547); // at its building point now
    EXPECT_EQ(title.updates, updates + 1);
    ASSERT_TRUE(waitFor([&] { return cell(4).img->url().ends_with("building/yc.png"); }, "the new picture"));
}

TEST_F(StadiumRoads, AFriendsStadiumIsStolenFromAndLeftForTheOwn)
{
    openStadium(kWorld);
    shell::EventBus::dispatchEvent(
        shell::ActionCollection::ENTER_SHESHI_WITH_FRIEND, friendRow("u0002", "邻居队"));
    answered(3034, 1);
    EXPECT_EQ(lastBodyOf(3034)["frienduuid"].toString(), "u0002");
    EXPECT_FALSE(med().isMe());
    EXPECT_EQ(title.captions.back(), "邻居队的体育场");
    // Below VIP 3 only the way home shows, in the one-key button's place.
    const auto& bar = *screen().downBar;
    EXPECT_FALSE(bar.btn_yijianlingqu->visible());
    EXPECT_TRUE(bar.btn_wodesheshi->visible());
    EXPECT_EQ(bar.btn_wodesheshi->x(), bar.btn_yijianlingqu->x());
    EXPECT_FALSE(cell(2).title->visible()); // no count-downs in a friend's stadium
    EXPECT_TRUE(cell(1).gainButton->visible());
    allPictured();
    shot("stadium_friend.png");
    // Picking a friend's building opens nothing.
    pick(3);
    EXPECT_FALSE(dialogUp());

    collectAt(1);
    answered(3035, 1);
    EXPECT_EQ(lastBodyOf(3035)["frienduuid"].toString(), "u0002");
    EXPECT_EQ(lastBodyOf(3035)["positionId"].toInt32(), 1);
    EXPECT_EQ(floats(), (std::vector<std::string> {"+30,000€"}));
    EXPECT_FALSE(cell(1).gainButton->visible());

    kit.click(bar.btn_wodesheshi.get());
    answered(3030, 2);
    EXPECT_TRUE(med().isMe());
    EXPECT_EQ(title.captions.back(), "体育场");
    EXPECT_FALSE(bar.btn_wodesheshi->visible());
    EXPECT_TRUE(cell(2).title->visible());
}

TEST_F(StadiumRoads, AtVipThreeEverythingReadyIsStolenAtOnce)
{
    openStadium(kWorld, 3);
    shell::EventBus::dispatchEvent(
        shell::ActionCollection::ENTER_SHESHI_WITH_FRIEND, friendRow("u0002", "邻居队"));
    answered(3034, 1);
    const auto& bar = *screen().downBar;
    EXPECT_TRUE(bar.btn_yijianlingqu->visible());
    EXPECT_TRUE(bar.btn_yijianlingqu->enable());
    EXPECT_EQ(bar.btn_yijianlingqu->label(), "一键偷取");
    EXPECT_LT(bar.btn_wodesheshi->x(), bar.btn_yijianlingqu->x());
    allPictured();
    shot("stadium_friend_vip.png");
    kit.click(bar.btn_yijianlingqu.get());
    answered(3037, 1);
    EXPECT_EQ(floats(), (std::vector<std::string> {"+30,000€", "+550€"}));
    EXPECT_FALSE(bar.btn_yijianlingqu->enable());
    // Nothing is left to take: the second time says so.
    bar.btn_yijianlingqu->setEnable(true);
    kit.click(bar.btn_yijianlingqu.get());
    answered(3037, 2);
    EXPECT_TRUE(prompted("目前没有可收获的建筑", Line::Start));
}

TEST_F(StadiumRoads, EveryRefusalShowsItsText)
{
    const std::string list = "[" + entry("100001", true, true, 0) + "," + entry("200002", false, true, 600)
        + "," + entry("300001", true, true, 0) + "]";
    openStadium(R"("3030": {"reply": {"result": 1, "body": )" + list + R"(}},
        "3031": {"sequence": [{"reply": {"result": 2, "body": 1}}, {"reply": {"result": 2, "body": 3}},
            {"reply": {"result": 2, "body": 7}}, {"reply": {"result": 5}}]},
        "3032": {"sequence": [{"reply": {"result": 2, "body": 1}}, {"reply": {"result": 2, "body": 2}},
            {"reply": {"result": 2, "body": 3}}, {"reply": {"result": 4}}]},
        "3033": {"reply": {"result": 2}},
        "3034": {"reply": {"result": 2}})");
    struct Case {
        const char* text; // empty: nothing floats
    };
    const Case builds[] = {{"您的资金不足，可以通过领取赞助费和建造设施来获取资金"}, {"该建筑暂时无法升级"},
        {""}, {"别点我了，没用的，告诉GM吧"}};
    title.clubLevel = 20;
    size_t sent = 0;
    for (const Case& each : builds) {
        const auto* before = newestPrompt();
        pick(1);
        ASSERT_TRUE(dialogUp());
        ASSERT_TRUE(med().dialog()->btn_buildingLevelUp->enable()) << "a new showing can be pressed";
        kit.click(med().dialog()->btn_buildingLevelUp.get());
        answered(3031, ++sent);
        EXPECT_TRUE(dialogUp()) << each.text;
        EXPECT_FALSE(med().dialog()->btn_buildingLevelUp->enable());
        expectMessage(before, each.text);
        kit.click(med().dialog()->btn_buildingQuXiao.get());
    }
    const Case collects[] = {{"收取好友资源失败"}, {"建筑未开启"}, {"该建筑已经被偷光了"}, {""}};
    sent = 0;
    for (const Case& each : collects) {
        const auto* before = newestPrompt();
        cell(3).gainButton->setAccepting(true); // a refusal leaves it ignoring presses
        collectAt(3);
        answered(3032, ++sent);
        expectMessage(before, each.text);
        EXPECT_TRUE(cell(3).gainButton->visible()); // the building stays as it was
        EXPECT_FALSE(cell(3).gainButton->accepting());
    }
    kit.click(screen().downBar->btn_yijianlingqu.get());
    answered(3033, 1);
    EXPECT_TRUE(prompted("目前没有可收获的建筑", Line::Start));

    shell::EventBus::dispatchEvent(
        shell::ActionCollection::ENTER_SHESHI_WITH_FRIEND, friendRow("u0002", "邻居队"));
    answered(3034, 1);
    auto* refused = box("获取体育场数据失败");
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->txt_title->text(), "警告");
    EXPECT_TRUE(med().isMe()); // the own stadium stays on show
    EXPECT_EQ(title.captions.back(), "体育场");
    // A visit without teamId asks nothing.
    platform::Value bare = platform::Value::object();
    bare.set("uid", "u0002");
    shell::EventBus::dispatchEvent(shell::ActionCollection::ENTER_SHESHI_WITH_FRIEND, bare);
    kit.stepFrames(2);
    EXPECT_EQ(countOf(3034), 1u);
}

// A build's answer lands on the slot it was sent for, whichever building
// was picked meanwhile; the button sends one request at a time.
TEST_F(StadiumRoads, ABuildsAnswerLandsOnItsOwnSlotAndTheButtonSendsOnce)
{
    openStadium(R"("3030": {"handler": "stadiumView"}, "3032": {"handler": "getBuildingGold"},
        "3031": {"handler": "buildingLevelUp", "fault": {"kind": "delay", "ms": 1500}})");
    collectAt(1);
    answered(3032, 1);
    pick(4);
    ASSERT_TRUE(dialogUp());
    auto& button = *med().dialog()->btn_buildingLevelUp;
    kit.click(&button);
    ASSERT_TRUE(waitFor([&] { return countOf(3031) == 1; }, "the build"));
    // While it is out: a second press, and another building picked.
    button.setEnable(true);
    platform::display::MouseEvent again(platform::display::MouseEvent::CLICK);
    button.dispatchEvent(again);
    shell::BaseEvent other(stadium::BuildingSelectEvent::BUILDING_SELECTED_EVENT, platform::Value("300001"));
    cell(3).dispatchEvent(other);
    EXPECT_FALSE(button.enable()) << "still out: the button stays greyed";
    answered(3031, 1);
    EXPECT_EQ(countOf(3031), 1u);
    EXPECT_EQ(med().buildingDataList()[3]->facilityId, "400001");
    EXPECT_EQ(med().buildingDataList()[2]->facilityId, "300001");
    EXPECT_EQ(cell(3).facilityId, "300001");
}

// Of a visit's two stadium lists only the latest asked for is drawn, and a
// collection's late answer changes only the stadium it was sent from.
TEST_F(StadiumRoads, OnlyTheLatestStadiumIsDrawnAndLateAnswersKeepToTheirOwn)
{
    signIn(R"("3030": {"handler": "stadiumView", "fault": {"kind": "delay", "ms": 1500}},
        "3032": {"handler": "getBuildingGold", "fault": {"kind": "delay", "ms": 1500}},
        "3034": {"handler": "friendStadium"})");
    FacadeCollection::closerFacade(FacadeCollection::mainInterFaceFacade().id());
    FacadeCollection::startFacade(FacadeCollection::stadiumFacade().id());
    shell::EventBus::dispatchEvent(
        shell::ActionCollection::ENTER_SHESHI_WITH_FRIEND, friendRow("u0002", "邻居队"));
    ASSERT_TRUE(waitFor([&] { return countOf(3030) == 1 && countOf(3034) == 1 && idle(); }, "both lists"));
    kit.stepFrames(2);
    EXPECT_FALSE(med().isMe());
    EXPECT_EQ(title.captions.back(), "邻居队的体育场");

    kit.click(screen().downBar->btn_wodesheshi.get());
    answered(3030, 2);
    ASSERT_TRUE(med().isMe());
    collectAt(1);
    ASSERT_TRUE(waitFor([&] { return countOf(3032) == 1; }, "the collection"));
    shell::EventBus::dispatchEvent(
        shell::ActionCollection::ENTER_SHESHI_WITH_FRIEND, friendRow("u0002", "邻居队"));
    ASSERT_TRUE(
        waitFor([&] { return countOf(3034) == 2 && idle(); }, "the friend's list and the late answer"));
    kit.stepFrames(2);
    EXPECT_FALSE(med().isMe());
    EXPECT_TRUE(floats().empty());
    EXPECT_TRUE(med().buildingDataList()[0]->getReward) << "the friend's bank is not the one collected";
    EXPECT_TRUE(cell(1).gainButton->visible());
}

// A list shorter than ten, an unknown building, and waits beyond 32 bits of
// milliseconds or already over.
TEST_F(StadiumRoads, AShortOrOddListDrawsWhatItCan)
{
    const std::string list = "[" + entry("100001", false, true, 2147483647) + ","
        + entry("999999", true, true, 0) + "," + entry("300001", false, true, 0) + ","
        + entry("400001", false, true, -5) + "]";
    openStadium(R"("3030": {"reply": {"result": 1, "body": )" + list + R"(}},
        "3032": {"reply": {"result": 1, "body": {"facilityId": "777777", "getRewardMoney": 10}}})");
    ASSERT_EQ(med().buildingDataList().size(), 4u);
    EXPECT_EQ(med().buildingDataList()[1], nullptr);
    EXPECT_FALSE(cell(2).visible());
    for (int slot = 5; slot <= 10; ++slot)
        EXPECT_FALSE(cell(slot).visible()) << slot;
    EXPECT_EQ(cell(1).countDownText->text(), "596523:14:07");
    kit.advanceMs(1000);
    kit.stepFrames(1);
    EXPECT_EQ(cell(1).countDownText->text(), "596523:14:06");
    // Waits of 0 and below are over: ready to collect, and the one-key button can be pressed.
    for (int slot : {3, 4}) {
        EXPECT_TRUE(cell(slot).gainButton->visible()) << slot;
        EXPECT_FALSE(cell(slot).title->visible()) << slot;
        EXPECT_TRUE(med().buildingDataList()[size_t(slot - 1)]->getReward) << slot;
    }
    EXPECT_TRUE(screen().downBar->btn_yijianlingqu->enable());
    // A collection naming a building not on show changes nothing.
    collectAt(3);
    answered(3032, 1);
    EXPECT_TRUE(floats().empty());
    EXPECT_TRUE(med().buildingDataList()[2]->getReward);
}

TEST_F(StadiumRoads, AnEndedCountDownShowsTheCollectButtonAndWakesTheOneKeyButton)
{
    const std::string list
        = "[" + entry("100001", false, true, 3) + "," + entry("200000", false, false, 0) + "]";
    openStadium(R"("3030": {"reply": {"result": 1, "body": )" + list + "}}");
    EXPECT_EQ(cell(1).countDownText->text(), "00:00:03");
    EXPECT_FALSE(screen().downBar->btn_yijianlingqu->enable());
    for (int i = 0; i < 3; ++i) {
        kit.advanceMs(1000);
        kit.stepFrames(1);
    }
    EXPECT_TRUE(cell(1).gainButton->visible());
    EXPECT_TRUE(cell(1).gainButton->accepting());
    EXPECT_FALSE(cell(1).title->visible());
    EXPECT_FALSE(cell(1).counting());
    EXPECT_TRUE(screen().downBar->btn_yijianlingqu->enable());
    // An unbuilt slot never counts and shows no collect button.
    EXPECT_FALSE(cell(2).gainButton->visible());
    EXPECT_FALSE(cell(2).counting());
}

// Each opening starts empty: nothing of a friend's stadium shown last, no
// friend, and nothing to press until this opening's list is drawn.
TEST_F(StadiumRoads, AnotherOpeningStartsEmptyAndLeavesOtherScreensAlone)
{
    openStadium(kWorld);
    shell::EventBus::dispatchEvent(
        shell::ActionCollection::ENTER_SHESHI_WITH_FRIEND, friendRow("u0002", "邻居队"));
    answered(3034, 1);
    kit.click(screen().downBar->btn_fanhui.get());
    ASSERT_TRUE(waitFor([&] { return FacadeCollection::mainInterFaceFacade().started() && idle(); }, "back"));
    auto foreign = std::make_shared<platform::display::Sprite>();
    shell::Application::interese()->mainFrame()->addChild(foreign);

    FacadeCollection::closerFacade(FacadeCollection::mainInterFaceFacade().id());
    FacadeCollection::startFacade(FacadeCollection::stadiumFacade().id());
    EXPECT_FALSE(med().drawn());
    EXPECT_TRUE(med().frienduuid().empty());
    EXPECT_FALSE(cell(1).visible());
    EXPECT_FALSE(screen().downBar->btn_yijianlingqu->enable());
    drawn();
    EXPECT_TRUE(med().isMe());
    FacadeCollection::closerFacade(FacadeCollection::stadiumFacade().id());
    EXPECT_EQ(foreign->parent(), shell::Application::interese()->mainFrame().get());
    EXPECT_EQ(screen().parent(), nullptr);
    EXPECT_FALSE(FacadeCollection::friendFacade().started());
}

} // namespace
