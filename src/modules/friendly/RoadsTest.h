// What the family's end-to-end roads share: the client on the demo world
// signed in on the web edition, the opponent list opened from the registry,
// the title bar's captions, the floating lines, the message boxes and the
// screenshots.
#pragma once

#include "modules/friendly/MatchFacde.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/root/Application.h"
#include "tests/e2e/harness/CallRecords.h"
#include "tests/e2e/harness/FamilyTest.h"
#include "tests/e2e/harness/StandInServer.h"
#include "ui/boxes/Alert.h"
#include "ui/boxes/PromptText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace friendly::testing {

using e2e::TitleBarRecord;

class RoadsTest : public e2e::FamilyTest {
protected:
    // Signs in on the demo world with RULES, leaves the main screen and
    // opens the opponent list.
    void openList(const std::string& rules = "{}", int terrace = 2)
    {
        using shell::FacadeCollection;
        start(e2e::demoScenario(rules), 0, terrace, {"--openid=web-demo"});
        wiring->context().calls.provide<shell::calls::TitleBar>(&title);
        ASSERT_TRUE(waitForMainScreen());
        FacadeCollection::closerFacade(FacadeCollection::mainInterFaceFacade().id());
        const size_t before = countOf(1031);
        FacadeCollection::startFacade(FacadeCollection::matchFacade().id());
        ASSERT_TRUE(
            waitFor([&] { return countOf(1031) > before && idle() && list().rowAt(0); }, "the opponents"));
        kit.stepFrames(2);
    }
    MatchFacde& module() { return dynamic_cast<MatchFacde&>(shell::FacadeCollection::matchFacade()); }
    TeamListFrame& list() { return *module().listFrame(); }
    TitleBarRecord title;
};

} // namespace friendly::testing
