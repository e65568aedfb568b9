/*
 * Checks the easing curves against a table of known values, then runs tweens on a fake clock and
 * looks at what reaches a small target object. The tween cases share a fixture: they start tweens
 * through the engine, move time on with loop.runFor() and then read the target, the completion
 * count or the number of active tweens. No real time passes, so a value at a given millisecond is
 * exact enough to compare. The last cases cover a target that dies, a callback that starts a new
 * tween and a setter that throws.
 */
#include "platform/core/TweenEngine.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace platform {
namespace {

TEST(Ease, CurvesGiveTheirKnownValues)
{
    struct Case {
        const char* name;
        Ease curve;
        double t;
        double share;
    };
    // The back and elastic curves leave the 0 to 1 range on their way, so shares below 0 and above
    // 1 are expected. An out curve mirrors its in curve: backIn gives -0.0876975 at 0.5 and
    // backOut gives 1 minus that, 1.0876975.
    const Case cases[] = {
        {"linear", ease::linear, 0.25, 0.25},
        {"quadIn", ease::quadIn, 0.5, 0.25},
        {"quadOut", ease::quadOut, 0.5, 0.75},
        {"quadInOut", ease::quadInOut, 0.25, 0.125},
        {"quadInOut", ease::quadInOut, 0.75, 0.875},
        {"cubicIn", ease::cubicIn, 0.5, 0.125},
        {"cubicOut", ease::cubicOut, 0.5, 0.875},
        {"cubicInOut", ease::cubicInOut, 0.25, 0.0625},
        {"cubicInOut", ease::cubicInOut, 0.75, 0.9375},
        {"backIn", ease::backIn, 0.5, -0.0876975},
        {"backOut", ease::backOut, 0.5, 1.0876975},
        {"backInOut", ease::backInOut, 0.5, 0.5},
        {"elasticIn", ease::elasticIn, 0.5, -0.015625},
        {"elasticOut", ease::elasticOut, 0.5, 1.015625},
        {"bounceOut", ease::bounceOut, 0.5, 0.765625},
        {"bounceIn", ease::bounceIn, 0.5, 0.234375},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.t));
        EXPECT_NEAR(c.curve(c.t), c.share, 1e-9);
        // Whatever a curve does in between, it has to begin at 0 and end at 1, or a tween would
        // jump at its start or miss its end value.
        EXPECT_NEAR(c.curve(0), 0, 1e-12);
        EXPECT_NEAR(c.curve(1), 1, 1e-12);
    }
}

// A stand-in for a display object, with Flash-style accessors.
class Sprite {
public:
    float x() const { return m_x; }
    void setX(float x) { m_x = x; }
    double alpha = 1;

private:
    float m_x = 0;
};

// The member order matters: the loop is built on the clock and the engine on the loop, and they
// are destroyed the other way round.
struct TweenFixture : ::testing::Test {
    FakeClock clock;
    MainLoop loop {clock, 100}; // A frame every 10 ms.
    TweenEngine tweens {loop};
    std::shared_ptr<Sprite> sprite = std::make_shared<Sprite>();
    int completions = 0;
};

TEST_F(TweenFixture, MovesThePropertyAlongItsCurveFrameByFrame)
{
    tweens.to(sprite, 100).prop(&Sprite::x, &Sprite::setX, 200).ease(ease::quadOut).onComplete([&] {
        ++completions;
    });
    for (int frame = 1; frame <= 10; ++frame) {
        loop.runFor(10);
        SCOPED_TRACE(frame);
        // At frame 5 the share is quadOut(0.5) = 0.75, so x is about 150. The tolerance allows for
        // the setter taking a float.
        EXPECT_NEAR(sprite->x(), 200 * ease::quadOut(frame / 10.0), 1e-3);
        EXPECT_EQ(completions, frame == 10 ? 1 : 0);
    }
    // Exact on purpose: the last frame has to land on the end value itself, not near it.
    EXPECT_EQ(sprite->x(), 200.0f);
    // Ten more frames after the end must not complete the tween a second time.
    loop.runFor(100);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenFixture, LambdaAccessorsAndSeveralPropertiesMoveTogether)
{
    sprite->setX(100);
    tweens.to(sprite, 40)
        .prop(&Sprite::x, &Sprite::setX, 0)
        .prop([](Sprite& s) { return s.alpha; }, [](Sprite& s, double a) { s.alpha = a; }, 0);
    loop.runFor(20);
    EXPECT_FLOAT_EQ(sprite->x(), 50);
    EXPECT_DOUBLE_EQ(sprite->alpha, 0.5);
    loop.runFor(20);
    EXPECT_FLOAT_EQ(sprite->x(), 0);
    EXPECT_DOUBLE_EQ(sprite->alpha, 0);
}

