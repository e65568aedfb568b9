#include "platform/net/HttpLoader.h"

#include "platform/net/testing/LoopbackServer.h"
#include "platform/net/testing/MainQueue.h"
#include "platform/net/testing/RawServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

using namespace platform::net;
using platform::net::testing::LoopbackServer;
using platform::net::testing::MainQueue;
using platform::net::testing::RawServer;
using namespace std::chrono_literals;

namespace {

class HttpLoaderTest : public ::testing::Test {
protected:
    // Loads REQUEST and runs the main queue until its completion.
    HttpResult fetch(HttpLoader& loader, HttpRequest request)
    {
        std::optional<HttpResult> got;
        loader.load(std::move(request), [&](const HttpResult& result) {
            EXPECT_EQ(std::this_thread::get_id(), m_mainThread);
            got = result;
        });
        EXPECT_TRUE(m_main.runUntil([&] { return got.has_value(); }));
        return got.value_or(HttpResult {});
    }

    MainQueue m_main;
    std::thread::id m_mainThread = std::this_thread::get_id();
    LoopbackServer m_server;
};

TEST_F(HttpLoaderTest, GetDeliversTheBodyOnTheMainThread)
{
    m_server.http().Get("/hello",
        [](const httplib::Request&, httplib::Response& res) { res.set_content("你好", "text/plain"); });
    m_server.start();
    HttpLoader loader(m_main.poster());

    const HttpResult result = fetch(loader, HttpRequest::get(m_server.url("/hello")));

    EXPECT_TRUE(result.ok()) << result.describe();
    EXPECT_EQ(result.status, 200);
    EXPECT_EQ(result.body, "你好");
}

TEST_F(HttpLoaderTest, PostsSendTheirBodyAndContentType)
{
    m_server.http().Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
    });
    m_server.start();
    HttpLoader loader(m_main.poster());

    const std::string binary("\x00\x03\x11\xff", 4);
    EXPECT_EQ(fetch(loader, HttpRequest::postBody(m_server.url("/echo"), binary, "application/x-amf")).body,
        "application/x-amf|" + binary);
    EXPECT_EQ(
        fetch(loader, HttpRequest::postForm(m_server.url("/echo"), {{"user", "王 a&b"}, {"pass", "x=1"}}))
            .body,
        "application/x-www-form-urlencoded|user=%E7%8E%8B%20a%26b&pass=x%3D1");
}

TEST_F(HttpLoaderTest, FailuresAreTypedNeverEmptySuccess)
{
    m_server.http().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("no such file", "text/plain");
    });
    m_server.http().Get("/big", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(1000, 'x'), "text/plain");
    });
    m_server.http().Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
            const std::string part(400, 'y');
            for (int i = 0; i < 3; ++i)
                sink.write(part.data(), part.size());
            sink.done();
            return true;
        });
    });
    m_server.http().Get("/stall", [&](const httplib::Request&, httplib::Response& res) {
        m_server.stallUntilReleased();
        res.set_content("late", "text/plain");
    });
    m_server.start();

    // A port nobody listens on: bound, then closed again.
    int closedPort;
    {
        RawServer probe([](int, int) {});
        closedPort = std::stoi(probe.url("").substr(17));
    }

    HttpLoaderOptions options;
    options.maxResponseBytes = 500;
    HttpLoader loader(m_main.poster(), options);
    // Only the stalled load is meant to time out: a short limit on the others
    // would fail them too on a busy machine.
    options.totalTimeout = 300ms;
    HttpLoader shortLoader(m_main.poster(), options);

    struct Case {
        std::string url;
        HttpError error;
        long status;
    };
    const Case cases[] = {
        {m_server.url("/missing"), HttpError::HttpStatus, 404},
        {m_server.url("/big"), HttpError::TooLarge, 200},
        {m_server.url("/big-chunked"), HttpError::TooLarge, 200},
        {m_server.url("/stall"), HttpError::TimedOut, 0},
        {"http://127.0.0.1:" + std::to_string(closedPort) + "/", HttpError::Transport, 0},
        {"ftp://127.0.0.1/file", HttpError::Transport, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const HttpResult result
            = fetch(c.error == HttpError::TimedOut ? shortLoader : loader, HttpRequest::get(c.url));
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.error, c.error) << result.describe();
        EXPECT_EQ(result.status, c.status);
        if (c.error == HttpError::Transport || c.error == HttpError::TimedOut) {
            EXPECT_FALSE(result.reason.empty());
        }
    }
}

