/*
 * Drives SpendGuard with a fake gateway that answers only on demand, so each test can look at the
 * guard while a request is still out. Button stands in for a spending control: its address is the
 * guard's key, and it records the busy flags it is told. The tests cover repeated taps, the ways a
 * call ends, separate controls and stray taps.
 */
#include "shell/gateway/SpendGuard.h"

#include "shell/gateway/testing/FakeGateway.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::Value;
using shell::DastroObject;
using shell::FakeGateway;
using shell::SpendGuard;

namespace {

Value replyOf(int result)
{
    Value reply = Value::object();
    reply.set("result", result);
    return reply;
}

struct Button {
    std::vector<bool> busy;
    // The callback keeps a pointer to this Button, so the Button must stay in place until its call
    // has ended.
    SpendGuard::OnBusy told()
    {
        return [this](bool now) { busy.push_back(now); };
    }
};

} // namespace

TEST(SpendGuard, ADoubleTapSendsOneRequestUntilItsAnswer)
{
    FakeGateway gateway;
    SpendGuard guard(gateway);
    Button buy;
    int replies = 0;
    auto onReply = [&](const Value&) { ++replies; };
    EXPECT_TRUE(guard.call(&buy, DastroObject(3051), onReply, nullptr, buy.told()));
    // The refused tap returns before its onBusy is called, which is why the list below holds one
    // true and not two.
    EXPECT_FALSE(guard.call(&buy, DastroObject(3051), onReply, nullptr, buy.told()));
    EXPECT_EQ(gateway.count(3051), 1u);
    EXPECT_TRUE(guard.busy(&buy));

    gateway.reply(0, replyOf(1));
    EXPECT_EQ(replies, 1);
    EXPECT_FALSE(guard.busy(&buy));
    EXPECT_EQ(buy.busy, (std::vector<bool> {true, false}));
    // No onBusy is passed this time; the guard accepts that and still tracks the control.
    EXPECT_TRUE(guard.call(&buy, DastroObject(3051), onReply)); // a new tap after the answer
    EXPECT_EQ(gateway.count(3051), 2u);
}

TEST(SpendGuard, EveryWayACallEndsFreesTheControl)
{
    struct Case {
        const char* how;
        std::function<void(FakeGateway&, SpendGuard&)> end;
    };
    // The first three rows free the control through the settled callback, which the fake runs
    // before any handler. Result 258 is above 250, so it counts as a gateway error and skips the
    // success handler, yet still settles. The last row gets no answer at all: releaseAll frees the
    // control directly.
    const Case cases[] = {
        {"reply", [](FakeGateway& g, SpendGuard&) { g.replyLast(replyOf(2)); }},
        {"gateway error", [](FakeGateway& g, SpendGuard&) { g.replyLast(replyOf(258)); }},
        {"remote fault", [](FakeGateway& g, SpendGuard&) { g.fault(g.calls().size() - 1, Value::object()); }},
        {"time-out or restart", [](FakeGateway&, SpendGuard& s) { s.releaseAll(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        FakeGateway gateway;
        SpendGuard guard(gateway);
        Button button;
        guard.call(
            &button, DastroObject(1025), [](const Value&) {}, nullptr, button.told());
        c.end(gateway, guard);
        EXPECT_FALSE(guard.busy(&button));
        EXPECT_EQ(button.busy, (std::vector<bool> {true, false}));
    }
}

TEST(SpendGuard, ControlsAreGuardedApart)
{
    FakeGateway gateway;
    SpendGuard guard(gateway);
    // The two ints only lend their addresses; the guard compares the pointers and never reads
    // through them.
    int a = 0, b = 0;
    EXPECT_TRUE(guard.call(&a, DastroObject(3051), [](const Value&) {}));
    EXPECT_TRUE(guard.call(&b, DastroObject(3051), [](const Value&) {}));
    EXPECT_EQ(guard.inFlight(), 2u);
    guard.releaseAll();
    // The fake still runs the settled callback here, but release finds no entry for the control
    // and returns.
    gateway.reply(0, replyOf(1)); // a late answer after a restart frees nothing twice
    EXPECT_EQ(guard.inFlight(), 0u);
}

TEST(SpendGuard, AStrayTapSendsNothingAndLeavesTheControlFree)
{
    FakeGateway gateway;
    SpendGuard guard(gateway);
    bool stray = true;
    // The flag is captured by reference, so changing it later changes the guard's answer without
    // setting the hook again.
    guard.setStrayTap([&] { return stray; });
    Button study;
    EXPECT_FALSE(guard.call(
        &study, DastroObject(3081), [](const Value&) {}, nullptr, study.told()));
    EXPECT_EQ(gateway.count(3081), 0u);
    EXPECT_FALSE(guard.busy(&study));
    EXPECT_TRUE(study.busy.empty()) << "the button is never marked busy";

    stray = false; // the player's own tap
    EXPECT_TRUE(guard.call(
        &study, DastroObject(3081), [](const Value&) {}, nullptr, study.told()));
    EXPECT_EQ(gateway.count(3081), 1u);
}
