/*
 * Tests reading scenarios from JSON and playing them, mostly without a server: envelopes go
 * straight into ScenarioPlayer::answer and the replies are inspected. The first group checks error
 * messages, fault spellings and body matching; the second checks rule choice, sequences, copies,
 * expected order and forced faults. The tests with handlers run small stories, such as founding a
 * club or claiming gifts and missions, in which each request builds on the world the earlier ones
 * left. Their order therefore matters, while each test starts from its own player and its own
 * world in memory.
 */
#include "devserver/Handlers.h"
#include "devserver/Scenario.h"
#include "devserver/ScenarioPlayer.h"

#include <gtest/gtest.h>

using namespace devserver;
using platform::Value;

namespace {

// Builds what the client would send. No account is named here; tests that act as one overwrite
// userUUID with the value they got at sign-in or registration.
Value envelope(uint32_t code, Value body = nullptr)
{
    Value out = Value::object();
    out.set("userUUID", "");
    out.set("processCode", code);
    out.set("body", std::move(body));
    return out;
}

// Parses a JSON literal by placing it as the body of a reply and taking it out again, so the
// tests' values go through the same reader as a scenario's. The text must be a complete JSON
// value; if it is not, the expectation fails and an undefined value comes back.
Value bodyOf(const char* json)
{
    auto scenario
        = Scenario::fromJson(std::string(R"({"requests":{"1":{"reply":{"result":1,"body":)") + json + "}}}}");
    EXPECT_TRUE(scenario) << scenario.error();
    return scenario ? scenario->requests.at(1)[0].steps[0].reply["body"] : Value();
}

// Compares whole messages, since the path at their front is what leads a scenario's writer to the
// fault. A lone rule is named requests.15, the second of a list requests.15[1], and the limit of
// 600000 is ten minutes in milliseconds.
TEST(Scenario, BadScenariosSayWhereTheFaultIs)
{
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {R"([])", "a scenario is a JSON object"},
        {R"({"requests": {"abc": {"reply": {}}}})", "requests.abc: not a process code"},
        {R"({"requests": {"15": {}}})",
            "requests.15: give \"reply\", \"handler\" or a \"fault\" that needs no reply"},
        {R"({"requests": {"15": {"reply": 1}}})",
            "requests.15.reply: a reply is an object (with \"result\" and \"body\")"},
        {R"({"requests": {"15": {"reply": {}, "handler": "signIn"}}})",
            "requests.15: give one of \"reply\" and \"handler\", not both"},
        {R"({"requests": {"15": [{"reply": {}}, {"reply": {}, "fault": "slow"}]}})",
            "requests.15[1].fault: unknown kind \"slow\""},
        {R"({"requests": {"15": {"reply": {}, "fault": "delay"}}})",
            "requests.15.fault: a delay needs \"ms\""},
        {R"({"requests": {"15": {"reply": {}, "fault": {"kind": "stall", "ms": -4}}}})",
            "requests.15.fault.ms: a number of milliseconds from 0 to 600000"},
        {R"({"requests": {"15": {"fault": "truncate"}}})",
            "requests.15: a truncate fault needs a \"reply\" or \"handler\""},
        {R"({"requests": {"15": {"sequence": []}}})", "requests.15.sequence: a non-empty list of steps"},
        {R"({"requests": {"15": {"when": 3, "reply": {}}}})", "requests.15.when: an object of body fields"},
        {R"({"expect": [15, "x"]})", "expect[1]: not a process code"},
        {R"({"gateway": "gateway"})", "gateway: a path starting with \"/\""},
        {R"({"accounts": [{"password": "x"}]})",
            "accounts[0]: an object with a \"username\" or an \"openid\""},
        {R"({"requests": )",
            "line 1, column 14: syntax error while parsing value - unexpected end of input; expected '[', "
            "'{', or a literal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto scenario = Scenario::fromJson(c.json);
        // Stops at the first case that is accepted, because there would be no message to compare.
        ASSERT_FALSE(scenario);
        EXPECT_EQ(scenario.error(), c.error);
    }
}

// Covers both spellings and both groups of kinds: close and status stand without a reply, while
// the delay has to bring one.
TEST(Scenario, FaultsReadFromANameOrAnObject)
{
    auto scenario = Scenario::fromJson(R"({"requests": {
        "1": {"fault": "close"},
        "2": {"reply": {"result": 1}, "fault": {"kind": "delay", "ms": 250}},
        "3": {"fault": {"kind": "status", "code": "Server.Busy", "description": "later"}}
    }})");
    ASSERT_TRUE(scenario) << scenario.error();
    EXPECT_EQ(scenario->requests.at(1)[0].steps[0].fault.kind, FaultKind::Close);
    EXPECT_EQ(scenario->requests.at(2)[0].steps[0].fault.kind, FaultKind::Delay);
    EXPECT_EQ(scenario->requests.at(2)[0].steps[0].fault.ms, 250);
    EXPECT_EQ(scenario->requests.at(3)[0].steps[0].fault.code, "Server.Busy");
    EXPECT_EQ(scenario->requests.at(3)[0].steps[0].fault.description, "later");
}

