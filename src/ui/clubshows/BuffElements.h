// A buff row: the buff's icon, its name (with the count over its value in
// dark green when it has one), its effect text (with the expiry in red when
// it has one) and the badge of the line it helps. It runs no count-down: the
// expiry shows as the server worded it.
#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/IListElement.h"
#include "ui/pictures/MxBitmap.h"

#include <memory>

namespace ui {
class BitmapDataLoader;
}

namespace clubshows {

class BuffElements : public ui::IListElement {
public:
    static constexpr double kWidth = 878;
    static constexpr double kHeight = 147;
    static constexpr double kRowStep = 154;

    BuffElements(ui::FixedList& list, ui::BitmapDataLoader* loader);

    // RECORD is {buffId, overNum, buffReachTime}; a buff the table lacks shows nothing.
    void setValue(const platform::Value& record) override;

    std::shared_ptr<ui::MxBitmap> icon;
    std::shared_ptr<platform::display::TextField> txt_name;
    std::shared_ptr<platform::display::TextField> txt_info;
    std::shared_ptr<platform::display::Bitmap> badge;

private:
    ui::FixedList& m_list;
    ui::BitmapDataLoader* m_loader;
};

// A list of buff rows for RECORDS, one column, 154 px apart.
std::shared_ptr<ui::FixedList> makeBuffList(const platform::Value& records, ui::BitmapDataLoader* loader);

} // namespace clubshows
