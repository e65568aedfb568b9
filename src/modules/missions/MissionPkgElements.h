// One reward of a mission's detail: its 71 x 71 picture and a line under
// it, "x" and the count for a currency, the item's name for an item.
#pragma once

#include "platform/display/TextField.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/IListElement.h"
#include "ui/pictures/MxBitmap.h"

#include <memory>

namespace ui {
class PictureKit;
}

namespace missions {

class MissionPkgElements : public ui::IListElement {
public:
    static constexpr double kPictureSize = 71;
    static constexpr double kWidth = 92;

    MissionPkgElements(ui::FixedList& list, ui::PictureKit& pictures);

    // DATA: {file: the picture under the resource path, text: the line}.
    void setValue(const platform::Value& data) override;

    const std::shared_ptr<ui::MxBitmap>& picture() const { return m_picture; }
    const std::shared_ptr<platform::display::TextField>& text() const { return m_text; }

private:
    ui::PictureKit& m_pictures;
    std::shared_ptr<ui::MxBitmap> m_picture;
    std::shared_ptr<platform::display::TextField> m_text;
};

} // namespace missions
