/*
 * Checks the bus's delivery rules by logging each call and comparing the order. The bus is shared
 * by the whole process, so each test uses its own event names and takes its subscribers off again.
 */
#include "shell/framework/EventBus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using shell::BaseEvent;
using shell::EventBus;

namespace {

struct Listener {
    // Borrowed from the test, so that both listeners write into one sequence.
    std::vector<std::string>* log;
    std::string tag;
    void onEvent(BaseEvent& event) { log->push_back(tag + ":" + event.data().toString()); }
};

} // namespace

TEST(EventBus, DeliversInOrderOnceEachAndForgetsAfterRemoval)
{
    std::vector<std::string> log;
    Listener first {&log, "first"};
    Listener second {&log, "second"};
    EventBus::dispatchEvent("bus-test-empty"); // no subscribers: nothing happens

    EventBus::addEvent("bus-test", &first, &Listener::onEvent);
    EventBus::addEvent("bus-test", &second, &Listener::onEvent);
    EventBus::addEvent("bus-test", &first, &Listener::onEvent); // the same pair again: still one
    EventBus::dispatchEvent("bus-test", 1);
    // Sent without data, so the handlers see a null value, logged as "null".
    EventBus::dispatchEvent("bus-test");
    EventBus::removeEvent("bus-test", &first, &Listener::onEvent);
    EventBus::removeEvent("bus-test", &first, &Listener::onEvent); // not subscribed: nothing happens
    EventBus::dispatchEvent("bus-test", 2);
    // The listeners are locals and the bus outlives them, so the last one must be removed before
    // the test returns.
    EventBus::removeEvent("bus-test", &second, &Listener::onEvent);

    EXPECT_EQ(
        log, (std::vector<std::string> {"first:1", "second:1", "first:null", "second:null", "second:2"}));
}

TEST(EventBus, NestedDispatchCompletesBeforeTheNextSubscriber)
{
    std::vector<std::string> log;
    // The tokens must be kept in variables: a lambda stays subscribed only while its token lives.
    auto outer = EventBus::addEvent("bus-outer", [&](BaseEvent&) {
        log.push_back("outer 1");
        EventBus::dispatchEvent("bus-inner");
    });
    auto outerSecond = EventBus::addEvent("bus-outer", [&](BaseEvent&) { log.push_back("outer 2"); });
    auto inner = EventBus::addEvent("bus-inner", [&](BaseEvent&) { log.push_back("inner"); });
    EventBus::dispatchEvent("bus-outer");
    EXPECT_EQ(log, (std::vector<std::string> {"outer 1", "inner", "outer 2"}));
}
