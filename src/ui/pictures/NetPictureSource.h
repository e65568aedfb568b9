// The client's PictureSource: files over the HTTP loader (which also serves
// local paths), pictures decoded and libraries opened off the main thread.
#pragma once

#include "platform/media/AssetLibraryLoader.h"
#include "platform/media/PictureDecoder.h"
#include "ui/pictures/PictureSource.h"

namespace platform::net {
class HttpLoader;
}

namespace ui {

class NetPictureSource final : public PictureSource {
public:
    // LOADER must outlive this; POST puts work on the main thread.
    NetPictureSource(platform::net::HttpLoader& loader, platform::PostToMain post);

    void fetch(const std::string& url, Progress progress, Fetched done) override;
    void decodePicture(Bytes bytes, Decoded done) override;
    void openLibrary(Bytes bytes, Opened done) override;

private:
    platform::net::HttpLoader& m_loader;
    platform::PictureDecoder m_decoder;
    platform::AssetLibraryLoader m_libraries;
};

} // namespace ui
