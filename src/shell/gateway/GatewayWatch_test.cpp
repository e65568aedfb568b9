/*
 * Runs GatewayWatch against a real AMFInterface with a fake transport and a fake clock, so that
 * replies and time-outs happen exactly when a test says. The hooks append to one log, and the
 * tests compare that log to check both what the player would see and in which order. Covered are
 * the texts of the error box, the shared indicator, time-outs per call, late replies and a
 * replaced gateway.
 */
#include "shell/gateway/GatewayWatch.h"

#include "shell/framework/ActionCollection.h"
#include "shell/framework/EventBus.h"
#include "shell/gateway/AMFCollection.h"
#include "shell/gateway/testing/FakeTransport.h"
#include "shell/records/GameConfig.h"

#include <gtest/gtest.h>

using platform::Value;
using shell::GatewayWatch;
using shell::testing::FakeTransport;
using shell::testing::reply;

namespace {

// Member order matters: the loop is built on the clock and the watch on the loop. Destruction runs
// the other way, so the watch can still clear its time-outs on a living loop.
class GatewayWatchTest : public ::testing::Test {
protected:
    // hooks() runs here before `log` and `boxButton` are constructed. That works because the
    // lambdas only capture `this` and touch those members when called later.
    GatewayWatchTest()
        : loop(clock)
        , watch(loop, hooks())
    {
    }

    void SetUp() override
    {
        shell::GameConfig::reset();
        // Time-outs are armed only with debug at 1, so the tests that count or await them depend
        // on this.
        shell::GameConfig::debug = 1;
        auto transport = std::make_unique<FakeTransport>();
        calls = transport->calls;
        gateway = std::make_shared<shell::AMFInterface>(std::move(transport));
        watch.watch(*gateway);
        clears = shell::EventBus::addEvent(
            shell::ActionCollection::new_Clear, [this](shell::BaseEvent&) { ++newClears; });
    }
    void TearDown() override { shell::GameConfig::reset(); }

    // Leaves `abandoned` empty, which the watch has to tolerate; the one test that needs it adds
    // its own.
    GatewayWatch::Hooks hooks()
    {
        GatewayWatch::Hooks h;
        h.showLoading = [this] { log.push_back("show"); };
        h.closeLoading = [this] { log.push_back("close"); };
        // Keeps the button's action instead of running it, so a test can press the button itself
        // and see that the restart comes only then.
        h.showErrorBox = [this](const std::string& message, std::function<void()> onOk) {
            log.push_back("box " + message);
            boxButton = std::move(onOk);
        };
        h.restart = [this] { log.push_back("restart"); };
        return h;
    }

    void send(uint32_t code = 2002)
    {
        shell::DastroObject envelope;
        envelope.processCode = code;
        gateway->call(
            shell::AMFCollection::MAIN, [this](const Value&) { log.push_back("handled"); }, nullptr,
            envelope);
    }

    platform::FakeClock clock;
    platform::MainLoop loop;
    GatewayWatch watch;
    std::shared_ptr<std::vector<FakeTransport::Call>> calls;
    std::shared_ptr<shell::AMFInterface> gateway;
    std::vector<std::string> log;
    std::function<void()> boxButton;
    platform::ListenerToken clears;
    int newClears = 0;
};

} // namespace

