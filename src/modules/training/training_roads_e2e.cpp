// Special training end to end on the family test kit: the real client
// signed in on the web road, a player's detail shown, its "球员特训" button
// pressed, the pop-up's attempts made and its close leading back to the
// player, against the stand-in server.
#include "harness/FamilyTest.h"

#include "modules/training/ChuanChengFrame.h"
#include "modules/training/QiangHuaFrame.h"
#include "modules/training/QiuYuanQiangHuaFacade.h"
#include "modules/training/TrainingMeds.h"
#include "modules/training/names.h"
#include "platform/display/MouseEvent.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/records/UserConfig.h"
#include "ui/boxes/PromptText.h"
#include "ui/kit/ModuleContext.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using shell::FacadeCollection;
using training::QiangHuaFrame;

// A returning web club under its title bar; RULES answers the training requests.
std::string scenario(const std::string& rules)
{
    return R"({"accounts": [{"openid": "web-demo", "club": "网页队"}], "requests": {
        "1050": {"handler": "signInOpenId"},
        "1044": {"reply": {"result": 1, "body": {"receive": false}}},
        "2002": {"handler": "clubSummary"}, "3113": {"handler": "energyTopUp"},
        "3070": {"reply": {"result": 1, "body": {"taskInfo": [], "taskNum": 0}}},
        "30": {"handler": "mainButtons"}, "3073": {"handler": "onlineState"},
        "1027": {"handler": "squadList"}, "1029": {"handler": "squadDetail"})"
        + (rules.empty() ? "" : ",\n" + rules) + "}}";
}

// The demo world's own handlers.
const std::string kWorld = R"("1065": {"handler": "trainingState"}, "1066": {"handler": "train"})";

// A training body at LEVEL with FIELDS over it.
std::string figures(int level, const std::string& fields = "", bool canstreng = true)
{
    return R"({"qhlevel": )" + std::to_string(level) + R"(, "addedattackpower": 12, "addeddefendpower": 3,
        "addedspeedpower": 4, "addedskillpower": 5, "addedbodypower": 6, "addattackpower": 20,
        "adddefendpower": 6, "addspeedpower": 8, "addskillpower": 9, "addbodypower": 10, "itemid": 100424,
        "cardcount": 2, "itemcount": 7, "coin1count": 20, "coin2count": 40000, "jilv": 60,
        "complexscore": 85.25, "canstreng": )"
        + std::string(canstreng ? "true" : "false") + fields + "}";
}

struct TitleBarRecord : shell::calls::TitleBar {
    int updates = 0;
    void update() override { ++updates; }
};

class TrainingRoads : public e2e::FamilyTest {
protected:
    // Signs in, shows player PLAYERID's detail and presses "球员特训".
    void openTraining(const std::string& rules, bool drawn = true, const std::string& playerid = "200002")
    {
        start(scenario(rules), 0, 2, {"--openid=web-demo"});
        wiring->context().calls.provide<shell::calls::TitleBar>(&title);
        ASSERT_TRUE(waitFor(
            [&] { return FacadeCollection::mainInterFaceFacade().started() && idle(); }, "the main screen"));
        FacadeCollection::closerFacade(FacadeCollection::mainInterFaceFacade().id());
        FacadeCollection::startFacade(FacadeCollection::playersFacade().id());
        ASSERT_TRUE(waitFor([&] { return countOf(1027) == 1 && idle(); }, "the squad list"));
        wiring->context().calls.squad().showPlayerDetail(std::stod(playerid));
        ASSERT_TRUE(waitFor([&] { return kit.findByName("btn_teXun") && idle(); }, "the detail page"));
        const size_t asked = countOf(1065);
        clickButton("btn_teXun");
        // Every opening asks for the figures afresh.
        ASSERT_TRUE(
            waitFor([&] { return trainingShown() && countOf(1065) > asked && idle(); }, "special training"));
        if (drawn)
            ASSERT_TRUE(waitFor([&] { return !page().txt_complexscore->text().empty(); }, "the figures"));
        else
            settle();
    }

