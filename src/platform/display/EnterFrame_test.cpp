/*
 * Checks how a stage's tickFrame hands the enter-frame event to display objects, on the stage or
 * off it. Most tests register listeners through Hearing, tick one or more stages and compare the
 * trace of names with the expected order. Together they pin down the order of the broadcast, that
 * it keeps no object alive, and what happens when listeners change it while it runs.
 */
#include "platform/display/FrameClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;
using namespace platform::display;

namespace {

std::shared_ptr<FrameClip> clipOf(int frames)
{
    std::vector<std::shared_ptr<BitmapData>> pictures;
    // Each picture gets its own colour, counting up from 0xFF000001.
    for (int i = 0; i < frames; ++i)
        pictures.push_back(BitmapData::create(4, 4, true, 0xFF000000u | uint32_t(i + 1)));
    return std::make_shared<FrameClip>(std::move(pictures));
}

std::shared_ptr<Sprite> named(const std::string& name)
{
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    return s;
}

// Writes who heard each tick into one trace.
struct Hearing {
    std::vector<std::string> trace;
    // Resetting a token takes its listener off, so they are kept here, in the order of the listen
    // calls.
    std::vector<ListenerToken> tokens;
    void listen(DisplayObject& object, Capture capture = Capture::No)
    {
        // The name is copied into the listener, so the trace needs nothing from the object later.
        // An unnamed stage shows up by its class name, "Stage".
        std::string name = object.name().empty() ? object.className() : object.name();
        tokens.push_back(object.addEventListener(
            Event::ENTER_FRAME, [this, name](Event&) { trace.push_back(name); }, capture));
    }
};

} // namespace

TEST(EnterFrame, ClipsPlayOnTheStageAndOffIt)
{
    auto stage = std::make_shared<Stage>();
    auto never = clipOf(4); // never on the stage
    auto removed = clipOf(4); // on it, then taken off
    auto shown = clipOf(4);
    stage->addChild(removed);
    stage->addChild(shown);
    stage->tickFrame();
    stage->removeChild(removed.get());
    stage->tickFrame();
    // Two ticks bring all three to the same frame, though one was never added and one was taken
    // off between the ticks.
    EXPECT_EQ(never->currentFrame(), 3);
    EXPECT_EQ(removed->currentFrame(), 3);
    EXPECT_EQ(shown->currentFrame(), 3);
}

TEST(EnterFrame, ReachesListenersInTheOrderTheyBeganWithoutPhases)
{
    auto stage = std::make_shared<Stage>();
    auto outer = named("outer");
    auto inner = named("inner");
    auto loose = named("loose");
    outer->addChild(inner);
    stage->addChild(outer);
    Hearing hearing;
    hearing.listen(*inner);
    hearing.listen(*loose);
    // The stage begins third here, yet it is expected first in every tick; the others follow in
    // the order they began.
    hearing.listen(*stage);
    hearing.listen(*outer);
    // A broadcast has no capture phase: a capture listener on a parent
    // hears nothing.
    auto capture = outer->addEventListener(
        Event::ENTER_FRAME, [&](Event&) { hearing.trace.push_back("capture"); }, Capture::Yes);
    stage->tickFrame();
    // Moving objects about changes nothing in the order.
    inner->parent()->removeChild(inner.get());
    stage->addChild(inner);
    // This takes outer off the stage, as loose is not on it, and outer must still be heard last.
    loose->addChild(outer);
    stage->tickFrame();
    const std::vector<std::string> once {"Stage", "inner", "loose", "outer"};
    std::vector<std::string> twice = once;
    // The second half is copied from once, because a vector may not insert a range of its own
    // elements.
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(hearing.trace, twice);
}

