// What each shape's drawing is as solid rectangles on whole pixels
// (`solidBoxes`), found once per drawing and transform: a frame asks it of
// every solid shape it draws or looks under (a veil over a ticking clock), and
// the answer only changes with the drawing or where it stands.
//
//   SolidShapes solids;
//   if (const auto* fills = solids.of(node, graphics, toDevice)) ... fill them
//   solids.prune(); // after display objects were destroyed
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"
#include "platform/display/Matrix.h"
#include "platform/render/GraphicsPainter.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace platform::render {

class SolidShapes {
public:
    // The solid boxes of GRAPHICS, NODE's own drawing, through TO_DEVICE;
    // null when it draws anything else.
    const std::vector<SolidBoxes>* of(const display::DisplayObject& node, const display::Graphics& graphics,
        const display::Matrix& toDevice);
    // Forgets the shapes that are gone; looks only when a display object was
    // destroyed since the last look.
    void prune();

private:
    struct Entry {
        std::weak_ptr<const display::DisplayObject> owner;
        uint64_t version = 0;
        display::Matrix toDevice;
        bool solid = false;
        std::vector<SolidBoxes> fills;
    };
    std::unordered_map<uint64_t, Entry> m_entries; // by node id
    uint64_t m_destroyedSeen = 0;
    // The boxes of a node no shared pointer owns, found on each asking.
    std::vector<SolidBoxes> m_unowned;
};

} // namespace platform::render
