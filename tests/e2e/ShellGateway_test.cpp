// The shell's gateway end to end: the envelope as the stand-in server
// receives it, replies reaching their handlers, every gateway error ending
// in its box and the restart path, and lost or stalled calls ending in the
// box instead of a stuck busy display.
#include "harness/GatewayClient.h"
#include "harness/StandInServer.h"

#include "shell/framework/FacadeCollection.h"
#include "shell/gateway/AMFCollection.h"
#include "shell/gateway/AMFInterface.h"
#include "shell/gateway/GatewayWatch.h"
#include "shell/gateway/RestartPath.h"
#include "shell/records/GameConfig.h"
#include "shell/records/UserConfig.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using platform::Value;
using shell::GatewayWatch;

namespace {

// The entries for 2002 are told apart by the "reply" number in the request body: {"reply": 255} is
// answered with result 255. The last entry has no condition and serves the calls that ask for
// nothing special. Only the 251 and 9999 errors bring a body; the others are bare numbers.
const char* const kScenario = R"({
  "requests": {
    "2002": [
      {"when": {"reply": 251}, "reply": {"result": 251, "body": "251"}},
      {"when": {"reply": 255}, "reply": {"result": 255}},
      {"when": {"reply": 258}, "reply": {"result": 258}},
      {"when": {"reply": 259}, "reply": {"result": 259}},
      {"when": {"reply": 260}, "reply": {"result": 260}},
      {"when": {"reply": 263}, "reply": {"result": 263}},
      {"when": {"reply": 9999}, "reply": {"result": 9999, "body": "停服维护，请稍后再来"}},
      {"reply": {"result": 1, "body": {"level": 3}}}
    ],
    "30": {"reply": {"result": 1, "body": {"buttons": []}}}
  }
})";

class ShellGatewayE2E : public ::testing::Test {
protected:
    void SetUp() override
    {
        shell::GameConfig::reset();
        shell::UserConfig::reset();
        shell::FacadeCollection::resetForTests();
        shell::GameConfig::versionTeam = 10002;
        shell::GameConfig::regionVersion = 1;
        shell::GameConfig::version = "1.0.2";
        shell::GameConfig::debug = 1;
        server = e2e::InProcessServer::fromJson(kScenario);
        ASSERT_TRUE(server);
        client = std::make_unique<e2e::GatewayClient>(server->gatewayUrl(), std::chrono::milliseconds(800));
        // The transport borrows the client's loader, so the gateway has to go before the client
        // does.
        gateway = std::make_shared<shell::AMFInterface>(
            std::make_unique<shell::RemotingTransport>(client->loader(), server->gatewayUrl()));

        // The hooks write into the fixture, so a test can see what the player would have seen.
        // Each showLoading adds one to busy, but a single closeLoading brings it back to 0 however
        // many were shown.
        GatewayWatch::Hooks hooks;
        hooks.showLoading = [this] { ++busy; };
        hooks.closeLoading = [this] { busy = 0; };
        // The OK action is stored and not run, so a test can look at the state while the box is
        // still up and press the button itself.
        hooks.showErrorBox = [this](const std::string& message, std::function<void()> onOk) {
            boxes.push_back(message);
            boxButton = std::move(onOk);
        };
        // The inner hook reads the watch member when it runs, not now: the watch is created only
        // after the hooks are filled in.
        hooks.restart = [this] {
            shell::RestartHooks restart;
            restart.cancelTimeouts = [this] { watch->cancelAllTimeouts(); };
            shell::runRestartPath(restart);
        };
        watch = std::make_unique<GatewayWatch>(client->loop(), std::move(hooks));
        // Calls made through the gateway from here on are followed by the watch.
        watch->watch(*gateway);
    }
    void TearDown() override
    {
        // SetUp may have stopped before there was a server. Otherwise stalled replies are let go
        // first, and then the objects are dropped from the outside in: the watch uses the client's
        // loop and the gateway its loader.
        if (server)
            server->releaseStalls();
        watch.reset();
        gateway.reset();
        client.reset();
        server.reset();
        shell::FacadeCollection::resetForTests();
        shell::GameConfig::reset();
        shell::UserConfig::reset();
    }

    // Sends 2002 with BODY; the handler counts into `handled`.
    void send(Value body = nullptr, shell::AMFInterface::Wrong wrong = nullptr)
    {
        // TitleId is 2002, the code that carries the conditional replies in the scenario.
        shell::DastroObject envelope;
        envelope.processCode = shell::AMFCollection::TitleId;
        envelope.body = std::move(body);
        gateway->call(
            shell::AMFCollection::MAIN, [this](const Value& reply) { replies.push_back(reply); },
            std::move(wrong), envelope);
    }
    // Turns the client's loop until the condition holds and gives up after five seconds, in which
    // case the result is false.
    bool waitFor(const std::function<bool()>& done)
    {
        return client->runUntil(done, std::chrono::seconds(5));
    }

    // Makes the body that selects a scenario entry: asking(258) gives {"reply": 258} and so brings
    // back result 258.
    static Value asking(int result)
    {
        Value body = Value::object();
        body.set("reply", result);
        return body;
    }

