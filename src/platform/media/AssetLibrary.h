// A packaged asset library (our own format, docs/asset-library.md): a ZIP
// with a manifest naming bitmaps, sounds, frame clips and display classes.
// Opening it unpacks and decodes everything once; afterwards each
// getDefinition() is cheap and shares the decoded data.
//
//   auto library = AssetLibrary::fromBytes(std::move(bytes), [](double f) { bar.setValue(f); });
//   if (library && (*library)->hasDefinition("login_music"))
//       auto music = (*library)->getDefinition("login_music");
#pragma once

#include "platform/formats/ZipArchive.h"
#include "platform/media/AssetInstance.h"

#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>

namespace platform {

struct AssetLibraryLimits {
    ZipLimits zip;
    PictureLimits picture;
    // All pictures of one library together: a few kilobytes of PNG can
    // declare a picture of sixteen million pixels.
    std::uint64_t maxTotalPixels = 64u << 20;
};

class AssetLibrary {
public:
    // Fraction 0..1 of the library's files unpacked so far; called on the opening thread.
    using Progress = std::function<void(double fraction)>;

    static Parsed<std::shared_ptr<const AssetLibrary>> fromBytes(std::vector<std::uint8_t> bytes,
        const Progress& progress = {}, const AssetLibraryLimits& limits = {});

    bool hasDefinition(std::string_view name) const;
    // A new instance of the class, or null when the library has no such class.
    std::shared_ptr<AssetInstance> getDefinition(std::string_view name) const;
    std::optional<AssetKind> kindOf(std::string_view name) const;
    // The exported class names, in manifest order.
    std::vector<std::string> definitionNames() const;

private:
    struct Definition {
        const ClassSpec* spec = nullptr;
        SharedPicture picture;
        std::shared_ptr<const SoundData> sound;
        std::shared_ptr<const ClipFrames> clip;
    };

    struct Opening;

    AssetLibrary() = default;
    std::shared_ptr<AssetInstance> instantiate(const Definition& definition) const;

    AssetManifest m_manifest;
    std::unordered_map<std::string, Definition> m_definitions;
};

} // namespace platform