// The pairs mark the edges of the matching: an empty `when` takes even a null body, the number 7
// equals the text "7", a missing member is a mismatch, and extra members of the body are ignored
// at the top and inside page.
TEST(Scenario, WhenMatchesBodyFieldsLooselyAndObjectsMemberByMember)
{
    struct Case {
        const char* when;
        const char* body;
        bool matches;
    };
    const Case cases[] = {
        {R"({})", R"(null)", true},
        {R"({"username": "demo01"})", R"({"username": "demo01", "password": "x"})", true},
        {R"({"username": "demo01"})", R"({"username": "demo02"})", false},
        {R"({"id": 7})", R"({"id": "7"})", true},
        {R"({"id": 7})", R"({})", false},
        {R"({"page": {"index": 2}})", R"({"page": {"index": 2, "size": 8}})", true},
        {R"({"page": {"index": 2}})", R"({"page": 2})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.when) + " against " + c.body);
        EXPECT_EQ(bodyMatches(bodyOf(c.when), bodyOf(c.body)), c.matches);
    }
}

TEST(ScenarioPlayer, PicksTheFirstMatchingRuleAndWalksSequencesToTheirLastStep)
{
    auto scenario = Scenario::fromJson(R"({
        "requests": {
            "15": [
                {"when": {"username": "demo01"}, "reply": {"result": 1}},
                {"reply": {"result": 3}}
            ],
            "2002": {"sequence": [{"reply": {"result": 1, "body": "a"}}, {"reply": {"result": 1, "body": "b"}}]}
        },
        "default": {"reply": {"result": 1, "body": "fallback"}}
    })");
    ASSERT_TRUE(scenario) << scenario.error();
    ScenarioPlayer player(std::move(*scenario));
    Value demo = Value::object();
    demo.set("username", "demo01");

    // The first rule matches this body. The next request has a null body, so it falls to the rule
    // without `when`.
    EXPECT_EQ(player.answer(envelope(15, demo)).reply["result"].toInt32(), 1);
    EXPECT_EQ(player.answer(envelope(15)).reply["result"].toInt32(), 3);
    std::string bodies;
    for (int i = 0; i < 3; ++i)
        bodies += player.answer(envelope(2002)).reply["body"].toString();
    // Three requests to a sequence of two steps: a, b, and then the last step again.
    EXPECT_EQ(bodies, "abb");
    EXPECT_EQ(player.answer(envelope(30)).reply["body"].toString(), "fallback");
}

TEST(ScenarioPlayer, RepliesAreCopiesSoAClientChangeNeverReachesTheScenario)
{
    auto scenario = Scenario::fromJson(R"({"requests": {"30": {"reply": {"result": 1, "body": {"n": 1}}}}})");
    ASSERT_TRUE(scenario);
    ScenarioPlayer player(std::move(*scenario));
    // Changes the reply in the caller's hands. If the player gave out the scenario's own object,
    // the second answer would read 2.
    player.answer(envelope(30)).reply["body"].set("n", 2);
    EXPECT_EQ(player.answer(envelope(30)).reply["body"]["n"].toInt32(), 1);
}

TEST(ScenarioPlayer, UnknownCodesAndHandlersAreProblemsNotCrashes)
{
    auto scenario = Scenario::fromJson(R"({"requests": {"15": {"handler": "noSuchHandler"}}})");
    ASSERT_TRUE(scenario);
    ScenarioPlayer player(std::move(*scenario));
    // The rule for 15 exists, so the problem names its handler; 99 has no rule and there is no
    // default, so the problem names the code.
    EXPECT_EQ(player.answer(envelope(15)).problem, "no handler named \"noSuchHandler\"");
    EXPECT_EQ(player.answer(envelope(99)).problem, "no reply for process code 99");
    // An envelope of the wrong shape reads as code 0 with no body.
    EXPECT_EQ(player.answer(Value("text")).problem, "no reply for process code 0");
}

