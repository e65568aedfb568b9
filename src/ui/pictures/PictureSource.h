// What the picture sets and the bitmap loader need from outside: a file's
// bytes by URL, and the decoders of pictures and asset libraries. Every
// completion runs once, in a later turn, on the main thread.
// NetPictureSource is the client's; tests use a recording double.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class AssetLibrary;
}
namespace platform::display {
class BitmapData;
}

namespace ui {

using Bytes = std::vector<std::uint8_t>;
using BitmapDataPtr = std::shared_ptr<platform::display::BitmapData>;
using LibraryPtr = std::shared_ptr<const platform::AssetLibrary>;

class PictureSource {
public:
    // Bytes so far and in all; total is 0 while unknown.
    using Progress = std::function<void(std::uint64_t loaded, std::uint64_t total)>;
    // The file's bytes, or nullopt when it could not be loaded.
    using Fetched = std::function<void(std::optional<Bytes>)>;
    // Null when the bytes are not a picture (or not a readable library).
    using Decoded = std::function<void(BitmapDataPtr)>;
    using Opened = std::function<void(LibraryPtr)>;

    virtual ~PictureSource() = default;

    virtual void fetch(const std::string& url, Progress progress, Fetched done) = 0;
    virtual void decodePicture(Bytes bytes, Decoded done) = 0;
    virtual void openLibrary(Bytes bytes, Opened done) = 0;
};

} // namespace ui
