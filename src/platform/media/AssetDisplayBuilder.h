// Builds display objects from asset-library instances: a Bitmap for a
// bitmap class, a Sprite with its children for a display class, a Bitmap of
// the first frame for a clip. Pixels are shared: one BitmapData per decoded
// picture (and per clip frame) for as long as the builder lives, so keep one
// builder per library.
//
//   AssetDisplayBuilder builder;
//   auto bar = builder.build(*library->getDefinition("TitleBar")); // a Sprite
//   auto title = bar->getChildByName("title");                    // a TextField
#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"
#include "platform/media/AssetInstance.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace platform {

class AssetDisplayBuilder {
public:
    // Null for a sound, which is no display object.
    std::shared_ptr<display::DisplayObject> build(const AssetInstance& instance);

    std::shared_ptr<display::BitmapData> bitmapData(const SharedPicture& picture);
    // The frames of a clip, in play order, for frame animation.
    const std::vector<std::shared_ptr<display::BitmapData>>& frames(
        const std::shared_ptr<const ClipFrames>& clip);

private:
    struct Pixels {
        SharedPicture picture; // Keeps the key alive.
        std::shared_ptr<display::BitmapData> bitmap;
    };
    struct Frames {
        std::shared_ptr<const ClipFrames> clip;
        std::vector<std::shared_ptr<display::BitmapData>> bitmaps;
    };

    std::shared_ptr<display::DisplayObject> buildChild(const ChildInstance& child);

    std::unordered_map<const DecodedPicture*, Pixels> m_pixels;
    std::unordered_map<const ClipFrames*, Frames> m_frames;
};

} // namespace platform
