// Works out what a frame must redraw: walks only the dirty paths of the
// tree, records each changed node's old and new device bounds, and keeps
// every node's last drawn bounds for culling.
#pragma once

#include "platform/display/DisplayObject.h"

#include <optional>
#include <vector>

namespace platform::render {

// Device bounds of a node's subtree (filter reach included), stored in each
// node's lastDrawnBounds; clears the dirty flags.
display::Rectangle measureSubtree(
    display::DisplayObject& node, const display::Matrix& parentToDevice, double deviceScale);
// A leaf whose own drawing changed (a text's characters, a shape's
// graphics, a bitmap's picture) while everything above it stayed: its two damage rectangles
// (where it was, where it is) may be narrowed to the pixels that differ.
struct LeafChange {
    display::DisplayObject* node = nullptr;
    display::Matrix toDevice;
    size_t damageAt = 0; // damage[damageAt] and damage[damageAt + 1] are its own
    // The device pixels its ancestors' scroll windows let through (none
    // when no window cuts it): its damage never reaches past them.
    std::optional<display::Rectangle> window;
    // A shape that told where its ink lies: its damage is that many bands
    // from damageAt on, where its old ink was and its new ink is, already
    // cut to the window. Zero for the others.
    size_t bands = 0;
    // How many rectangles of the damage from damageAt on are its own.
    size_t damageCount() const { return bands ? bands : 2; }
};

// Appends the damage of the changed nodes under `node` (a stage's child),
// and to LEAVES (when given) the changed leaves that were on show. WINDOW,
// when given, is where the scroll windows above `node` let it show: damage
// is cut to it.
void collectDamage(display::DisplayObject& node, const display::Matrix& parentToDevice, double deviceScale,
    std::vector<display::Rectangle>& damage, std::vector<LeafChange>* leaves = nullptr,
    const std::optional<display::Rectangle>& window = std::nullopt);
// What a leaf's own drawing can cover, in local coordinates: a text field
// without box decoration only where its lines are.
display::Rectangle ownDrawingBounds(const display::DisplayObject& node);
// Merges damage into a few whole-pixel rectangles within the surface.
std::vector<display::Rectangle> mergeDamage(
    const std::vector<display::Rectangle>& damage, const display::Rectangle& surface);

} // namespace platform::render
