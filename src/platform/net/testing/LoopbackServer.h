// For tests: an HTTP server on a free loopback port, in the test process.
//
//   LoopbackServer server;
//   server.http().Post("/gateway", [](const httplib::Request&, httplib::Response& res) { ... });
//   server.start();
//   loader.load(HttpRequest::get(server.url("/gateway")), ...);
#pragma once

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace platform::net::testing {

class LoopbackServer {
public:
    ~LoopbackServer() { stop(); }

    httplib::Server& http() { return m_server; }

    // Binds now, so clients may connect at once; serves on its own thread.
    void start()
    {
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // stop() before the server runs would do nothing, leaving its
        // thread in accept() for good; so wait until it runs.
        while (!m_server.is_running())
            std::this_thread::yield();
    }

    void stop()
    {
        releaseStalls();
        if (m_thread.joinable()) {
            m_server.stop();
            m_thread.join();
        }
    }

    std::string url(const std::string& path) const
    {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }
    int port() const { return m_port; }

    // A handler calls this to hold its answer back until the test ends.
    void stallUntilReleased()
    {
        std::unique_lock lock(m_mutex);
        m_released.wait(lock, [&] { return m_stallsReleased; });
    }

    void releaseStalls()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stallsReleased = true;
        }
        m_released.notify_all();
    }

private:
    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_stallsReleased = false;
};

} // namespace platform::net::testing