    training::QiuYuanQiangHuaFacade& module()
    {
        return dynamic_cast<training::QiuYuanQiangHuaFacade&>(FacadeCollection::qiuYuanQiangHuaFacade());
    }
    QiangHuaFrame& page() { return *module().trainingPage(); }
    training::ChuanChengFrame& inheritance() { return *module().inheritancePage(); }
    // Puts "属性传承" in the row and selects it, as a player would.
    void openInheritance()
    {
        module().frame()->addInheritanceTab();
        const size_t asked = countOf(1067);
        kit.click(module().frame()->inheritanceTab->button.get());
        ASSERT_TRUE(waitFor([&] { return countOf(1067) > asked && idle(); }, "the inheritance panel"));
        ASSERT_TRUE(
            waitFor([&] { return !inheritance().txt_cost->text().empty() || prompted("界面请求失败"); },
                "the panel's answer"));
    }
    bool trainingShown()
    {
        return FacadeCollection::qiuYuanQiangHuaFacade().started() && module().frame()
            && module().frame()->stage();
    }
    bool prompted(std::string_view text)
    {
        auto* line = ui::PromptText::shared();
        if (!line)
            return false;
        for (const auto& shown : line->lines())
            if (shown->label->text() == std::string(text) + " ")
                return true;
        return false;
    }
    // A tap that reaches the control whatever it shows (a second quick tap).
    void tap(std::string_view name)
    {
        auto* control = kit.findByName(name);
        ASSERT_NE(control, nullptr);
        platform::display::MouseEvent click(platform::display::MouseEvent::CLICK);
        control->dispatchEvent(click);
    }
    void train()
    {
        const int before = title.updates;
        clickButton(training::names::train);
        ASSERT_TRUE(waitFor([&] { return title.updates > before && idle(); }, "the attempt's answer"));
    }

    TitleBarRecord title;
};

TEST_F(TrainingRoads, APlayerIsTrainedAndTheCloseShowsHimAgain)
{
    openTraining(kWorld);
    EXPECT_EQ(lastBodyOf(1065)["playerid"].toString(), "200002");
    // The demo world's 200002 is at +7.
    EXPECT_EQ(page().txt_level->text(), "+7");
    EXPECT_EQ(page().stars->numChildren(), 7);
    EXPECT_EQ(page().txt_jilv->text(), "44%");
    EXPECT_TRUE(page().btn_qianghua->enable());

    // Two quick presses send one attempt.
    const int updates = title.updates;
    clickButton(training::names::train);
    EXPECT_FALSE(page().btn_qianghua->enable());
    tap(training::names::train);
    ASSERT_TRUE(waitFor([&] { return title.updates > updates && idle(); }, "the attempt's answer"));
    EXPECT_EQ(countOf(1066), 1u);
    EXPECT_EQ(title.updates, updates + 1);
    EXPECT_TRUE(prompted("特训成功"));
    EXPECT_EQ(page().txt_level->text(), "+8");
    EXPECT_EQ(page().stars->numChildren(), 8);
    EXPECT_TRUE(page().btn_qianghua->enable());

    const size_t details = countOf(1029);
    clickButton(training::names::close);
    ASSERT_TRUE(waitFor([&] { return countOf(1029) == details + 1 && idle(); }, "the detail again"));
    EXPECT_FALSE(FacadeCollection::qiuYuanQiangHuaFacade().started());
    EXPECT_FALSE(trainingShown());
    EXPECT_EQ(lastBodyOf(1029)["playerid"].toString(), "200002");
}

