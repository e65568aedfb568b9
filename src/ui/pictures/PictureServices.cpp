/*
 * Builds the picture services on one shared source and publishes them through global hooks.
 * Requests from the shell, the toolkit and PicData all end in the same lookup, so they share its
 * pictures. The hooks hold pointers into this object and are cleared in its destructor.
 */
#include "ui/pictures/PictureServices.h"

#include "platform/display/BitmapData.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/records/GameConfig.h"
#include "shell/root/Application.h"
#include "ui/components/Toolkit.h"

namespace ui {

void ApplicationLoading::showLoading()
{
    shell::Application::holdLoading(this);
}

void ApplicationLoading::closeLoading()
{
    shell::Application::releaseLoading(this);
}

// The downloader count is taken from GameConfig::client once, here, so later changes to it have no
// effect.
PictureServices::PictureServices(
    platform::net::HttpLoader& loader, platform::PostToMain post, shell::ObjectPool& pool)
    : m_source(loader, std::move(post))
    , m_collection(m_source, m_loading)
    , m_lookup(m_collection, pool)
    , m_bitmapLoader(m_source, BitmapDataLoader::loaderNumFor(shell::GameConfig::client))
{
    shell::FacadeCollection::setPictureSetService(&m_collection);
    shell::Application::setPictureLookup(
        [this](std::string_view name) { return m_lookup.getBitmapData(name); });
    Toolkit::setPictureLookup([this](std::string_view name) { return m_lookup.getBitmapData(name); });
    PicData::install(&m_lookup);
}

PictureServices::~PictureServices()
{
    // Hooks are cleared in reverse order of registration, while the members they point to still
    // exist.
    PicData::install(nullptr);
    Toolkit::setPictureLookup(nullptr);
    shell::Application::setPictureLookup(nullptr);
    shell::FacadeCollection::setPictureSetService(nullptr);
}

} // namespace ui
