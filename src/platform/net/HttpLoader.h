// Loads files and posts forms over HTTP(S) with libcurl, and serves local
// paths and file URLs through the same calls. Transfers run on a worker
// thread; every completion and progress report runs on the main thread,
// through the function the loader was given to post there.
//
//   HttpLoader loader(mainLoop, {.maxParallel = 5});
//   loader.load(HttpRequest::get(url), [](const HttpResult& result) {
//       if (!result.ok())
//           return log::info("net", result.describe());
//       use(result.body);
//   });
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class MainLoop;
}

namespace platform::net {

// Runs a function on the main thread, soon; callable from any thread.
using PostToMain = std::function<void(std::function<void()>)>;

struct HttpRequest {
    enum class Method : uint8_t { Get, PostForm, PostBody };

    // http:// or https://, file://, or a local path (absolute or relative to
    // the working directory). A query or fragment on a local path is ignored.
    std::string url;
    Method method = Method::Get;
    // PostForm: the fields, sent URL-encoded in this order.
    std::vector<std::pair<std::string, std::string>> form;
    // PostBody: the bytes and their type ("application/x-amf").
    std::string body;
    std::string contentType;
    // Called on the main thread as bytes arrive; total is 0 while unknown.
    std::function<void(uint64_t loaded, uint64_t total)> onProgress;

    static HttpRequest get(std::string url);
    static HttpRequest postForm(std::string url, std::vector<std::pair<std::string, std::string>> fields);
    static HttpRequest postBody(std::string url, std::string body, std::string contentType);
};

enum class HttpError : uint8_t {
    None,
    Transport, // no complete answer: refused, reset, bad URL, TLS, missing local file
    TimedOut, // the connect, low-speed or total time-out ran out
    HttpStatus, // the server answered with a status outside 200-299
    TooLarge, // the answer passed the loader's response-size limit
    Cancelled,
};

struct HttpResult {
    HttpError error = HttpError::None;
    // The HTTP status (0 for local files and for answers that never came).
    long status = 0;
    // The answer's bytes; empty on any error but HttpStatus.
    std::string body;
    // libcurl's or the file system's reason on failure, for logs.
    std::string reason;

    bool ok() const noexcept { return error == HttpError::None; }
    // One line for a log: the error kind with its status or reason.
    std::string describe() const;
};

struct HttpLoaderOptions {
    // Loads running at once; the rest wait in request order.
    size_t maxParallel = 5;
    // libcurl's defaults wait minutes; a game screen should not.
    std::chrono::milliseconds connectTimeout {10'000};
    std::chrono::milliseconds totalTimeout {60'000};
    // Abort a transfer slower than this many bytes per second for this long.
    long lowSpeedBytesPerSecond = 16;
    std::chrono::seconds lowSpeedTime {20};
    long maxRedirects = 5;
    size_t maxResponseBytes = 64u << 20;
    // A CA bundle to trust in place of the system's (tests, private servers).
    std::string caFile {};
};

class HttpLoader {
public:
    using LoadId = uint64_t;
    using Completion = std::function<void(const HttpResult&)>;

    explicit HttpLoader(PostToMain postToMain, HttpLoaderOptions options = {});
    // Completions run as posts to LOOP, which must outlive the loader.
    explicit HttpLoader(MainLoop& loop, HttpLoaderOptions options = {});
    // Stops every load; no completion runs after this.
    ~HttpLoader();
    HttpLoader(const HttpLoader&) = delete;
    HttpLoader& operator=(const HttpLoader&) = delete;

    // Starts (or queues) a load. DONE runs once on the main thread, in a
    // later turn, with the answer or a typed error.
    //
    // A POST always goes on a new connection that is closed after it: a
    // request that turned out to be sent on a dead kept-alive connection
    // would otherwise be sent again, and a game request must never run twice.
    LoadId load(HttpRequest request, Completion done);
    // The load's completion runs in a later turn with HttpError::Cancelled,
    // unless it has already run. Unknown ids are ignored.
    void cancel(LoadId id);

    const HttpLoaderOptions& options() const noexcept { return m_options; }

private:
    struct MainSide;
    struct Worker;

    HttpLoaderOptions m_options;
    std::shared_ptr<MainSide> m_main;
    std::unique_ptr<Worker> m_worker;
};

} // namespace platform::net
