/*
 * Opens a packed asset library and hands out instances of its classes. fromBytes() opens the ZIP,
 * parses the manifest, lets a few threads unpack and check the files, then gathers the results
 * into one definition per class. After that the library is only read: getDefinition() looks up a
 * definition and builds a new instance tree from it, sharing the pixels, sounds and clip frames.
 * Definitions point into the library's own manifest, so that must stay in place and unchanged.
 */
#include "platform/media/AssetLibrary.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>

namespace platform {

namespace {

// Checks only the signature, not that the sound can be played. Any format other than Ogg is taken
// as WAV: "RIFF", four size bytes that are not looked at, then "WAVE". The length test comes first
// so that memcmp() stays within short files.
bool looksLike(SoundFormat format, const std::vector<std::uint8_t>& bytes)
{
    if (format == SoundFormat::Ogg)
        return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
    return bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0
        && std::memcmp(bytes.data() + 8, "WAVE", 4) == 0;
}

// Cuts the sheet row by row, left to right. With 4 columns of 32 by 48 frames, frame 5 is in
// column 1 of row 1, at x 32 and y 48. The column count must not be zero, since it divides.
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

// Counts the calling thread too, so at most three helpers are started.
constexpr std::size_t kUnpackThreads = 4;

} // namespace

// What the unpacking threads share: each takes the next file until none is
// left or one has failed. A file once taken is always finished, so the first
// failure in manifest order is known when all have stopped.
struct AssetLibrary::Opening {
    // One file of the library, unpacked (and decoded) on one of the threads.
    struct Unpacked {
        Definition definition;
        std::string error;
        // Stays false if the file failed, was never taken, or does not exist because the entry is
        // a display class.
        bool done = false;
    };

    // Only borrows its arguments, so they must outlive the threads; fromBytes() joins them before
    // its locals go. The pixel limit is cut to INT64_MAX to fit the signed counter.
    Opening(const ZipArchive& zip, const AssetManifest& manifest, const AssetLibraryLimits& limits,
        const Progress& progress, const std::vector<std::size_t>& files)
        : zip(zip)
        , manifest(manifest)
        , limits(limits)
        , progress(progress)
        , files(files)
        , pixelsLeft(std::int64_t(std::min<std::uint64_t>(limits.maxTotalPixels, INT64_MAX)))
    {
    }

    const ZipArchive& zip;
    const AssetManifest& manifest;
    const AssetLibraryLimits& limits;
    const Progress& progress;
    // Positions in manifest.classes of the classes that have a file, in manifest order.
    const std::vector<std::size_t>& files;
    std::atomic<std::size_t> next {0};
    std::atomic<bool> failed {false};
    // Signed, so pictures decoded at once may take it below zero and be refused.
    std::atomic<std::int64_t> pixelsLeft;
    // Guards the count below and keeps the progress calls from overlapping.
    std::mutex progressMutex;
    std::size_t reported = 0;

    void work(std::vector<Unpacked>& out)
    {
        while (!failed.load()) {
            // Each position is given out once, so no two threads write the same slot. The results
            // vector has its full size beforehand and needs no lock.
            const std::size_t at = next.fetch_add(1);
            if (at >= files.size())
                return;
            Unpacked& result = out[files[at]];
            result.error = unpack(manifest.classes[files[at]], result.definition);
            if (!result.error.empty()) {
                failed = true;
                return;
            }
            result.done = true;
            if (progress) {
                std::lock_guard lock(progressMutex);
                // With four files this reports 0.25, 0.5, 0.75 and 1, in that order. The call may
                // come from a helper thread, where an escaping exception would end the program, so
                // the callback must not throw.
                progress(double(++reported) / double(files.size()));
            }
        }
    }

