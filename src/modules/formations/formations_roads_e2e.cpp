// The formations family end to end against the stand-in server: formation
// strengthening opened from the tactics screen, its row choice, level
// pager, strengthening with its refusals and club-level gate, the faults
// mended (a maximum of 0, a level without a table row, a shown formation no
// row holds), and its dispose.
#include "modules/formations/FormationStrongMed.h"
#include "modules/formations/ZhenxingQianghuaFacade.h"
#include "modules/tactics/TacticsFacade.h"
#include "modules/tactics/TacticsMed.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/root/Application.h"
#include "tests/e2e/harness/FamilyTest.h"
#include "ui/boxes/PromptText.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using formations::FormationStrongElement;
using shell::FacadeCollection;

std::string scenario(const std::string& rules, int clubLevel = 40)
{
    return R"({"accounts": [{"openid": "web-demo", "club": "网页队", "level": )" + std::to_string(clubLevel)
        + R"(}], "requests": {
        "1050": {"handler": "signInOpenId"},
        "1044": {"reply": {"result": 1, "body": {"receive": false}}},
        "2002": {"handler": "clubSummary"}, "3113": {"handler": "energyTopUp"},
        "3070": {"reply": {"result": 1, "body": {"taskInfo": [], "taskNum": 0}}},
        "30": {"handler": "mainButtons"}, "3073": {"handler": "onlineState"},
        "1027": {"handler": "squadList"}, "2000": {"handler": "tacticsLoad"}, "2001": {"handler": "tacticsSave"})"
        + (rules.empty() ? "" : ",\n" + rules) + "}}";
}

const std::string kStrengthening
    = R"("1047": {"handler": "formationList"}, "1045": {"handler": "formationInfo"},
        "1046": {"handler": "strengthenFormation"})";

// The title bar as these screens use it: the club level it holds, and its refreshes.
struct TitleBarRecord : shell::calls::TitleBar {
    std::vector<std::string> captions;
    int clubLevel = 40;
    int updates = 0;
    void update() override { ++updates; }
    void changStatus(std::string_view caption) override { captions.emplace_back(caption); }
    int level() const override { return clubLevel; }
};

class FormationsRoads : public e2e::FamilyTest {
protected:
    void begin(const std::string& rules, int client = 0)
    {
        start(scenario(rules), client, 2, {"--openid=web-demo"});
        wiring->context().calls.provide<shell::calls::TitleBar>(&title);
        ASSERT_TRUE(waitFor(
            [&] { return FacadeCollection::mainInterFaceFacade().started() && idle(); }, "the main screen"));
        FacadeCollection::closerFacade(FacadeCollection::mainInterFaceFacade().id());
    }
    // Opens strengthening the way the player does: the tactics screen's button.
    void openFromTactics()
    {
        FacadeCollection::startFacade(FacadeCollection::tacticsFacade().id());
        ASSERT_TRUE(waitFor([&] { return tacticsDrawn() && idle(); }, "the tactics screen"));
        kit.click(kit.findByName("btn_zhenxingqianghua"));
        ASSERT_TRUE(waitFor([&] { return countOf(1047) >= 1 && idle() && screen().list; }, "strengthening"));
        kit.stepFrames(2);
    }
    void openDirectly()
    {
        const size_t before = countOf(1047);
        FacadeCollection::startFacade(FacadeCollection::zhengxingQianghuaFacade().id());
        ASSERT_TRUE(waitFor([&] { return countOf(1047) > before && idle(); }, "strengthening"));
        kit.stepFrames(2);
    }
    bool tacticsDrawn()
    {
        auto* tacticsModule = dynamic_cast<tactics::TacticsFacade*>(&FacadeCollection::tacticsFacade());
        return tacticsModule && tacticsModule->mediator() && tacticsModule->mediator()->drawn();
    }
    formations::ZhenxingQianghuaFacade& module()
    {
        return dynamic_cast<formations::ZhenxingQianghuaFacade&>(FacadeCollection::zhengxingQianghuaFacade());
    }
    formations::FormationStrongFrame& screen() { return *module().formationStrongFrame(); }
    formations::FormationStrongMed& med() { return *module().mediator(); }
    FormationStrongElement* row(size_t i)
    {
        auto& list = screen().list;
        return list && int(i) < list->length()
            ? dynamic_cast<FormationStrongElement*>(list->listElementArr[i].get())
            : nullptr;
    }
    FormationStrongElement* selectedRow()
    {
        return screen().list ? dynamic_cast<FormationStrongElement*>(screen().list->selectedListElement())
                             : nullptr;
    }
    void answered()
    {
        kit.stepFrames(2);
        ASSERT_TRUE(waitFor([&] { return idle(); }, "the answer"));
        kit.stepFrames(2);
    }
    bool prompted(std::string_view text)
    {
        auto* line = ui::PromptText::shared();
        if (!line)
            return false;
        for (const auto& shown : line->lines())
            if (shown->label->text().find(std::string(text)) != std::string::npos)
                return true;
        return false;
    }
    // The strengthening animation comes over the screen, then goes.
    bool celebrated()
    {
        return waitFor([&] { return kit.findByClass("AlertSWF") != nullptr; }, "the animation")
            && waitFor(
                [&] {
                    kit.advanceMs(100);
                    return !kit.findByClass("AlertSWF") && idle();
                },
                "the animation's end");
    }
    TitleBarRecord title;
};

