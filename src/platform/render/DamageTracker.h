// Works out what a frame must redraw: walks only the dirty paths of the
// tree, records each changed node's old and new device bounds, and keeps
// every node's last drawn bounds for culling.
#pragma once

#include "platform/display/DisplayObject.h"

#include <vector>

namespace platform::render {

// Device bounds of a node's subtree (filter reach included), stored in each
// node's lastDrawnBounds; clears the dirty flags.
display::Rectangle measureSubtree(
    display::DisplayObject& node, const display::Matrix& parentToDevice, double deviceScale);
// Appends the damage of the changed nodes under `node` (a stage's child).
void collectDamage(display::DisplayObject& node, const display::Matrix& parentToDevice, double deviceScale,
    std::vector<display::Rectangle>& damage);
// Merges damage into a few whole-pixel rectangles within the surface.
std::vector<display::Rectangle> mergeDamage(
    std::vector<display::Rectangle> damage, const display::Rectangle& surface);

} // namespace platform::render