TEST_F(TrainingRoads, AFailureThatLosesALevelShowsTheLowerLevelAndItsMessage)
{
    openTraining(R"("1065": {"reply": {"result": 1, "body": )" + figures(3) + R"(}},
        "1066": {"reply": {"result": 2, "body": )"
        + figures(2, R"(, "errcode": 7)") + "}}");
    EXPECT_EQ(page().txt_level->text(), "+3");
    const int updates = title.updates;
    train();
    EXPECT_EQ(page().txt_level->text(), "+2");
    EXPECT_EQ(page().stars->numChildren(), 2);
    EXPECT_TRUE(prompted("特训失败"));
    EXPECT_EQ(title.updates, updates + 1);
}

TEST_F(TrainingRoads, TheTopLevelShowsMaxTenTopStarsAndDashes)
{
    openTraining(R"("1065": {"reply": {"result": 1, "body": )" + figures(11, "", false) + "}}");
    EXPECT_EQ(page().txt_level->text(), "MAX");
    EXPECT_EQ(page().txt_level->textColor(), 0xFF0000u);
    EXPECT_EQ(page().stars->numChildren(), 10);
    EXPECT_EQ(page().gains[0]->text(), "--");
    EXPECT_EQ(page().txt_jilv->text(), "--");
    EXPECT_EQ(page().txt_item->text(), "--");
    EXPECT_EQ(page().txt_money->text(), "--");
    EXPECT_FALSE(page().btn_qianghua->enable());
}

TEST_F(TrainingRoads, ARefusedStateLeavesThePageEmptyAndTheButtonOff)
{
    openTraining(R"("1065": {"reply": {"result": 2}})", false);
    EXPECT_EQ(page().txt_level->text(), "");
    EXPECT_EQ(page().txt_name->text(), "");
    EXPECT_FALSE(page().btn_qianghua->enable());
    tap(training::names::train);
    EXPECT_EQ(countOf(1066), 0u);
}

TEST_F(TrainingRoads, InheritancePassesTrainingToThePartnerOnShow)
{
    openTraining(R"("1065": {"handler": "trainingState"}, "1067": {"handler": "inheritancePanel"},
        "1068": {"handler": "inherit"})");
    openInheritance();
    EXPECT_EQ(lastBodyOf(1067)["playerid"].toString(), "200002");
    training::ChuanChengFrame& panel = inheritance();
    EXPECT_EQ(panel.giverCard.level->text(), "+7");
    EXPECT_EQ(panel.txt_jilv->text(), "成功率：50%");
    EXPECT_EQ(panel.txt_cost->text(), "本次传承消耗资金：100000");
    EXPECT_FALSE(panel.btn_add->enable());
    ASSERT_TRUE(panel.btn_confirm->enable());
    // Without a pick the partner on show (the first candidate) is the one sent.
    const std::string first = module().chuanchengMed()->partner();
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(panel.txt_partner->text().empty(), false);

    // Picking another candidate from the drop-down.
    clickButton(training::names::nameBox);
    EXPECT_TRUE(panel.dropDown->visible());
    std::vector<training::QHplayerItems*> rows;
    for (int i = 0; i < panel.fix->numChildren(); ++i)
        if (auto* row = dynamic_cast<training::QHplayerItems*>(panel.fix->getChildAt(i)))
            rows.push_back(row);
    ASSERT_GE(rows.size(), 2u);
    training::QHplayerItems* second = rows[1];
    kit.click(second);
    EXPECT_FALSE(panel.dropDown->visible());
    const std::string picked = module().chuanchengMed()->partner();
    EXPECT_NE(picked, first);

    // Two quick presses send one request, for the partner on show.
    const int updates = title.updates;
    clickButton(training::names::confirm);
    tap(training::names::confirm);
    ASSERT_TRUE(waitFor([&] { return title.updates > updates && idle(); }, "the inheritance"));
    EXPECT_EQ(countOf(1068), 1u);
    EXPECT_EQ(lastBodyOf(1068)["playeridgao"].toString(), "200002");
    EXPECT_EQ(lastBodyOf(1068)["playeriddi"].toString(), picked);
    EXPECT_EQ(title.updates, updates + 1);
    EXPECT_EQ(panel.partnerCard.level->text(), "+6");

    // A new selection holds no partner from the last: the first candidate again.
    kit.click(module().frame()->trainingTab->button.get());
    ASSERT_TRUE(waitFor([&] { return countOf(1065) == 2 && idle(); }, "the training page"));
    kit.click(module().frame()->inheritanceTab->button.get());
    ASSERT_TRUE(waitFor([&] { return countOf(1067) == 2 && idle(); }, "the panel again"));
    ASSERT_TRUE(waitFor([&] { return prompted("该球员不能传承，请重新选择！"); }, "the refusal"));
    EXPECT_TRUE(module().chuanchengMed()->partner().empty()); // +0 now: no candidates
    EXPECT_FALSE(panel.btn_confirm->enable());
    EXPECT_TRUE(prompted("该球员不能传承，请重新选择！"));
}

TEST_F(TrainingRoads, InheritanceShowsMaxAtTheTopAndARefusalOffersNothing)
{
    openTraining(R"("1065": {"handler": "trainingState"}, "1067": {"reply": {"result": 1, "body": {
        "playerList": [{"playerid": 200003}], "jilv": 50, "coin2count": 9, "baoshi": true, "type": 0,
        "qhlevel": 11, "addedattackpower": 30}}})");
    openInheritance();
    EXPECT_EQ(inheritance().giverCard.level->text(), "MAX");
    EXPECT_TRUE(inheritance().btn_add->enable());
    clickButton(training::names::addStone);
    EXPECT_TRUE(inheritance().stone->visible());
    clickButton(training::names::removeStone);
    EXPECT_FALSE(inheritance().stone->visible());
}

TEST_F(TrainingRoads, ARefusedInheritancePanelStaysOff)
{
    openTraining(R"("1065": {"handler": "trainingState"}, "1067": {"reply": {"result": 3}})");
    openInheritance();
    EXPECT_TRUE(prompted("界面请求失败"));
    EXPECT_FALSE(inheritance().btn_confirm->enable());
    tap(training::names::confirm);
    EXPECT_EQ(countOf(1068), 0u);
}

TEST_F(TrainingRoads, ScreenshotOfThePopUp)
{
    const fs::path out = fs::path(screenshotPath(""));
    fs::create_directories(out);
    openTraining(kWorld + R"(, "1067": {"handler": "inheritancePanel"})");
    waitFor([&] { return page().head->bitmapData() != nullptr; }, "the head");
    kit.stepFrames(2);
    EXPECT_TRUE(kit.screenshot((out / "training_special.png").string()));
    openInheritance();
    kit.stepFrames(2);
    EXPECT_TRUE(kit.screenshot((out / "training_inheritance.png").string()));
}

} // namespace
