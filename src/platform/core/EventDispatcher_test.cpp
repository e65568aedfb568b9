/*
 * Checks how an event dispatcher keys, orders, removes and isolates its listeners, and how the
 * life of a ListenerToken governs its listener. Listeners append to a local Trace, so one vector
 * comparison shows both who ran and in what order. Recorder supplies methods for registration by
 * owner and method, ClickEvent a typed event, LogCapture a view of logged errors, and Node a
 * parent chain that drives invokeListeners itself. Tokens returned for lambdas are kept in locals
 * because a destroyed token takes its listener away, while registrations by owner and method stay
 * until removed.
 */
#include "platform/core/EventDispatcher.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {
namespace {

using Trace = std::vector<std::string>;

constexpr std::string_view kPing = "ping";

// Bubbles and is cancelable, so it can climb a Node tree as well as exercise listeners that take a
// subclass of Event.
class ClickEvent : public Event {
public:
    // In x(x) the outer name is the member and the inner one the parameter.
    explicit ClickEvent(int x)
        : Event("click", Bubbles::Yes, Cancelable::Yes)
        , x(x)
    {
    }
    int x;
};

// Owner for method listeners. Two recorders may share one trace, and their onPing entries then
// look the same, so tests count entries instead of telling the owners apart.
struct Recorder {
    Trace* trace;
    void onPing(Event& e) { trace->push_back("recorder:" + e.type()); }
    void onOther(Event&) { trace->push_back("other"); }
    // Takes the subclass, so it can run only for events that really are ClickEvent objects.
    void onClick(ClickEvent& e) { trace->push_back("click " + std::to_string(e.x)); }
};

// Captures log lines, and keeps the errors tests provoke off stderr.
class LogCapture {
public:
    // The sink member is already constructed when this body runs, so its address can be handed to
    // the log.
    LogCapture()
    {
        log::setStderrEnabled(false);
        log::setDebugSink(&sink);
    }
    // Detaches before the sink member is destroyed, since the log keeps only a pointer to it. The
    // settings are process-wide and would otherwise leak into later tests.
    ~LogCapture()
    {
        log::setDebugSink(nullptr);
        log::setStderrEnabled(true);
    }
    log::DebugTextSink sink {100};
};

// A second add with the same type, owner and method changes nothing: one dispatch gives one entry,
// and a single removal leaves no listener behind.
TEST(EventDispatcher, SameMethodAddedTwiceIsOneListenerAndSameTripleRemovesIt)
{
    Trace trace;
    Recorder recorder {&trace};
    EventDispatcher dispatcher;
    dispatcher.addEventListener(kPing, &recorder, &Recorder::onPing);
    dispatcher.addEventListener(kPing, &recorder, &Recorder::onPing);
    Event ping(kPing);
    dispatcher.dispatchEvent(ping);
    EXPECT_EQ(trace, (Trace {"recorder:ping"}));

    dispatcher.removeEventListener(kPing, &recorder, &Recorder::onPing);
    EXPECT_FALSE(dispatcher.hasEventListener(kPing));
    // The trace still holds the entry of the first dispatch, so a size of 1 means nothing ran this
    // time.
    dispatcher.dispatchEvent(ping);
    EXPECT_EQ(trace.size(), 1u);
}

// Four registrations differ in owner, method or capture flag, and so count as four listeners.
TEST(EventDispatcher, ListenerKeyIncludesOwnerMethodAndCaptureFlag)
{
    Trace trace;
    Recorder first {&trace};
    Recorder second {&trace};
    EventDispatcher dispatcher;
    dispatcher.addEventListener(kPing, &first, &Recorder::onPing);
    dispatcher.addEventListener(kPing, &second, &Recorder::onPing);
    dispatcher.addEventListener(kPing, &first, &Recorder::onOther);
    dispatcher.addEventListener(kPing, &first, &Recorder::onPing, Capture::Yes);

    // Removing a key that was never added, or with another flag, leaves the rest.
    dispatcher.removeEventListener("pong", &first, &Recorder::onPing);
    // Takes away only the capture registration. The plain one of the same owner and method stays,
    // which is why two onPing entries are still expected.
    dispatcher.removeEventListener(kPing, &first, &Recorder::onPing, Capture::Yes);
    Event ping(kPing);
    dispatcher.dispatchEvent(ping);
    EXPECT_EQ(trace, (Trace {"recorder:ping", "recorder:ping", "other"}));
}

TEST(EventDispatcher, MethodTakingASubclassGetsTheTypedEventAndSkipsOthers)
{
    // Skipping a mismatched event logs a line, which the last check reads from this sink.
    LogCapture logs;
    Trace trace;
    Recorder recorder {&trace};
    EventDispatcher dispatcher;
    dispatcher.addEventListener("click", &recorder, &Recorder::onClick);
    ClickEvent click(7);
    dispatcher.dispatchEvent(click);
    // Has the type string the listener asked for but not its class, so the method must not be
    // called with it.
    Event plain("click");
    dispatcher.dispatchEvent(plain);
    EXPECT_EQ(trace, (Trace {"click 7"}));
    EXPECT_TRUE(logs.sink.contains("another event class"));
}

TEST(EventDispatcher, HigherPriorityRunsFirstAndEqualOnesInOrderAdded)
{
    struct Case {
        std::vector<int> priorities;
        Trace order;
    };
    // In the second case the two listeners of priority 5, numbers 1 and 3, run first in the order
    // added, then number 0, and number 2 with -1 comes last.
    const Case cases[] = {
        {{0, 0, 0}, {"0", "1", "2"}},
        {{0, 5, -1, 5}, {"1", "3", "0", "2"}},
        {{-3, -2, -1}, {"2", "1", "0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.priorities));
        Trace trace;
        EventDispatcher dispatcher;
        // Holds the tokens for the whole case; dropping one would remove its listener before the
        // dispatch.
        std::vector<ListenerToken> tokens;
        for (std::size_t i = 0; i < c.priorities.size(); ++i) {
            // The index is captured by value, so each listener reports its own place in the adding
            // order.
            tokens.push_back(dispatcher.addEventListener(
                kPing, [&trace, i](Event&) { trace.push_back(std::to_string(i)); }, Capture::No,
                c.priorities[i]));
        }
        Event ping(kPing);
        dispatcher.dispatchEvent(ping);
        EXPECT_EQ(trace, c.order);
    }
}

// Priority 10 would put the late listener ahead of the running one, yet the first dispatch must
// not call it. The second dispatch calls it first.
TEST(EventDispatcher, ListenerAddedDuringDispatchWaitsForTheNextOne)
{
    Trace trace;
    EventDispatcher dispatcher;
    ListenerToken late;
    auto first = dispatcher.addEventListener(kPing, [&](Event&) {
        trace.push_back("first");
        // Adds the listener once only; the second dispatch finds the token active and leaves it
        // alone.
        if (!late.active())
            late = dispatcher.addEventListener(
                kPing, [&](Event&) { trace.push_back("late"); }, Capture::No, 10);
    });
    Event ping(kPing);
    dispatcher.dispatchEvent(ping);
    EXPECT_EQ(trace, (Trace {"first"}));
    dispatcher.dispatchEvent(ping);
    EXPECT_EQ(trace, (Trace {"first", "late", "first"}));
}

// Covers both ways of removal, by token and by owner and method, for listeners that the running
// dispatch has not reached yet.
TEST(EventDispatcher, ListenerRemovedDuringDispatchIsNotCalledFromThenOn)
{
    Trace trace;
    Recorder recorder {&trace};
    EventDispatcher dispatcher;
    // Declared ahead of the first listener so that its lambda can reset it, and filled in
    // afterwards so that the second one runs later.
    ListenerToken second;
    auto first = dispatcher.addEventListener(kPing, [&](Event&) {
        trace.push_back("first");
        second.reset();
        dispatcher.removeEventListener(kPing, &recorder, &Recorder::onPing);
    });
    second = dispatcher.addEventListener(kPing, [&](Event&) { trace.push_back("second"); });
    dispatcher.addEventListener(kPing, &recorder, &Recorder::onPing);
    Event ping(kPing);
    dispatcher.dispatchEvent(ping);
    EXPECT_EQ(trace, (Trace {"first"}));
}

TEST(EventDispatcher, NestedDispatchCompletesBeforeTheOuterGoesOn)
{
    Trace trace;
    EventDispatcher dispatcher;
    auto outerFirst = dispatcher.addEventListener("outer", [&](Event& e) {
        trace.push_back("outer 1");
        // Dispatched from inside a listener on the same dispatcher, so its listener must finish
        // before "outer 2" is reached.
        Event inner("inner");
        dispatcher.dispatchEvent(inner);
        // The inner dispatch set its own target; ours is still this dispatcher.
        EXPECT_EQ(e.target(), &dispatcher);
    });
    auto outerSecond = dispatcher.addEventListener("outer", [&](Event&) { trace.push_back("outer 2"); });
    auto inner = dispatcher.addEventListener("inner", [&](Event&) { trace.push_back("inner"); });
    Event outer("outer");
    dispatcher.dispatchEvent(outer);
    EXPECT_EQ(trace, (Trace {"outer 1", "inner", "outer 2"}));
}

TEST(EventDispatcher, ThrowingListenerIsLoggedAndTheOthersStillRun)
{
    LogCapture logs;
    Trace trace;
    EventDispatcher dispatcher;
    // One listener throws a standard exception, whose text must reach the log, and the next throws
    // an int, which has no text to report.
    auto thrower = dispatcher.addEventListener(kPing, [](Event&) { throw std::runtime_error("bad reply"); });
    auto oddThrower = dispatcher.addEventListener(kPing, [](Event&) { throw 42; });
    auto after = dispatcher.addEventListener(kPing, [&](Event&) { trace.push_back("after"); });
    Event ping(kPing);
    dispatcher.dispatchEvent(ping);
    EXPECT_EQ(trace, (Trace {"after"}));
    EXPECT_TRUE(logs.sink.contains("[error] events: a listener of \"ping\" threw: bad reply"));
    // One line for each throwing listener, so the int was logged too.
    EXPECT_EQ(logs.sink.lines().size(), 2u);
}

// stopPropagation still lets the other listeners of the same dispatcher run, while
// stopImmediatePropagation skips them. Both leave the event marked as stopped.
TEST(EventDispatcher, StopImmediatePropagationSkipsTheRestOfTheNode)
{
    struct Case {
        bool immediate;
        Trace trace;
    };
    const Case cases[] = {{false, {"first", "second"}}, {true, {"first"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.immediate);
        Trace trace;
        EventDispatcher dispatcher;
        auto first = dispatcher.addEventListener(kPing, [&](Event& e) {
            trace.push_back("first");
            c.immediate ? e.stopImmediatePropagation() : e.stopPropagation();
        });
        auto second = dispatcher.addEventListener(kPing, [&](Event&) { trace.push_back("second"); });
        Event ping(kPing);
        dispatcher.dispatchEvent(ping);
        EXPECT_EQ(trace, c.trace);
        EXPECT_TRUE(ping.isPropagationStopped());
    }
}

// dispatchEvent returns true while the default action may go ahead. The listener asks to prevent
// it both times, but only the cancelable event yields false.
TEST(EventDispatcher, PreventDefaultWorksOnlyOnCancelableEvents)
{
    EventDispatcher dispatcher;
    auto preventer = dispatcher.addEventListener(kPing, [](Event& e) { e.preventDefault(); });
    Event plain(kPing);
    EXPECT_TRUE(dispatcher.dispatchEvent(plain));
    EXPECT_FALSE(plain.isDefaultPrevented());
    Event cancelable(kPing, Bubbles::No, Cancelable::Yes);
    EXPECT_FALSE(dispatcher.dispatchEvent(cancelable));
    // A second dispatch of the same object starts with clean flags.
    preventer.reset();
    // With the preventer gone, true shows that the flag left by the previous dispatch was cleared.
    EXPECT_TRUE(dispatcher.dispatchEvent(cancelable));
}

// Each listener adds a different amount, so the total tells which ones ran: 1, then 11, then 111.
// Had the +10 listener survived the move assignment, the last total would be 121.
TEST(ListenerToken, RemovesItsListenerWhenResetMovedOverOrDestroyed)
{
    int calls = 0;
    EventDispatcher dispatcher;
    Event ping(kPing);
    {
        // The end of this block destroys the token, so the next dispatch adds nothing.
        auto token = dispatcher.addEventListener(kPing, [&](Event&) { ++calls; });
        EXPECT_TRUE(token.active());
        dispatcher.dispatchEvent(ping);
    }
    dispatcher.dispatchEvent(ping);
    EXPECT_EQ(calls, 1);

    auto kept = dispatcher.addEventListener(kPing, [&](Event&) { calls += 10; });
    // The listener now belongs to the new token alone, and the emptied one reports inactive.
    ListenerToken moved = std::move(kept);
    EXPECT_FALSE(kept.active());
    dispatcher.dispatchEvent(ping);
    EXPECT_EQ(calls, 11);
    moved = dispatcher.addEventListener(kPing, [&](Event&) { calls += 100; }); // Drops the +10 one.
    dispatcher.dispatchEvent(ping);
    EXPECT_EQ(calls, 111);
    moved.reset();
    EXPECT_FALSE(dispatcher.hasEventListener(kPing));
}

// The token has to notice that its dispatcher is gone: it turns inactive, and resetting it
// afterwards does nothing.
TEST(ListenerToken, MayOutliveItsDispatcher)
{
    ListenerToken token;
    {
        EventDispatcher dispatcher;
        token = dispatcher.addEventListener(kPing, [](Event&) {});
    }
    EXPECT_FALSE(token.active());
    token.reset();
}

// A box whose close button's listener destroys the box, the button with it.
struct Box {
    std::unique_ptr<EventDispatcher> button = std::make_unique<EventDispatcher>();
    // Declared after the button, so it is destroyed first and gives up its listener while the
    // button still exists.
    ListenerToken token;
};

// The dispatch has to finish although its own dispatcher and the running listener's token vanish
// midway.
TEST(EventDispatcher, ListenerMayDestroyTheOwnerAndTheDispatcherItself)
{
    Trace trace;
    auto box = std::make_unique<Box>();
    box->token = box->button->addEventListener("click", [&](Event&) {
        trace.push_back("close");
        box.reset();
    });
    // This token lives outside the box and therefore outlives the button.
    auto after = box->button->addEventListener("click", [&](Event&) { trace.push_back("after"); });
    Event click("click");
    box->button->dispatchEvent(click);
    // The second listener belonged to the destroyed button and is not called.
    EXPECT_EQ(trace, (Trace {"close"}));
    EXPECT_EQ(box, nullptr);
}

// A minimal tree node, as a display object builds its own path.
class Node : public EventDispatcher {
public:
    explicit Node(Node* parent = nullptr)
        : m_parent(parent)
    {
    }

    // Runs the three phases in order: capture from the root down, the target, then bubbling from
    // the parent up. Stopping the event between nodes ends the walk.
    bool dispatchEvent(Event& event) override
    {
        setEventTarget(event, this);
        // Nearest parent first. For the button in the test below this is panel, root, so capture
        // walks it backwards and bubbling forwards.
        std::vector<Node*> ancestors;
        for (Node* n = m_parent; n; n = n->m_parent)
            ancestors.push_back(n);
        for (auto it = ancestors.rbegin(); it != ancestors.rend() && !event.isPropagationStopped(); ++it)
            (*it)->invokeListeners(event, EventPhase::Capturing);
        if (!event.isPropagationStopped())
            invokeListeners(event, EventPhase::AtTarget);
        // An event that does not bubble has still been through capture and target by now.
        for (Node* n : ancestors) {
            if (!event.bubbles() || event.isPropagationStopped())
                break;
            n->invokeListeners(event, EventPhase::Bubbling);
        }
        return !event.isDefaultPrevented();
    }

private:
    // Not owned; a parent must outlive its children. Null marks the root.
    Node* m_parent;
};

TEST(EventDispatcher, InvokeListenersLetsATreeRunCaptureTargetAndBubble)
{
    Node root;
    Node panel(&root);
    Node button(&panel);
    Trace trace;
    std::vector<ListenerToken> tokens;
    // Registers a listener that writes its node's name and the phase number: 1 for capture, 2 for
    // the target, 3 for bubbling. It also checks that currentTarget follows the walk while target
    // stays the button.
    auto record = [&](Node& node, const char* name, Capture capture) {
        tokens.push_back(node.addEventListener(
            "click",
            [&trace, &node, name](Event& e) {
                EXPECT_EQ(e.currentTarget(), &node);
                trace.push_back(std::string(name) + ":" + std::to_string(int(e.eventPhase())));
            },
            capture));
    };
    for (auto* node : {&root, &panel, &button}) {
        const char* name = node == &root ? "root" : node == &panel ? "panel" : "button";
        record(*node, name, Capture::Yes);
        record(*node, name, Capture::No);
    }
    ClickEvent click(1);
    button.dispatchEvent(click);
    // A target's own capture listeners do not run, as in Flash.
    EXPECT_EQ(trace, (Trace {"root:1", "panel:1", "button:2", "panel:3", "root:3"}));
    EXPECT_EQ(click.target(), &button);

    trace.clear();
    // Stops the event during capture at the panel. The panel's recorder was added earlier and
    // still writes its entry, but the button and the bubbling phase are never reached.
    tokens.push_back(panel.addEventListener(
        "click", [](Event& e) { e.stopPropagation(); }, Capture::Yes));
    button.dispatchEvent(click);
    EXPECT_EQ(trace, (Trace {"root:1", "panel:1"}));
}

} // namespace
} // namespace platform

TEST(EventDispatcherLifetime, ListenersHoldingTokensOfTheSameDispatcherDieCleanly)
{
    // A listener whose captures own a token of the same dispatcher: both the
    // removal of that listener and the dispatcher's end free it while the
    // registry is being changed.
    for (const bool removeFirst : {true, false}) {
        SCOPED_TRACE(removeFirst ? "removed by its token" : "dispatcher destroyed");
        auto dispatcher = std::make_unique<platform::EventDispatcher>();
        // Shared so that the outer lambda can hold the token by a copy of the pointer.
        auto inner = std::make_shared<platform::ListenerToken>(
            dispatcher->addEventListener("inner", [](platform::Event&) {}));
        platform::ListenerToken outer = dispatcher->addEventListener("outer", [inner](platform::Event&) {});
        inner.reset(); // the outer listener's captures hold the last reference
        // Frees the outer lambda and with it the inner token, which then removes its own listener
        // while this removal is under way.
        if (removeFirst)
            outer.reset();
        dispatcher.reset();
        EXPECT_FALSE(outer.active());
    }
}
