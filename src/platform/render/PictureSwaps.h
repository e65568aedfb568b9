// What a bitmap that took another picture changes on the screen: where the
// picture it showed and the one it shows now differ. An animation that
// shows its frames in turn (a loop of cut pictures) then redraws only the
// pixels that move between two frames, not its whole rectangle. The
// difference of two pictures is found once and kept while both live
// unchanged, so a loop compares each pair of frames once.
//
//   swaps.shown(bitmap, toDevice, alpha);              // as it is painted
//   if (auto box = swaps.changed(bitmap, toDevice, alpha))  // later, once it changed
//       damage = *box;                                 // device pixels, possibly empty
#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace platform::render {

class PictureSwaps {
public:
    // Notes that BITMAP's picture, as it is now, is painted at TODEVICE.
    void shown(const display::Bitmap& bitmap, const display::Matrix& toDevice, double alpha);
    // The device pixels where BITMAP, drawn at TODEVICE, differs from what it
    // showed last; null when that is not known (another place, size or
    // alpha, a picture written since, nothing shown yet).
    std::optional<display::Rectangle> changed(
        const display::Bitmap& bitmap, const display::Matrix& toDevice, double alpha);
    // Forgets what is gone.
    void prune();

private:
    struct Shown {
        std::weak_ptr<const display::DisplayObject> owner;
        std::weak_ptr<const display::BitmapData> data;
        uint64_t version = 0;
        display::Matrix toDevice;
        double alpha = 1;
        bool smoothing = false;
    };
    struct Difference {
        std::weak_ptr<const display::BitmapData> from;
        std::weak_ptr<const display::BitmapData> to;
        uint64_t fromVersion = 0;
        uint64_t toVersion = 0;
        // Picture pixels that differ; empty when none do.
        display::Rectangle box;
    };
    const Difference& differenceOf(const std::shared_ptr<const display::BitmapData>& from,
        uint64_t fromVersion, const std::shared_ptr<display::BitmapData>& to);

    std::unordered_map<uint64_t, Shown> m_shown; // by node id
    std::vector<Difference> m_differences;
};

} // namespace platform::render
