// The login award end to end: the pop-up that opens by itself after the
// web sign-in and from the shortcut bar, its day boxes and goods, the
// claim and the tutorial's step after it; against the stand-in server.
#include "RewardsRoads.h"

#include "modules/rewards/LoginAward.h"
#include "shell/framework/EventBus.h"
#include "shell/records/UserConfig.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using rewards::LoginAwardFrame;
using shell::FacadeCollection;
using shell::UserConfig;

std::string state(int days, bool receive, const std::string& extra = "")
{
    return R"({"reply": {"result": 1, "body": {"days": )" + std::to_string(days) + R"(, "receive": )"
        + (receive ? "true" : "false") + extra + "}}}";
}

// Keeps the bodies offered on behalf of the login award and drops offers from other callers, so
// the length of the list counts the award's offers alone.
struct SharePromptRecord : shell::calls::SharePrompt {
    std::vector<platform::Value> offered;
    void offer(shell::calls::ShareCaller caller, const platform::Value& body) override
    {
        if (caller == shell::calls::ShareCaller::LoginAward)
            offered.push_back(body);
    }
};

class LoginAwardRoads : public rewards::roads::RewardsRoads {
protected:
    void SetUp() override
    {
        RewardsRoads::SetUp();
        // Each event becomes one line of text: its type, and its data behind a blank when that is
        // a number. A new_Mission event carrying 1 is heard as "new_Mission 1", a new_begin
        // without a number as "new_begin".
        for (std::string_view name : {"new_begin", "new_Mission", "new_Clear"})
            m_ears.push_back(shell::EventBus::addEvent(name, [this](shell::BaseEvent& event) {
                heard.push_back(std::string(event.type())
                    + (event.data().isNumber() ? " " + event.data().toString() : ""));
            }));
    }
    void TearDown() override
    {
        // The listeners write into this fixture through the captured pointer, so their tokens go
        // before the base fixture is taken down.
        m_ears.clear();
        RewardsRoads::TearDown();
    }
    LoginAwardFrame& popup()
    {
        // Precondition: the frame exists, as after shown() has been true. The pointer from frame()
        // is dereferenced unchecked, while a facade of another type makes the reference cast
        // throw.
        return *dynamic_cast<rewards::LoginAwardFacade&>(FacadeCollection::loginAwardFacade()).frame();
    }
    bool shown()
    {
        auto& module = dynamic_cast<rewards::LoginAwardFacade&>(FacadeCollection::loginAwardFacade());
        // The order matters: the frame is asked for its stage only once it is known to exist.
        return module.started() && module.frame() && module.frame()->stage();
    }
    int answers()
    {
        auto& module = dynamic_cast<rewards::LoginAwardFacade&>(FacadeCollection::loginAwardFacade());
        // Counts 0 while there is no mediator, so open() can take its starting count before the
        // award has ever been shown.
        return module.med() ? module.med()->answers() : 0;
    }
    // Opens the award from the shortcut bar and waits for its state.
    void open()
    {
        // The count is taken before the click; taken after it, an answer that came at once would
        // be part of the baseline and the wait would run out. A failed ASSERT_TRUE returns from
        // this helper only.
        const int before = answers();
        clickButton("loginaward");
        ASSERT_TRUE(waitFor([&] { return shown() && answers() > before && idle(); }, "the login award"));
        kit.stepFrames(1);
    }
    void claim()
    {
        // Same baseline rule as in open(). The wait ends with the answer, not with the pop-up
        // closing, so a test that expects the close waits for that itself.
        const int before = answers();
        clickButton("btn_get");
        ASSERT_TRUE(waitFor([&] { return answers() > before && idle(); }, "the claim's answer"));
        kit.stepFrames(2);
    }
    std::vector<std::string> boxes()
    {
        std::vector<std::string> out;
        for (size_t i = 0; i < 5; ++i)
            out.push_back(popup().box(i));
        return out;
    }

    // Events in the order they were fired. The listeners live for the whole test, so a test with
    // several rounds has to clear this between them.
    std::vector<std::string> heard;
    SharePromptRecord share;

private:
    std::vector<platform::ListenerToken> m_ears;
};

