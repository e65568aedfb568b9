// What the screen shows beneath an animated node (a guide's pulsing outline
// over a veiled screen): everything drawn before that node, flattened into
// one raster of the surface and kept while none of it changes. The node's
// frames then paste those pixels and draw only from the node up, instead of
// blending every layer beneath it again.
//
//   DisplayObject* first = Backing::firstChange(stage);   // before the damage is taken
//   backing.check(first, fullRedraw || removals);          // drops what no longer holds
//   if (backing.wanted(first)) ... draw the stage up to FIRST into a raster, backing.keep(...)
//   if (backing.holds()) ... paste backing.raster(), draw from backing.node() up
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "platform/render/LayerCache.h"
#include "platform/render/RenderTarget.h"

#include <memory>
#include <vector>

namespace platform::render {

class Backing {
public:
    // The first node in drawing order whose drawing, place or children
    // changed since the last frame; null when none did.
    static display::DisplayObject* firstChange(display::Stage& stage);
    // Whether A is drawn before B (an ancestor is drawn before its
    // descendants); false when they stand on different trees.
    static bool drawnBefore(const display::DisplayObject& a, const display::DisplayObject& b);
    // The node drawn last before NODE: the last one drawn within its
    // previous sibling, else its parent.
    static const display::DisplayObject* drawnJustBefore(const display::DisplayObject& node);
    // Whether NODE's ancestors draw it straight onto the screen: no group
    // (alpha, mask), filter, cached layer or scroll window between it and
    // the stage, so
    // what lies before it can be pasted beneath it.
    static bool drawnStraight(const display::DisplayObject& node);

    // Drops the raster unless it still holds for this frame, whose first
    // change is FIRST; LOST tells that the frame lost track of what was
    // drawn (a full redraw, a node taken off the screen).
    void check(display::DisplayObject* first, bool lost);
    // Frames in a row that a node changes first in before a raster beneath
    // it is made.
    static constexpr int kAnimatedFrames = 8;
    // Whether a raster beneath FIRST is worth making: none is kept, and the
    // same node changed first in the last kAnimatedFrames frames (it
    // animates).
    bool wanted(display::DisplayObject* first);
    // Keeps PIXELS (opaque) as what lies beneath NODE.
    void keep(display::DisplayObject& node, std::unique_ptr<RenderTarget> pixels);
    void drop();
    // Drops the raster and makes none again beneath the same node: it holds
    // too little to pay (a single node beneath).
    void decline();

    bool holds() const { return m_raster.surface != nullptr; }
    display::DisplayObject* node() const { return m_node.lock().get(); }
    const Layer& raster() const { return m_raster; }

private:
    // The child index at each level from NODE up to the stage.
    static std::vector<int> pathTo(const display::DisplayObject& node);
    // Whether NODE has the child index at each level it had when kept.
    bool standsWhereItStood(const display::DisplayObject& node) const;

    std::weak_ptr<display::DisplayObject> m_node;
    std::vector<int> m_path;
    std::unique_ptr<RenderTarget> m_pixels;
    Layer m_raster; // over m_pixels' surface
    std::weak_ptr<display::DisplayObject> m_lastFirst;
    int m_firstAgain = 0; // the frames in a row m_lastFirst changed first
    std::weak_ptr<display::DisplayObject> m_declined;
};

} // namespace platform::render
