// The online reward's pop-up: the reward that can be claimed now in the
// upper half, the one after it in the lower half (two of each), "无" beside
// the lower list when nothing follows, the claim button between them and
// a close button at the top right. Built anew at each showing of the bar.
#pragma once

#include "modules/mainscreen/requests.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "ui/components/Button.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/IListElement.h"
#include "ui/pictures/MxBitmap.h"

#include <memory>

namespace ui {
class PictureKit;
}

namespace mainscreen {

// One reward: its 71 x 71 picture (resource path + "items/" + icon) and
// its name over "×" and the count.
class OnLineItems : public ui::IListElement {
public:
    static constexpr double kPictureSize = 71;

    OnLineItems(ui::FixedList& list, ui::PictureKit& pictures);
    // DATA: {name, num, icon}.
    void setValue(const platform::Value& data) override;

    const std::shared_ptr<platform::display::TextField>& text() const { return m_text; }

private:
    ui::PictureKit& m_pictures;
    std::shared_ptr<ui::MxBitmap> m_picture;
    std::shared_ptr<platform::display::TextField> m_text;
};

class OnLineFrame : public platform::display::Sprite {
public:
    static constexpr double kWidth = 504;
    static constexpr double kHeight = 329;
    static constexpr int kShown = 2;
    static constexpr double kCellStep = 250;

    explicit OnLineFrame(ui::PictureKit& pictures);

    // Empties both lists and shows the first two of each of REPLY's lists.
    void setValue(const OnlineListReply& reply);

    std::shared_ptr<ui::FixedList> nowList;
    std::shared_ptr<ui::FixedList> nextList;
    std::shared_ptr<platform::display::TextField> nextEmpty;
    std::shared_ptr<ui::Button> btn_lingqu;
    std::shared_ptr<ui::Button> btn_clear;
};

} // namespace mainscreen