TEST_F(FormationsRoads, StrengtheningOpensFromTacticsStrengthensAndGoesBack)
{
    begin(kStrengthening);
    openFromTactics();
    EXPECT_EQ(title.captions.back(), "阵型强化");
    EXPECT_EQ(screen().parent(), shell::Application::interese()->mainFrame().get());
    ASSERT_EQ(screen().list->length(), 4);
    EXPECT_EQ(row(0)->txt_name->text(), "4-4-2");
    EXPECT_EQ(row(0)->txt_level->text(), "LV 30");
    // The web shows the reply's formation with its row selected, and asks nothing more.
    EXPECT_EQ(selectedRow(), row(0));
    EXPECT_EQ(countOf(1045), 0u);
    EXPECT_EQ(screen().txt_level->text(), "30级");
    EXPECT_EQ(screen().txt_money->text(), "550,000€");
    EXPECT_EQ(screen().txt_money->textColor(), 0xFF0000u); // the club holds 20,000
    EXPECT_EQ(screen().txt_energy->text(), "1200");
    EXPECT_EQ(screen().txt_rate->text(), "100%");
    EXPECT_EQ(screen().flipPageBar->pageText()->text(), "Lv 30");
    EXPECT_EQ(screen().proficiency->label()->text(), "12/400");
    EXPECT_TRUE(screen().btn_zhenxingqianghua->enable());
    std::filesystem::create_directories(
        std::filesystem::path(screenshotPath("formation_strong.png")).parent_path());

    // Too little money: the server says so.
    kit.click(screen().btn_zhenxingqianghua.get());
    ASSERT_TRUE(waitFor([&] { return countOf(1046) == 1 && idle(); }, "the refused strengthening"));
    answered();
    EXPECT_TRUE(prompted("您的资金不足，可以通过领取赞助费、建造设施和商城购买来获取资金"));
    EXPECT_EQ(screen().txt_level->text(), "30级");

    // Another row: its state comes from 1045.
    kit.click(row(1));
    ASSERT_TRUE(waitFor([&] { return countOf(1045) == 1 && idle(); }, "the row's state"));
    answered();
    EXPECT_EQ(lastBodyOf(1045)["formationid"].toString(), "2");
    EXPECT_EQ(screen().txt_level->text(), "1级");
    EXPECT_EQ(screen().txt_money->text(), "5,000€");
    EXPECT_EQ(screen().txt_money->textColor(), 0x000000u);
    ASSERT_TRUE(waitFor(
        [&] {
            kit.advanceMs(200);
            return !ui::PromptText::shared() || ui::PromptText::shared()->lines().empty();
        },
        "the message's fading"));
    EXPECT_TRUE(kit.screenshot(screenshotPath("formation_strong.png")));

    // The pager previews another level's bars only.
    const std::string attackBefore = screen().bars[0]->label()->text();
    kit.click(screen().flipPageBar->nextButton().get());
    EXPECT_EQ(screen().flipPageBar->pageText()->text(), "Lv 2");
    EXPECT_NE(screen().bars[0]->label()->text(), attackBefore);
    EXPECT_EQ(screen().txt_level->text(), "1级");

    const int updatesBefore = title.updates;
    kit.click(screen().btn_zhenxingqianghua.get());
    ASSERT_TRUE(waitFor([&] { return countOf(1046) == 2 && idle(); }, "the strengthening"));
    answered();
    EXPECT_EQ(lastBodyOf(1046)["formationid"].toInt32(), 2);
    EXPECT_EQ(screen().txt_level->text(), "2级");
    EXPECT_EQ(row(1)->txt_level->text(), "Lv 2");
    EXPECT_EQ(screen().flipPageBar->pageText()->text(), "Lv 2");
    EXPECT_EQ(title.updates, updatesBefore + 1);
    ASSERT_TRUE(celebrated());

    // Back on the tactics screen, the formation shows its new level.
    const size_t loads = countOf(2000);
    kit.click(screen().btn_fanhui.get());
    ASSERT_TRUE(
        waitFor([&] { return countOf(2000) > loads && tacticsDrawn() && idle(); }, "the tactics screen"));
    EXPECT_FALSE(screen().stage());
    EXPECT_FALSE(FacadeCollection::zhengxingQianghuaFacade().started());
    auto& tacticsScreen
        = *dynamic_cast<tactics::TacticsFacade&>(FacadeCollection::tacticsFacade()).tacticsFrame();
    bool shown = false;
    for (auto& cell : tacticsScreen.cells)
        shown = shown || (cell->data.formationid == "2" && cell->txt_level->text() == "Lv 2");
    EXPECT_TRUE(shown);
}

