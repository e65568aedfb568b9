/*
 * Pins down how a module's parts talk to each other: a facade delivers actions to the mediators,
 * listeners and commands subscribed to their type, and a proxy announces its data through the
 * facades it is registered with. Most tests let the parts write to one log and compare it with an
 * exact list, which checks the order of calls and also that nothing extra happened. Delivery is
 * synchronous, so the log is complete once dispatchAction returns.
 */
#include "shell/framework/Facade.h"

#include "shell/framework/Mediator.h"
#include "shell/framework/Proxy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::Value;
using shell::Action;
using shell::Facade;
using shell::Mediator;

namespace {

// Records what happens to it, in one shared log.
class RecordingMediator : public Mediator {
public:
    RecordingMediator(
        std::string name, std::vector<std::string>& log, std::vector<std::string> interests = {})
        : Mediator(std::move(name), nullptr)
        , m_log(log)
    {
        // Interests are added before there is a facade, so registering the mediator has to
        // subscribe them.
        for (const auto& type : interests)
            addInterest(type);
    }
    void onRegister() override { m_log.push_back(name() + ".onRegister"); }
    void onRemove() override { m_log.push_back(name() + ".onRemove"); }
    void handleAction(Action& action) override
    {
        // Name, type and body make one entry, for example "a.handle go 1", so a test sees who
        // received what.
        m_log.push_back(name() + ".handle " + action.type() + " " + action.body().toString());
    }
    using Mediator::dispatchAction;

private:
    // A reference, so that several mediators and a facade can interleave their entries in one log.
    // The log must outlive them all.
    std::vector<std::string>& m_log;
};

// A module that creates its mediator once in onInit, registers it on each start and removes it in
// dispose. The same mediator therefore serves again after a restart.
class TestFacade : public Facade {
public:
    explicit TestFacade(std::vector<std::string>& log, std::string name = "test")
        : Facade(std::move(name))
        , m_log(log)
    {
    }
    void dispose() override
    {
        Facade::dispose();
        m_log.push_back("teardown");
        // Null when dispose comes before any start, because onInit has not run yet.
        if (m_mediator)
            removeMediator(m_mediator->name());
    }
    std::shared_ptr<RecordingMediator> m_mediator;

protected:
    void onInit() override
    {
        m_log.push_back("onInit");
        m_mediator = std::make_shared<RecordingMediator>("med", m_log, std::vector<std::string> {"go"});
    }
    void onStart() override
    {
        m_log.push_back("onStart");
        registerMediator(m_mediator);
    }

private:
    std::vector<std::string>& m_log;
};

using Log = std::vector<std::string>;

} // namespace

TEST(Facade, NamesItsIdAfterTheModuleName)
{
    Log log;
    TestFacade facade(log, "shopFacade");
    EXPECT_EQ(facade.id(), "shopFacade_id");
    EXPECT_FALSE(facade.initialized());
    EXPECT_FALSE(facade.started());
}