// What box() reports for a day already taken and for the day that can be claimed now; a day still
// to come reports an empty text.
const std::string kTaken = "AwardState1";
const std::string kToday = "AwardState0";

TEST_F(LoginAwardRoads, OpensByItselfAfterSignInAndClaimsTheDay)
{
    // Both codes are served by handlers instead of fixed replies, because the claim has to change
    // the next state: day 3 is open at first and must come back as taken when the award is
    // reopened below.
    signIn(R"("1043": {"handler": "loginAwardClaim"})", 2, R"({"handler": "loginAwardState"})");
    // The sign-in asked once, the award's showing once more.
    ASSERT_TRUE(waitFor(
        [&] { return shown() && countOf(1044) == 2 && answers() == 1 && idle(); }, "the award by itself"));
    kit.stepFrames(1);
    EXPECT_EQ(popup().txt_days->text(), "3");
    EXPECT_EQ(boxes(), (std::vector<std::string> {kTaken, kTaken, kToday, "", ""}));
    EXPECT_EQ(popup().rowShown(), 3);
    EXPECT_TRUE(popup().btn_get->enable());
    // The area over box 4 previews day 4; boxes and button stay.
    ASSERT_TRUE(kit.click(popup().spot[3].get()));
    EXPECT_EQ(popup().rowShown(), 4);
    EXPECT_EQ(boxes(), (std::vector<std::string> {kTaken, kTaken, kToday, "", ""}));
    claim();
    EXPECT_TRUE(prompted("您已成功领取每日奖励，物品已发放到您的仓库中"));
    ASSERT_TRUE(waitFor([&] { return !FacadeCollection::loginAwardFacade().started(); }, "the close"));
    // The next opening shows the day taken and the claim off.
    open();
    EXPECT_EQ(boxes(), (std::vector<std::string> {kTaken, kTaken, kTaken, "", ""}));
    EXPECT_FALSE(popup().btn_get->enable());
}

TEST_F(LoginAwardRoads, TheRunIsDrawnFromItsDayCount)
{
    // The expected drawing follows one rule: the count is held between 1 and 5, the boxes before
    // that day are taken, and the day's own box is open if receive is true and taken if not. Nine
    // days with receive true give four taken boxes, an open fifth and row 5. The text still shows
    // the raw count, 9 or -4.
    struct Case {
        int days;
        bool receive;
        std::vector<std::string> boxes;
        int row;
    };
    const Case cases[] = {
        {1, true, {kToday, "", "", "", ""}, 1},
        {3, false, {kTaken, kTaken, kTaken, "", ""}, 3},
        {9, true, {kTaken, kTaken, kTaken, kTaken, kToday}, 5},
        {9, false, {kTaken, kTaken, kTaken, kTaken, kTaken}, 5},
        // A count below 1 is taken as day 1.
        {0, true, {kToday, "", "", "", ""}, 1},
        {-4, false, {kTaken, "", "", "", ""}, 1},
    };
    std::string replies;
    // The replies are joined in case order, and the loop below uses up one per opening. The reply
    // put in front of them, with receive false, is for the request made at sign-in; without it
    // each case would get its neighbour's state.
    for (const Case& c : cases)
        replies += (replies.empty() ? "" : ", ") + state(c.days, c.receive);
    signIn(
        R"("1044": {"sequence": [{"reply": {"result": 1, "body": {"receive": false}}}, )" + replies + "]}");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        open();
        EXPECT_EQ(popup().txt_days->text(), std::to_string(c.days));
        EXPECT_EQ(boxes(), c.boxes);
        EXPECT_EQ(popup().rowShown(), c.row);
        EXPECT_EQ(popup().btn_get->enable(), c.receive);
        // The award has to be fully closed before the next round, so that the next click opens it
        // anew and draws the next state of the sequence.
        clickButton("btn_close");
        ASSERT_TRUE(waitFor([&] { return !FacadeCollection::loginAwardFacade().started(); }, "the close"));
    }
}