TEST(EnterFrame, ADroppedObjectIsNeitherKeptNorCalled)
{
    auto stage = std::make_shared<Stage>();
    int heard = 0;
    auto sprite = std::make_shared<Sprite>();
    // The token outlives the sprite, as a mediator's may outlive its frame.
    ListenerToken token = sprite->addEventListener(Event::ENTER_FRAME, [&](Event&) { ++heard; });
    // A weak pointer shows whether the sprite is really gone without keeping it alive itself.
    std::weak_ptr<Sprite> watch = sprite;
    sprite.reset();
    EXPECT_TRUE(watch.expired()) << "listening keeps nothing alive";
    stage->tickFrame();
    EXPECT_EQ(heard, 0);
}

TEST(EnterFrame, ListenersMayChangeTheBroadcastWhileItRuns)
{
    auto stage = std::make_shared<Stage>();
    auto first = named("first");
    auto doomed = named("doomed"); // destroyed by first's listener
    auto muted = named("muted"); // its listener removed by first's
    auto self = named("self"); // removes its own listener
    std::shared_ptr<Sprite> late; // made by first's listener
    Hearing hearing;
    // The changes are made in the first tick only; the second shows their lasting effect.
    bool firstTick = true;
    auto firstToken = first->addEventListener(Event::ENTER_FRAME, [&](Event&) {
        hearing.trace.push_back("first");
        if (!firstTick)
            return;
        firstTick = false;
        doomed.reset();
        // Index 1 is muted's token, since doomed was the first to listen through hearing.
        hearing.tokens[1].reset();
        late = named("late");
        hearing.listen(*late);
    });
    hearing.listen(*doomed);
    hearing.listen(*muted);
    // Declared before it is filled, so that the listener can refer to its own token.
    ListenerToken selfToken;
    selfToken = self->addEventListener(Event::ENTER_FRAME, [&](Event&) {
        hearing.trace.push_back("self");
        selfToken.reset();
    });
    stage->addChild(muted);
    stage->tickFrame();
    // doomed and muted came after first, so they drop out of the tick already running. late joined
    // during it and must wait for the next one.
    EXPECT_EQ(hearing.trace, (std::vector<std::string> {"first", "self"}));
    hearing.trace.clear();
    stage->tickFrame();
    // self removed its listener in the first tick, so only first and late remain.
    EXPECT_EQ(hearing.trace, (std::vector<std::string> {"first", "late"}));
}

TEST(EnterFrame, AnObjectOnAnotherStageHearsThatStageOnly)
{
    auto one = std::make_shared<Stage>();
    auto other = std::make_shared<Stage>();
    auto there = named("there");
    auto nowhere = named("nowhere");
    other->addChild(there);
    Hearing hearing;
    hearing.listen(*there);
    hearing.listen(*nowhere);
    hearing.listen(*other);
    one->tickFrame();
    // The object on no stage hears whichever stage ticks; there and the other stage stay silent.
    EXPECT_EQ(hearing.trace, (std::vector<std::string> {"nowhere"}));
    hearing.trace.clear();
    other->tickFrame();
    EXPECT_EQ(hearing.trace, (std::vector<std::string> {"Stage", "there", "nowhere"}));
}

// Adding through the base class must still reach DisplayObject's listenerAdded, which puts the
// object in the broadcast. Both forms are tried: a callable with a token, and a member function.
TEST(EnterFrame, AListenerAddedThroughTheDispatcherJoinsToo)
{
    struct Counter {
        int heard = 0;
        void onFrame(Event&) { ++heard; }
    };
    auto stage = std::make_shared<Stage>();
    auto loose = named("loose");
    auto other = named("other");
    EventDispatcher& asDispatcher = *loose;
    int heard = 0;
    auto token = asDispatcher.addEventListener(Event::ENTER_FRAME, [&](Event&) { ++heard; });
    Counter counter;
    static_cast<EventDispatcher&>(*other).addEventListener(Event::ENTER_FRAME, &counter, &Counter::onFrame);
    stage->tickFrame();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(counter.heard, 1);
    // The member function form was added without keeping a token, and counter is destroyed before
    // other, so the listener is taken off by hand.
    other->removeEventListener(Event::ENTER_FRAME, &counter, &Counter::onFrame);
}
