// One cache entry of the bitmap loader: a URL (with the client version),
// its download state and its picture, and the receivers that wait for it.
// Receivers are held weakly, so a view that is gone is never called.
#pragma once

#include "platform/core/Event.h"
#include "ui/pictures/PictureSource.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class BitmapDataCache;
class IBitmapDataHandler;

class BitmapDataLoadEvent : public platform::Event {
public:
    static constexpr std::string_view LoadSucess = "mx.BitmapDataLoadSucess";
    static constexpr std::string_view LoadError = "mx.BitmapDataLoadError";

    BitmapDataLoadEvent(std::string_view type, std::shared_ptr<BitmapDataCache> cache)
        : platform::Event(type)
        , bitmapDataCache(std::move(cache))
    {
    }

    std::shared_ptr<BitmapDataCache> bitmapDataCache;
};

// A receiver of loaded pictures (MxBitmap is the one the screens use).
class IBitmapDataHandler {
public:
    virtual ~IBitmapDataHandler() = default;
    virtual std::shared_ptr<BitmapDataCache> bitmapDataCache() const = 0;
    virtual void onBitmapDataLoadError(BitmapDataLoadEvent& event) = 0;
    virtual void onBitmapDataLoadSucess(BitmapDataLoadEvent& event) = 0;
    virtual void setBitmapDataCache(std::shared_ptr<BitmapDataCache> cache) = 0;
};

class BitmapDataCache : public std::enable_shared_from_this<BitmapDataCache> {
public:
    // New also covers an entry waiting for a downloader.
    enum class State { New, Downloading, Finished };

    explicit BitmapDataCache(std::string url)
        : url(std::move(url))
    {
    }

    // ("register" in the game's words, a C++ keyword.) Subscribing a receiver
    // twice has no further effect.
    void registerReceiver(const std::shared_ptr<IBitmapDataHandler>& receiver);
    void unregisterReceiver(const IBitmapDataHandler& receiver);
    // Tells every living subscriber, in the order subscribed.
    void raise(std::string_view type);
    std::size_t receiverCount() const;

    const std::string url;
    State state = State::New;
    BitmapDataPtr bitmapData;

private:
    std::vector<std::weak_ptr<IBitmapDataHandler>> m_receivers;
};

} // namespace ui
