/*
 * Checks the share prompt against a five-row table and a page bridge that records its calls as
 * text. The first two tests feed show() directly and look at the recorded calls; the later two
 * cover the guards through passes() and the path from offer() to the page. The guards read the
 * static GameConfig, so the tests that depend on it set both fields first and reset them at the
 * end.
 */
#include "modules/title/SharePrompt.h"

#include "data/ClientData.h"
#include "platform/device/PageBridge.h"
#include "shell/records/GameConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::Value;

// One row per trigger value, and one with a value that asks for nothing.
constexpr data::Openpanl kRows[] = {
    {1, 1001, -1, -1, 2, 1, 1, "等级5", 1, "a", "好友邀请", "经理等级达到5级", "快来一起玩。"},
    {2, 1002, -1, -1, 1, 1, 1, "等级10", 2, "brag", "好友炫耀", "经理等级达到10级", "我到10级了。"},
    {3, 1003, -1, -1, 3, 1, 1, "等级15", 3, "pk", "好友挑战", "经理等级达到15级", "我到15级了。"},
    {4, 9003, 9, 5, 4, 1, 1, "冠军", 4, "a", "分享", "华丽的联赛冠军", "我获得了5次联赛冠军。"},
    {5, 7001, 9, 5, 4, 1, 1, "其他", 7, "a", "其他", "其他", "其他"},
};

// Builds an openPanlResult whose two user ids stay fixed, so a case varies in causeId alone and
// the expected calls can spell out "u0001" and "u0042".
Value prompt(Value causeId)
{
    Value out = Value::object();
    out.set("causeId", std::move(causeId));
    out.set("userUUid", "u0001");
    out.set("eneUUid", "u0042");
    return out;
}

TEST(SharePrompt, TheTriggerValuePicksThePageCall)
{
    data::ClientData tables(data::TableSources().use<data::Openpanl>(kRows));
    struct Case {
        Value causeId;
        std::vector<std::string> calls;
    };
    // The expected texts hold the arguments in the order the page gets them. In the two brag cases
    // the empty text before "u0042" is the fourth argument, so its place is checked as well.
    const Case cases[] = {
        {1001, {R"(invite("u0001"))"}},
        {"1001", {R"(invite("u0001"))"}}, // the key as text
        {1002, {R"(brag("brag", "经理等级达到10级", "我到10级了。", "", "u0042"))"}},
        {1003, {R"(brag("pk", "经理等级达到15级", "我到15级了。", "", "u0042"))"}},
        {9003, {R"(sendStory("华丽的联赛冠军", "我获得了5次联赛冠军。"))"}},
        {7001, {}}, // a trigger value of no kind
        {424242, {}}, // no such row: nothing, quietly
        {Value(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.causeId.dump());
        // A new page for each case, so calls() holds what this case alone produced.
        platform::RecordingPageBridge page;
        title::SharePrompt share(page, tables);
        share.show(prompt(c.causeId));
        EXPECT_EQ(page.calls(), c.calls);
    }
}

TEST(SharePrompt, EveryPromptIsMadeAgainAndAnythingButAnObjectIsIgnored)
{
    data::ClientData tables(data::TableSources().use<data::Openpanl>(kRows));
    platform::RecordingPageBridge page;
    title::SharePrompt share(page, tables);
    share.show(prompt(1001));
    share.show(prompt(1001));
    share.show(Value(1001));
    share.show(Value::array());
    // Both prompts for 1001 count, since show() keeps no memory of earlier ones; the bare number
    // and the array add nothing.
    EXPECT_EQ(page.calls().size(), 2u);
    // A page that is not there fails the call; the prompt goes on quietly.
    page.isAvailable = false;
    share.show(prompt(1002));
    // The recording page counts the failed call too, so the total goes from 2 to 3.
    EXPECT_EQ(page.calls().size(), 3u);
}

TEST(SharePrompt, EachCallerHasItsGuard)
{
    using enum shell::calls::ShareCaller;
    using shell::GameConfig;
    struct Case {
        const char* what;
        int client;
        int terrace;
        Value causeId;
        // By caller: title bar, login award, signing, league sign-up, match result.
        bool passes[5];
    };
    // The numbers after the label are client and terrace. With terrace at 1 the two league and
    // match callers drop out, a causeId of 0 or below stops signing alone, and a client of 1 stops
    // all five.
    const Case cases[] = {
        {"web", 0, 0, 1001, {true, true, true, true, true}},
        {"own-account web", 0, 1, 1001, {true, true, true, false, false}},
        {"web, causeId 0", 0, 0, 0, {true, true, false, true, true}},
        {"web, causeId -3 as text", 0, 0, "-3", {true, true, false, true, true}},
        {"phone", 1, 0, 1001, {false, false, false, false, false}},
        {"phone own-account", 1, 1, 1001, {false, false, false, false, false}},
    };
    // Shares its index with Case::passes, so both lists have to keep the same order.
    const shell::calls::ShareCaller callers[] = {TitleBar, LoginAward, Signing, LeagueSignUp, MatchResult};
    for (const Case& c : cases) {
        GameConfig::client = c.client;
        GameConfig::terrace = c.terrace;
        Value body = Value::object();
        body.set("openPanlResult", prompt(c.causeId));
        for (size_t i = 0; i < std::size(callers); ++i) {
            SCOPED_TRACE(std::string(c.what) + " / caller " + std::to_string(i));
            EXPECT_EQ(title::SharePrompt::passes(callers[i], body), c.passes[i]);
        }
    }
    // A body without a prompt, or no object, passes nowhere.
    GameConfig::client = 0;
    GameConfig::terrace = 0;
    for (const Value& body : {Value::object(), Value(7), Value::array()})
        EXPECT_FALSE(title::SharePrompt::passes(TitleBar, body));
    // The fields are static and would otherwise carry over into tests run later in the same
    // process.
    GameConfig::reset();
}

TEST(SharePrompt, AnOfferThatPassesShowsThePrompt)
{
    data::ClientData tables(data::TableSources().use<data::Openpanl>(kRows));
    platform::RecordingPageBridge page;
    title::SharePrompt share(page, tables);
    Value body = Value::object();
    body.set("openPanlResult", prompt(1001));
    shell::GameConfig::client = 0;
    // With terrace at 1 the league offer is held back, while signing passes because 1001 is above
    // 0. The single expected call therefore comes from the second offer.
    shell::GameConfig::terrace = 1;
    share.offer(shell::calls::ShareCaller::LeagueSignUp, body); // not on the own-account edition
    share.offer(shell::calls::ShareCaller::Signing, body);
    shell::GameConfig::reset();
    EXPECT_EQ(page.calls(), (std::vector<std::string> {R"(invite("u0001"))"}));
}

} // namespace