TEST_F(GatewayWatchTest, GatewayErrorsShowTheirTextAndOfferTheRestart)
{
    struct Case {
        Value reply;
        const char* message;
    };
    // Covers the fixed texts first, then the codes that fall back to the reply's body, including
    // replies that give an empty message.
    const Case cases[] = {
        {reply(255), "255登陆超时"},
        {reply(258), "258服务器错误"},
        {reply(259), "259服务器错误"},
        {reply(260), "您的客户端版本太老，请升级后使用"},
        {reply(263), "服务器维护中"},
        {reply(9999, "自定义的错误文字"), "自定义的错误文字"},
        {reply(251, "<b>粗体</b>"), "<b>粗体</b>"}, // shown as text, not HTML
        {reply(251), ""},
        {reply(251, Value()), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        log.clear();
        newClears = 0;
        send();
        // The call list grows over the rounds, so the newest entry is the one just sent.
        calls->back().responder.onResult(c.reply);
        // "handled" is absent because every result here is above 250 and is screened out; "close"
        // comes first since UnLoading is raised before ERROR.
        EXPECT_EQ(log, (std::vector<std::string> {"show", "close", std::string("box ") + c.message}));
        EXPECT_EQ(newClears, 1);
        ASSERT_TRUE(boxButton);
        boxButton();
        EXPECT_EQ(log.back(), "restart");
    }
    EXPECT_EQ(watch.pendingTimeouts(), 0u);
}

TEST_F(GatewayWatchTest, TheVeilStaysWhileAnyCallIsOut)
{
    send(1);
    send(2);
    EXPECT_EQ(log, (std::vector<std::string> {"show"})); // one veil for both
    (*calls)[0].responder.onResult(reply(1));
    EXPECT_EQ(log, (std::vector<std::string> {"show", "handled"})); // the second is still out
    EXPECT_EQ(watch.callsInFlight(), 1u);
    (*calls)[1].responder.onResult(reply(1));
    // The second "handled" follows "close": the gateway raises UnLoading before it runs the
    // success handler, so the veil is already down when the module acts on the reply.
    EXPECT_EQ(log, (std::vector<std::string> {"show", "handled", "close", "handled"}));
    send(3);
    EXPECT_EQ(log.back(), "show");
}

TEST_F(GatewayWatchTest, AReplyAfterItsTimeoutIsDropped)
{
    int abandoned = 0;
    GatewayWatch::Hooks h = hooks();
    h.abandoned = [&] { ++abandoned; };
    GatewayWatch own(loop, std::move(h));
    // Only one watch may listen at a time here, or both would write to the same log and show two
    // boxes.
    watch.unwatch(*gateway);
    own.watch(*gateway);
    send(1);
    send(2);
    loop.runFor(GatewayWatch::kRequestTimeoutMs);
    EXPECT_EQ(log.back(), "box 游戏超时，请点击确定刷新");
    // Both calls are due at 20,000 ms, yet this is 1 and not 2: the first time-out to fire gives
    // up both calls and cancels the other timer.
    EXPECT_EQ(abandoned, 1);
    log.clear();
    loop.runFor(3'000);
    (*calls)[0].responder.onResult(reply(1)); // 23 s: the box already said it timed out
    (*calls)[1].responder.onResult(reply(1));
    // The time-out began a new session, so the gateway drops both replies before raising a notice
    // or running a handler.
    EXPECT_EQ(log, std::vector<std::string> {});
    EXPECT_EQ(own.callsInFlight(), 0u);
}

TEST_F(GatewayWatchTest, EachCallHasItsOwnTimeout)
{
    send(1);
    send(2);
    EXPECT_EQ(watch.pendingTimeouts(), 2u);
    (*calls)[1].responder.onResult(reply(1)); // only the second is answered
    EXPECT_EQ(watch.pendingTimeouts(), 1u);
    // Stops at 19,999 ms, where nothing may have happened yet; the next single millisecond reaches
    // the limit. The answer to the second call must not have disarmed the first call's timer.
    loop.runFor(GatewayWatch::kRequestTimeoutMs - 1);
    EXPECT_EQ(log.back(), "handled");
    loop.runFor(1);
    EXPECT_EQ(log.back(), "box 游戏超时，请点击确定刷新");
    EXPECT_EQ(newClears, 0); // a time-out clears nothing
    EXPECT_EQ(watch.pendingTimeouts(), 0u);
}

// Waits three times the limit: the call stays out and the indicator stays up, since no timer was
// armed.
TEST_F(GatewayWatchTest, NoTimeoutOutsideTheLiveSetting)
{
    shell::GameConfig::debug = 0;
    send();
    loop.runFor(60'000);
    EXPECT_EQ(log, (std::vector<std::string> {"show"}));
}

TEST_F(GatewayWatchTest, ALostCallEndsInTheBoxThatSaysWhatHappened)
{
    using platform::net::HttpError;
    struct Case {
        HttpError error;
        const char* box;
    };
    // A refused or reset connection claims no wait; only a time-out does.
    const Case cases[] = {
        {HttpError::Transport, "box 网络未连接，请连接后再试"},
        {HttpError::TimedOut, "box 游戏超时，请点击确定刷新"},
        {HttpError::HttpStatus, "box 获取数据失败，请刷新页面"},
        {HttpError::None, "box 获取数据失败，请刷新页面"}, // an unreadable reply
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        log.clear();
        send();
        platform::net::RemotingFailure failure;
        failure.httpError = c.error;
        failure.reason = "connection closed";
        calls->back().responder.onFailure(failure);
        // One "close" only: UnLoading has emptied the in-flight set by the time FAILED gives up
        // the remaining calls, so forgetCalls() finds nothing to close.
        EXPECT_EQ(log, (std::vector<std::string> {"show", "close", c.box}));
        EXPECT_EQ(watch.pendingTimeouts(), 0u);
        // Waiting twice the limit shows that the lost call's timer is gone; a leftover one would
        // add a second box to the log.
        loop.runFor(GatewayWatch::kRequestTimeoutMs * 2);
        EXPECT_EQ(log.size(), 3u);
    }
}

TEST_F(GatewayWatchTest, ARemoteFaultEndsInTheBoxWithTheRestart)
{
    std::vector<std::string> faults;
    shell::DastroObject envelope;
    // Sent directly rather than through send(), which passes no failure handler.
    gateway->call(
        shell::AMFCollection::MAIN, [this](const Value&) { log.push_back("handled"); },
        [&](const Value& fault) { faults.push_back(fault["code"].toString()); }, envelope);
    platform::net::RemotingFault fault;
    fault.code = "Server.Processing";
    fault.description = "no such process";
    calls->back().responder.onStatus(fault);
    EXPECT_EQ(
        faults, (std::vector<std::string> {"Server.Processing"})); // the caller's own handler still runs
    EXPECT_EQ(log, (std::vector<std::string> {"show", "close", "box 未知错误,请重新登录游戏"}));
    // A fault clears once, as a gateway error does; lost calls and time-outs do not.
    EXPECT_EQ(newClears, 1);
    ASSERT_TRUE(boxButton);
    boxButton();
    EXPECT_EQ(log.back(), "restart");
}

TEST_F(GatewayWatchTest, AReplacedGatewayIsWatchedTheSameWay)
{
    auto transport = std::make_unique<FakeTransport>();
    auto newCalls = transport->calls;
    auto replacement = std::make_shared<shell::AMFInterface>(std::move(transport));
    // The old gateway is released before the new one is watched, the order a replacement follows;
    // the watch itself, with its hooks, carries over.
    watch.unwatch(*gateway);
    watch.watch(*replacement);
    shell::DastroObject envelope;
    replacement->call(
        shell::AMFCollection::MAIN, [](const Value&) {}, nullptr, envelope);
    newCalls->back().responder.onResult(reply(263));
    EXPECT_EQ(log, (std::vector<std::string> {"show", "close", "box 服务器维护中"}));
}
