// The client's picture services, made once at start-up (after the
// configuration is read, since the edition sets the downloader count) and
// registered where the shell and the screens find them: the module
// registry's picture sets, the picture lookups of the application and of
// the component toolkit, and PicData.
//
//   ui::PictureServices pictures(httpLoader, post, Tovalo::objPool);
//   pictures.collection().data(rows, "id", "name", "src", "isZip");
//   pictures.bitmapLoader().load(url, view);
#pragma once

#include "ui/pictures/BitmapDataLoader.h"
#include "ui/pictures/LoadingIndicator.h"
#include "ui/pictures/NetPictureSource.h"
#include "ui/pictures/PicCollection.h"
#include "ui/pictures/PicData.h"

namespace shell {
class ObjectPool;
}

namespace ui {

// Picture fetches show and close the application's busy display.
class ApplicationLoading final : public LoadingIndicator {
public:
    void showLoading() override;
    void closeLoading() override;
};

class PictureServices {
public:
    PictureServices(platform::net::HttpLoader& loader, platform::PostToMain post, shell::ObjectPool& pool);
    // Unregisters everything it registered.
    ~PictureServices();
    PictureServices(const PictureServices&) = delete;
    PictureServices& operator=(const PictureServices&) = delete;

    PicCollection& collection() { return m_collection; }
    PictureLookup& lookup() { return m_lookup; }
    BitmapDataLoader& bitmapLoader() { return m_bitmapLoader; }

private:
    NetPictureSource m_source;
    ApplicationLoading m_loading;
    PicCollection m_collection;
    PictureLookup m_lookup;
    BitmapDataLoader m_bitmapLoader;
};

} // namespace ui