TEST_F(TweenFixture, DelayedTweenReadsItsStartValuesWhenItStarts)
{
    tweens.to(sprite, 100).prop(&Sprite::x, &Sprite::setX, 100).delay(50);
    loop.runFor(30);
    sprite->setX(50);
    loop.runFor(20); // At 50 ms: starts here, still at 50.
    // The start value is read here, not when the tween was made. Halfway through, x is therefore
    // 75, midway from 50 to 100; a start value of 0 read at creation would give 50.
    EXPECT_FLOAT_EQ(sprite->x(), 50);
    loop.runFor(50);
    EXPECT_FLOAT_EQ(sprite->x(), 75);
}

TEST_F(TweenFixture, KilledTweensStopWhereTheyStandWithoutCompleting)
{
    auto other = std::make_shared<Sprite>();
    tweens.to(sprite, 100).prop(&Sprite::x, &Sprite::setX, 100).onComplete([&] { ++completions; });
    TweenId fade = tweens.to(sprite, 100)
                       .prop([](Sprite& s) { return s.alpha; }, [](Sprite& s, double a) { s.alpha = a; }, 0)
                       .id();
    tweens.to(other, 100).prop(&Sprite::x, &Sprite::setX, 100).onComplete([&] { ++completions; });
    loop.runFor(50);
    // One tween is ended by its id and the other by its target, while a third on another sprite
    // has to run on and be the one that completes.
    tweens.kill(fade);
    tweens.killTweensOf(sprite.get());
    EXPECT_FALSE(tweens.isTweening(sprite.get()));
    EXPECT_TRUE(tweens.isTweening(other.get()));
    loop.runFor(100);
    EXPECT_FLOAT_EQ(sprite->x(), 50);
    EXPECT_DOUBLE_EQ(sprite->alpha, 0.5);
    EXPECT_FLOAT_EQ(other->x(), 100);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenFixture, DestroyedTargetEndsItsTweenQuietly)
{
    tweens.to(sprite, 100).prop(&Sprite::x, &Sprite::setX, 100).onComplete([&] { ++completions; });
    loop.runFor(30);
    // Drops the test's handle of the sprite. An engine that kept the target alive would run the
    // tween to its end and count a completion.
    sprite.reset();
    loop.runFor(200);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenFixture, OnCompleteMayChainAnotherTweenOfTheSameTarget)
{
    tweens.to(sprite, 20).prop(&Sprite::x, &Sprite::setX, 100).onComplete([&] {
        ++completions;
        // Started from inside the first tween's completion. It reads 100 as its start, so x is 50
        // after 10 ms and 0 after 20.
        tweens.to(sprite, 20).prop(&Sprite::x, &Sprite::setX, 0).onComplete([&] { ++completions; });
    });
    loop.runFor(20);
    EXPECT_FLOAT_EQ(sprite->x(), 100);
    loop.runFor(10);
    EXPECT_FLOAT_EQ(sprite->x(), 50);
    loop.runFor(10);
    EXPECT_FLOAT_EQ(sprite->x(), 0);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenFixture, ThrowingSetterEndsOnlyItsOwnTween)
{
    log::DebugTextSink sink;
    log::setStderrEnabled(false);
    log::setDebugSink(&sink);
    tweens.to(sprite, 50)
        .prop([](Sprite&) { return 0.0; }, [](Sprite&, double) { throw std::runtime_error("gone"); }, 1);
    tweens.to(sprite, 50).prop(&Sprite::x, &Sprite::setX, 10);
    loop.runFor(50);
    // The sink is a local of this test, so it is unhooked before it goes out of scope.
    log::setDebugSink(nullptr);
    log::setStderrEnabled(true);
    EXPECT_FLOAT_EQ(sprite->x(), 10);
    EXPECT_TRUE(sink.contains("a tween threw: gone"));
    EXPECT_EQ(tweens.activeCount(), 0u);
}

} // namespace
} // namespace platform
