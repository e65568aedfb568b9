/*
 * Runs queued jobs one at a time, oldest first, on a thread that sleeps while the queue is empty;
 * m_mutex guards the queue and the stop flag.
 */
#include "platform/media/BackgroundWorker.h"

namespace platform {

// m_thread is declared last, so the mutex, queue and flag exist before loop() starts using them.
BackgroundWorker::BackgroundWorker(PostToMain post)
    : m_post(std::move(post))
    , m_thread([this] { loop(); })
{
}

BackgroundWorker::~BackgroundWorker()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_jobs.clear();
    }
    m_wake.notify_one();
    m_thread.join();
}

void BackgroundWorker::enqueue(std::function<void()> job)
{
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
}

void BackgroundWorker::loop()
{
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            if (m_stopping)
                return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        // Run unlocked, so a job may itself call enqueue() without deadlock.
        job();
    }
}

} // namespace platform
