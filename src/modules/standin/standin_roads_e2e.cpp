// The placeholders of the modules not built yet, end to end: each opens
// under its own id through the registry, in the main screen's place or over
// it, and its back button leads to the main screen; a restart takes it away.
#include "harness/FamilyTest.h"
#include "harness/StandInServer.h"

#include "modules/standin/StandInFacade.h"
#include "modules/standin/names.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/root/Application.h"
#include "ui/components/ScreenParts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using shell::FacadeCollection;
using standin::StandInFrame;

class StandInRoads : public e2e::FamilyTest {
protected:
    // Signed in as the demo world's account, at the main screen.
    void atMainScreen()
    {
        std::ifstream file(e2e::demoScenarioPath());
        start(std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>()), 0, 1);
        ASSERT_TRUE(waitFor([&] { return kit.findByName("LoginFrame") && !kit.findByName("LoadFrame"); },
            "the sign-in screen"));
        typeInto("txt_name", "demo01");
        typeInto("txt_password", "demo01");
        clickButton("btn_login");
        ASSERT_TRUE(waitFor([&] { return mainShowing() && idle(); }, "the main screen"));
    }
    bool mainShowing()
    {
        auto* tiles = kit.findByName("MainInterfaceFrame");
        return FacadeCollection::mainInterFaceFacade().started() && tiles && tiles->stage();
    }
    StandInFrame* shown() { return find<standin::StandInFrame>(standin::names::frame); }
    static std::vector<standin::StandInFacade*> standIns()
    {
        std::vector<standin::StandInFacade*> all;
        for (const auto& entry : FacadeCollection::table())
            if (auto* module = dynamic_cast<standin::StandInFacade*>(FacadeCollection::byField(entry.field)))
                all.push_back(module);
        return all;
    }
};

TEST_F(StandInRoads, EveryPlaceholderOpensUnderItsIdInThePlaceOfTheMainScreenOrOverIt)
{
    atMainScreen();
    auto* mainLayer = shell::Application::interese()->mainFrame().get();
    auto* popUps = shell::Application::interese()->popupManager().popUpLayer().get();
    const auto modules = standIns();
    if (modules.empty())
        GTEST_SKIP() << "every module is built: no placeholder is left";
    for (auto* module : modules) {
        SCOPED_TRACE(module->field());
        // In its place: the main screen closed first.
        FacadeCollection::closerFacade(FacadeCollection::mainInterFaceFacade().id());
        FacadeCollection::startFacade(module->id());
        ASSERT_TRUE(waitFor([&] { return shown() && shown()->stage(); }, "the placeholder"));
        EXPECT_EQ(shown()->parent(), mainLayer);
        EXPECT_EQ(shown()->form(), StandInFrame::Form::Screen);
        EXPECT_NE(kit.findByText(module->id()), nullptr);
        clickButton(standin::names::back);
        ASSERT_TRUE(
            waitFor([&] { return !module->started() && mainShowing() && idle(); }, "the main screen"));
        EXPECT_EQ(shown(), nullptr);

        // Over it: the main screen stays.
        FacadeCollection::startFacade(module->id());
        ASSERT_TRUE(waitFor([&] { return shown() && shown()->stage(); }, "the placeholder pop-up"));
        EXPECT_EQ(shown()->parent(), popUps);
        EXPECT_EQ(shown()->form(), StandInFrame::Form::PopUp);
        clickButton(standin::names::back);
        ASSERT_TRUE(waitFor([&] { return !module->started(); }, "the pop-up gone"));
        EXPECT_EQ(shown(), nullptr);
        EXPECT_TRUE(mainShowing());
        EXPECT_EQ(mainLayer->numChildren(),
            4); // the tiles, the bar, the drawer and the missions, nothing left behind
    }
}

TEST_F(StandInRoads, ThePartsShownWithTheMainScreenAndTheSignInRoadGetNoPlaceholder)
{
    atMainScreen();
    for (const char* field : {"lumora", "loadFacade", "titleFacade", "mainInterFaceFacade", "friendFacade",
             "creatTeamFacade", "newUserFacade", "guanggao", "missionFacade", "matchOverFacade"}) {
        SCOPED_TRACE(field);
        EXPECT_EQ(dynamic_cast<standin::StandInFacade*>(FacadeCollection::byField(field)), nullptr);
    }
    // The missions and the friend drawer started with the main screen show no placeholder.
    EXPECT_EQ(shown(), nullptr);
}

TEST_F(StandInRoads, ARestartTakesAnOpenPlaceholderAway)
{
    atMainScreen();
    // A module not built yet, which the restart disposes as the one opened last.
    const auto modules = standIns();
    if (modules.empty())
        GTEST_SKIP() << "every module is built: no placeholder is left";
    standin::StandInFacade* module = modules.front();
    FacadeCollection::startFacade(module->id());
    ASSERT_TRUE(waitFor([&] { return shown() && shown()->stage(); }, "the placeholder"));
    ui::restartClient();
    ASSERT_TRUE(waitFor([&] { return kit.findByName("LoginFrame") && !kit.findByName("LoadFrame"); },
        "the sign-in screen again"));
    EXPECT_FALSE(module->started());
    EXPECT_EQ(shown(), nullptr);
}

} // namespace
