/*
 * Checks the life of a mediator's listeners and callbacks across startup, dispose and a second
 * startup. The facade registers the same probe object each time, so its counters carry over, and
 * every expectation is a running total.
 */
#include "shell/framework/Facade.h"
#include "shell/framework/Mediator.h"

#include "platform/display/Sprite.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using platform::Event;
using platform::display::Sprite;

// A mediator that listens to its frame, the bus and a pending callback.
class ProbeMed : public shell::MediatorOf<Sprite> {
public:
    explicit ProbeMed(std::shared_ptr<Sprite> frame)
        : MediatorOf("probeMed", std::move(frame))
    {
    }
    void onRegister() override
    {
        listen(frame(), "poke", &ProbeMed::onPoke);
        listenBus("probe_bus", &ProbeMed::onBus);
        // Each registration stores a fresh wrapper here, since released() has cancelled those of
        // the one before.
        pending = callbacks().wrap([this] { ++late; });
    }
    void onPoke(Event&) { ++pokes; }
    void onBus(shell::BaseEvent&) { ++buses; }

    int pokes = 0, buses = 0, late = 0;
    std::function<void()> pending;
};

class ProbeFacade : public shell::Facade {
public:
    ProbeFacade()
        : Facade("probe")
    {
    }
    std::shared_ptr<Sprite> frame = std::make_shared<Sprite>();
    std::shared_ptr<ProbeMed> med = std::make_shared<ProbeMed>(frame);

protected:
    void onStart() override { registerMediator(med); }

public:
    void dispose() override
    {
        Facade::dispose();
        removeMediator("probeMed");
    }
};

} // namespace

TEST(MediatorOf, ARemovedMediatorHearsNothingAndItsPendingCallbacksDoNothing)
{
    ProbeFacade module;
    module.startup();
    Event poke("poke");
    module.frame->dispatchEvent(poke);
    shell::EventBus::dispatchEvent("probe_bus");
    EXPECT_EQ(module.med->pokes, 1);
    EXPECT_EQ(module.med->buses, 1);
    // This copy plays the part of a reply still held elsewhere when the mediator goes.
    auto pending = module.med->pending;

    module.dispose();
    module.frame->dispatchEvent(poke);
    shell::EventBus::dispatchEvent("probe_bus");
    pending(); // a reply of the last registration, arriving late
    // All three totals stand still: the second poke and bus event find no listener, and the
    // cancelled wrapper skips its increment.
    EXPECT_EQ(module.med->pokes, 1);
    EXPECT_EQ(module.med->buses, 1);
    EXPECT_EQ(module.med->late, 0);

    module.startup(); // registered again: listening again, exactly once
    module.frame->dispatchEvent(poke);
    module.med->pending();
    // One poke moves the total from 1 to 2; a listener left from the first registration would make
    // it 3.
    EXPECT_EQ(module.med->pokes, 2);
    EXPECT_EQ(module.med->late, 1);
}
