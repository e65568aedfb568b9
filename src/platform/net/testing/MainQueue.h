// For tests: a stand-in for the main loop's queue. Worker threads post to
// it; the test thread runs what was posted, as the main loop would.
#pragma once

#include "platform/net/HttpLoader.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace platform::net::testing {

class MainQueue {
public:
    PostToMain poster()
    {
        return [state = m_state](std::function<void()> task) {
            {
                std::lock_guard lock(state->mutex);
                state->tasks.push_back(std::move(task));
            }
            state->ready.notify_one();
        };
    }

    // Runs posted tasks on this thread until DONE says so. LIMIT only bounds
    // a test that hangs; the wait ends as soon as a task arrives.
    bool runUntil(
        const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10))
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            std::function<void()> task;
            {
                std::unique_lock lock(m_state->mutex);
                if (!m_state->ready.wait_until(lock, deadline, [&] { return !m_state->tasks.empty(); }))
                    return false;
                task = std::move(m_state->tasks.front());
                m_state->tasks.pop_front();
            }
            task();
        }
        return true;
    }

    // Runs what has been posted so far, without waiting.
    void runPending()
    {
        for (;;) {
            std::function<void()> task;
            {
                std::lock_guard lock(m_state->mutex);
                if (m_state->tasks.empty())
                    return;
                task = std::move(m_state->tasks.front());
                m_state->tasks.pop_front();
            }
            task();
        }
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable ready;
        std::deque<std::function<void()>> tasks;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace platform::net::testing
