// For tests: a bare TCP server on a free loopback port, for answers no
// well-behaved HTTP server gives (closing mid-request, a kept-alive
// connection that dies). Each connection runs HANDLER(fd, index) on its own
// thread; the fd is closed when the handler returns.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform::net::testing {

class RawServer {
public:
    using Handler = std::function<void(int fd, int index)>;

    explicit RawServer(Handler handler)
        : m_handler(std::move(handler))
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_listener, 16);
        socklen_t length = sizeof address;
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        m_acceptor = std::thread([this] { acceptLoop(); });
    }

    ~RawServer()
    {
        // Shut down first and close after the join: accept() on a shut-down
        // socket returns at once, even if the acceptor has not reached it yet.
        ::shutdown(m_listener, SHUT_RDWR);
        m_acceptor.join();
        ::close(m_listener);
        for (auto& thread : m_connections)
            thread.join();
    }

    std::string url(const std::string& path) const
    {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }

    // Reads one request (head and Content-Length body); "" when the peer
    // closed first.
    static std::string readRequest(int fd)
    {
        std::string data;
        char chunk[4096];
        size_t needed = std::string::npos;
        while (data.size() < needed) {
            const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
            if (got <= 0)
                return {};
            data.append(chunk, size_t(got));
            const size_t headEnd = data.find("\r\n\r\n");
            if (needed == std::string::npos && headEnd != std::string::npos) {
                size_t bodyLength = 0;
                const size_t field = data.find("Content-Length: ");
                if (field != std::string::npos && field < headEnd)
                    bodyLength = std::stoul(data.substr(field + 16));
                needed = headEnd + 4 + bodyLength;
            }
        }
        return data;
    }

    static void send(int fd, const std::string& text) { ::send(fd, text.data(), text.size(), MSG_NOSIGNAL); }

private:
    void acceptLoop()
    {
        for (int index = 0;; ++index) {
            const int fd = ::accept(m_listener, nullptr, nullptr);
            if (fd < 0)
                return;
            m_connections.emplace_back([this, fd, index] {
                m_handler(fd, index);
                ::close(fd);
            });
        }
    }

    Handler m_handler;
    int m_listener = -1;
    int m_port = 0;
    std::thread m_acceptor;
    std::vector<std::thread> m_connections;
};

} // namespace platform::net::testing
