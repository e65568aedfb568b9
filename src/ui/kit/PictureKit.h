// The picture services of the running client, made once the configuration
// is read (the edition sets the number of downloaders) and kept until the
// client stops: the picture list and sets, the picture lookups, the bitmap
// loader, and the loading module's own source for the picture list and the
// main library. Before they exist every getter answers null.
#pragma once

#include "platform/core/MainLoop.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform::display {
class BitmapData;
}

namespace platform::net {
class HttpLoader;
}

namespace shell {
class ObjectPool;
}

namespace ui {

class BitmapDataLoader;
class MxBitmap;
class NetPictureSource;
class PicCollection;
class PictureServices;
class PictureSource;

class PictureKit {
public:
    PictureKit(platform::MainLoop& loop, platform::net::HttpLoader& loader, shell::ObjectPool& pool);
    ~PictureKit();
    PictureKit(const PictureKit&) = delete;
    PictureKit& operator=(const PictureKit&) = delete;

    // Makes the services and registers them (the registry's sets, the lookups).
    void create();
    // Unregisters and drops them.
    void destroy();

    PictureServices* services() const { return m_services.get(); }
    PicCollection* collection() const;
    BitmapDataLoader* bitmapLoader() const;
    // The loading module's files: the picture list and the main library.
    PictureSource* source() const;
    // Loads the loose picture FILE under the resource path into VIEW
    // (nothing before the loader exists).
    void loadLoose(const std::string& file, const std::shared_ptr<MxBitmap>& view) const;
    // The name the picture list gives the picture set ID; empty before the
    // list is read and for a set it does not list.
    std::string setName(std::string_view id) const;
    // The shared picture of that name; null while there is none.
    std::shared_ptr<platform::display::BitmapData> setPicture(int set) const;

private:
    platform::MainLoop& m_loop;
    platform::net::HttpLoader& m_loader;
    shell::ObjectPool& m_pool;
    std::unique_ptr<NetPictureSource> m_source;
    std::unique_ptr<PictureServices> m_services;
};

} // namespace ui
