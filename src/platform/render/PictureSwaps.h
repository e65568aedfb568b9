// What a bitmap that took another picture, or moved by whole pixels, changes
// on the screen: where the picture it showed and the one it shows now
// differ. An animation that shows its frames in turn (a loop of cut
// pictures) then redraws only the pixels that move between two frames, not
// its whole rectangle, and a picture stepping a pixel (a pointing arrow)
// only where its edges go. The difference is a few strips that follow the
// changed pixels, found once and kept while both pictures live unchanged, so
// a loop compares each pair of frames once.
//
//   swaps.shown(bitmap, toDevice, alpha, onScreen);          // as it is painted
//   if (auto boxes = swaps.changed(bitmap, toDevice, alpha, wasAt))  // later, once it changed
//       damage = *boxes;                                     // device pixels, possibly none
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
    // The most strips a difference is cut into.
    static constexpr size_t kMaxStrips = 6;

    // Notes that BITMAP's picture, as it is now, is painted at TODEVICE and
    // ALPHA (its ancestors' included), straight onto the screen or not.
    void shown(const display::Bitmap& bitmap, const display::Matrix& toDevice, double alpha, bool onScreen);
    // The device pixels where BITMAP, drawn at TODEVICE and ALPHA, differs
    // from what it showed last, within the device pixels SEEN where the last
    // frame had it (as far as WINDOW, when given, lets it show); null when
    // that is not known (another size, scale, alpha
    // or a move off whole pixels, a picture written since, nothing shown yet,
    // not shown straight onto the screen, or not since it was elsewhere).
    std::optional<std::vector<display::Rectangle>> changed(const display::Bitmap& bitmap,
        const display::Matrix& toDevice, double alpha, const display::Rectangle& seen,
        const std::optional<display::Rectangle>& window = std::nullopt);
    // What BITMAP showed last, as shown() noted it: its picture while that
    // still holds the pixels it showed, else nothing.
    struct Last {
        std::shared_ptr<const display::BitmapData> data;
        display::Matrix toDevice;
        double alpha = 1;
        bool smoothing = false;
        bool onScreen = false;
    };
    std::optional<Last> last(const display::Bitmap& bitmap) const;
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
        bool onScreen = false;
    };
    struct Difference {
        std::weak_ptr<const display::BitmapData> from;
        std::weak_ptr<const display::BitmapData> to;
        uint64_t fromVersion = 0;
        uint64_t toVersion = 0;
        int dx = 0; // where TO stands from FROM, in pixels
        int dy = 0;
        // Strips of FROM's pixels where they differ; none when nothing does.
        std::vector<display::Rectangle> boxes;
    };
    const Difference& differenceOf(const std::shared_ptr<const display::BitmapData>& from,
        uint64_t fromVersion, const std::shared_ptr<display::BitmapData>& to, int dx, int dy);

    std::unordered_map<uint64_t, Shown> m_shown; // by node id
    std::vector<Difference> m_differences;
};

// The strips of BEFORE's pixels where it and AFTER, standing DX, DY from it,
// differ (a pixel outside a picture counting as transparent): at most
// PictureSwaps::kMaxStrips, covering every differing pixel; none when none
// differ.
std::vector<display::Rectangle> differingStrips(
    const display::BitmapData& before, const display::BitmapData& after, int dx, int dy);

} // namespace platform::render
