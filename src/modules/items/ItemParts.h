// What the warehouse card and the energy items cell draw alike: the
// description with its use-level line, the count in digit pictures and the
// item's loose picture.
#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "ui/pictures/MxBitmap.h"

#include <memory>
#include <string>
#include <string_view>

namespace ui {
class PictureKit;
}
namespace data {
struct Items;
}

namespace items {

// The club level of the last club summary; 0 before the first.
int clubLevel();
// ITEM's `itemDesc`, a line break and "(使用等级:Lv" `useLevel` ")", that
// line green when the club has the level, red otherwise.
std::string describe(const data::Items& item, int level);
// Draws COUNT in the digit pictures "numA_0".."numA_9" (23 x 27, 14 px
// apart) into DIGITS, its last digit's right edge at RIGHT; the old digits go.
void drawCount(platform::display::Sprite& digits, int count, double right);
// A word-wrapped html text box.
std::shared_ptr<platform::display::TextField> textBox(platform::display::DisplayObjectContainer& parent,
    double x, double y, double width, double height, double size, uint32_t color, bool bold = false);
// Clears VIEW, then loads "items/" ICON under the resource path into it.
void loadIcon(ui::PictureKit& pictures, std::string_view icon, const std::shared_ptr<ui::MxBitmap>& view);

} // namespace items
