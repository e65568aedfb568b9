/*
 * Finds pictures and classes by name for callers of the static PicData functions, which forward to
 * the one installed PictureLookup and return null while none is installed. Pictures built from a
 * library go into the object pool under their name, so later lookups share them.
 */
#include "ui/pictures/PicData.h"

#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/media/AssetLibrary.h"
#include "shell/root/ObjectPool.h"
#include "ui/pictures/PicCollection.h"
#include "ui/pictures/PictureConversion.h"

namespace ui {

namespace {

// Not owned: the lookup must stay alive for as long as it is installed.
PictureLookup* g_installed = nullptr;

} // namespace

PictureLookup::PictureLookup(const PicCollection& sets, shell::ObjectPool& pool, const MainLibrary& main)
    : m_sets(sets)
    , m_pool(pool)
    , m_main(main)
{
}

// Gives null for a definition that is not a bitmap or has no picture, which lets getBitmapData go
// on to the next library.
BitmapDataPtr PictureLookup::instantiatePicture(const platform::AssetLibrary& library, std::string_view name)
{
    auto instance = library.getDefinition(name);
    if (!instance || instance->kind != platform::AssetKind::Bitmap || !instance->picture)
        return nullptr;
    return toBitmapData(*instance->picture);
}

BitmapDataPtr PictureLookup::fromPool(std::string_view name)
{
    auto pooled = m_pool.getObjByName<platform::display::BitmapData>(name);
    if (pooled)
        m_pool.pushObj(pooled, name); // Taken out only to look; it stays shared.
    return pooled;
}

BitmapDataPtr PictureLookup::getBitmapData(std::string_view name)
{
    if (auto picture = m_sets.getNameBit(name))
        return picture;
    if (auto pooled = fromPool(name))
        return pooled;
    // The fetched library comes before the main one, so its picture wins when both export the
    // name.
    for (const LibraryPtr& library : {m_sets.LoadArr(name), m_main.data}) {
        if (!library || !library->hasDefinition(name))
            continue;
        if (auto picture = instantiatePicture(*library, name)) {
            m_pool.pushObj(picture, name);
            return picture;
        }
    }
    platform::log::info("pictures", "没有找到资源", name);
    return nullptr;
}

// Does not ask the picture sets. A picture from a set's library is found here only once
// getBitmapData has pooled it. Each call makes a new Bitmap.
std::shared_ptr<platform::display::Bitmap> PictureLookup::getBitmap(std::string_view name)
{
    BitmapDataPtr picture = fromPool(name);
    if (!picture && m_main.data && m_main.data->hasDefinition(name)) {
        picture = instantiatePicture(*m_main.data, name);
        if (picture)
            m_pool.pushObj(picture, name);
    }
    if (!picture)
        return nullptr;
    return std::make_shared<platform::display::Bitmap>(std::move(picture));
}

std::shared_ptr<platform::AssetInstance> PictureLookup::getClass(std::string_view name) const
{
    // A class defined here hides the main library's export of that name, even when its factory is
    // empty and the result is null.
    if (auto own = m_classes.find(name); own != m_classes.end())
        return own->second ? own->second() : nullptr;
    if (m_main.data)
        return m_main.data->getDefinition(name);
    return nullptr;
}

void PictureLookup::defineClass(std::string qualifiedName, ClassFactory factory)
{
    // Defining a name again replaces its factory.
    m_classes.insert_or_assign(std::move(qualifiedName), std::move(factory));
}

BitmapDataPtr PicData::getBitmapData(std::string_view name)
{
    return g_installed ? g_installed->getBitmapData(name) : nullptr;
}

std::shared_ptr<platform::display::Bitmap> PicData::getBitmap(std::string_view name)
{
    return g_installed ? g_installed->getBitmap(name) : nullptr;
}

std::shared_ptr<platform::AssetInstance> PicData::getClass(std::string_view name)
{
    return g_installed ? g_installed->getClass(name) : nullptr;
}

void PicData::install(PictureLookup* lookup)
{
    g_installed = lookup;
}

PictureLookup* PicData::installed()
{
    return g_installed;
}

} // namespace ui
