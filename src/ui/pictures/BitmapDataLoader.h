// Record pictures by URL (badges, player heads, item icons...): one cache
// entry per URL and client version for the whole run, a fixed number of
// downloads at a time (one on phones, five on the web), the rest queued in
// request order, and every waiting view told when its picture arrives.
//
//   loader.load(GameConfig::resourcePath + "items/" + icon, view); // view: shared_ptr<MxBitmap>
//
// A cached picture reaches the view inside load(). A failed download is
// forgotten, so the next load of the URL tries again.
#pragma once

#include "ui/pictures/BitmapDataCache.h"
#include "ui/pictures/PictureSource.h"

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class BitmapDataLoader {
public:
    // The downloaders of an edition: GameConfig::client 1 is a phone.
    static int loaderNumFor(int client) { return client == 1 ? 1 : 5; }

    explicit BitmapDataLoader(PictureSource& source, int loaderNum = 1);
    ~BitmapDataLoader();
    BitmapDataLoader(const BitmapDataLoader&) = delete;
    BitmapDataLoader& operator=(const BitmapDataLoader&) = delete;

    void load(std::string_view url, const std::shared_ptr<IBitmapDataHandler>& receiver);

    std::size_t loaderCount() const { return m_loaderPool.size(); }
    std::size_t busyCount() const;
    std::size_t queuedCount() const { return m_loadTaskQueue.size(); }
    // The entry of a cache key (URL + "?=" + version), or null.
    std::shared_ptr<BitmapDataCache> entry(std::string_view key) const;

private:
    struct MxLoader {
        std::shared_ptr<BitmapDataCache> bitmapDataCache;
        bool busy = false;
    };

    void start(std::size_t loader, std::shared_ptr<BitmapDataCache> cache);
    void onComplete(std::size_t loader, const std::shared_ptr<BitmapDataCache>& cache, BitmapDataPtr picture);
    void onFailure(std::size_t loader, const std::shared_ptr<BitmapDataCache>& cache);
    void startNextQueued(std::size_t loader);

    PictureSource& m_source;
    std::map<std::string, std::shared_ptr<BitmapDataCache>, std::less<>> m_bitmapDataCachePool;
    std::deque<std::shared_ptr<BitmapDataCache>> m_loadTaskQueue;
    std::vector<MxLoader> m_loaderPool;
    // Completions hold this weakly, so none runs after the loader is gone.
    std::shared_ptr<BitmapDataLoader*> m_alive;
};

} // namespace ui
