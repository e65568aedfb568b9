// The choice carousel: a wrap-around picture carousel with a one-item
// window over a strip of three slots, a left and a right arrow, that slides
// between items (the club-creation wizard picks badge, jersey and star on
// it). The strip steps the way the arrow points: the left arrow brings the
// previous item in from the left, the right arrow the next one from the
// right. Each press is announced (SelectEvent) before anything moves; a
// press while the slots slide ends that slide at once and takes its own
// step, so quick presses are never lost. Not to be confused with the card carousel selectBTN
// (ui/carousel), which pages through pressable cards four at a time.
//
//   auto carousel = std::make_shared<ui::SelectBtn>(tweens, bitmapLoader);
//   carousel->SetValue(items, 530, 310, 105);   // items: {str, x, y, width, height}
//   carousel->selectIndex();                    // the item in the window
#pragma once

#include "platform/core/Forward.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "ui/components/Button.h"
#include "ui/pictures/MxBitmap.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class BitmapDataLoader;

class SelectBtn : public platform::display::Sprite {
public:
    // One choice: its picture, placed and scaled inside the window.
    struct Item {
        std::string str; // the picture's URL
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
    };

    static constexpr double kStripX = 62;
    static constexpr int kSlideMs = 500;
    static constexpr std::string_view kLeftArrow = "leftBtn";
    static constexpr std::string_view kRightArrow = "rightBtn";

    // TWEENS slide the slots (without them a press jumps); LOADER fetches
    // the pictures (without it the slots stay empty). Both must outlive the
    // carousel; it may go first, and its slides then end quietly.
    SelectBtn(platform::TweenEngine* tweens, BitmapDataLoader* loader);

    // Builds the carousel over ITEMS (one or more): slots 1, 2 and 3 at x 0,
    // width and 2 x width show items 0, 1 and 2 (wrapping when fewer).
    void SetValue(std::vector<Item> items, double width, double height, double arrowY);
    // The item of the slot whose x lies in [0, 100): the one in the window;
    // 0 in the middle of a slide.
    int selectIndex() const;
    // Items 0, 1 and 2 back into slots 1, 2 and 3 without moving them.
    void addFill();
    bool sliding() const { return m_sliding > 0; }
    // Called when a slide starts (true) and when it has ended (false).
    std::function<void(bool sliding)> onSliding;

    std::shared_ptr<Button> leftBtn;
    std::shared_ptr<Button> rightBtn;

private:
    struct Slot {
        std::shared_ptr<platform::display::Sprite> view;
        std::shared_ptr<MxBitmap> picture;
        int item = 0;
    };
    void show(Slot& slot);
    void onLeft(platform::display::MouseEvent& event);
    void onRight(platform::display::MouseEvent& event);
    void bringNext();
    void bringPrevious();
    // Puts a running slide at its end, as if it had run its course.
    void finishSlide();
    void slideTo(const std::array<double, 3>& targets);
    int wrap(int index) const;

    platform::TweenEngine* m_tweens = nullptr;
    BitmapDataLoader* m_loader = nullptr;
    std::vector<Item> m_items;
    double m_width = 0;
    double m_height = 0;
    std::shared_ptr<platform::display::Sprite> m_strip;
    std::shared_ptr<platform::display::Shape> m_mask;
    std::array<Slot, 3> m_slots;
    std::array<double, 3> m_targets {};
    int m_sliding = 0; // the slots' slides still running
};

} // namespace ui
