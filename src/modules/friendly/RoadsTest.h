// What the family's end-to-end roads share: the client on the demo world
// signed in on the web edition, the opponent list opened from the registry,
// the title bar's captions, the floating lines, the message boxes and the
// screenshots.
#pragma once

#include "modules/friendly/MatchFacde.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/root/Application.h"
#include "tests/e2e/harness/FamilyTest.h"
#include "tests/e2e/harness/StandInServer.h"
#include "ui/boxes/Alert.h"
#include "ui/boxes/PromptText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace friendly::testing {

struct TitleBarRecord : shell::calls::TitleBar {
    std::vector<std::string> captions;
    int updates = 0;
    void changStatus(std::string_view caption) override { captions.emplace_back(caption); }
    void update() override { ++updates; }
};

class RoadsTest : public e2e::FamilyTest {
protected:
    // Signs in on the demo world with RULES, leaves the main screen and
    // opens the opponent list.
    void openList(const std::string& rules = "{}", int terrace = 2)
    {
        using shell::FacadeCollection;
        start(e2e::demoScenario(rules), 0, terrace, {"--openid=web-demo"});
        wiring->context().calls.provide<shell::calls::TitleBar>(&title);
        ASSERT_TRUE(waitFor(
            [&] { return FacadeCollection::mainInterFaceFacade().started() && idle(); }, "the main screen"));
        FacadeCollection::closerFacade(FacadeCollection::mainInterFaceFacade().id());
        const size_t before = countOf(1031);
        FacadeCollection::startFacade(FacadeCollection::matchFacade().id());
        ASSERT_TRUE(
            waitFor([&] { return countOf(1031) > before && idle() && list().rowAt(0); }, "the opponents"));
        kit.stepFrames(2);
    }
    MatchFacde& module() { return dynamic_cast<MatchFacde&>(shell::FacadeCollection::matchFacade()); }
    TeamListFrame& list() { return *module().listFrame(); }
    platform::display::DisplayObjectContainer& mainLayer()
    {
        return *shell::Application::interese()->mainFrame();
    }
    bool prompted(std::string_view text)
    {
        auto* line = ui::PromptText::shared();
        if (!line)
            return false;
        for (const auto& shown : line->lines())
            if (shown->label->text().starts_with(std::string(text)))
                return true;
        return false;
    }
    void closeBox(std::string_view text)
    {
        auto* shown = box(text);
        ASSERT_NE(shown, nullptr) << text;
        kit.click(shown->btn_ok.get());
        kit.stepFrames(2);
    }
    void shot(const std::string& name)
    {
        std::filesystem::create_directories(std::filesystem::path(screenshotPath(name)).parent_path());
        EXPECT_TRUE(kit.screenshot(screenshotPath(name)));
    }
    TitleBarRecord title;
};

} // namespace friendly::testing
