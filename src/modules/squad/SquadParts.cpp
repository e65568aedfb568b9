#include "modules/squad/SquadParts.h"

#include "shell/records/GameConfig.h"
#include "ui/components/ScreenParts.h"
#include "ui/components/Toolkit.h"
#include "ui/kit/PictureKit.h"
#include "ui/pictures/BitmapDataLoader.h"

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

void loadLoose(ui::PictureKit& pictures, const std::string& file, const std::shared_ptr<ui::MxBitmap>& view)
{
    if (auto* loader = pictures.bitmapLoader())
        loader->load(shell::GameConfig::resourcePath + file, view);
}

} // namespace squad