    std::unique_ptr<devserver::DevServer> server;
    std::unique_ptr<e2e::GatewayClient> client;
    std::shared_ptr<shell::AMFInterface> gateway;
    std::unique_ptr<GatewayWatch> watch;
    std::vector<Value> replies;
    std::vector<std::string> boxes;
    // Holds the OK action of the latest box and is empty until the first box appears, so tests
    // check it or wait for a box before calling it.
    std::function<void()> boxButton;
    int busy = 0;
};

} // namespace

// The sign-in record is filled by hand so that every member of the envelope has a known source.
// The order of the keys is compared first and then each value.
TEST_F(ShellGatewayE2E, TheServerReceivesTheEnvelopeInOrderAndTheReplyReachesTheHandler)
{
    shell::UserConfig::obj = Value::object();
    shell::UserConfig::obj.set("uuid", "u-7");
    shell::UserConfig::obj.set("servercode", "s-1");
    // The record holds the team id as text, but the envelope is expected to carry the number
    // 10001.
    shell::UserConfig::obj.set("teamId", "10001");
    shell::UserConfig::openid = "open-1";
    send();
    ASSERT_TRUE(waitFor([&] { return !replies.empty(); }));
    EXPECT_EQ(replies[0]["body"]["level"].toInt32(), 3);
    EXPECT_EQ(busy, 0);
    // The answered call must also have taken its time-out with it, or a box could still come up
    // later.
    EXPECT_EQ(watch->pendingTimeouts(), 0u);

    const auto calls = server->requests().gatewayCalls();
    ASSERT_EQ(calls.size(), 1u);
    const Value& envelope = calls[0].envelope;
    EXPECT_EQ(envelope.keys(),
        (std::vector<std::string> {"userUUID", "userCode", "serverVersion", "regionVersion", "teamId",
            "openid", "processCode", "body", "clientversion"}));
    struct Member {
        const char* key;
        Value value;
    };
    const Member expected[] = {
        {"userUUID", Value("u-7")},
        {"userCode", Value("s-1")},
        {"serverVersion", Value(10002)},
        {"regionVersion", Value(1)},
        {"teamId", Value(10001)},
        {"openid", Value("open-1")},
        {"processCode", Value(2002)},
        {"body", Value(nullptr)},
        {"clientversion", Value("1.0.2")},
    };
    // strictEquals tells the text "10001" from the number 10001, so a member of the wrong type
    // fails even where its printed value looks right.
    for (const auto& member : expected) {
        SCOPED_TRACE(member.key);
        EXPECT_TRUE(envelope[member.key].strictEquals(member.value)) << envelope[member.key].dump();
    }
}

