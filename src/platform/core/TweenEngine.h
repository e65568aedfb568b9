// Property tweens over the frame clock. A tween moves float properties of a
// target held by weak_ptr from their values when it starts to the given ones,
// stepped on every ENTER_FRAME of the loop by the time elapsed. A target that
// is destroyed ends its tweens quietly, without onComplete.
//
//   tweens.to(sprite, 300)
//       .prop(&DisplayObject::alpha, &DisplayObject::setAlpha, 0)
//       .prop([](Sprite& s) { return s.y(); }, [](Sprite& s, double y) { s.setY(y); }, 40)
//       .ease(ease::backOut)
//       .delay(100)
//       .onComplete([this] { closeBox(); });
//
// Configure a tween in the statement that makes it: the builder is only a
// view of the engine's record.
#pragma once

#include "platform/core/Ease.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

using TweenId = std::uint64_t;

namespace detail {

struct Tween {
    struct Property {
        std::function<double(void*)> get;
        std::function<void(void*, double)> set;
        double from = 0;
        double to = 0;
    };

    TweenId id = 0;
    std::weak_ptr<void> target;
    const void* key = nullptr;
    std::vector<Property> properties;
    Ease ease = ease::linear;
    std::int64_t startMs = 0; // Creation time plus delay.
    std::int64_t durationMs = 0;
    std::function<void()> onComplete;
    bool started = false;
    bool dead = false;
};

} // namespace detail

template <class T> class TweenBuilder {
public:
    explicit TweenBuilder(detail::Tween& tween)
        : m_tween(tween)
    {
    }

    // getter: T& -> number, setter: (T&, number); member functions or lambdas.
    template <class Get, class Set> TweenBuilder& prop(Get getter, Set setter, double to)
    {
        detail::Tween::Property property;
        property.get
            = [getter](void* target) { return double(std::invoke(getter, *static_cast<T*>(target))); };
        property.set
            = [setter](void* target, double value) { std::invoke(setter, *static_cast<T*>(target), value); };
        property.to = to;
        m_tween.properties.push_back(std::move(property));
        return *this;
    }
    TweenBuilder& ease(Ease curve)
    {
        m_tween.ease = curve ? curve : ease::linear;
        return *this;
    }
    TweenBuilder& delay(std::int64_t ms)
    {
        m_tween.startMs += ms > 0 ? ms : 0;
        return *this;
    }
    TweenBuilder& onComplete(std::function<void()> done)
    {
        m_tween.onComplete = std::move(done);
        return *this;
    }
    TweenId id() const { return m_tween.id; }

private:
    detail::Tween& m_tween;
};

class TweenEngine {
public:
    explicit TweenEngine(MainLoop& loop);
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    // Starts now (or after delay()); takes durationMs to reach the end values.
    template <class T> TweenBuilder<T> to(const std::shared_ptr<T>& target, std::int64_t durationMs)
    {
        return TweenBuilder<T>(add(target, static_cast<const void*>(target.get()), durationMs));
    }

    void kill(TweenId id);
    // Ends every tween of the target where it stands, without onComplete.
    void killTweensOf(const void* target);
    bool isTweening(const void* target) const;
    std::size_t activeCount() const;

    // Moves every tween to the loop's current time; run on each frame.
    void step();

private:
    detail::Tween& add(std::weak_ptr<void> target, const void* key, std::int64_t durationMs);
    // Returns true when the tween has reached its end.
    static bool advance(detail::Tween& tween, void* target, std::int64_t nowMs);

    MainLoop& m_loop;
    std::vector<std::unique_ptr<detail::Tween>> m_tweens;
    TweenId m_nextId = 1;
    int m_stepping = 0;
    ListenerToken m_frameListener;
};

} // namespace platform
