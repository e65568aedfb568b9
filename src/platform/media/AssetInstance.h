// What getDefinition() of an asset library hands out: a new instance of a
// class each time, over shared, read-only data (pixels, sound bytes, clip
// frames). The display layer turns an instance into display objects; a
// display class's nested classes are new instances too.
#pragma once

#include "platform/media/AssetManifest.h"
#include "platform/media/DecodedPicture.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

struct SoundData {
    SoundFormat format = SoundFormat::Ogg;
    std::vector<std::uint8_t> bytes; // The file as packed; the sound player decodes it.
};

struct FrameRect {
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

struct ClipFrames {
    SharedPicture sheet;
    std::vector<FrameRect> frames; // In play order.
    double frameRate = 30;
    std::vector<FrameLabel> labels;
};

struct AssetInstance;

struct ChildInstance {
    ChildType type = ChildType::Bitmap;
    std::string name;
    double x = 0;
    double y = 0;
    std::shared_ptr<AssetInstance> instance; // Bitmap and Class children.
    TextSpec text;
    ShapeSpec shape;
};

struct AssetInstance {
    std::string className;
    AssetKind kind = AssetKind::Bitmap;
    SharedPicture picture; // Bitmap.
    std::shared_ptr<const SoundData> sound; // Sound.
    std::shared_ptr<const ClipFrames> clip; // Clip.
    std::vector<ChildInstance> children; // DisplayClass, in drawing order (first is lowest).
};

} // namespace platform
