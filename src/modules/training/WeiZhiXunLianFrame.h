// The position-training pop-up: a light veil over the whole stage, the
// 730 x 475 panel with its title and close button, the grid of fifteen
// cells (three columns, five rows: the fourteen positions and, last, the
// entry that trains them all), the two explanation lines and "训  练",
// which starts off.
#pragma once

#include "modules/training/requests.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "ui/components/Button.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/IListElement.h"
#include "ui/pictures/MxBitmap.h"

#include <memory>
#include <string_view>
#include <vector>

namespace ui {
class PictureKit;
}

namespace training {

// One cell of the grid (229 x 57): the position's badge, name, "LV" and
// level, the manuals held and the practice bar; for the all-positions
// entry its label and message instead. The whole cell is one button: a
// click anywhere sends FixListEvent::SET_CLICK on its list with the entry.
class WZxunLianitem : public ui::IListElement {
public:
    static constexpr double kWidth = 229;
    static constexpr double kHeight = 57;

    explicit WZxunLianitem(ui::FixedList& list, ui::PictureKit* pictures = nullptr);
    void setValue(const platform::Value& entry) override;
    void show(const PositionEntry& entry);
    // 0: the normal background; any other value the highlighted one.
    void drawBG(int state = 0);

    bool lit() const { return m_lit; }
    const platform::Value& entry() const { return _obj; }

    platform::Value _obj;
    std::shared_ptr<platform::display::TextField> txt_name;
    std::shared_ptr<platform::display::TextField> txt_level;
    std::shared_ptr<platform::display::TextField> txt_count;
    std::shared_ptr<platform::display::TextField> txt_practice;
    std::shared_ptr<platform::display::TextField> txt_message;
    std::shared_ptr<ui::MxBitmap> badge;
    std::shared_ptr<platform::display::Sprite> bar; // the practice bar with its background
    std::shared_ptr<platform::display::Bitmap> allLabel; // "WZqbwz"
    // The bar's pieces: the full picture, the caps and the stretched middle.
    std::shared_ptr<platform::display::Bitmap> barFull;
    std::shared_ptr<platform::display::Bitmap> capLeft;
    std::shared_ptr<platform::display::Bitmap> middle;
    std::shared_ptr<platform::display::Bitmap> capRight;

private:
    void onClick(platform::display::MouseEvent& event);
    void drawBar(int current, int max);

    ui::FixedList& m_list;
    ui::PictureKit* m_pictures;
    std::shared_ptr<platform::display::Bitmap> m_background;
    bool m_lit = false;
    int m_site = 0; // the position whose badge is shown; 0 none
};

class WeiZhiXunLianFrame : public platform::display::Sprite {
public:
    static constexpr double kWidth = 730;
    static constexpr double kHeight = 475;
    static constexpr double kColumnStep = 230;
    static constexpr double kRowStep = 62;

    explicit WeiZhiXunLianFrame(ui::PictureKit& pictures);

    // Shows ENTRIES in the grid and sets the train button from the first one's `levelup`.
    void setValue(const std::vector<PositionEntry>& entries);
    // An empty grid, no cell lit and the train button off, as before any answer.
    void clear();
    // The cell at INDEX of the grid, null beyond the cells shown.
    WZxunLianitem* cell(size_t index) const;
    size_t cellsShown() const { return m_shown; }

    std::shared_ptr<ui::Button> btn_close;
    std::shared_ptr<ui::Button> btn_train;
    std::shared_ptr<ui::FixedList> fix;

private:
    size_t m_shown = 0;
};

} // namespace training
