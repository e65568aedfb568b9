/*
 * Drives the gateway through a fake transport that records calls, so each test plays the server by
 * invoking a recorded responder by hand. The fixture writes notices down as type and call number,
 * and broadcast codes separately, which lets tests compare the exact order of events. Covered are
 * the screening limit, faults against lost calls, restarts, and handlers that throw or drop the
 * gateway.
 */
#include "shell/gateway/AMFInterface.h"

#include "shell/framework/ActionCollection.h"
#include "shell/framework/EventBus.h"
#include "shell/gateway/AMFCollection.h"
#include "shell/gateway/testing/FakeTransport.h"

#include <gtest/gtest.h>

using platform::Value;
using shell::AMFEvents;
using shell::AMFInterface;
using shell::DastroObject;
using shell::testing::FakeTransport;
using shell::testing::reply;

namespace {

// Tests share the recorded call list with the transport, which the gateway owns after SetUp.
class AMFInterfaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto transport = std::make_unique<FakeTransport>();
        // Must be taken before the move below, after which the local pointer is null.
        calls = transport->calls;
        gateway = std::make_shared<AMFInterface>(std::move(transport));
        // FAULT is not subscribed to, so a remote fault shows up in `notices` only as its
        // UnLoading.
        for (auto type : {AMFEvents::Loading, AMFEvents::UnLoading, AMFEvents::ERROR, AMFEvents::FAILED}) {
            tokens.push_back(gateway->addEventListener<AMFEvents>(type, [this](AMFEvents& event) {
                notices.push_back(event.type() + " " + std::to_string(event.callId()));
            }));
        }
        steps = shell::EventBus::addEvent(shell::ActionCollection::new_Step,
            [this](shell::BaseEvent& event) { stepCodes.push_back(event.data().toInt32()); });
    }

    DastroObject envelope(uint32_t code)
    {
        DastroObject e;
        e.processCode = code;
        return e;
    }

    std::shared_ptr<std::vector<FakeTransport::Call>> calls;
    std::shared_ptr<AMFInterface> gateway;
    std::vector<platform::ListenerToken> tokens;
    platform::ListenerToken steps;
    std::vector<std::string> notices;
    std::vector<int> stepCodes;
};

} // namespace

TEST_F(AMFInterfaceTest, ACallWithoutASuccessHandlerOnlyBroadcastsItsCode)
{
    gateway->call(shell::AMFCollection::MAIN, nullptr, nullptr, envelope(shell::AMFCollection::newUser));
    EXPECT_EQ(stepCodes, (std::vector<int> {1055}));
    EXPECT_TRUE(calls->empty());
    EXPECT_TRUE(notices.empty());
}

