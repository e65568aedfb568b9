// Each fault a scenario can play, and what the client's remoting stack makes
// of it. What the shell then shows (time-out box, nothing at all) belongs to
// the gateway's own tests.
#include "harness/GatewayClient.h"
#include "harness/StandInServer.h"

#include "platform/net/HttpLoader.h"
#include "platform/net/RemotingPacket.h"

#include <gtest/gtest.h>

using e2e::CallOutcome;
using platform::Value;
using platform::net::HttpError;
using Kind = CallOutcome::Kind;
using namespace std::chrono_literals;

namespace {

// Request N of this scenario plays fault N; every reply is the same.
constexpr const char* kFaultScenario = R"({
    "requests": {
        "1": {"reply": {"result": 1, "body": "late"}, "fault": {"kind": "delay", "ms": 150}},
        "2": {"reply": {"result": 1}, "fault": "stall"},
        "3": {"fault": "close"},
        "4": {"fault": "http500"},
        "5": {"reply": {"result": 1, "body": "cut"}, "fault": "truncate"},
        "6": {"fault": {"kind": "status", "code": "Server.Busy", "description": "try later"}},
        "7": {"reply": {"result": 1}, "fault": "wrongNumber"},
        "8": {"reply": {"result": 1, "body": "twice"}, "fault": "duplicate"},
        "9": {"sequence": [{"reply": {"result": 1}, "fault": "close"}, {"reply": {"result": 1, "body": "second"}}]}
    }
})";

// Codes 1 to 8 go out in turn and each waits for its end before the next, so one fault cannot
// disturb another call. The outcomes are kept and compared only after the last call has ended.
// Code 9, the sequence, is left to the next test.
TEST(FaultsE2E, EachFaultEndsTheCallAsTheRemotingClientReportsIt)
{
    auto server = e2e::InProcessServer::fromJson(kFaultScenario);
    ASSERT_TRUE(server);
    // Short enough for the stall to run into it quickly, long enough for the delay.
    e2e::GatewayClient client(server->gatewayUrl(), 600ms);

    // One row holds a scenario code and the ending expected for it. httpError is compared only in
    // Failure rows and body only in Result rows, so the other rows carry filler there.
    struct Case {
        uint32_t code;
        const char* fault;
        Kind kind;
        HttpError httpError; // for failures
        const char* body; // for results
    };
    // The order of the rows matters: the outcomes are stored by position, and the checks at the
    // end reach the status row as calls[5]. Truncate and wrongNumber expect a Failure with
    // HttpError::None, because the HTTP exchange itself succeeds and the call still gets no usable
    // answer.
    const Case cases[] = {
        {1, "delay", Kind::Result, HttpError::None, "late"},
        {2, "stall", Kind::Failure, HttpError::TimedOut, ""},
        {3, "close", Kind::Failure, HttpError::Transport, ""},
        {4, "http500", Kind::Failure, HttpError::HttpStatus, ""},
        {5, "truncate", Kind::Failure, HttpError::None, ""},
        {6, "status", Kind::Status, HttpError::None, ""},
        // The reply answers a call that was never made, so this one has no answer.
        {7, "wrongNumber", Kind::Failure, HttpError::None, ""},
        {8, "duplicate", Kind::Result, HttpError::None, "twice"},
    };
    // One at a time: the wrong-numbered reply must find no other call waiting.
    std::vector<std::shared_ptr<CallOutcome>> calls;
    // The 5 s wait is far longer than the client's 600 ms limit, so the stalled call ends by its
    // own time-out and not by the wait giving up. A failed ASSERT leaves the test here, so the
    // next loop finds one outcome for every row.
    for (const auto& c : cases) {
        calls.push_back(client.call(c.code));
        ASSERT_TRUE(client.settle(5s)) << c.fault;
    }

    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const CallOutcome& call = *calls[i];
        SCOPED_TRACE(c.fault);
        // For the duplicate row this is the main check: if the repeated reply were delivered
        // again, endings would be 2.
        EXPECT_EQ(call.endings, 1) << "a call ends exactly once";
        // Comparing the names instead of the enum values makes a mismatch print readable words.
        EXPECT_STREQ(e2e::kindName(call.kind), e2e::kindName(c.kind));
        if (c.kind == Kind::Failure) {
            EXPECT_EQ(call.failure.httpError, c.httpError) << call.failure.reason;
        }
        if (c.kind == Kind::Result) {
            EXPECT_EQ(call.reply["body"].toString(), c.body);
        }
    }
    // Index 5 is the sixth row, code 6, whose code and description come from the scenario text.
    EXPECT_EQ(calls[5]->fault.code, "Server.Busy");
    EXPECT_EQ(calls[5]->fault.description, "try later");
    // Eight rows must leave eight gateway calls in the server's record. Calls that ended in a
    // failure count too, so a silent retry by the client would show up as a ninth.
    EXPECT_EQ(server->requests().gatewayCalls().size(), std::size(cases));
}