TEST_F(FormationsRoads, PhonesSelectTheFirstRowAndAskForIt)
{
    begin(kStrengthening, 1);
    openDirectly();
    ASSERT_TRUE(waitFor([&] { return countOf(1045) == 1 && idle(); }, "the first row's state"));
    answered();
    EXPECT_EQ(selectedRow(), row(0));
    EXPECT_EQ(lastBodyOf(1045)["formationid"].toString(), "1");
}

TEST_F(FormationsRoads, TheStrengthenButtonNeedsAClubLevelAboveTheFormations)
{
    struct Case {
        int clubLevel;
        bool enabled;
    };
    begin(kStrengthening);
    for (const Case& each : {Case {31, true}, Case {30, false}, Case {0, false}}) {
        SCOPED_TRACE(each.clubLevel);
        title.clubLevel = each.clubLevel;
        openDirectly();
        EXPECT_EQ(screen().txt_level->text(), "30级");
        EXPECT_EQ(screen().btn_zhenxingqianghua->enable(), each.enabled);
        FacadeCollection::closerFacade(FacadeCollection::zhengxingQianghuaFacade().id());
    }
}

TEST_F(FormationsRoads, RefusalCodesPickTheirMessages)
{
    struct Case {
        int errcode;
        const char* message;
    };
    const Case cases[] = {{4, "您的资金不足，可以通过领取赞助费、建造设施和商城购买来获取资金"},
        {7, "您的能量点不足"}, {8, ""}};
    std::string replies;
    for (const Case& each : cases)
        replies += std::string(replies.empty() ? "" : ", ")
            + R"({"reply": {"result": 2, "body": {"errcode": )" + std::to_string(each.errcode) + "}}}";
    begin(R"("1047": {"handler": "formationList"}, "1046": {"sequence": [)" + replies + "]}");
    openDirectly();
    size_t sent = 0;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.errcode);
        auto shown = [] { return ui::PromptText::shared() ? ui::PromptText::shared()->lines().size() : 0; };
        const size_t before = shown();
        kit.click(screen().btn_zhenxingqianghua.get());
        ++sent;
        ASSERT_TRUE(waitFor([&] { return countOf(1046) == sent && idle(); }, "the refusal"));
        answered();
        if (*each.message)
            EXPECT_TRUE(prompted(each.message));
        else
            EXPECT_LE(shown(), before);
        EXPECT_EQ(screen().txt_level->text(), "30级");
    }
}