TEST(Facade, LifecycleRunsInitOnceAndStartPerStart)
{
    struct Case {
        const char* name;
        std::vector<std::string> steps;
        Log expected;
    };
    // A second start without a dispose adds no entries. After a dispose, a start repeats onStart
    // and med.onRegister but not onInit. A second dispose logs "teardown" again without
    // med.onRemove, since the mediator is already gone.
    const Case cases[] = {
        {"start, start", {"start", "start"}, {"onInit", "onStart", "med.onRegister"}},
        {"start, dispose, start", {"start", "dispose", "start"},
            {"onInit", "onStart", "med.onRegister", "teardown", "med.onRemove", "onStart", "med.onRegister"}},
        {"dispose before any start", {"dispose"}, {"teardown"}},
        {"dispose twice", {"start", "dispose", "dispose"},
            {"onInit", "onStart", "med.onRegister", "teardown", "med.onRemove", "teardown"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Log log;
        // Each case needs its own facade, because onInit runs once in a facade's life and would be
        // missing from later cases.
        TestFacade facade(log);
        for (const auto& step : c.steps) {
            if (step == "start")
                facade.startup();
            else
                facade.dispose();
        }
        EXPECT_EQ(log, c.expected);
    }
}

TEST(Facade, FlagsFollowStartAndDispose)
{
    Log log;
    TestFacade facade(log);
    facade.startup();
    EXPECT_TRUE(facade.initialized());
    EXPECT_TRUE(facade.started());
    facade.dispose();
    EXPECT_TRUE(facade.initialized());
    EXPECT_FALSE(facade.started());
}

TEST(Facade, DeliversActionsInSubscriptionOrderAndOnlyWithinTheModule)
{
    Log log;
    Facade first("first");
    Facade second("second");
    auto a = std::make_shared<RecordingMediator>("a", log, std::vector<std::string> {"go"});
    auto b = std::make_shared<RecordingMediator>("b", log, std::vector<std::string> {"go"});
    auto other = std::make_shared<RecordingMediator>("other", log, std::vector<std::string> {"go"});
    first.registerMediator(a);
    first.registerMediator(b);
    second.registerMediator(other);
    // Drops the onRegister entries, so that only deliveries are compared.
    log.clear();

    first.dispatchAction("go", 1);
    first.dispatchAction("nobody-listens", 2);
    // The mediator named other listens for the same type but on the second facade, so it stays
    // silent. An action without listeners passes without effect.
    EXPECT_EQ(log, (Log {"a.handle go 1", "b.handle go 1"}));
}

TEST(Facade, KeepsTheFirstMediatorOfAName)
{
    Log log;
    Facade facade("f");
    auto first = std::make_shared<RecordingMediator>("same", log, std::vector<std::string> {"go"});
    auto second = std::make_shared<RecordingMediator>("same", log, std::vector<std::string> {"go"});
    facade.registerMediator(first);
    facade.registerMediator(second);
    EXPECT_EQ(facade.retrieveMediator("same"), first);
    log.clear();
    facade.dispatchAction("go", "x");
    // Both mediators would write the same text, so a second subscription would show up as a
    // repeated entry. The retrieveMediator check above tells which of the two was kept.
    EXPECT_EQ(log, (Log {"same.handle go x"}));
    EXPECT_EQ(facade.retrieveMediator("absent"), nullptr);
    facade.removeMediator("absent"); // does nothing
}

TEST(Mediator, InterestsSubscribeOnceAndFollowChanges)
{
    Log log;
    Facade facade("f");
    auto med = std::make_shared<RecordingMediator>("m", log, std::vector<std::string> {"a"});
    // Here 0 means present and -1 absent, so the result must not be tested as a boolean.
    EXPECT_EQ(med->hasInterest("a"), 0);
    EXPECT_EQ(med->hasInterest("b"), -1);
    facade.registerMediator(med);

    // The mediator is already registered, so the change has to reach the facade's subscriptions at
    // once. Adding "b" again returns false and must not make the action arrive twice.
    EXPECT_TRUE(med->addInterest("b"));
    EXPECT_FALSE(med->addInterest("b"));
    facade.dispatchAction("b", 1);
    EXPECT_TRUE(med->removeInterest("a"));
    EXPECT_FALSE(med->removeInterest("a"));
    facade.dispatchAction("a", 2);
    EXPECT_EQ(log, (Log {"m.onRegister", "m.handle b 1"}));
}

TEST(Mediator, SendsNothingBeforeRegistrationAndStillReachesItsFacadeAfterRemoval)
{
    Log log;
    Facade facade("f");
    auto sender = std::make_shared<RecordingMediator>("sender", log);
    auto listener = std::make_shared<RecordingMediator>("listener", log, std::vector<std::string> {"ping"});
    sender->dispatchAction("ping", 1); // no facade yet: dropped
    facade.registerMediator(listener);
    facade.registerMediator(sender);
    // Removal ends the registration, but the mediator keeps its link to the facade and can still
    // send through it.
    facade.removeMediator("sender");
    log.clear();

    sender->dispatchAction("ping", 2);
    EXPECT_EQ(log, (Log {"listener.handle ping 2"}));

    Facade* senderOf = nullptr;
    auto token = facade.addActionListener(
        "ping", [&](Action& action) { senderOf = dynamic_cast<Facade*>(action.sender()); });
    facade.dispatchAction("ping", 3);
    // An action sent from the facade itself names that facade as its sender.
    EXPECT_EQ(senderOf, &facade);
}

TEST(Mediator, ActionsDispatchedInsideAHandlerArriveBeforeTheOuterReturns)
{
    Log log;
    Facade facade("f");
    auto token = facade.addActionListener("outer", [&](Action&) {
        log.push_back("outer");
        facade.dispatchAction("inner");
        log.push_back("outer done");
    });
    auto innerToken = facade.addActionListener(
        "inner", [&](Action& action) { log.push_back("inner " + action.body().toString()); });
    facade.dispatchAction("outer");
    // The inner entry stands between the two outer ones, so a handler can rely on nested actions
    // being finished when its dispatch returns. An action sent without a body carries a null
    // value, printed as "null".
    EXPECT_EQ(log, (Log {"outer", "inner null", "outer done"}));
}

TEST(Proxy, AnnouncesItsDataToEveryFacadeItServes)
{
    Log log;
    Facade a("a");
    Facade b("b");
    auto proxy = std::make_shared<shell::Proxy>("data", "dataReady");
    a.registerProxy(proxy);
    b.registerProxy(proxy);
    auto ta = a.addActionListener(
        "dataReady", [&](Action& action) { log.push_back("a " + action.body().toString()); });
    // update appends its argument to the proxy's action type, so update("X") is heard as
    // "dataReadyX". Facade b listens for that alone and therefore misses the plain announcement of
    // the load.
    auto tb = b.addActionListener(
        "dataReadyX", [&](Action& action) { log.push_back("b " + action.body().toString()); });

    proxy->onloadSucess(Value(5), 1234);
    EXPECT_EQ(proxy->state(), shell::Proxy::Loaded);
    EXPECT_EQ(proxy->timeStamp(), 1234);
    proxy->onloadSucess(Value(6), 9999); // already loaded: ignored
    proxy->update("X");
    // The first load gives "a 5". The second is ignored, so the value 6 is never announced, and
    // update then sends the value still held, giving "b 5".
    EXPECT_EQ(log, (Log {"a 5", "b 5"}));

    b.removeProxy("data");
    EXPECT_EQ(b.retrieveProxy("data"), nullptr);
    proxy->onloadFault(Value());
    // A fault moves even a loaded proxy to Failed.
    EXPECT_EQ(proxy->state(), shell::Proxy::Failed);
}

TEST(Controller, RunsANewCommandPerAction)
{
    // Static because a local class cannot use the function's ordinary local variables. It is set
    // to 0 again below, since its value would survive into a repeated run.
    static int executed = 0;
    class CountingCommand : public shell::ICommand {
    public:
        void execute(Action&) override { ++executed; }
    };
    executed = 0;
    Facade facade("f");
    facade.registerCommand("run", [] { return std::make_unique<CountingCommand>(); });
    facade.registerCommand(
        "run", [] { return std::make_unique<CountingCommand>(); }); // replaces, subscribes once
    facade.dispatchAction("run");
    // Had the second registration subscribed again instead of replacing the first, one action
    // would have counted 2.
    EXPECT_EQ(executed, 1);
    facade.removeCommand("run");
    facade.dispatchAction("run");
    EXPECT_EQ(executed, 1);
}