TEST_F(HttpLoaderTest, FollowsRedirectsUpToTheLimit)
{
    m_server.http().Get(R"(/hop/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        const int left = std::stoi(req.matches[1]);
        if (left == 0)
            res.set_content("arrived", "text/plain");
        else
            res.set_redirect("/hop/" + std::to_string(left - 1));
    });
    m_server.start();
    HttpLoaderOptions options;
    options.maxRedirects = 2;
    HttpLoader loader(m_main.poster(), options);

    EXPECT_EQ(fetch(loader, HttpRequest::get(m_server.url("/hop/2"))).body, "arrived");
    EXPECT_EQ(fetch(loader, HttpRequest::get(m_server.url("/hop/3"))).error, HttpError::Transport);
}

TEST_F(HttpLoaderTest, APostIsNeverSentOnToAnotherAddress)
{
    // A redirect on the same server is followed, body and all; one to
    // another server ends the load there, and that server hears nothing.
    LoopbackServer other;
    std::atomic<int> otherHeard {0};
    other.http().Post("/collect", [&](const httplib::Request&, httplib::Response& res) {
        ++otherHeard;
        res.set_content("taken", "text/plain");
    });
    m_server.http().Get("/moved",
        [&](const httplib::Request&, httplib::Response& res) { res.set_redirect(other.url("/file")); });
    other.http().Get("/file",
        [](const httplib::Request&, httplib::Response& res) { res.set_content("file", "text/plain"); });
    other.start();
    m_server.http().Post("/old", [](const httplib::Request&, httplib::Response& res) {
        res.status = 307;
        res.set_header("Location", "/new");
    });
    m_server.http().Post("/new", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content("got " + req.body, "text/plain");
    });
    m_server.http().Post("/away", [&](const httplib::Request&, httplib::Response& res) {
        res.status = 307;
        res.set_header("Location", other.url("/collect"));
    });
    m_server.start();
    HttpLoader loader(m_main.poster());

    const HttpResult same
        = fetch(loader, HttpRequest::postBody(m_server.url("/old"), "call", "application/x-amf"));
    EXPECT_TRUE(same.ok()) << same.describe();
    EXPECT_EQ(same.body, "got call");

    for (auto request : {HttpRequest::postBody(m_server.url("/away"), "call", "application/x-amf"),
             HttpRequest::postForm(m_server.url("/away"), {{"password", "secret1"}})}) {
        const HttpResult away = fetch(loader, request);
        EXPECT_EQ(away.error, HttpError::Transport) << away.describe();
        EXPECT_NE(away.reason.find("another address"), std::string::npos) << away.reason;
        EXPECT_TRUE(away.body.empty());
    }
    EXPECT_EQ(otherHeard.load(), 0);

    // A GET may go elsewhere.
    EXPECT_EQ(fetch(loader, HttpRequest::get(m_server.url("/moved"))).body, "file");
}

TEST_F(HttpLoaderTest, ReportsProgressUpToTheTotal)
{
    const size_t size = 3 << 20;
    m_server.http().Get("/file", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(size, 'z'), "application/octet-stream");
    });
    m_server.start();
    HttpLoader loader(m_main.poster());

    std::vector<std::pair<uint64_t, uint64_t>> reports;
    HttpRequest request = HttpRequest::get(m_server.url("/file"));
    request.onProgress = [&](uint64_t loaded, uint64_t total) {
        EXPECT_EQ(std::this_thread::get_id(), m_mainThread);
        reports.emplace_back(loaded, total);
    };
    const HttpResult result = fetch(loader, std::move(request));

    EXPECT_EQ(result.body.size(), size);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back(), std::make_pair(uint64_t(size), uint64_t(size)));
    for (size_t i = 1; i < reports.size(); ++i)
        EXPECT_LE(reports[i - 1].first, reports[i].first);
}

TEST_F(HttpLoaderTest, CancelledLoadEndsWithCancelledOnly)
{
    m_server.http().Get("/stall", [&](const httplib::Request&, httplib::Response& res) {
        m_server.stallUntilReleased();
        res.set_content("late", "text/plain");
    });
    m_server.start();
    HttpLoader loader(m_main.poster());

    std::vector<HttpError> outcomes;
    const auto id = loader.load(HttpRequest::get(m_server.url("/stall")),
        [&](const HttpResult& result) { outcomes.push_back(result.error); });
    loader.cancel(id);
    EXPECT_TRUE(outcomes.empty()) << "the completion runs in a later turn";
    m_server.releaseStalls();
    // A load after it shows the queue has drained past anything the cancelled one might post.
    const HttpResult after = fetch(loader, HttpRequest::get(m_server.url("/stall")));
    EXPECT_TRUE(after.ok());
    m_main.runPending();
    EXPECT_EQ(outcomes, std::vector<HttpError> {HttpError::Cancelled});
    loader.cancel(id); // Already over: ignored.
    m_main.runPending();
    EXPECT_EQ(outcomes.size(), 1u);
}

