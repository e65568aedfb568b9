#include "platform/net/RemotingConnection.h"

#include "platform/core/Clock.h"
#include "platform/core/MainLoop.h"
#include "platform/net/RemotingPacket.h"
#include "platform/net/testing/LoopbackServer.h"
#include "platform/net/testing/MainQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <thread>

using namespace platform;
using namespace platform::net;
using platform::net::testing::LoopbackServer;
using platform::net::testing::MainQueue;
using namespace std::chrono_literals;

namespace {

constexpr const char* kMethod = "mainProcess.mainProcessMsg";

// What the stand-in gateway does with a call, by the envelope's processCode.
enum Script : int {
    kAnswer = 1, // "/N/onResult" {result: 1, body: {name: "北京"}}
    kFault = 2, // "/N/onStatus" {level, code, description}
    kCloseMidReply = 3, // starts the answer, then closes the connection
    kStall = 4, // never answers
    kAlsoStray = 5, // answers "/99/onResult" first, then the call
    kOnlyStray = 6, // answers "/99/onResult" only
    kGarbage = 7, // an answer that is no packet
    kAnswersTheNext = 8, // answers "/N+1/onResult": another call's number
};

Value envelope(int processCode)
{
    Value object = Value::object();
    object.set("processCode", processCode);
    object.set("body", nullptr);
    return object;
}

std::string packetOf(std::vector<RemotingMessage> messages)
{
    RemotingPacket packet;
    packet.messages = std::move(messages);
    return encodeRemotingPacket(packet).value();
}

class RemotingLoopbackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_server.http().Post(
            "/gateway", [this](const httplib::Request& req, httplib::Response& res) { serve(req, res); });
        m_server.start();
        m_connection.connect(m_server.url("/gateway"));
    }

    // The server's thread writes into this fixture: stop it before the
    // fixture's members go.
    void TearDown() override { m_server.stop(); }

    void serve(const httplib::Request& req, httplib::Response& res)
    {
        const RemotingDecoded request = decodeRemotingPacket(req.body);
        if (!request.ok() || request.packet.messages.size() != 1
            || req.get_header_value("Content-Type") != "application/x-amf") {
            res.status = 400;
            return;
        }
        const RemotingMessage& call = request.packet.messages[0];
        const int code = call.body[0]["processCode"].toInt32();
        {
            std::lock_guard lock(m_mutex);
            m_received[call.responseUri] = call.targetUri + " " + std::to_string(code);
        }
        const std::string& n = call.responseUri;
        Value reply = Value::object();
        reply.set("result", 1);
        Value body = Value::object();
        body.set("name", "北京");
        reply.set("body", body);
        switch (code) {
        case kAnswer:
            return res.set_content(packetOf({{n + "/onResult", "null", reply}}), "application/x-amf");
        case kFault: {
            Value fault = Value::object();
            fault.set("level", "error");
            fault.set("code", "Server.Processing");
            fault.set("description", "boom");
            return res.set_content(packetOf({{n + "/onStatus", "null", fault}}), "application/x-amf");
        }
        case kCloseMidReply:
            return res.set_content_provider(
                100, "application/x-amf", [](size_t, size_t, httplib::DataSink&) { return false; });
        case kStall:
            m_server.stallUntilReleased();
            return;
        case kAlsoStray:
            return res.set_content(packetOf({{"/99/onResult", "null", 1}, {n + "/onResult", "null", reply}}),
                "application/x-amf");
        case kOnlyStray:
            return res.set_content(packetOf({{"/99/onResult", "null", 1}}), "application/x-amf");
        case kGarbage:
            return res.set_content("<html>not a packet</html>", "text/html");
        case kAnswersTheNext: {
            const std::string next = "/" + std::to_string(std::stoi(n.substr(1)) + 1);
            return res.set_content(packetOf({{next + "/onResult", "null", reply}}), "application/x-amf");
        }
        }
    }

    // A responder that records each handler that runs as "result", "status
    // <code>" or "failure", and checks it runs on the main thread.
    RemotingResponder recorder(std::vector<std::string>& events)
    {
        auto onMain = [this] { EXPECT_EQ(std::this_thread::get_id(), m_mainThread); };
        return {
            .onResult =
                [&events, onMain](const Value& result) {
                    onMain();
                    events.push_back("result " + result["body"]["name"].toString());
                },
            .onStatus =
                [&events, onMain](const RemotingFault& fault) {
                    onMain();
                    events.push_back("status " + fault.level + " " + fault.code + " " + fault.description);
                },
            .onFailure =
                [&events, onMain](const RemotingFailure& failure) {
                    onMain();
                    const char* kind = failure.httpError == HttpError::TimedOut ? "timed out"
                        : failure.httpError == HttpError::Transport             ? "transport"
                        : failure.httpError == HttpError::None                  ? "bad reply"
                                                                                : "other";
                    events.push_back(std::string("failure ") + kind);
                },
        };
    }

    // The client's own loop; its fake clock stays put, so only the loader's
    // posts move it on, and the time-out is libcurl's real one.
    FakeClock m_clock;
    MainLoop m_main {m_clock};
    std::thread::id m_mainThread = std::this_thread::get_id();
    LoopbackServer m_server;
    HttpLoader m_loader {m_main, {.totalTimeout = 300ms}};
    RemotingConnection m_connection {m_loader};
    std::mutex m_mutex;
    std::map<std::string, std::string> m_received;
};

