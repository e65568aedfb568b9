// The wizard's wrap-around picture carousel: a one-item window over a strip
// of three slots, with a left and a right arrow. The left arrow brings the
// next item in from the right, the right arrow the previous one from the
// left; each press is announced (SelectEvent) before anything moves, and
// both arrows are off while the slots slide.
//
//   carousel->SetValue(items, 530, 310, 105);   // items: {str, x, y, width, height}
//   carousel->selectIndex();                    // the item in the window
#pragma once

#include "platform/display/Sprite.h"
#include "ui/components/Button.h"
#include "ui/pictures/MxBitmap.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace account {

struct CarouselItem {
    std::string str; // the picture's URL
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

class SelectBtn : public platform::display::Sprite {
public:
    static constexpr double kStripX = 62;
    static constexpr int kSlideMs = 500;

    SelectBtn();
    ~SelectBtn() override;

    // Builds the carousel over ITEMS (one or more): slots 1, 2 and 3 at x 0,
    // width and 2 x width show items 0, 1 and 2 (wrapping when fewer).
    void SetValue(std::vector<CarouselItem> items, double width, double height, double arrowY);
    // The item of the slot whose x lies in [0, 100): the one in the window;
    // 0 in the middle of a slide.
    int selectIndex() const;
    // Items 0, 1 and 2 back into slots 1, 2 and 3 without moving them.
    void addFill();
    bool sliding() const { return m_sliding > 0; }
    // Called when a slide starts (true) and when it has ended (false).
    std::function<void(bool sliding)> onSliding;

    std::shared_ptr<ui::Button> leftBtn;
    std::shared_ptr<ui::Button> rightBtn;

private:
    struct Slot {
        std::shared_ptr<platform::display::Sprite> view;
        std::shared_ptr<ui::MxBitmap> picture;
        int item = 0;
    };
    void show(Slot& slot);
    void onLeft(platform::display::MouseEvent& event);
    void onRight(platform::display::MouseEvent& event);
    void slideTo(const std::array<double, 3>& targets);
    void setArrowsEnabled(bool on);
    int wrap(int index) const;

    std::vector<CarouselItem> m_items;
    double m_width = 0;
    double m_height = 0;
    std::shared_ptr<platform::display::Sprite> m_strip;
    std::shared_ptr<platform::display::Shape> m_mask;
    std::array<Slot, 3> m_slots;
    int m_sliding = 0;
};

} // namespace account
