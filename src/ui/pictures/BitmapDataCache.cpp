/*
 * Keeps the list of receivers waiting on one picture and calls each living one when its download
 * ends. The references are weak, so registering, unregistering and raising also sweep out
 * receivers that have died.
 */
#include "ui/pictures/BitmapDataCache.h"

#include <algorithm>

namespace ui {

void BitmapDataCache::registerReceiver(const std::shared_ptr<IBitmapDataHandler>& receiver)
{
    if (!receiver)
        return;
    std::erase_if(m_receivers, [](const auto& weak) { return weak.expired(); });
    for (const auto& weak : m_receivers) {
        if (weak.lock() == receiver)
            return;
    }
    m_receivers.push_back(receiver);
}

void BitmapDataCache::unregisterReceiver(const IBitmapDataHandler& receiver)
{
    std::erase_if(m_receivers, [&](const auto& weak) {
        auto alive = weak.lock();
        // A receiver already being destroyed can no longer be locked, so its entry goes as an
        // expired one.
        return !alive || alive.get() == &receiver;
    });
}

void BitmapDataCache::raise(std::string_view type)
{
    // Over a snapshot: a receiver may load another URL, or go, while we call.
    const auto receivers = m_receivers;
    // shared_from_this() requires the entry to be owned by a shared_ptr.
    BitmapDataLoadEvent event(type, shared_from_this());
    for (const auto& weak : receivers) {
        auto receiver = weak.lock();
        if (!receiver)
            continue;
        // Any type other than LoadSucess is delivered as an error. Receivers stay subscribed
        // afterwards.
        if (type == BitmapDataLoadEvent::LoadSucess)
            receiver->onBitmapDataLoadSucess(event);
        else
            receiver->onBitmapDataLoadError(event);
    }
    std::erase_if(m_receivers, [](const auto& weak) { return weak.expired(); });
}

std::size_t BitmapDataCache::receiverCount() const
{
    return std::size_t(
        std::count_if(m_receivers.begin(), m_receivers.end(), [](const auto& w) { return !w.expired(); }));
}

} // namespace ui