// Code 9 has two steps: the first closes the connection, the second answers "second". Three calls
// therefore see a failure, then "second" twice.
TEST(FaultsE2E, ASequencePlaysItsFaultOnceAndThenAnswers)
{
    auto server = e2e::InProcessServer::fromJson(kFaultScenario);
    ASSERT_TRUE(server);
    e2e::GatewayClient client(server->gatewayUrl(), 600ms);

    // The first call has to end before the others are sent, so that it is the one that uses up the
    // closing step.
    auto first = client.call(9);
    ASSERT_TRUE(client.settle());
    // These two may be out together. Whichever the server takes first gets step two and the other
    // gets its repeat, so both carry the same body.
    auto second = client.call(9);
    auto third = client.call(9);
    ASSERT_TRUE(client.settle());

    EXPECT_EQ(first->kind, Kind::Failure);
    EXPECT_EQ(second->reply["body"].toString(), "second");
    EXPECT_EQ(third->reply["body"].toString(), "second") << "the last step repeats";
}

// The scenario has only a default reply, so the failure can come from nowhere but failNext. The
// same code is sent twice to show that the forced fault is used up by one request.
TEST(FaultsE2E, AForcedFaultHitsTheNextRequestWhateverItsCode)
{
    auto server = e2e::InProcessServer::fromJson(R"({"default": {"reply": {"result": 1}}})");
    ASSERT_TRUE(server);
    // The fault must be set before the call is made, since it applies to the next request that
    // comes in.
    server->player().failNext({.kind = devserver::FaultKind::Http500});
    e2e::GatewayClient client(server->gatewayUrl());

    auto failed = client.call(2002);
    ASSERT_TRUE(client.settle());
    auto answered = client.call(2002);
    ASSERT_TRUE(client.settle());

    EXPECT_EQ(failed->failure.httpError, HttpError::HttpStatus);
    EXPECT_EQ(answered->kind, Kind::Result);
}

// With an empty request table and no default, code 3030 matches nothing. The client must still get
// an ending, and the server keeps the same text in its own record as the problem of that call.
TEST(FaultsE2E, ARequestWithoutAReplyGetsAStatusFault)
{
    auto server = e2e::InProcessServer::fromJson(R"({"requests": {}})");
    ASSERT_TRUE(server);
    e2e::GatewayClient client(server->gatewayUrl());

    auto call = client.call(3030);
    ASSERT_TRUE(client.settle());

    ASSERT_EQ(call->kind, Kind::Status);
    EXPECT_EQ(call->fault.code, "Devserver.NoReply");
    EXPECT_EQ(call->fault.description, "no reply for process code 3030");
    EXPECT_EQ(server->requests().gatewayCalls()[0].problem, "no reply for process code 3030");
}

// Three broken bodies fail at different depths: no packet at all, a packet that breaks off, and a
// whole packet with the wrong argument. A normal call afterwards shows that none of them stopped
// the server.
TEST(FaultsE2E, UnreadableRequestsGetAStatusFaultAndTheServerGoesOn)
{
    auto server = e2e::InProcessServer::fromJson(R"({"default": {"reply": {"result": 1}}})");
    ASSERT_TRUE(server);
    e2e::GatewayClient client(server->gatewayUrl());

    // This packet encodes properly, but its argument list holds the number 7 where the server
    // looks for an envelope object.
    platform::net::RemotingPacket noEnvelope;
    noEnvelope.messages.push_back({e2e::kMainMethod, "/1", Value::array({Value(7)})});
    // The length 11 is given because the literal starts with zero bytes: without it the string
    // would end at the first one and be empty. It counts eight escaped bytes, the two characters
    // "/1" and the literal's closing zero.
    const std::string bodies[] = {
        "not a packet", std::string("\x00\x00\x00\x00\x00\x01\x00\x04/1", 11), // cut inside the first call
        platform::net::encodeRemotingPacket(noEnvelope).value(), // a call whose argument is no envelope
    };
    // The bodies go straight through the loader, as client.call() builds its own well-formed
    // packets. The answers may arrive in any order, which does no harm since all three must pass
    // the same checks.
    std::vector<platform::net::HttpResult> answers;
    for (const auto& body : bodies)
        client.loader().load(
            platform::net::HttpRequest::postBody(server->gatewayUrl(), body, "application/x-amf"),
            [&](const platform::net::HttpResult& result) { answers.push_back(result); });
    ASSERT_TRUE(client.runUntil([&] { return answers.size() == std::size(bodies); }));

    for (const auto& answer : answers) {
        // HTTP reports success even for an unreadable request; the refusal travels inside the
        // reply packet as a status message.
        ASSERT_TRUE(answer.ok()) << answer.describe();
        const auto reply = platform::net::decodeRemotingPacket(answer.body);
        ASSERT_TRUE(reply.ok());
        ASSERT_EQ(reply.packet.messages.size(), 1u);
        EXPECT_TRUE(reply.packet.messages[0].targetUri.ends_with("/onStatus"))
            << reply.packet.messages[0].targetUri;
        EXPECT_EQ(reply.packet.messages[0].body["code"].toString(), "Devserver.BadRequest");
    }
    // Code 30 has no entry of its own and is answered by the default reply.
    auto call = client.call(30);
    ASSERT_TRUE(client.settle());
    EXPECT_EQ(call->kind, Kind::Result);
}

} // namespace