// The refused tries come before the successful one on purpose. An account that has a club gets 3,
// so the 1 further down also shows that a refusal leaves the account without one.
TEST(ScenarioPlayer, CreatingAClubNeedsAKnownAccountAndAFreeLegalName)
{
    auto scenario = Scenario::fromJson(
        R"({"requests": {"255": {"handler": "registerAccount"}, "1025": {"handler": "createClub"}}})");
    ASSERT_TRUE(scenario);
    ScenarioPlayer player(std::move(*scenario));
    // Registers an account and returns the uuid the world gave it, which the later requests carry
    // as userUUID.
    auto registerAs = [&](const char* name) {
        Value body = Value::object();
        body.set("username", name);
        body.set("password", "secret1");
        body.set("repassword", "secret1");
        return player.answer(envelope(255, body)).reply["body"]["uuid"].toString();
    };
    auto create = [&](const std::string& uuid, const char* name) {
        Value request = envelope(1025);
        request.set("userUUID", uuid);
        Value body = Value::object();
        body.set("teamname", name);
        request.set("body", body);
        return player.answer(request).reply["result"].toInt32();
    };
    const std::string first = registerAs("player01");
    const std::string second = registerAs("player02");
    ASSERT_NE(first, second);

    EXPECT_EQ(create("u9999", "北京"), 3) << "unknown account";
    // The limit counts characters, not bytes: the eight-character name accepted below takes 24
    // bytes in UTF-8.
    EXPECT_EQ(create(first, "九个字的球队名字呀"), 3) << "nine characters";
    EXPECT_EQ(create(first, "<b>队</b>"), 3);
    EXPECT_EQ(create(first, "八个字的球队名字"), 1) << "eight characters";
    // A taken name has its own result, 2, apart from the 3 of the other refusals.
    EXPECT_EQ(create(second, "八个字的球队名字"), 2) << "the name is taken";
    EXPECT_EQ(create(first, "上海"), 3) << "the account has its club";
}

// A web club of a player of SCENARIO, signed in; ask(code) sends a request as it.
struct SignedInClub {
    // The scenario must bind 1050 to signInOpenId and list an account with the openid web-demo, or
    // there is no uuid to ask with.
    explicit SignedInClub(Scenario scenario)
        : player(std::move(scenario))
        , uuid(player.answer(envelope(1050, bodyOf(R"({"openid": "web-demo"})"))).reply["uuid"].toString())
    {
    }
    Value ask(uint32_t code)
    {
        Value request = envelope(code);
        request.set("userUUID", uuid);
        return player.answer(request).reply;
    }
    // Must stay declared before uuid: members are set up in this order, and uuid is read from an
    // answer of the player.
    ScenarioPlayer player;
    std::string uuid;
};

