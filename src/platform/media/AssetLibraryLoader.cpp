/*
 * Opens a library on a worker thread and posts the percent steps and the result back through the
 * main loop. A URL load first downloads the body, then passes it to the same byte path. Each
 * posted call holds a weak pointer to a token the loader owns and does nothing once that token is
 * gone.
 */
#include "platform/media/AssetLibraryLoader.h"

#include "platform/net/HttpLoader.h"

namespace platform {

AssetLibraryLoader::AssetLibraryLoader(PostToMain post, AssetLibraryLimits limits)
    : m_limits(limits)
    , m_worker(std::move(post))
{
}

AssetLibraryLoader::AssetLibraryLoader(MainLoop& loop, AssetLibraryLimits limits)
    : AssetLibraryLoader([&loop](std::function<void()> call) { loop.post(std::move(call)); }, limits)
{
}

void AssetLibraryLoader::loadBytes(std::vector<std::uint8_t> bytes, Progress progress, Done done)
{
    // The job captures a pointer, so copying the job does not copy the bytes; the worker then
    // moves them out, which allows one run.
    auto shared = std::make_shared<std::vector<std::uint8_t>>(std::move(bytes));
    std::weak_ptr<char> alive = m_alive;
    const PostToMain& post = m_worker.post();
    m_worker.enqueue([shared, progress, done, alive, post, limits = m_limits] {
        // Each whole percent once, so a large library does not flood the loop.
        int lastPercent = -1;
        auto report = [&](double fraction) {
            // Truncated, so 0.001 to 0.009 all give 0 and only the first of them is posted.
            int percent = static_cast<int>(fraction * 100);
            if (!progress || percent == lastPercent)
                return;
            lastPercent = percent;
            post([alive, progress, fraction] {
                if (!alive.expired())
                    progress(fraction);
            });
        };
        auto library = std::make_shared<Parsed<std::shared_ptr<const AssetLibrary>>>(
            AssetLibrary::fromBytes(std::move(*shared), report, limits));
        // Expiry is tested when the call runs, not here, since the loader may go away while the
        // call waits in the queue.
        post([alive, done, library] {
            if (!alive.expired())
                done(std::move(*library));
        });
    });
}

void AssetLibraryLoader::loadUrl(net::HttpLoader& http, std::string url, Progress progress, Done done)
{
    net::HttpRequest request = net::HttpRequest::get(std::move(url));
    std::weak_ptr<char> alive = m_alive;
    if (progress) {
        request.onProgress = [alive, progress](std::uint64_t loaded, std::uint64_t total) {
            if (!alive.expired() && total > 0)
                progress(double(loaded) / double(total));
        };
    }
    http.load(std::move(request), [this, alive, done](const net::HttpResult& result) {
        // This must come before loadBytes(), which uses the captured this.
        if (alive.expired())
            return;
        if (!result.ok()) {
            done(Parsed<std::shared_ptr<const AssetLibrary>>::failure("asset library: " + result.describe()));
            return;
        }
        // No progress is passed on, or the bar would start again from 0 after the download.
        loadBytes(std::vector<std::uint8_t>(result.body.begin(), result.body.end()), {}, done);
    });
}

} // namespace platform
