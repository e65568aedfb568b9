/*
 * Small helpers that build or fill display objects handed in by the caller, or make the text for
 * them. They keep no state of their own; only clubLevel() reads shared data, and its value is of
 * the kind describe() takes as its level.
 */
#include "modules/items/ItemParts.h"

#include "data/ClientData.h"
#include "platform/display/Bitmap.h"
#include "shell/records/UserConfig.h"
#include "ui/components/ScreenParts.h"
#include "ui/components/Toolkit.h"
#include "ui/kit/PictureKit.h"

namespace items {

using namespace platform::display;

namespace {
constexpr double kDigitStep = 14;
// Wider than the step, so neighbouring digit pictures overlap by 9.
constexpr double kDigitWidth = 23;
} // namespace

int clubLevel()
{
    return shell::UserConfig::userDate ? shell::UserConfig::userDate->level : 0;
}

std::string describe(const data::Items& item, int level)
{
    // A level equal to the item's use level already counts as enough.
    const char* colour = level >= item.useLevel ? "#215E21" : "#ff0000";
    return std::string(item.itemDesc) + "<br /><font color='" + colour + "'>(使用等级:Lv"
        + std::to_string(item.useLevel) + ")</font>";
}

void drawCount(Sprite& digits, int count, double right)
{
    digits.removeChildren();
    const std::string text = std::to_string(count < 0 ? 0 : count);
    // Works back from the right edge: for 120 with RIGHT at 100, x starts at 100 - 23 - 28 = 49,
    // the digits stand at 49, 63 and 77, and the last ends at 100.
    double x = right - kDigitWidth - kDigitStep * double(text.size() - 1);
    for (char digit : text) {
        auto picture = ui::addPicture(digits, std::string("numA_") + digit, x, 0);
        picture->setName(std::string("numA_") + digit);
        x += kDigitStep;
    }
}

std::shared_ptr<TextField> textBox(DisplayObjectContainer& parent, double x, double y, double width,
    double height, double size, uint32_t color, bool bold)
{
    auto field = ui::addLabel(parent, "", x, y, size, color);
    field->setAutoSize(AutoSize::None);
    field->setWordWrap(true);
    field->setMultiline(true);
    field->setWidth(width);
    field->setHeight(height);
    if (bold) {
        TextFormat format = field->defaultTextFormat();
        format.bold = true;
        field->setDefaultTextFormat(format);
    }
    return field;
}

void loadIcon(ui::PictureKit& pictures, std::string_view icon, const std::shared_ptr<ui::MxBitmap>& view)
{
    // Cleared before the empty check, so a reused view does not keep the previous item's picture
    // when there is no icon.
    view->setBitmapData(nullptr);
    if (icon.empty())
        return;
    pictures.loadLoose("items/" + std::string(icon), view);
}

} // namespace items