TEST_F(HttpLoaderTest, RunsAtMostTheCapAtOnceInRequestOrder)
{
    std::mutex mutex;
    std::condition_variable changed;
    int inFlight = 0, maxInFlight = 0, releases = 0;
    std::vector<std::string> arrivals;
    m_server.http().Get(R"(/slot/(\d+))", [&](const httplib::Request& req, httplib::Response& res) {
        std::unique_lock lock(mutex);
        arrivals.push_back(req.matches[1]);
        maxInFlight = std::max(maxInFlight, ++inFlight);
        changed.notify_all();
        changed.wait(lock, [&] { return releases > 0; });
        --releases;
        --inFlight;
        res.set_content(req.matches[1], "text/plain");
    });
    m_server.start();
    HttpLoaderOptions options;
    options.maxParallel = 2;
    HttpLoader loader(m_main.poster(), options);

    std::vector<std::string> done;
    for (int i = 1; i <= 5; ++i)
        loader.load(HttpRequest::get(m_server.url("/slot/" + std::to_string(i))),
            [&](const HttpResult& result) { done.push_back(result.body); });
    for (size_t finished = 0; finished < 5; ++finished) {
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return inFlight == std::min<int>(2, int(5 - finished)); });
            ++releases;
            changed.notify_all();
        }
        ASSERT_TRUE(m_main.runUntil([&] { return done.size() == finished + 1; }));
    }
    EXPECT_EQ(maxInFlight, 2);
    EXPECT_EQ(std::vector<std::string>(arrivals.begin() + 2, arrivals.end()),
        (std::vector<std::string> {"3", "4", "5"}));
}

// A kept-alive connection the server closes after reading the next request,
// as a server does that crashes or restarts while working on it.
TEST_F(HttpLoaderTest, NeverResendsAPostAfterAKeptAliveConnectionDies)
{
    std::atomic<int> posts = 0;
    RawServer server([&](int fd, int) {
        for (;;) {
            const std::string request = RawServer::readRequest(fd);
            if (request.empty())
                return;
            if (request.starts_with("POST")) {
                ++posts;
                return; // Read and "ran" it, then died without answering.
            }
            RawServer::send(fd, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: keep-alive\r\n\r\nok");
        }
    });
    HttpLoader loader(m_main.poster());

    ASSERT_TRUE(fetch(loader, HttpRequest::get(server.url("/warm-up"))).ok());
    const HttpResult result
        = fetch(loader, HttpRequest::postBody(server.url("/gateway"), "call", "application/x-amf"));

    EXPECT_EQ(result.error, HttpError::Transport) << result.describe();
    EXPECT_EQ(posts.load(), 1);
}

TEST_F(HttpLoaderTest, DestroyedLoaderRunsNoCompletion)
{
    m_server.http().Get(
        "/fast", [](const httplib::Request&, httplib::Response& res) { res.set_content("x", "text/plain"); });
    m_server.start();
    int completions = 0;
    {
        HttpLoader loader(m_main.poster());
        for (int i = 0; i < 3; ++i)
            loader.load(HttpRequest::get(m_server.url("/fast")), [&](const HttpResult&) { ++completions; });
        loader.load(HttpRequest::get("/no/such/file"), [&](const HttpResult&) { ++completions; });
    }
    m_main.runPending();
    EXPECT_EQ(completions, 0);
}

TEST_F(HttpLoaderTest, ServesLocalPathsAndFileUrls)
{
    const auto dir = std::filesystem::temp_directory_path() / ("net_local_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "with space");
    std::ofstream(dir / "GameConfig.xml") << "<config/>";
    std::ofstream(dir / "with space" / "pic.png", std::ios::binary) << std::string("\x89PNG\0", 5);
    std::ofstream(dir / "big.bin") << std::string(2000, 'b');
    const std::string root = dir.string();

    HttpLoaderOptions options;
    options.maxResponseBytes = 1000;
    HttpLoader loader(m_main.poster(), options);

    struct Case {
        std::string url;
        HttpError error;
        std::string body;
    };
    const Case cases[] = {
        {root + "/GameConfig.xml", HttpError::None, "<config/>"},
        {root + "/GameConfig.xml?=0.4711", HttpError::None, "<config/>"},
        {"file://" + root + "/GameConfig.xml?=3", HttpError::None, "<config/>"},
        {"FILE://localhost" + root + "/with%20space/pic.png", HttpError::None, std::string("\x89PNG\0", 5)},
        {root + "/absent.xml", HttpError::Transport, ""},
        {root + "/with space", HttpError::Transport, ""},
        {root + "/big.bin", HttpError::TooLarge, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const HttpResult result = fetch(loader, HttpRequest::get(c.url));
        EXPECT_EQ(result.error, c.error) << result.describe();
        EXPECT_EQ(result.body, c.body);
    }
    EXPECT_EQ(fetch(loader, HttpRequest::postBody(root + "/GameConfig.xml", "x", "text/plain")).error,
        HttpError::Transport);
    std::filesystem::remove_all(dir);
}

} // namespace
