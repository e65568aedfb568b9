// The rewards family's end-to-end fixture: the real client signed in on
// the web road under the main screen, against the stand-in server with the
// demo world's reward answers, or a test's own.
#pragma once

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

struct TitleBarRecord : shell::calls::TitleBar {
    int updates = 0;
    void update() override { ++updates; }
};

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
    // The texts of the message line, oldest first (without the line's own trailing blank).
    std::vector<std::string> promptLines()
    {
        std::vector<std::string> out;
        if (auto* line = ui::PromptText::shared())
            for (const auto& shown : line->lines()) {
                std::string text = shown->label->text();
                out.push_back(text.empty() ? text : text.substr(0, text.size() - 1));
            }
        return out;
    }
    // A tap that reaches the control whatever it shows (a second quick tap).
    void tap(platform::display::DisplayObject* control)
    {
        ASSERT_NE(control, nullptr);
        platform::display::MouseEvent click(platform::display::MouseEvent::CLICK);
        control->dispatchEvent(click);
    }
    size_t pages() const { return page.calls().size(); }

    TitleBarRecord title;
};

} // namespace rewards::roads