// Walks the first claim and a second one that comes too early. Each handler sees only the params
// of its own step, so the same waits are written into all three rules; if they differed, state,
// list and claim would disagree.
TEST(ScenarioPlayer, TheOnlineGiftsAreClaimedInTurnUntilNoneIsLeft)
{
    // The second gift a long wait off, the others at once.
    auto scenario = Scenario::fromJson(R"({"accounts": [{"openid": "web-demo", "club": "网页队"}],
        "requests": {"1050": {"handler": "signInOpenId"}, "30": {"handler": "mainButtons"},
            "3073": {"handler": "onlineState", "params": {"waits": [0, 3600000, 0]}},
            "3076": {"handler": "onlineList", "params": {"waits": [0, 3600000, 0]}},
            "3074": {"handler": "onlineClaim", "params": {"waits": [0, 3600000, 0]}}}})");
    ASSERT_TRUE(scenario);
    SignedInClub club(std::move(*scenario));
    auto ask = [&](uint32_t code) { return club.ask(code); };
    // Puts a plain letter x between name and number, unlike the × in the handlers' own
    // descriptions checked below.
    auto names = [](const Value& list) {
        std::vector<std::string> out;
        for (const Value& entry : list.elements())
            out.push_back(entry["name"].toString() + "x" + entry["num"].toString());
        return out;
    };
    EXPECT_TRUE(ask(30)["body"]["showRoadIcon"].toBoolean());
    const Value state = ask(3073);
    EXPECT_EQ(state["body"]["nextGetRewardTime"].toNumber(), 0);
    EXPECT_EQ(state["body"]["onlineRewardDesc1"].toString(), "小型体力药剂×2");
    // The first gift holds two items, so the third description is empty.
    EXPECT_EQ(state["body"]["onlineRewardDesc3"].toString(), "");
    const Value list = ask(3076);
    EXPECT_EQ(names(list["body"]["onlineRewardList"]),
        (std::vector<std::string> {"小型体力药剂x2", "2倍经验卡x1"}));
    EXPECT_EQ(names(list["body"]["nextOnlineRewardList"]),
        (std::vector<std::string> {"250W资金包x1", "200能量包x1"}));
    EXPECT_EQ(list["body"]["onlineRewardList"][0]["icon"].toString(), "Strength1.png");

    // The claim's reply describes both the gift just taken and the one that comes next.
    const Value first = ask(3074);
    EXPECT_EQ(first["result"].toInt32(), 1);
    EXPECT_EQ(first["body"]["onlineRewardDesc2"].toString(), "2倍经验卡×1");
    EXPECT_EQ(first["body"]["nextRewardDesc1"].toString(), "250W资金包×1");
    const double wait = first["body"]["nextGetRewardTime"].toNumber();
    // The second wait is 3600000 ms and starts to run down at once; the lower bound leaves ten
    // seconds for a slow test run.
    EXPECT_GT(wait, 3590000);
    EXPECT_LE(wait, 3600000);
    const Value early = ask(3074);
    EXPECT_EQ(early["result"].toInt32(), 2) << "too early";
    EXPECT_GT(early["body"]["nextGetRewardTime"].toNumber(), 0);
    // The refused claim did not move the series: the gift after the next one is still listed.
    EXPECT_EQ(ask(3076)["body"]["nextOnlineRewardList"].length(), 2u);
    // Goes past ask(), so the envelope does not carry the club's uuid.
    EXPECT_EQ(club.player.answer(envelope(3073)).reply["result"].toInt32(), 2) << "no such account";
}

// With all waits at 0 the three claims follow each other without a pause, which leaves only the
// end of the series to check.
TEST(ScenarioPlayer, TheLastOnlineGiftEndsTheSeries)
{
    auto scenario = Scenario::fromJson(R"({"accounts": [{"openid": "web-demo", "club": "网页队"}],
        "requests": {"1050": {"handler": "signInOpenId"},
            "3073": {"handler": "onlineState", "params": {"waits": [0, 0, 0]}},
            "3076": {"handler": "onlineList", "params": {"waits": [0, 0, 0]}},
            "3074": {"handler": "onlineClaim", "params": {"waits": [0, 0, 0]}}}})");
    ASSERT_TRUE(scenario);
    SignedInClub club(std::move(*scenario));
    auto ask = [&](uint32_t code) { return club.ask(code); };
    EXPECT_EQ(ask(3074)["result"].toInt32(), 1);
    EXPECT_EQ(ask(3074)["result"].toInt32(), 1);
    // Asked between the second and third claim: the third gift is still to be had, and nothing
    // follows it.
    const Value last = ask(3076);
    EXPECT_EQ(last["body"]["nextOnlineRewardList"].length(), 0u) << "nothing after the last";
    const Value third = ask(3074);
    EXPECT_EQ(third["result"].toInt32(), 1);
    // A next time of -1 means no gift is left, whereas 0 means one can be claimed now. The third
    // claim still succeeds with 1 and already reports the end.
    EXPECT_EQ(third["body"]["nextGetRewardTime"].toNumber(), -1);
    EXPECT_EQ(third["body"]["nextRewardDesc1"].toString(), "");
    EXPECT_EQ(ask(3073)["body"]["nextGetRewardTime"].toNumber(), -1);
    // Once the series is over, both the list and a further claim answer 3, unlike the 2 for a
    // claim that comes too early.
    EXPECT_EQ(ask(3076)["result"].toInt32(), 3);
    const Value after = ask(3074);
    EXPECT_EQ(after["result"].toInt32(), 3);
    EXPECT_EQ(after["body"]["nextGetRewardTime"].toNumber(), -1);
}

