// The friend drawer's frame: the panel folded against the right edge with
// its pull tab, the two buttons to the search and the recommendations, the
// two sort buttons, six friend rows built once and refilled for each page,
// and the page bar.
#pragma once

#include "modules/friends/requests.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "ui/components/Button.h"
#include "ui/components/Canvas.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/IListElement.h"
#include "ui/lists/ObjEvent.h"
#include "ui/paging/FlipPageBar.h"
#include "ui/pictures/MxBitmap.h"

#include <memory>
#include <string>
#include <string_view>

namespace ui {
class BitmapDataLoader;
}

namespace friends {

// A plain clickable picture: the hand cursor, no press states, no sound;
// setValue(name) shows another picture of the library.
class ButtonSkinCanChange : public platform::display::Sprite {
public:
    ButtonSkinCanChange(double width, double height);
    void setValue(std::string_view name);
    const std::string& pictureName() const { return m_name; }

private:
    std::shared_ptr<platform::display::Bitmap> m_picture;
    double m_width;
    double m_height;
    std::string m_name;
};

// A tap on a friend row (the pointer released over it); `_obj` is the row.
class FriendRowEvent : public ui::ObjEvent {
public:
    static constexpr std::string_view FRIEND_TAP = "friendTap";
    using ObjEvent::ObjEvent;
};

// One friend: rank, badge, name, level, the VIP and premium badges and, in
// stadium mode, the take-income marker.
class FriendElements : public ui::IListElement {
public:
    static constexpr double kWidth = 240;
    static constexpr double kHeight = 66;
    static constexpr double kBadgeSize = 28;

    FriendElements(ui::FixedList& list, ui::BitmapDataLoader* loader);
    void setValue(const platform::Value& row) override;
    // Stadium mode shows the take-income marker.
    void setMode(Mode mode);

    const platform::Value& row() const { return m_row; }

    std::shared_ptr<platform::display::TextField> txt_rank;
    std::shared_ptr<ui::MxBitmap> badge;
    std::shared_ptr<platform::display::TextField> txt_name;
    std::shared_ptr<platform::display::TextField> txt_level;
    // Null while the row shows none.
    std::shared_ptr<ui::MxBitmap> vipBadge;
    std::shared_ptr<ui::MxBitmap> giftBadge;
    std::shared_ptr<ui::MxBitmap> marker;

private:
    // A fresh picture holder, so that a load still out for the last friend
    // lands in a holder no longer shown.
    std::shared_ptr<ui::MxBitmap> holder(
        std::shared_ptr<ui::MxBitmap>& slot, double x, double y, double w, double h, const std::string& file);
    void onRelease(platform::display::MouseEvent& event);

    ui::FixedList& m_list;
    ui::BitmapDataLoader* m_loader;
    platform::Value m_row;
    Mode m_mode = Mode::Main;
};

class FriendFrame : public ui::Canvas {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.friend::FriendFrame";
    static constexpr double kClosedX = 912;
    static constexpr double kOpenX = 646.55;
    static constexpr double kY = 70;
    static constexpr int kRows = 6;

    explicit FriendFrame(ui::BitmapDataLoader* loader);

    // The pull tab's place and the rows' marker for MODE.
    void setMode(Mode mode);
    // "openFriend" or "closeFriend" followed by the mode's suffix.
    void showTab(bool open, Mode mode);
    // Level pressed (true) or reputation pressed (false).
    void pressSort(bool level);
    // The friends of page PAGE (1-based) of ROWS, and the bar at PAGE / pages.
    void showPage(const platform::Value& rows, int page);
    // No rows, the bar as before any list.
    void clearRows();
    FriendElements* rowAt(size_t index) const;

    std::shared_ptr<ButtonSkinCanChange> btn_FriendShow;
    std::shared_ptr<ui::Button> btn_addFriend;
    std::shared_ptr<ui::Button> btn_addFriend2;
    std::shared_ptr<ButtonSkinCanChange> btn_dengji;
    std::shared_ptr<ButtonSkinCanChange> btn_shengwang;
    std::shared_ptr<platform::display::TextField> txt_dengji;
    std::shared_ptr<platform::display::TextField> txt_shengwang;
    std::shared_ptr<ui::FixedList> fix;
    std::shared_ptr<ui::FlipPageBar> filp;
};

// ceil(n / 6): the pages of N friends.
int pagesOf(size_t n);

} // namespace friends