TEST_F(LoginAwardRoads, TheTutorialStepDecidesWhetherThePopUpStays)
{
    // The flags and the arrow are the tutorial's position before the claim; the rest is what the
    // claim must cause. With stages one and two set and the arrow at 5, the claim fires
    // new_Mission 3, moves the arrow to 3 and leaves the pop-up open.
    struct Case {
        const char* what;
        bool battle, one, two, three;
        int arrow;
        std::vector<std::string> heard;
        bool staysOpen;
        int arrowAfter;
    };
    const Case cases[] = {
        {"first match pending", true, false, false, false, 1, {"new_begin"}, false, 1},
        {"stage one", false, true, false, false, 1, {"new_Mission 1"}, true, 1},
        {"stage one passed, stage two", false, true, true, false, 5, {"new_Mission 3"}, true, 3},
        {"stage three", false, false, false, true, 11, {"new_Mission 11"}, true, 11},
        {"stage three passed", false, false, false, true, 19, {"new_Clear"}, false, 19},
        {"no stage", false, false, false, false, 1, {}, false, 1},
    };
    signIn(R"("1044": {"sequence": [{"reply": {"result": 1, "body": {"receive": false}}}, )" + state(7, true)
        + R"(]},
        "1043": {"reply": {"result": 1}})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // These settings are static and outlive a round, so all five are written each time; one
        // left out would carry over from the case before.
        UserConfig::set_battleResult(c.battle);
        UserConfig::set_oneTaskResult(c.one);
        UserConfig::set_twoTaskResult(c.two);
        UserConfig::set_threeTaskResult(c.three);
        UserConfig::MissionArrow = c.arrow;
        heard.clear();
        open();
        claim();
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(UserConfig::MissionArrow, c.arrowAfter);
        // A claim at day 7 paints all five boxes taken.
        EXPECT_EQ(boxes(), (std::vector<std::string>(5, kTaken)));
        // Read without a wait: claim() has already stepped two frames after the answer.
        EXPECT_EQ(FacadeCollection::loginAwardFacade().started(), c.staysOpen);
        if (c.staysOpen) {
            EXPECT_FALSE(popup().btn_get->enable());
            clickButton("btn_close");
            ASSERT_TRUE(
                waitFor([&] { return !FacadeCollection::loginAwardFacade().started(); }, "the close"));
        }
    }
    EXPECT_FALSE(UserConfig::threeTaskResult());
}

TEST_F(LoginAwardRoads, ARefusedClaimSaysSoAndCloses)
{
    // Result 3 stands for a refusal here: requestLoginAwardClaim reports anything but 1 as false,
    // and the pop-up then says the day was already claimed.
    signIn(R"("1044": {"sequence": [{"reply": {"result": 1, "body": {"receive": false}}}, )" + state(2, true)
        + R"(]},
        "1043": {"reply": {"result": 3}})");
    open();
    claim();
    EXPECT_TRUE(prompted("您已领取过今天的奖励"));
    ASSERT_TRUE(waitFor([&] { return !FacadeCollection::loginAwardFacade().started(); }, "the close"));
}

TEST_F(LoginAwardRoads, TheWebEditionOffersTheSharePromptFirst)
{
    signIn(R"("1044": {"sequence": [{"reply": {"result": 1, "body": {"receive": false}}}, )"
        + state(2, false, R"(, "openPanlResult": {"causeId": 5, "userUUid": "u1", "eneUUid": ""})") + "]}");
    // Provided after the sign-in and before the opening, so the single offer expected below
    // belongs to open().
    wiring->context().calls.provide<shell::calls::SharePrompt>(&share);
    open();
    ASSERT_EQ(share.offered.size(), 1u);
    EXPECT_EQ(share.offered[0]["openPanlResult"]["causeId"].toInt32(), 5);
    EXPECT_EQ(popup().txt_days->text(), "2");
    // The record is a member of this fixture and is destroyed before the base fixture's members,
    // so it is withdrawn while both still exist.
    wiring->context().calls.provide<shell::calls::SharePrompt>(nullptr);
}

TEST_F(LoginAwardRoads, ScreenshotOfThePopUp)
{
    signIn(R"("1043": {"handler": "loginAwardClaim"})", 2, R"({"handler": "loginAwardState"})", false);
    // Waits for a goods icon to have its bitmap as well, or the picture could be taken with empty
    // boxes.
    ASSERT_TRUE(waitFor([&] { return shown() && popup().icon[1]->bitmapData() && idle(); }, "the award"));
    kit.stepFrames(2);
    shot("rewards_loginaward.png");
}

} // namespace
