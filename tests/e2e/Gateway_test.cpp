// A game request from the client's remoting stack to the stand-in server and
// back, and the demo world's account road, over real loopback HTTP.
#include "harness/GatewayClient.h"
#include "harness/StandInServer.h"

#include "shell/gateway/AMFCollection.h"
#include "shell/records/GameConfig.h"
#include "shell/records/UserConfig.h"

#include <gtest/gtest.h>

using namespace shell;
using e2e::CallOutcome;
using platform::Value;

namespace {

// The shell's configuration and sign-in record are static, so they outlive a single test. The
// fixture clears them on both sides of each test and sets known version values, which the
// envelopes then carry.
class GatewayE2E : public ::testing::Test {
protected:
    void SetUp() override
    {
        GameConfig::reset();
        UserConfig::reset();
        // These values come back in the envelope checks: 10002 as serverVersion and "1.0.2" as
        // clientversion.
        GameConfig::versionTeam = 10002;
        GameConfig::regionVersion = 1;
        GameConfig::version = "1.0.2";
    }
    void TearDown() override
    {
        GameConfig::reset();
        UserConfig::reset();
    }

    // Sends one request, waits for its end and stores a sign-in record the
    // way the sign-in roads do, so later envelopes carry it.
    Value send(e2e::GatewayClient& client, uint32_t code, Value body)
    {
        // EXPECT is used because ASSERT cannot stand in a function that returns a value. After a
        // failure the reply is still returned, and the caller's own checks go on with whatever it
        // holds.
        auto call = client.call(code, std::move(body));
        EXPECT_TRUE(client.settle()) << "request " << code << " never ended";
        // The message joins the fault description and the failure reason, so either kind of bad
        // ending explains itself.
        EXPECT_EQ(call->kind, CallOutcome::Kind::Result)
            << "request " << code << ": " << e2e::kindName(call->kind) << " " << call->fault.description
            << call->failure.reason;
        return call->reply;
    }

    // Builds a request body from key and value pairs, setting the members in the order they are
    // written.
    static Value fields(std::initializer_list<std::pair<const char*, Value>> members)
    {
        Value object = Value::object();
        for (const auto& [key, value] : members)
            object.set(key, value);
        return object;
    }
};

// One call is followed through both ends: first what the handler was given, then what the server
// recorded of the request.
TEST_F(GatewayE2E, FirstRequestReachesTheServerAndItsReplyReachesTheHandler)
{
    // The key 1044 is the value of LoginAwardId, the code sent below.
    auto server = e2e::InProcessServer::fromJson(R"({
        "requests": {"1044": {"reply": {"result": 1, "body": {"receive": true}}}}
    })");
    ASSERT_TRUE(server);
    e2e::GatewayClient client(server->gatewayUrl());

    auto call = client.call(AMFCollection::LoginAwardId);
    ASSERT_TRUE(client.settle());

    ASSERT_EQ(call->kind, CallOutcome::Kind::Result);
    EXPECT_EQ(call->endings, 1);
    EXPECT_EQ(call->reply["result"].toInt32(), 1);
    EXPECT_TRUE(call->reply["body"]["receive"].toBoolean());

    const auto calls = server->requests().gatewayCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].processCode, AMFCollection::LoginAwardId);
    EXPECT_EQ(calls[0].target, AMFCollection::MAIN);
    // A fresh client numbers its calls from 1, so its first call asks for the answer at "/1".
    EXPECT_EQ(calls[0].responseUri, "/1");
    // The envelope arrives whole, as the shell made it before sign-in.
    EXPECT_EQ(calls[0].envelope["userUUID"].toString(), "");
    EXPECT_EQ(calls[0].envelope["serverVersion"].toInt32(), 10002);
    EXPECT_EQ(calls[0].envelope["clientversion"].toString(), "1.0.2");
    EXPECT_TRUE(calls[0].envelope["body"].isNull());
}

