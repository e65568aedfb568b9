// The rewards family's end-to-end fixture: the real client signed in on
// the web road under the main screen, against the stand-in server with the
// demo world's reward answers, or a test's own.
#pragma once

#include "harness/CallRecords.h"
#include "harness/FamilyTest.h"

#include "platform/display/MouseEvent.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/framework/FamilyCalls.h"
#include "ui/boxes/PromptText.h"
#include "ui/kit/ModuleContext.h"

#include <string>
#include <string_view>
#include <vector>

namespace rewards::roads {

using e2e::TitleBarRecord;

// A returning web club at its main screen; RULES answer the reward requests.
inline std::string scenario(const std::string& rules, const std::string& loginAward = "")
{
    return R"({"accounts": [{"openid": "web-demo", "club": "网页队"}], "requests": {
        "1050": {"handler": "signInOpenId"},
        "1044": )"
        + (loginAward.empty() ? std::string(R"({"reply": {"result": 1, "body": {"receive": false}}})")
                              : loginAward)
        + R"(,
        "2002": {"handler": "clubSummary"}, "3113": {"handler": "energyTopUp"},
        "3070": {"reply": {"result": 1, "body": {"taskInfo": [], "taskNum": 0}}},
        "30": {"handler": "mainButtons"}, "3073": {"handler": "onlineState"})"
        + (rules.empty() ? "" : ",\n" + rules) + "}}";
}

class RewardsRoads : public e2e::FamilyTest {
protected:
    // Signs in on the web road (channel TERRACE) and waits for the main screen.
    void signIn(
        const std::string& rules, int terrace = 2, const std::string& loginAward = "", bool record = true)
    {
        start(scenario(rules, loginAward), 0, terrace, {"--openid=web-demo"});
        if (record)
            wiring->context().calls.provide<shell::calls::TitleBar>(&title);
        ASSERT_TRUE(
            waitFor([&] { return shell::FacadeCollection::mainInterFaceFacade().started() && idle(); },
                "the main screen"));
    }
    size_t pages() const { return page.calls().size(); }

    TitleBarRecord title;
};

} // namespace rewards::roads