// For each result the error must show one box, keep the reply from the handler and clear the busy
// display. Pressing OK must then lead back to the loading stage.
TEST_F(ShellGatewayE2E, EveryGatewayErrorEndsInItsBoxAndAWorkingRestart)
{
    struct Case {
        int result;
        const char* message;
    };
    // The 9999 text is the body sent by the server. Results 255, 258, 259, 260 and 263 come
    // without a body, so their texts are the client's own.
    const Case cases[] = {
        {251, "251"},
        {255, "255登陆超时"},
        {258, "258服务器错误"},
        {259, "259服务器错误"},
        {260, "您的客户端版本太老，请升级后使用"},
        {263, "服务器维护中"},
        {9999, "停服维护，请稍后再来"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        // All rows share one fixture, so the last row's box has to go, or the wait below would end
        // at once on the old one.
        boxes.clear();
        // The main screen is started by hand so that the restart has something to stop; without
        // this the last check of the row would pass for nothing.
        shell::FacadeCollection::startFacade("mainInterfaceFacade_id");
        send(asking(c.result));
        ASSERT_TRUE(waitFor([&] { return !boxes.empty(); }));
        EXPECT_EQ(boxes, (std::vector<std::string> {c.message}));
        // replies is not cleared between rows, so this also covers the rows before.
        EXPECT_TRUE(replies.empty());
        EXPECT_EQ(busy, 0);
        boxButton();
        EXPECT_TRUE(shell::FacadeCollection::loadFacade().started());
        EXPECT_FALSE(shell::FacadeCollection::mainInterFaceFacade().started());
    }
}

// Two parties must hear of the fault: the caller's own failure handler and the player, through the
// box.
TEST_F(ShellGatewayE2E, ARemoteFaultRunsTheFailureHandlerAndEndsInTheBox)
{
    server->player().failNext({.kind = devserver::FaultKind::Status, .code = "Server.Busy"});
    Value fault;
    send(nullptr, [&](const Value& f) { fault = f; });
    // The value starts undefined, so a change of that state shows that the failure handler has
    // run.
    ASSERT_TRUE(waitFor([&] { return !fault.isUndefined(); }));
    EXPECT_EQ(fault["code"].toString(), "Server.Busy");
    // The caller heard it, and the player is not left before a silent screen.
    EXPECT_EQ(boxes, (std::vector<std::string> {std::string(GatewayWatch::kFaultMessage)}));
    EXPECT_EQ(busy, 0);
    // Calling an empty std::function throws, so the test stops here if no box handed over its
    // action.
    ASSERT_TRUE(boxButton);
    boxButton();
    EXPECT_TRUE(shell::FacadeCollection::loadFacade().started());
}

TEST_F(ShellGatewayE2E, ADroppedConnectionEndsInTheConnectionBoxNotTheTimeOut)
{
    server->player().failNext({.kind = devserver::FaultKind::Close});
    send();
    ASSERT_TRUE(waitFor([&] { return !boxes.empty(); }));
    EXPECT_EQ(boxes[0], GatewayWatch::kConnectionMessage);
    EXPECT_EQ(busy, 0);
    // No time-out may be left behind, or the player would get a second box for a call that has
    // already ended.
    EXPECT_EQ(watch->pendingTimeouts(), 0u);
    ASSERT_TRUE(boxButton);
    boxButton();
    EXPECT_TRUE(shell::FacadeCollection::loadFacade().started());
}

TEST_F(ShellGatewayE2E, ARefusedConnectionEndsInTheConnectionBoxAtOnce)
{
    // A loopback port that nobody listens on: bound once, then let go.
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(probe, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port in the zeroed address is 0, which lets the system choose a free one; getsockname
    // then tells which it was.
    ASSERT_EQ(::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length), 0);
    ::close(probe);
    // The port is stored in network byte order, so it is converted before it goes into the address
    // text.
    const std::string nowhere = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/gateway";
    auto refused = std::make_shared<shell::AMFInterface>(
        std::make_unique<shell::RemotingTransport>(client->loader(), nowhere));
    // The fixture's watch follows this second gateway as well, so its failure ends in the same
    // boxes and busy count.
    watch->watch(*refused);
    shell::DastroObject envelope;
    envelope.processCode = shell::AMFCollection::TitleId;
    refused->call(
        shell::AMFCollection::MAIN, [this](const Value& reply) { replies.push_back(reply); }, nullptr,
        envelope);
    ASSERT_TRUE(waitFor([&] { return !boxes.empty(); }));
    EXPECT_EQ(boxes, (std::vector<std::string> {std::string(GatewayWatch::kConnectionMessage)}));
    EXPECT_EQ(busy, 0);
    // The gateway belongs to this test alone and goes when the test returns, while the watch lives
    // on until TearDown, so the two are parted first.
    watch->unwatch(*refused);
}

// The server takes the request and holds back its reply, so nothing but the watch's own time limit
// can end the wait.
TEST_F(ShellGatewayE2E, AStalledReplyEndsInTheTimeOutBoxInTheLiveSetting)
{
    server->player().failNext({.kind = devserver::FaultKind::Stall});
    send();
    // The request must have reached the server before the loop is run for the length of the time
    // limit, so that the stall has really been applied to it.
    ASSERT_TRUE(e2e::waitForCalls(*server, 1));
    client->loop().runFor(GatewayWatch::kRequestTimeoutMs);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes[0], GatewayWatch::kTimeoutMessage);
}

// An answer to the second call must end only that call's time-out and leave the first one's
// running.
TEST_F(ShellGatewayE2E, TwoCallsWithOnlyTheSecondAnsweredStillTimeOutTheFirst)
{
    server->player().failNext({.kind = devserver::FaultKind::Stall});
    send();
    // The second call waits until the first has arrived, since the forced stall hits whichever
    // request comes next.
    ASSERT_TRUE(e2e::waitForCalls(*server, 1));
    send();
    ASSERT_TRUE(waitFor([&] { return replies.size() == 1; }));
    // Of the two time-outs one is left, that of the stalled call, and it must still bring up the
    // box.
    EXPECT_EQ(watch->pendingTimeouts(), 1u);
    client->loop().runFor(GatewayWatch::kRequestTimeoutMs);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes[0], GatewayWatch::kTimeoutMessage);
}

// The first reply is held for 200 ms, long enough for the restart to happen while its call is
// still out. The second call belongs to the session after the restart.
TEST_F(ShellGatewayE2E, AReplyToACallFromBeforeARestartIsDropped)
{
    server->player().failNext({.kind = devserver::FaultKind::Delay, .ms = 200});
    send();
    ASSERT_TRUE(e2e::waitForCalls(*server, 1));
    shell::RestartHooks restart;
    // Unlike the fixture's restart hook, which cancels the time-outs, this one has the watch
    // forget the calls that are still out.
    restart.cancelTimeouts = [this] { watch->forgetCalls(); };
    shell::runRestartPath(restart);
    send(); // the new session's own call is answered
    ASSERT_TRUE(waitFor([&] { return !replies.empty(); }));
    // Let the delayed one arrive too; it must not reach its handler.
    ASSERT_TRUE(waitFor([&] { return server->requests().gatewayCalls().size() == 2 && busy == 0; }));
    // The condition is never true, so the loop turns for the full 400 ms, twice the delay of the
    // first reply. An old reply that still got through would make replies.size() 2.
    client->runUntil([] { return false; }, std::chrono::milliseconds(400));
    EXPECT_EQ(replies.size(), 1u);
    EXPECT_TRUE(boxes.empty());
}