    // The error, or "" once DEFINITION holds the file.
    std::string unpack(const ClassSpec& spec, Definition& definition)
    {
        // read() holds the archive's mutex while it inflates, so the threads take turns here; it
        // is the picture decoding below that runs side by side.
        auto data = zip.read(spec.file);
        if (!data)
            return data.error();
        if (spec.kind == AssetKind::Sound) {
            if (!looksLike(spec.soundFormat, *data))
                return spec.file + " is not the sound its name says";
            definition.sound
                = std::make_shared<const SoundData>(SoundData {spec.soundFormat, std::move(*data)});
            return {};
        }
        // Other threads may have taken the counter below zero; as an unsigned limit that would
        // turn into a huge number.
        const std::int64_t left = std::max<std::int64_t>(pixelsLeft.load(), 0);
        PictureLimits pictureLimits = limits.picture;
        // The tighter of the two limits applies: the one for a single picture, or what is left for
        // the whole library. The second case adds a note to the error text.
        pictureLimits.maxPixels = std::min<std::uint64_t>(pictureLimits.maxPixels, std::uint64_t(left));
        auto picture = decodePicture(*data, pictureLimits);
        const bool overTotal = pictureLimits.maxPixels < limits.picture.maxPixels;
        if (!picture)
            return spec.file + ": " + picture.error()
                + (overTotal ? " (the library's pictures are over their total size limit)" : "");
        // Two threads may have seen the same amount left, so the budget is settled here, after
        // decoding. fetch_sub() returns the value before the subtraction: with 100 left and two
        // pictures of 60, the first sees 100 and passes, the second sees 40 and is refused.
        if (pixelsLeft.fetch_sub(std::int64_t(picture->pixels.size())) < std::int64_t(picture->pixels.size()))
            return spec.file + ": the library's pictures are over their total size limit";
        definition.picture = std::make_shared<const DecodedPicture>(std::move(*picture));
        if (spec.kind == AssetKind::Clip) {
            const ClipLayout& layout = spec.clip;
            // Multiplied in 64 bits so that large values cannot wrap and seem to fit. This must
            // come before frameRects(), which works in 32 bits.
            if (std::uint64_t(layout.columns) * layout.frameWidth > definition.picture->width
                || std::uint64_t(layout.rows()) * layout.frameHeight > definition.picture->height)
                return "the frames do not fit in " + spec.file;
            definition.clip = std::make_shared<const ClipFrames>(
                ClipFrames {definition.picture, frameRects(layout), layout.frameRate, layout.labels});
            // The clip already holds the sheet; clearing this leaves a clip's picture field null.
            definition.picture = nullptr;
        }
        return {};
    }
};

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
    // Moved to its final place before the threads and definitions refer to it.
    library->m_manifest = std::move(*manifest);

    // Unpacking and decoding is most of the opening: the files are shared
    // out among a few threads, and the results taken in manifest order.
    std::vector<std::size_t> files;
    for (std::size_t i = 0; i < library->m_manifest.classes.size(); ++i) {
        if (library->m_manifest.classes[i].kind != AssetKind::DisplayClass)
            files.push_back(i);
    }
    // One slot for each class, not each file, so the manifest position serves as the index
    // throughout.
    std::vector<Opening::Unpacked> unpacked(library->m_manifest.classes.size());
    Opening share(*zip, library->m_manifest, limits, progress, files);
    const std::size_t threads = std::min<std::size_t>(files.size(), kUnpackThreads);
    std::vector<std::thread> helpers;
    // Starts at 1 because the calling thread is the first worker: ten files give three helpers,
    // one file gives none.
    for (std::size_t t = 1; t < threads; ++t) {
        try {
            helpers.emplace_back([&] { share.work(unpacked); });
        } catch (const std::system_error&) {
            break; // No thread to be had: fewer share the work.
        }
    }
    // Working here too means that the files get done even if no helper could be started.
    share.work(unpacked);
    // Must come before any return, as destroying an unjoined thread ends the program. It also
    // makes the helpers' results visible to the loop below.
    for (std::thread& helper : helpers)
        helper.join();

    for (std::size_t i = 0; i < library->m_manifest.classes.size(); ++i) {
        const ClassSpec& spec = library->m_manifest.classes[i];
        // If file 2 fails and file 1, still being unpacked, fails after it, the error reported is
        // that of file 1.
        if (!unpacked[i].error.empty())
            return Result::failure("asset library: class \"" + spec.name + "\": " + unpacked[i].error);
        // Files are taken in manifest order, so one never taken comes after the failed one, whose
        // error has already been returned. This catches a file left with neither result nor error.
        if (spec.kind != AssetKind::DisplayClass && !unpacked[i].done)
            return Result::failure("asset library: class \"" + spec.name + "\": not unpacked");
        unpacked[i].definition.spec = &spec;
        library->m_definitions.emplace(spec.name, std::move(unpacked[i].definition));
    }
    // With no files the workers never report, so completion is reported here.
    if (progress && files.empty())
        progress(1);
    return std::shared_ptr<const AssetLibrary>(std::move(library));
}

bool AssetLibrary::hasDefinition(std::string_view name) const
{
    // The manifest can answer this because fromBytes() makes a definition for each of its classes.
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

// Null for an unknown name. Each call builds a separate tree, so changing one instance's children
// leaves the others alone.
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
        // Text and shape children carry their whole description and keep a null instance. at()
        // throws for an unknown class, so a child's class name must be one of the library's
        // definitions.
        if (child.type == ChildType::Bitmap || child.type == ChildType::Class)
            made.instance = instantiate(m_definitions.at(child.className));
        instance->children.push_back(std::move(made));
    }
    return instance;
}

} // namespace platform