// The four requests build on each other: registration makes the account, creation gives it a club,
// sign-in must find both again, and the award request must carry the ids from sign-in.
// UserConfig::obj is replaced after each of the first three, because the next envelope takes its
// ids from there.
TEST_F(GatewayE2E, DemoWorldRegistersCreatesAClubAndSignsIn)
{
    auto server = e2e::InProcessServer::demo();
    ASSERT_TRUE(server);
    // The expected order is queued before anything is sent. The last two checks of the test read
    // it back: no violations means that no request came out of turn, and an empty stillExpected
    // means that none of the four is missing.
    for (uint32_t code : {AMFCollection::RegisterId, AMFCollection::CreatTeam, AMFCollection::LoginIn,
             AMFCollection::LoginAwardId})
        server->player().expectNext(code);
    e2e::GatewayClient client(server->gatewayUrl());

    const Value registered = send(client, AMFCollection::RegisterId,
        fields({{"username", "player01"}, {"password", "secret1"}, {"repassword", "secret1"}}));
    ASSERT_EQ(registered["result"].toInt32(), 1);
    // Registration keeps the sign-in record in its body.
    UserConfig::obj = registered["body"];
    // A team id of 0 marks an account that has no club yet.
    EXPECT_EQ(UserConfig::obj["teamId"].toInt32(), 0);

    const Value created = send(client, AMFCollection::CreatTeam,
        fields({{"teamname", "北京队"}, {"badge", "teamLogo3.png"}, {"jersey", "jerseyLogo7.png"},
            {"playerstar", 15}}));
    ASSERT_EQ(created["result"].toInt32(), 1);
    EXPECT_NE(created["teamId"].toInt32(), 0);
    EXPECT_EQ(created["name"].toString(), "北京队");
    EXPECT_TRUE(created["battleResult"].toBoolean());
    // Here the reply itself is the record, with teamId and name at its top level, whereas
    // registration put the record in the reply's body.
    UserConfig::obj = created;

    // Forgetting the record before sign-in makes the client start without ids. The team id
    // compared below must then come from what the server kept.
    UserConfig::reset();
    const Value signedIn = send(client, AMFCollection::LoginIn,
        fields({{"username", "player01"}, {"password", "secret1"}, {"version", 10002}}));
    EXPECT_EQ(signedIn["result"].toInt32(), 1) << "an account with a club signs in with 1";
    EXPECT_EQ(signedIn["teamId"].toInt32(), created["teamId"].toInt32());
    UserConfig::obj = signedIn;

    const Value award = send(client, AMFCollection::LoginAwardId, nullptr);
    EXPECT_EQ(award["result"].toInt32(), 1);

    const auto calls = server->requests().gatewayCalls();
    // Four calls were made, so index 3 is the award request, the only one sent after sign-in.
    ASSERT_EQ(calls.size(), 4u);
    // Requests after sign-in carry the record's ids.
    EXPECT_EQ(calls[3].envelope["userUUID"].toString(), signedIn["uuid"].toString());
    EXPECT_EQ(calls[3].envelope["teamId"].toInt32(), signedIn["teamId"].toInt32());
    EXPECT_TRUE(server->player().violations().empty());
    EXPECT_TRUE(server->player().stillExpected().empty());
}

// A refusal arrives as an ordinary reply whose result number tells the reason, not as a fault.
// That is why every row can go through send(), which demands a Result ending.
TEST_F(GatewayE2E, DemoWorldRefusesWhatTheAccountRoadsRefuse)
{
    auto server = e2e::InProcessServer::demo();
    ASSERT_TRUE(server);
    e2e::GatewayClient client(server->gatewayUrl());
    struct Case {
        uint32_t code;
        Value body;
        int result;
    };
    // The rows share one server and depend on their order. The first registers player02 and gets
    // 1, the same registration again gets 2 because the name is now taken, and the later sign-ins
    // with 2 and 3 need that account to exist.
    const Case cases[] = {
        {AMFCollection::RegisterId,
            fields({{"username", "player02"}, {"password", "secret2"}, {"repassword", "secret2"}}), 1},
        {AMFCollection::RegisterId,
            fields({{"username", "player02"}, {"password", "secret2"}, {"repassword", "secret2"}}), 2},
        {AMFCollection::RegisterId,
            fields({{"username", "abc"}, {"password", "secret2"}, {"repassword", "secret2"}}), 3},
        // Signed in without a club: 2 sends the client to club creation.
        {AMFCollection::LoginIn, fields({{"username", "player02"}, {"password", "secret2"}}), 2},
        {AMFCollection::LoginIn, fields({{"username", "player02"}, {"password", "wrong"}}), 3},
        {AMFCollection::LoginIn, fields({{"username", "nobody"}, {"password", "secret2"}}), 3},
        // The web road: a new open id has no club yet (1).
        {AMFCollection::ZellLoginID, fields({{"openid", "web-user-1"}, {"sessionKey", "k"}}), 1},
        // The demo world's own accounts already have their clubs.
        {AMFCollection::LoginIn, fields({{"username", "demo01"}, {"password", "demo01"}}), 1},
        {AMFCollection::ZellLoginID, fields({{"openid", "web-demo"}, {"sessionKey", "k"}}), 2},
    };
    for (const auto& c : cases) {
        // The trace names the code and the whole body, since several rows share a code and differ
        // only in their fields.
        SCOPED_TRACE(std::to_string(c.code) + " " + c.body.dump());
        EXPECT_EQ(send(client, c.code, c.body)["result"].toInt32(), c.result);
    }
}

// The scenario expects 1050 and then 1044, and the client sends them the other way round. Both
// must be reported.
TEST_F(GatewayE2E, RequestsOutOfTheExpectedOrderAreReported)
{
    auto server = e2e::InProcessServer::fromJson(R"({
        "expect": [1050, 1044],
        "default": {"reply": {"result": 1, "body": null}}
    })");
    ASSERT_TRUE(server);
    e2e::GatewayClient client(server->gatewayUrl());
    // The outcome is not kept, as only the server's view counts here. Waiting for the first call
    // to end before sending the second fixes the order in which the server sees them.
    client.call(AMFCollection::LoginAwardId);
    ASSERT_TRUE(client.settle());
    client.call(AMFCollection::ZellLoginID);
    ASSERT_TRUE(client.settle());

    // A wrong request still uses up its place in the expected order. The second one, 1050, is
    // therefore compared with 1044 and reported as well, instead of matching the 1050 that was
    // missed.
    EXPECT_EQ(server->player().violations(),
        (std::vector<std::string> {"expected request 1050, got 1044", "expected request 1044, got 1050"}));
    // The same text is also attached to the record of the request that broke the order.
    EXPECT_EQ(server->requests().gatewayCalls()[0].unexpected, "expected request 1050, got 1044");
}

} // namespace
