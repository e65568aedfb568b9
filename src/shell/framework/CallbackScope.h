// Guards callbacks that may fire after their owner has moved on: a reply, a
// loaded file, a box's button, a tween's end. Each wrapped callback runs
// only while the scope lives and has not been cancelled since the callback
// was wrapped; after that it is a no-op, so an owner never needs its own
// liveness flag.
//
//   loader.load(request, m_callbacks.wrap([this](const HttpResult& result) { show(result); }));
//   ...
//   m_callbacks.cancelAll(); // the screen left: whatever is on its way does nothing
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace shell {

class CallbackScope {
public:
    CallbackScope()
        : m_state(std::make_shared<State>())
    {
    }
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;

    // FN, run only while this scope is alive and not cancelled since now.
    template <class Fn> auto wrap(Fn fn) const
    {
        return [state = std::weak_ptr<State>(m_state), round = m_state->round, fn = std::move(fn)](
                   auto&&... args) mutable {
            const auto held = state.lock();
            if (!held || held->round != round)
                return;
            fn(std::forward<decltype(args)>(args)...);
        };
    }

    // Every callback wrapped so far becomes a no-op; later ones run again.
    void cancelAll() { ++m_state->round; }

private:
    struct State {
        std::uint64_t round = 0;
    };
    std::shared_ptr<State> m_state;
};

} // namespace shell
