// The frames of an animation looping over a still screen (a guide's pulsing
// outline and bobbing arrow): once its shapes and pictures come back to a
// state they showed before, what that frame redrew is kept, and a frame
// that steps the same way again pastes those pixels instead of drawing.
//
// The screen's state is told by the leaves (shapes, bitmaps) that changed
// since it last changed in any other way: each one's drawing, transform and
// alpha. A text that changes away from what the kept frames redrew (a
// count-down, a marquee elsewhere) is drawn as ever beside them; any other
// change (a text where they redrew, a container, a node added or taken
// away, a full redraw) forgets all that is kept.
//
//   const LoopFrames::Frame* again = loop.step(leaves, damage, target.surface());
//   if (again) ... note again->notes again, paste again->pixels in again->rects,
//                  draw the damage of the leaves that do not loop
//   else { ... draw, noting what shows ...;
//          if (loop.wanted()) loop.keep(rectsOfTheLoopingLeaves, target, notes); }
#pragma once

#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"
#include "platform/render/DamageTracker.h"
#include "platform/render/LayerCache.h"
#include "platform/render/RenderTarget.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform::render {

class LoopFrames {
public:
    // The most frames kept, and the most pixels they hold all told.
    static constexpr size_t kMaxFrames = 64;
    static constexpr size_t kMaxPixels = 1u << 20;
    // The most states remembered as seen, to know when one comes back.
    static constexpr size_t kMaxSeen = 128;
    // The most leaves a state tells: a screen animating more nodes at once
    // is not taken for a loop, so each of its frames looks at no more.
    static constexpr size_t kMaxLeaves = 32;

    // What drawing a frame noted of a leaf it showed, noted again when the
    // frame is shown again: a kept raster pasted (under KEY, where SHOWN
    // says), a leaf drawn otherwise (its kept raster no longer on show), or
    // a bitmap's picture painted (at TODEVICE and ALPHA).
    struct ShownNote {
        enum class Kind { Raster, NotRaster, Picture };
        Kind kind = Kind::Raster;
        std::weak_ptr<display::DisplayObject> node;
        LayerKey key;
        Layer::Shown shown;
        display::Matrix toDevice;
        double alpha = 1;
        bool onScreen = false;
    };

    // One changed leaf as it stands: its drawing (a shape's graphics, a
    // picture's pixels), its transform to the device and its alpha.
    struct LeafState {
        uint64_t node = 0;
        uint64_t drawing = 0;
        uint64_t pixels = 0; // a picture's version
        bool smoothing = false;
        display::Matrix toDevice;
        double alpha = 1;
        bool operator==(const LeafState&) const = default;
    };
    using State = std::vector<LeafState>; // by node id

    struct Frame {
        State before;
        State after;
        uint64_t beforeHash = 0;
        uint64_t afterHash = 0;
        std::vector<display::Rectangle> rects;
        std::vector<uint32_t> pixels; // the rectangles' rows, one after another
        std::vector<ShownNote> notes;
    };

    // Whether a changed leaf's drawing is one a loop can come back to: a
    // shape or a bitmap drawn as it is (a text's rasters are patched as it
    // changes, and a window or cached layer depends on more than its
    // drawing).
    static bool loops(const LeafChange& leaf);
    // Takes a frame's changes as collected (before they are narrowed): the
    // changed LEAVES and the DAMAGE collected for them, drawn into TARGET.
    // The frame kept of the same step of the looping leaves, or null; a
    // frame that changed more than leaves, or a leaf that does not loop
    // where the kept frames redrew, forgets everything.
    const Frame* step(const std::vector<LeafChange>& leaves, const std::vector<display::Rectangle>& damage,
        const void* target);
    // Forgets everything (the screen changed otherwise).
    void forget();
    // Drops FRAME, kept but not to be shown again (a raster it pasted is
    // gone).
    void drop(const Frame* frame);
    // Whether the frame just stepped is worth keeping once drawn: its state
    // came back, and no frame of that step is kept.
    bool wanted() const { return m_wanted; }
    // Keeps the frame just stepped: the pixels of TARGET in RECTS (where the
    // looping leaves changed it, and nothing else did), as drawn, with what
    // its drawing noted.
    void keep(const std::vector<display::Rectangle>& rects, const RenderTarget& target,
        std::vector<ShownNote> notes);

    size_t frames() const { return m_frames.size(); }

private:
    std::vector<Frame> m_frames;
    size_t m_pixels = 0;
    display::Rectangle m_reach; // around the rectangles of the frames kept
    State m_now; // the state of every leaf that changed since the last forget
    State m_before;
    uint64_t m_nowHash = 0;
    uint64_t m_beforeHash = 0;
    std::vector<uint64_t> m_seen; // hashes of the states shown since the last forget
    const void* m_target = nullptr;
    bool m_wanted = false;
    bool m_empty = true; // nothing to forget
};

} // namespace platform::render
