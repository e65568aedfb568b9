// Pictures, sounds and display classes by name: from the picture sets, the
// libraries they brought and the main library, one shared instance of each
// library picture (filed in the object pool, so every caller gets the same
// pixels, which are only ever read).
//
//   auto bar = PicData::getBitmap(PicConfig::downBarBG_Ex);
//   auto frames = PicData::getBitmapData("zonghe");
//
// PictureLookup does the work; PicData answers through the one the client
// installed at start-up (and finds nothing before that).
#pragma once

#include "ui/pictures/PictureSource.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
struct AssetInstance;
}
namespace platform::display {
class Bitmap;
}
namespace shell {
class ObjectPool;
}

namespace ui {

class PicCollection;

// The main picture and sound library, once the loading module has loaded it.
struct MainLibrary {
    LibraryPtr data;
};

struct DSData {
    static inline MainLibrary pics;
};

class PictureLookup {
public:
    using ClassFactory = std::function<std::shared_ptr<platform::AssetInstance>()>;

    PictureLookup(const PicCollection& sets, shell::ObjectPool& pool, const MainLibrary& main = DSData::pics);

    // The shared picture of NAME, or null (with a line in the debug text).
    BitmapDataPtr getBitmapData(std::string_view name);
    // A new display bitmap over the shared main-library picture, or null.
    // Picture-set pictures are not consulted; a picture-set library's class
    // is found once getBitmapData has filed it in the pool.
    std::shared_ptr<platform::display::Bitmap> getBitmap(std::string_view name);
    // A new instance of a class the client defines, or else of the main
    // library's class of that name; null when neither has it. Not pooled.
    std::shared_ptr<platform::AssetInstance> getClass(std::string_view name) const;

    // A class of the client's own, found by getClass before the main library.
    void defineClass(std::string qualifiedName, ClassFactory factory);

private:
    // A library class's picture as pixels of our own, or null when the class
    // is not a picture.
    static BitmapDataPtr instantiatePicture(const platform::AssetLibrary& library, std::string_view name);
    BitmapDataPtr fromPool(std::string_view name);

    const PicCollection& m_sets;
    shell::ObjectPool& m_pool;
    const MainLibrary& m_main;
    std::map<std::string, ClassFactory, std::less<>> m_classes;
};

struct PicData {
    static BitmapDataPtr getBitmapData(std::string_view name);
    static std::shared_ptr<platform::display::Bitmap> getBitmap(std::string_view name);
    static std::shared_ptr<platform::AssetInstance> getClass(std::string_view name);

    // The lookup PicData answers through; null to detach. It must outlive
    // its installation.
    static void install(PictureLookup* lookup);
    static PictureLookup* installed();
};

} // namespace ui
