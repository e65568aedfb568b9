// One worker thread for slow work off the main thread (decoding pictures,
// opening asset libraries). Each job's result is handed back through POST,
// which puts the completion on the main thread (MainLoop::post).
//
//   BackgroundWorker worker([&loop](auto done) { loop.post(std::move(done)); });
//   worker.run<int>([] { return slowCount(); }, [](int n) { show(n); });
//
// Destroying the worker drops the jobs not yet started and waits for the
// running one; a completion already posted still runs, so it must check
// that its target is alive.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace platform {

using PostToMain = std::function<void(std::function<void()>)>;

class BackgroundWorker {
public:
    explicit BackgroundWorker(PostToMain post);
    ~BackgroundWorker();
    BackgroundWorker(const BackgroundWorker&) = delete;
    BackgroundWorker& operator=(const BackgroundWorker&) = delete;

    template <class R> void run(std::function<R()> work, std::function<void(R)> done)
    {
        enqueue([this, work = std::move(work), done = std::move(done)]() mutable {
            auto result = std::make_shared<R>(work());
            m_post([done = std::move(done), result] { done(std::move(*result)); });
        });
    }

    // For jobs that post their own news (progress) before they finish.
    void enqueue(std::function<void()> job);
    const PostToMain& post() const { return m_post; }

private:
    void loop();

    PostToMain m_post;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace platform
