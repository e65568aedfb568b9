// The energy items pop-up: a small framed dialog (697 x 471) with its
// backdrop "nengliangBG" and title "sydj", a scroll view of the cells, two
// a row (316 px across, 133 px down), the buttons "前往商城" and "取消" and
// the corner close. A cell (NengLiangItems) shows an owned item with its
// count, description and "使用", or, for a filler entry ({baseId: -1}), the
// empty-cell picture "wunlbg" alone.
#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "ui/components/Button.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/IListElement.h"
#include "ui/lists/ScrollSpriteContainer.h"
#include "ui/pictures/MxBitmap.h"

#include <memory>
#include <vector>

namespace ui {
class PictureKit;
}

namespace items {

class NengLiangItems : public ui::IListElement {
public:
    NengLiangItems(ui::FixedList& list, ui::PictureKit& pictures);
    // ENTRY is {itemUUid, baseId, itemNumber}, or a filler {baseId: -1};
    // the cell writes the item's `type` into it.
    void setValue(const platform::Value& entry) override;
    bool filler() const { return m_filler; }
    const platform::Value& entry() const { return m_entry; }

    std::shared_ptr<platform::display::Bitmap> bg;
    std::shared_ptr<ui::MxBitmap> icon;
    std::shared_ptr<platform::display::Sprite> digits;
    std::shared_ptr<platform::display::TextField> txt_name;
    std::shared_ptr<platform::display::TextField> txt_desc;
    std::shared_ptr<ui::Button> btn_use;

private:
    ui::FixedList& m_list;
    ui::PictureKit& m_pictures;
    platform::Value m_entry;
    bool m_filler = true;
    platform::ListenerToken m_useEar;
};

class NengLiangFrame : public platform::display::Sprite {
public:
    static constexpr double kWidth = 697;
    static constexpr double kHeight = 471;
    static constexpr double kColumnStep = 316;
    static constexpr double kRowStep = 133;
    // What a cell's "使用" sends on its list, with the cell's entry.
    static constexpr std::string_view USE = "useEnergyItem";

    explicit NengLiangFrame(ui::PictureKit& pictures);

    // Drops the list on show and builds one for ENTRIES (already filled up).
    void showItems(const platform::Value& entries);
    std::vector<NengLiangItems*> cells() const;
    // How many lists were shown so far: an opening shows its empty cells,
    // then the list its answer brings.
    int listsShown() const { return m_listsShown; }

    std::shared_ptr<ui::ScrollSpriteContainer> scroll;
    std::shared_ptr<ui::FixedList> fix;
    std::shared_ptr<ui::Button> btn_shop;
    std::shared_ptr<ui::Button> btn_cancel;
    std::shared_ptr<ui::Button> btn_close;

private:
    ui::PictureKit& m_pictures;
    int m_listsShown = 0;
};

} // namespace items
