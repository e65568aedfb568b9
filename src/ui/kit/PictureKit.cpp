/*
 * Owns the picture services and the loading module's source, which are made together and dropped
 * together. Getters test for them first, so a call before create() or after destroy() gives null
 * or an empty result. Set lookups turn a number into a listed name, then ask the toolkit for that
 * name's picture.
 */
#include "ui/kit/PictureKit.h"

#include "shell/records/GameConfig.h"
#include "ui/components/Toolkit.h"
#include "ui/pictures/BitmapDataLoader.h"
#include "ui/pictures/MxBitmap.h"
#include "ui/pictures/PicCollection.h"
#include "ui/pictures/PictureServices.h"

namespace ui {

PictureKit::PictureKit(platform::MainLoop& loop, platform::net::HttpLoader& loader, shell::ObjectPool& pool)
    : m_loop(loop)
    , m_loader(loader)
    , m_pool(pool)
{
}

PictureKit::~PictureKit()
{
    destroy();
}

void PictureKit::create()
{
    // Repeating the call keeps the live services, so pointers already handed out stay valid.
    if (m_services)
        return;
    // Captures the loop itself by reference, so the loop must outlive whatever keeps this
    // callback.
    auto post = [&loop = m_loop](std::function<void()> call) { loop.post(std::move(call)); };
    m_services = std::make_unique<PictureServices>(m_loader, post, m_pool);
    m_source = std::make_unique<NetPictureSource>(m_loader, post);
}

void PictureKit::destroy()
{
    m_services.reset();
    m_source.reset();
}

PicCollection* PictureKit::collection() const
{
    return m_services ? &m_services->collection() : nullptr;
}

BitmapDataLoader* PictureKit::bitmapLoader() const
{
    return m_services ? &m_services->bitmapLoader() : nullptr;
}

PictureSource* PictureKit::source() const
{
    return m_source.get();
}

void PictureKit::loadLoose(const std::string& file, const std::shared_ptr<MxBitmap>& view) const
{
    if (auto* loader = bitmapLoader())
        loader->load(shell::GameConfig::resourcePath + file, view);
}

std::string PictureKit::setName(std::string_view id) const
{
    auto* list = collection();
    const auto name = list ? list->getIdName(id) : std::nullopt;
    return name ? *name : std::string();
}

std::shared_ptr<platform::display::BitmapData> PictureKit::setPicture(int set) const
{
    auto* list = collection();
    const auto name = list ? list->getIdName(std::to_string(set)) : std::nullopt;
    // Null has two causes: set 12 has no name under "12", or its name has no picture yet.
    return name ? Toolkit::picture(*name) : nullptr;
}

} // namespace ui
