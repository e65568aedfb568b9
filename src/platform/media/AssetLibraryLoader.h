// Opens asset libraries off the main thread, from bytes or from a URL.
// Progress and the result arrive on the main thread: for a URL the progress
// is the download's (loaded / total bytes), for bytes it is the unpacking's.
//
//   AssetLibraryLoader libraries(loop);
//   libraries.loadUrl(http, picSrc + "?=" + version, [frame](double f) { frame->setValue(f); },
//       [](Parsed<std::shared_ptr<const AssetLibrary>> library) { ... });
//
// Destroying the loader drops the news of loads still running.
#pragma once

#include "platform/core/MainLoop.h"
#include "platform/media/AssetLibrary.h"
#include "platform/media/BackgroundWorker.h"

namespace platform {

namespace net {
class HttpLoader;
}

class AssetLibraryLoader {
public:
    using Progress = std::function<void(double fraction)>;
    using Done = std::function<void(Parsed<std::shared_ptr<const AssetLibrary>>)>;

    explicit AssetLibraryLoader(PostToMain post, AssetLibraryLimits limits = {});
    explicit AssetLibraryLoader(MainLoop& loop, AssetLibraryLimits limits = {});

    void loadBytes(std::vector<std::uint8_t> bytes, Progress progress, Done done);
    void loadUrl(net::HttpLoader& http, std::string url, Progress progress, Done done);

private:
    AssetLibraryLimits m_limits;
    std::shared_ptr<char> m_alive = std::make_shared<char>(); // News checks it before it runs.
    BackgroundWorker m_worker;
};

} // namespace platform
