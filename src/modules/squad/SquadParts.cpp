/*
 * Makes a label through ui::addLabel, empty at first so that callers set its text afterwards. Bold
 * is set by changing a copy of the default format and writing it back.
 */
#include "modules/squad/SquadParts.h"

#include "ui/components/ScreenParts.h"

namespace squad {

using namespace platform::display;

std::shared_ptr<TextField> label(DisplayObjectContainer& parent, std::string_view name, double x, double y,
    double size, uint32_t color, bool bold)
{
    auto field = ui::addLabel(parent, "", x, y, size, color, name);
    if (bold) {
        TextFormat format = field->defaultTextFormat();
        format.bold = true;
        field->setDefaultTextFormat(format);
    }
    return field;
}

} // namespace squad
