/*
 * Moves properties of weakly held targets along easing curves, once per frame tick of the loop.
 * New tweens are appended to one list, and step() walks it, reads the start values on a tween's
 * first step and sets the values for the time elapsed. Killing or finishing a tween only marks it
 * dead; the records are erased at the end of the outermost step(), so references into the list
 * stay valid while callbacks run.
 */
#include "platform/core/TweenEngine.h"

#include "platform/core/detail/Guarded.h"

#include <algorithm>

namespace platform {

TweenEngine::TweenEngine(MainLoop& loop)
    : m_loop(loop)
    , m_frameListener(loop.addEventListener(Event::ENTER_FRAME, [this](Event&) { step(); }))
{
}

detail::Tween& TweenEngine::add(std::weak_ptr<void> target, const void* key, std::int64_t durationMs)
{
    auto tween = std::make_unique<detail::Tween>();
    tween->id = m_nextId++;
    tween->target = std::move(target);
    tween->key = key;
    tween->startMs = m_loop.getTimer();
    tween->durationMs = std::max<std::int64_t>(durationMs, 0);
    m_tweens.push_back(std::move(tween));
    return *m_tweens.back();
}

void TweenEngine::kill(TweenId id)
{
    for (auto& tween : m_tweens) {
        if (tween->id == id)
            tween->dead = true;
    }
}

void TweenEngine::killTweensOf(const void* target)
{
    for (auto& tween : m_tweens) {
        if (tween->key == target)
            tween->dead = true;
    }
}

bool TweenEngine::isTweening(const void* target) const
{
    return std::any_of(m_tweens.begin(), m_tweens.end(),
        [target](const auto& tween) { return !tween->dead && tween->key == target; });
}

std::size_t TweenEngine::activeCount() const
{
    return std::count_if(m_tweens.begin(), m_tweens.end(), [](const auto& tween) { return !tween->dead; });
}

bool TweenEngine::advance(detail::Tween& tween, void* target, std::int64_t nowMs)
{
    if (!tween.started) {
        tween.started = true;
        // Read at the first step rather than at creation, so a delayed tween starts from wherever
        // the property stands by then.
        for (auto& property : tween.properties)
            property.from = property.get(target);
    }
    double elapsed = double(nowMs - tween.startMs);
    // A duration of 0 ends at once and avoids the division. From 10 to 40 over 300 ms, a linear
    // tween at 100 ms has t = 1/3 and sets 20.
    double t = tween.durationMs > 0 ? std::min(elapsed / double(tween.durationMs), 1.0) : 1.0;
    // The end values exactly, whatever the curve gives at 1.
    double share = t >= 1 ? 1 : tween.ease(t);
    for (auto& property : tween.properties)
        property.set(target, property.from + (property.to - property.from) * share);
    return t >= 1;
}

void TweenEngine::step()
{
    std::int64_t now = m_loop.getTimer();
    // A callback may run a nested step. Only the outermost one erases, because the outer loop
    // still uses its index and its reference.
    ++m_stepping;
    // By index and up to the count at the start: onComplete may add tweens.
    for (std::size_t i = 0, count = m_tweens.size(); i < count; ++i) {
        detail::Tween& tween = *m_tweens[i];
        if (tween.dead || now < tween.startMs)
            continue;
        // Keeps the target alive through the setters and onComplete.
        std::shared_ptr<void> target = tween.target.lock();
        if (!target) {
            tween.dead = true;
            continue;
        }
        // A throwing setter or onComplete ends its own tween, not the others.
        bool ran = detail::runGuarded(
            "tween",
            [&] {
                if (!advance(tween, target.get(), now))
                    return;
                // Marked before the callback runs, so onComplete sees the tween as ended and a
                // nested step skips it.
                tween.dead = true;
                if (auto done = std::move(tween.onComplete))
                    done();
            },
            "a tween");
        if (!ran)
            tween.dead = true;
    }
    if (--m_stepping == 0)
        std::erase_if(m_tweens, [](const auto& tween) { return tween->dead; });
}

} // namespace platform