// Follows two missions through the list. Claiming 100001 brings 100002 into its place, while
// 200003 simply leaves the list when claimed.
TEST(ScenarioPlayer, AMissionIsClaimedOnceAndTheMainLineMovesOn)
{
    auto scenario = Scenario::fromJson(R"({"accounts": [{"openid": "web-demo", "club": "网页队"}],
        "requests": {"1050": {"handler": "signInOpenId"}, "3070": {"handler": "taskList"},
                     "3071": {"handler": "taskGet"}}})");
    ASSERT_TRUE(scenario);
    ScenarioPlayer player(std::move(*scenario));
    Value signIn = envelope(1050, bodyOf(R"({"openid": "web-demo"})"));
    const std::string uuid = player.answer(signIn).reply["uuid"].toString();
    auto ask = [&](uint32_t code, Value body = nullptr) {
        Value request = envelope(code, std::move(body));
        request.set("userUUID", uuid);
        return player.answer(request).reply;
    };
    // Reduces a reply to its mission numbers in the order sent, so the comparisons below also pin
    // that order.
    auto ids = [](const Value& reply) {
        std::vector<int> out;
        for (const Value& entry : reply["body"]["taskInfo"].elements())
            out.push_back(entry["taskId"].toInt32());
        return out;
    };
    const Value offered = ask(3070);
    EXPECT_EQ(ids(offered), (std::vector<int> {100001, 200001, 200003, 200006}));
    EXPECT_EQ(offered["body"]["taskNum"].toInt32(), 2); // the daily ones not done yet

    const Value claimed = ask(3071, bodyOf(R"({"taskid": "100001", "tasktype": 1})"));
    EXPECT_EQ(claimed["result"].toInt32(), 1);
    EXPECT_EQ(ids(claimed), (std::vector<int> {100002, 200001, 200003, 200006}));
    // The claim's reply already carries the new list, and asking for it again must give the same
    // one.
    EXPECT_EQ(ids(ask(3070)), ids(claimed));
    // A mission claimed before and one not yet done both answer 2; neither changes the list.
    EXPECT_EQ(ask(3071, bodyOf(R"({"taskid": "100001", "tasktype": 1})"))["result"].toInt32(), 2)
        << "claimed";
    EXPECT_EQ(ask(3071, bodyOf(R"({"taskid": "200001", "tasktype": 2})"))["result"].toInt32(), 2)
        << "not done";
    EXPECT_EQ(ask(3071, bodyOf(R"({"taskid": "200003", "tasktype": 2})"))["result"].toInt32(), 1);
    EXPECT_EQ(ids(ask(3070)), (std::vector<int> {100002, 200001, 200006}));
    EXPECT_EQ(player.answer(envelope(3070)).reply["result"].toInt32(), 2) << "no such account";
}

TEST(ScenarioPlayer, ExpectedOrderAndForcedFaultsApplyToTheNextRequests)
{
    auto scenario = Scenario::fromJson(R"({"expect": [1050], "default": {"reply": {"result": 1}}})");
    ASSERT_TRUE(scenario);
    ScenarioPlayer player(std::move(*scenario));
    // Comes after the scenario's own 1050, so the expected order is now 1050, 1044.
    player.expectNext(1044);
    player.failNext({.kind = FaultKind::Close});

    const Answer first = player.answer(envelope(1050));
    // The default rule's step has no fault, so this one can only come from failNext.
    EXPECT_EQ(first.fault.kind, FaultKind::Close);
    EXPECT_TRUE(first.unexpected.empty());
    const Answer second = player.answer(envelope(15));
    // A forced fault lasts for a single request.
    EXPECT_EQ(second.fault.kind, FaultKind::None);
    EXPECT_EQ(second.unexpected, "expected request 1044, got 15");
    // The wrong request above used up 1044, so the queue is empty and any code is accepted from
    // here on.
    EXPECT_TRUE(player.answer(envelope(15)).unexpected.empty()) << "nothing more is expected";
    EXPECT_EQ(player.violations().size(), 1u);
}

TEST(ScenarioPlayer, TheDemoWorldNamesOnlyHandlersTheFamiliesGive)
{
    // The path is relative, so the test has to run from the directory that holds scenarios.
    auto demo = Scenario::fromFile("scenarios/demo.json");
    ASSERT_TRUE(demo) << demo.error();
    size_t named = 0;
    for (const auto& [code, rules] : demo->requests)
        for (const Rule& rule : rules)
            for (const Step& step : rule.steps)
                if (!step.handler.empty()) {
                    ++named;
                    EXPECT_TRUE(findHandler(step.handler)) << code << ": " << step.handler;
                }
    // Without this the test would pass even if the file named no handler at all.
    EXPECT_GT(named, 0u);
}

} // namespace
