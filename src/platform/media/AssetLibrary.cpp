#include "platform/media/AssetLibrary.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

bool looksLike(SoundFormat format, const std::vector<std::uint8_t>& bytes)
{
    if (format == SoundFormat::Ogg)
        return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
    return bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0
        && std::memcmp(bytes.data() + 8, "WAVE", 4) == 0;
}

std::vector<FrameRect> frameRects(const ClipLayout& layout)
{
    std::vector<FrameRect> frames;
    frames.reserve(layout.frameCount);
    for (std::uint32_t i = 0; i < layout.frameCount; ++i) {
        frames.push_back({(i % layout.columns) * layout.frameWidth, (i / layout.columns) * layout.frameHeight,
            layout.frameWidth, layout.frameHeight});
    }
    return frames;
}

} // namespace

Parsed<std::shared_ptr<const AssetLibrary>> AssetLibrary::fromBytes(
    std::vector<std::uint8_t> bytes, const Progress& progress, const AssetLibraryLimits& limits)
{
    using Result = Parsed<std::shared_ptr<const AssetLibrary>>;
    auto zip = ZipArchive::open(std::move(bytes), limits.zip);
    if (!zip)
        return Result::failure("asset library: " + zip.error());
    auto manifestBytes = zip->read(AssetManifest::kFileName);
    if (!manifestBytes)
        return Result::failure("asset library: " + manifestBytes.error());
    auto manifest = parseAssetManifest(
        std::string_view(reinterpret_cast<const char*>(manifestBytes->data()), manifestBytes->size()));
    if (!manifest)
        return Result::failure("asset library: " + manifest.error());

    std::shared_ptr<AssetLibrary> library(new AssetLibrary());
    library->m_manifest = std::move(*manifest);

    std::size_t files = 0;
    for (const ClassSpec& spec : library->m_manifest.classes)
        files += spec.kind != AssetKind::DisplayClass;
    std::size_t unpacked = 0;
    std::uint64_t pixelsLeft = limits.maxTotalPixels;

    for (const ClassSpec& spec : library->m_manifest.classes) {
        Definition definition;
        definition.spec = &spec;
        if (spec.kind != AssetKind::DisplayClass) {
            const std::string where = "asset library: class \"" + spec.name + "\": ";
            auto data = zip->read(spec.file);
            if (!data)
                return Result::failure(where + data.error());
            if (spec.kind == AssetKind::Sound) {
                if (!looksLike(spec.soundFormat, *data))
                    return Result::failure(where + spec.file + " is not the sound its name says");
                definition.sound
                    = std::make_shared<const SoundData>(SoundData {spec.soundFormat, std::move(*data)});
            } else {
                PictureLimits pictureLimits = limits.picture;
                pictureLimits.maxPixels = std::min(pictureLimits.maxPixels, pixelsLeft);
                auto picture = decodePicture(*data, pictureLimits);
                if (!picture)
                    return Result::failure(where + spec.file + ": " + picture.error()
                        + (pixelsLeft < limits.picture.maxPixels
                                ? " (the library's pictures are over their total size limit)"
                                : ""));
                pixelsLeft -= picture->pixels.size();
                definition.picture = std::make_shared<const DecodedPicture>(std::move(*picture));
            }
            if (spec.kind == AssetKind::Clip) {
                const ClipLayout& layout = spec.clip;
                if (std::uint64_t(layout.columns) * layout.frameWidth > definition.picture->width
                    || std::uint64_t(layout.rows()) * layout.frameHeight > definition.picture->height)
                    return Result::failure(where + "the frames do not fit in " + spec.file);
                definition.clip = std::make_shared<const ClipFrames>(
                    ClipFrames {definition.picture, frameRects(layout), layout.frameRate, layout.labels});
                definition.picture = nullptr;
            }
            if (progress)
                progress(double(++unpacked) / double(files));
        }
        library->m_definitions.emplace(spec.name, std::move(definition));
    }
    if (progress && files == 0)
        progress(1);
    return std::shared_ptr<const AssetLibrary>(std::move(library));
}

bool AssetLibrary::hasDefinition(std::string_view name) const
{
    return m_manifest.find(name) != nullptr;
}

std::optional<AssetKind> AssetLibrary::kindOf(std::string_view name) const
{
    const ClassSpec* spec = m_manifest.find(name);
    return spec ? std::optional<AssetKind>(spec->kind) : std::nullopt;
}

std::vector<std::string> AssetLibrary::definitionNames() const
{
    std::vector<std::string> names;
    names.reserve(m_manifest.classes.size());
    for (const ClassSpec& spec : m_manifest.classes)
        names.push_back(spec.name);
    return names;
}

std::shared_ptr<AssetInstance> AssetLibrary::getDefinition(std::string_view name) const
{
    auto it = m_definitions.find(std::string(name));
    return it == m_definitions.end() ? nullptr : instantiate(it->second);
}

// The manifest check bounds the nesting depth and the expanded size.
std::shared_ptr<AssetInstance> AssetLibrary::instantiate(const Definition& definition) const
{
    auto instance = std::make_shared<AssetInstance>();
    instance->className = definition.spec->name;
    instance->kind = definition.spec->kind;
    instance->picture = definition.picture;
    instance->sound = definition.sound;
    instance->clip = definition.clip;
    for (const ChildSpec& child : definition.spec->children) {
        ChildInstance made {child.type, child.name, child.x, child.y, nullptr, child.text, child.shape};
        if (child.type == ChildType::Bitmap || child.type == ChildType::Class)
            made.instance = instantiate(m_definitions.at(child.className));
        instance->children.push_back(std::move(made));
    }
    return instance;
}

} // namespace platform
