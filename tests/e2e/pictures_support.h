// For the picture end-to-end tests: a loopback file server that logs every
// request and counts how many it serves at once, and the client side (main
// loop, HTTP loader, picture source) run until a condition holds.
#pragma once

#include "platform/core/Clock.h"
#include "platform/core/MainLoop.h"
#include "platform/net/HttpLoader.h"
#include "platform/net/testing/LoopbackServer.h"
#include "ui/pictures/NetPictureSource.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pictures_e2e {

class FileServer {
public:
    // Files by URL path ("/res/pics/ball.png").
    void serve(std::string path, std::vector<std::uint8_t> bytes)
    {
        m_files[std::move(path)] = std::move(bytes);
    }
    // This path sends half its declared length, then drops the connection.
    void breakOff(std::string path, std::size_t declaredBytes)
    {
        m_brokenOff[std::move(path)] = declaredBytes;
    }
    // Answers to this path wait until releaseHeld().
    void hold(std::string path) { m_held.push_back(std::move(path)); }
    // Every answer waits until this many requests are in flight (or all
    // EXPECTED requests have come), so the most the client runs at once shows.
    void gatherInFlight(int atOnce, int expected)
    {
        m_gather = atOnce;
        m_expected = expected;
    }

    void start()
    {
        // One request a connection: stopping then never waits out an idle keep-alive.
        m_server.http().set_keep_alive_max_count(1);
        m_server.http().Get(
            ".*", [this](const httplib::Request& req, httplib::Response& res) { answer(req, res); });
        m_server.start();
    }
    std::string url(const std::string& path) const { return m_server.url(path); }

    void releaseHeld()
    {
        {
            std::lock_guard lock(m_mutex);
            m_released = true;
        }
        m_changed.notify_all();
    }

    // The paths asked for, in arrival order, without their query.
    std::vector<std::string> log() const
    {
        std::lock_guard lock(m_mutex);
        return m_log;
    }
    int maxInFlight() const
    {
        std::lock_guard lock(m_mutex);
        return m_maxInFlight;
    }
    int answered() const
    {
        std::lock_guard lock(m_mutex);
        return m_answered;
    }
    // Waits (real time, bounded) until N requests have arrived.
    bool waitForRequests(std::size_t n)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_log.size() >= n; });
    }

    ~FileServer()
    {
        releaseHeld();
        m_server.stop();
    }

private:
    void answer(const httplib::Request& req, httplib::Response& res)
    {
        const bool held = std::find(m_held.begin(), m_held.end(), req.path) != m_held.end();
        {
            std::unique_lock lock(m_mutex);
            m_log.push_back(req.path);
            m_maxInFlight = std::max(m_maxInFlight, ++m_inFlight);
            m_changed.notify_all();
            m_changed.wait_for(lock, std::chrono::seconds(10), [&] {
                if (held)
                    return m_released;
                return m_inFlight >= m_gather || int(m_log.size()) >= m_expected || m_released;
            });
            --m_inFlight;
            ++m_answered;
        }
        if (auto broken = m_brokenOff.find(req.path); broken != m_brokenOff.end()) {
            const std::size_t declared = broken->second;
            res.set_content_provider(declared, "application/octet-stream",
                [declared](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    if (offset > 0)
                        return false; // Drops the connection short of the length.
                    std::string half(declared / 2, 'x');
                    sink.write(half.data(), half.size());
                    return true;
                });
            return;
        }
        auto file = m_files.find(req.path);
        if (file == m_files.end()) {
            res.status = 404;
            return;
        }
        res.set_content(std::string(file->second.begin(), file->second.end()), "application/octet-stream");
    }

    platform::net::testing::LoopbackServer m_server;
    std::map<std::string, std::vector<std::uint8_t>> m_files;
    std::map<std::string, std::size_t> m_brokenOff;
    std::vector<std::string> m_held;
    int m_gather = 1;
    int m_expected = 1 << 30;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_log;
    int m_inFlight = 0;
    int m_maxInFlight = 0;
    int m_answered = 0;
    bool m_released = false;
};

// The client side: the main loop on a fake clock (no frames), the HTTP
// loader posting to it, and the client's picture source.
class Client {
public:
    explicit Client(std::size_t maxParallel = 8)
        : m_loader(m_loop, {.maxParallel = maxParallel})
        , source(m_loader, [this](std::function<void()> call) { m_loop.post(std::move(call)); })
    {
    }

    // Runs the loop until DONE holds; false when 10 s of real time pass first.
    bool runUntil(const std::function<bool()>& done)
    {
        std::mutex mutex;
        std::condition_variable finished;
        bool over = false;
        std::thread watchdog([&] {
            std::unique_lock lock(mutex);
            if (!finished.wait_for(lock, std::chrono::seconds(10), [&] { return over; }))
                m_loop.quit();
        });
        m_loop.runUntil(done);
        {
            std::lock_guard lock(mutex);
            over = true;
        }
        finished.notify_one();
        watchdog.join();
        return done();
    }

    platform::MainLoop& loop() { return m_loop; }

private:
    platform::FakeClock m_clock;
    platform::MainLoop m_loop {m_clock, 0};
    platform::net::HttpLoader m_loader;

public:
    ui::NetPictureSource source;
};

} // namespace pictures_e2e