TEST_F(FormationsRoads, AnOddReplyDrawsNoNaNNoStaleSelectionAndNoWrongRow)
{
    // Formation 3 is shown first but no row holds it, with a maximum of 0; row 1's state comes
    // back at level 0, which the table has no row for; a success names formation 2.
    begin(R"("1047": {"reply": {"result": 1, "body": {"formationList": [
            {"formationId": 1, "formationLevel": 30}, {"formationId": 2, "formationLevel": 12}],
            "formationId": 3, "formationLevel": 5, "formationProficiencyCurrent": 5,
            "formationProficiencyMax": 0, "currentCoin2": 100, "currentCoin3": 100}}},
        "1045": {"reply": {"result": 1, "body": {"formationId": 1, "formationLevel": 0,
            "formationProficiencyCurrent": 0, "formationProficiencyMax": 100,
            "currentCoin2": 100, "currentCoin3": 100}}},
        "1046": {"reply": {"result": 1, "body": {"formationId": 2, "formationLevel": 13,
            "formationProficiencyCurrent": 0, "formationProficiencyMax": 100,
            "currentCoin2": 100, "currentCoin3": 100}}})");
    openDirectly();
    EXPECT_EQ(selectedRow(), nullptr);
    EXPECT_EQ(screen().proficiency->label()->text(), "0/0");
    EXPECT_EQ(screen().txt_level->text(), "5级");

    kit.click(screen().btn_zhenxingqianghua.get());
    ASSERT_TRUE(waitFor([&] { return countOf(1046) == 1 && idle(); }, "the strengthening"));
    answered();
    EXPECT_EQ(row(0)->txt_level->text(), "LV 30");
    EXPECT_EQ(row(1)->txt_level->text(), "Lv 13");
    EXPECT_EQ(selectedRow(), nullptr);
    ASSERT_TRUE(celebrated());

    kit.click(row(0));
    ASSERT_TRUE(waitFor([&] { return countOf(1045) == 1 && idle(); }, "the row's state"));
    answered();
    EXPECT_EQ(screen().txt_level->text(), "0级");
    EXPECT_EQ(screen().txt_money->text(), "--");
    EXPECT_EQ(screen().txt_energy->text(), "--");
    EXPECT_EQ(screen().txt_desc->text(), "");
    EXPECT_FALSE(screen().bmp_formationImg->bitmapData());
    EXPECT_FALSE(screen().btn_zhenxingqianghua->enable());
    for (auto& bar : screen().bars)
        EXPECT_EQ(bar->label()->text(), "0%");
}

TEST_F(FormationsRoads, DisposeTakesAwayOnlyTheStrengtheningScreen)
{
    begin(kStrengthening);
    openDirectly();
    auto other = std::make_shared<platform::display::Sprite>();
    shell::Application::interese()->mainFrame()->addChild(other);
    module().dispose();
    EXPECT_FALSE(screen().parent());
    EXPECT_EQ(other->parent(), shell::Application::interese()->mainFrame().get());
    shell::Application::interese()->mainFrame()->removeChild(other.get());
}

} // namespace