TEST_F(AMFInterfaceTest, SendsTheEnvelopeAndScreensRepliesAbove250)
{
    struct Case {
        double result;
        bool reachesCaller;
    };
    // Brackets the limit from both sides: 250 is the last value to reach the caller, 251 the first
    // to be screened out.
    const Case cases[] = {{1, true}, {2, true}, {250, true}, {251, false}, {255, false}, {9999, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        calls->clear();
        notices.clear();
        bool handled = false;
        gateway->call(
            shell::AMFCollection::MAIN, [&](const Value&) { handled = true; }, nullptr, envelope(2002));
        ASSERT_EQ(calls->size(), 1u);
        EXPECT_EQ((*calls)[0].method, "mainProcess.mainProcessMsg");
        EXPECT_EQ((*calls)[0].envelope()["processCode"].toInt32(), 2002);
        (*calls)[0].responder.onResult(reply(c.result));
        EXPECT_EQ(handled, c.reachesCaller);
        // "Loading " is eight characters long, so substr(8) leaves the number: "Loading 3" gives
        // "3". It is read rather than fixed because one gateway serves all rounds and its numbers
        // keep rising.
        const std::string id = std::to_string(std::stoi(notices.at(0).substr(8)));
        std::vector<std::string> expected {"Loading " + id, "UnLoading " + id};
        if (!c.reachesCaller)
            expected.push_back("ERROR " + id);
        EXPECT_EQ(notices, expected);
    }
}

// An empty object has no `result`; the comparison with 250 is then false and the reply counts as
// ordinary.
TEST_F(AMFInterfaceTest, AReplyWithoutResultReachesTheCaller)
{
    bool handled = false;
    gateway->call(
        shell::AMFCollection::MAIN, [&](const Value&) { handled = true; }, nullptr, envelope(2002));
    (*calls)[0].responder.onResult(Value::object());
    EXPECT_TRUE(handled);
}

TEST_F(AMFInterfaceTest, KeepsFaultsAndLostCallsApart)
{
    Value faultSeen;
    int successes = 0;
    // Both calls share this handler, so faultSeen holds the latest value: first the remote fault,
    // then the lost call.
    auto onWrong = [&](const Value& fault) { faultSeen = fault; };
    gateway->call(
        shell::AMFCollection::MAIN, [&](const Value&) { ++successes; }, onWrong, envelope(1));
    gateway->call(
        shell::AMFCollection::MAIN, [&](const Value&) { ++successes; }, onWrong, envelope(2));

    platform::net::RemotingFault fault;
    // No body is set, so the handler receives the object built from the fault's fields and can
    // read `code` from it.
    fault.code = "Server.Error";
    (*calls)[0].responder.onStatus(fault);
    EXPECT_EQ(faultSeen["code"].toString(), "Server.Error");

    platform::net::RemotingFailure failure;
    failure.reason = "connection reset";
    (*calls)[1].responder.onFailure(failure);
    // The transport's reason travels as `description`, the member a remote fault uses too.
    EXPECT_EQ(faultSeen["description"].toString(), "connection reset");
    EXPECT_EQ(successes, 0);
    // Call 1 has no notice after UnLoading here because FAULT is not recorded; call 2 shows FAILED
    // after its own UnLoading.
    EXPECT_EQ(notices,
        (std::vector<std::string> {"Loading 1", "Loading 2", "UnLoading 1", "UnLoading 2", "FAILED 2"}));
}

TEST_F(AMFInterfaceTest, DropsRepliesFromBeforeARestart)
{
    int handled = 0;
    gateway->call(
        shell::AMFCollection::MAIN, [&](const Value&) { ++handled; }, nullptr, envelope(1));
    // Raises the static generation, so the call above now carries an older number than the current
    // one. The counter is not reset between tests, which is harmless since calls compare it only
    // with the value they captured.
    AMFInterface::beginNewSession();
    (*calls)[0].responder.onResult(reply(1));
    EXPECT_EQ(handled, 0);
    // Not even UnLoading is raised for a dropped reply; whoever counts open calls has to forget
    // them at the restart, as GatewayWatch::forgetCalls does.
    EXPECT_EQ(notices, (std::vector<std::string> {"Loading 1"}));

    gateway->call(
        shell::AMFCollection::MAIN, [&](const Value&) { ++handled; }, nullptr, envelope(1));
    (*calls)[1].responder.onResult(reply(1));
    EXPECT_EQ(handled, 1);
}

TEST_F(AMFInterfaceTest, AHandlerMayReplaceTheGatewayAndAThrowingOneIsContained)
{
    // Were the exception to leave onResult, it would end this test as a failure before the second
    // call is made.
    gateway->call(
        shell::AMFCollection::MAIN, [&](const Value&) { throw std::runtime_error("module bug"); }, nullptr,
        envelope(1));
    (*calls)[0].responder.onResult(reply(1)); // logged, not thrown

    // The handler releases the test's reference in the middle of the callback. The callback's own
    // shared_ptr carries the gateway to the end of onResult; afterwards the weak pointer has
    // expired and the second onResult returns at once.
    gateway->call(
        shell::AMFCollection::MAIN, [&](const Value&) { gateway.reset(); }, nullptr, envelope(1));
    auto responder = (*calls)[1].responder;
    responder.onResult(reply(1));
    EXPECT_EQ(gateway, nullptr);
    responder.onResult(reply(1)); // the gateway is gone: nothing runs
}
