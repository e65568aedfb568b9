/*
 * Loads pictures by URL through a fixed number of downloaders and shares one cache entry among the
 * receivers of the same URL. load() answers from a finished entry, joins a running download,
 * starts an idle downloader or queues the entry. start() fetches and then decodes, ending in
 * onComplete or onFailure, which tell the receivers and let the downloader take the next queued
 * entry.
 */
#include "ui/pictures/BitmapDataLoader.h"

#include "platform/core/Log.h"
#include "shell/records/GameConfig.h"

#include <algorithm>

namespace ui {

// At least one downloader is made, even for a LOADERNUM of 0 or less; with none, queued entries
// would never start. m_alive lets callbacks find out whether the loader still exists.
BitmapDataLoader::BitmapDataLoader(PictureSource& source, int loaderNum)
    : m_source(source)
    , m_loaderPool(std::size_t(std::max(loaderNum, 1)))
    , m_alive(std::make_shared<BitmapDataLoader*>(this))
{
}

BitmapDataLoader::~BitmapDataLoader() = default;

std::size_t BitmapDataLoader::busyCount() const
{
    return std::size_t(
        std::count_if(m_loaderPool.begin(), m_loaderPool.end(), [](const MxLoader& l) { return l.busy; }));
}

// KEY is the whole pool key, version suffix included, not the bare URL.
std::shared_ptr<BitmapDataCache> BitmapDataLoader::entry(std::string_view key) const
{
    auto it = m_bitmapDataCachePool.find(key);
    return it == m_bitmapDataCachePool.end() ? nullptr : it->second;
}

void BitmapDataLoader::load(std::string_view url, const std::shared_ptr<IBitmapDataHandler>& receiver)
{
    if (!receiver)
        return;
    // The version is part of the key, so a new client version downloads again.
    std::string key = std::string(url) + "?=" + shell::GameConfig::version;
    // Inserts an empty slot for a new key, which is filled just below.
    auto& slot = m_bitmapDataCachePool[key];
    if (!slot)
        slot = std::make_shared<BitmapDataCache>(key);
    std::shared_ptr<BitmapDataCache> cache = slot;

    receiver->setBitmapDataCache(cache);
    if (cache->state == BitmapDataCache::State::Finished && cache->bitmapData) {
        // A finished picture is delivered inside this call, before load() returns, and the
        // receiver is not subscribed.
        BitmapDataLoadEvent event(BitmapDataLoadEvent::LoadSucess, cache);
        receiver->onBitmapDataLoadSucess(event);
        return;
    }
    // Subscribed before the state is checked, so a receiver that joins a running download hears
    // its end too.
    cache->registerReceiver(receiver);
    if (cache->state == BitmapDataCache::State::Downloading)
        return;
    auto idle
        = std::find_if(m_loaderPool.begin(), m_loaderPool.end(), [](const MxLoader& l) { return !l.busy; });
    if (idle == m_loaderPool.end()) {
        // Queued again if it is queued already: each appearance downloads.
        m_loadTaskQueue.push_back(std::move(cache));
        return;
    }
    start(std::size_t(idle - m_loaderPool.begin()), std::move(cache));
}

void BitmapDataLoader::start(std::size_t loader, std::shared_ptr<BitmapDataCache> cache)
{
    MxLoader& downloader = m_loaderPool[loader];
    downloader.bitmapDataCache = cache;
    downloader.busy = true;
    // Busy and Downloading are set before the fetch, so an answer that came during the fetch call
    // would find them in place.
    cache->state = BitmapDataCache::State::Downloading;

    std::weak_ptr<BitmapDataLoader*> alive = m_alive;
    m_source.fetch(cache->url, {}, [this, alive, loader, cache](std::optional<Bytes> bytes) {
        // The loader may be gone when the answer comes; its members may be used only after this
        // check.
        if (!alive.lock())
            return;
        if (!bytes)
            return onFailure(loader, cache);
        m_source.decodePicture(std::move(*bytes), [alive, loader, cache](BitmapDataPtr picture) {
            // Decoding answers through a callback of its own, so the check is made again.
            auto self = alive.lock();
            if (!self)
                return;
            if (!picture)
                return (*self)->onFailure(loader, cache);
            (*self)->onComplete(loader, cache, std::move(picture));
        });
    });
}

void BitmapDataLoader::onComplete(
    std::size_t loader, const std::shared_ptr<BitmapDataCache>& cache, BitmapDataPtr picture)
{
    // State and picture are stored before the event, so a receiver that loads the same URL from
    // its handler is served at once.
    cache->state = BitmapDataCache::State::Finished;
    cache->bitmapData = std::move(picture);
    // The downloader stays busy while the views hear it, so one that loads
    // another URL meanwhile queues behind the others.
    cache->raise(BitmapDataLoadEvent::LoadSucess);
    m_loaderPool[loader].busy = false;
    m_loaderPool[loader].bitmapDataCache.reset();
    startNextQueued(loader);
}

void BitmapDataLoader::onFailure(std::size_t loader, const std::shared_ptr<BitmapDataCache>& cache)
{
    platform::log::info("pictures", "record picture failed: ", cache->url);
    cache->state = BitmapDataCache::State::Finished;
    // Freed before the event, unlike after a success, so a receiver that tries again can start on
    // this downloader.
    m_loaderPool[loader].busy = false;
    m_loaderPool[loader].bitmapDataCache.reset();
    // Removed before the event too, so a retry gets a fresh entry. The comparison spares a newer
    // entry under the same key.
    if (auto it = m_bitmapDataCachePool.find(cache->url);
        it != m_bitmapDataCachePool.end() && it->second == cache)
        m_bitmapDataCachePool.erase(it);
    cache->raise(BitmapDataLoadEvent::LoadError);
    startNextQueued(loader);
}

void BitmapDataLoader::startNextQueued(std::size_t loader)
{
    // After a failure the views heard it with the downloader free, and one
    // of them may have started a download on it.
    if (m_loaderPool[loader].busy || m_loadTaskQueue.empty())
        return;
    // Taken from the front, so entries start in the order queued, and removed before start() can
    // lead to further calls.
    auto next = std::move(m_loadTaskQueue.front());
    m_loadTaskQueue.pop_front();
    start(loader, std::move(next));
}

} // namespace ui