TEST_F(RemotingLoopbackTest, ResultFaultAndTransportFailureAreDistinctOutcomes)
{
    std::vector<std::string> events[4];
    const int scripts[4] = {kAnswer, kFault, kCloseMidReply, kStall};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(m_connection.call(kMethod, recorder(events[i]), {envelope(scripts[i])}), uint32_t(i + 1));
    EXPECT_EQ(m_connection.pendingCalls(), 4u);

    m_main.runUntil([&] { return m_connection.pendingCalls() == 0; });

    EXPECT_EQ(events[0], std::vector<std::string> {"result 北京"});
    EXPECT_EQ(events[1], std::vector<std::string> {"status error Server.Processing boom"});
    EXPECT_EQ(events[2], std::vector<std::string> {"failure transport"});
    EXPECT_EQ(events[3], std::vector<std::string> {"failure timed out"});
    const std::map<std::string, std::string> expected
        = {{"/1", "mainProcess.mainProcessMsg 1"}, {"/2", "mainProcess.mainProcessMsg 2"},
            {"/3", "mainProcess.mainProcessMsg 3"}, {"/4", "mainProcess.mainProcessMsg 4"}};
    std::lock_guard lock(m_mutex);
    EXPECT_EQ(m_received, expected);
}

TEST_F(RemotingLoopbackTest, RepliesThatMatchNoCallAreDroppedAndUnreadableOnesFail)
{
    std::vector<std::string> stray, only, garbage;
    m_connection.call(kMethod, recorder(stray), {envelope(kAlsoStray)});
    m_connection.call(kMethod, recorder(only), {envelope(kOnlyStray)});
    m_connection.call(kMethod, recorder(garbage), {envelope(kGarbage)});
    m_main.runUntil([&] { return m_connection.pendingCalls() == 0; });

    EXPECT_EQ(stray, std::vector<std::string> {"result 北京"});
    EXPECT_EQ(only, std::vector<std::string> {"failure bad reply"});
    EXPECT_EQ(garbage, std::vector<std::string> {"failure bad reply"});
}

TEST_F(RemotingLoopbackTest, AnAnswerNeverEndsAnotherPendingCall)
{
    std::vector<std::string> first, second;
    m_connection.call(kMethod, recorder(first), {envelope(kAnswersTheNext)}); // answered as "/2"
    m_connection.call(kMethod, recorder(second), {envelope(kStall)});
    m_main.runUntil([&] { return m_connection.pendingCalls() == 0; });

    EXPECT_EQ(first, std::vector<std::string> {"failure bad reply"});
    EXPECT_EQ(second, std::vector<std::string> {"failure timed out"});
}

TEST_F(RemotingLoopbackTest, ClosedConnectionRunsNoHandler)
{
    std::vector<std::string> events;
    {
        RemotingConnection gateway(m_loader);
        gateway.connect(m_server.url("/gateway"));
        gateway.call(kMethod, recorder(events), {envelope(kAnswer)});
        gateway.call(kMethod, recorder(events), {envelope(kStall)});
    }
    // Another call through the same loader, answered after anything the closed one could still see.
    std::vector<std::string> later;
    m_connection.call(kMethod, recorder(later), {envelope(kAnswer)});
    m_main.runUntil([&] { return !later.empty(); });
    m_main.runTurn();
    EXPECT_TRUE(events.empty());
}

TEST_F(RemotingLoopbackTest, HandlerMayCloseTheConnectionItRunsFrom)
{
    auto gateway = std::make_unique<RemotingConnection>(m_loader);
    gateway->connect(m_server.url("/gateway"));
    bool answered = false;
    gateway->call(kMethod,
        {.onResult =
                [&](const Value&) {
                    answered = true;
                    gateway.reset();
                }},
        {envelope(kAnswer)});
    m_main.runUntil([&] { return answered; });
    EXPECT_EQ(gateway, nullptr);
}

TEST(RemotingConnection, OnlyAWebGatewayTakesCallsAndTheyFailInALaterTurn)
{
    MainQueue main;
    HttpLoader loader(main.poster());
    RemotingConnection connection(loader);
    std::vector<std::string> failures;
    for (const char* url : {"", "gateway.php", "file:///etc/passwd"}) {
        connection.connect(url);
        connection.call(kMethod,
            {.onFailure = [&](const RemotingFailure& failure) { failures.push_back(failure.reason); }},
            {envelope(1)});
    }
    EXPECT_TRUE(failures.empty());
    ASSERT_TRUE(main.runUntil([&] { return failures.size() == 3; }));
    EXPECT_EQ(failures[1], "not an http(s) gateway: \"gateway.php\"");
}

} // namespace
