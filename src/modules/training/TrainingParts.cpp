#include "modules/training/TrainingParts.h"

#include "shell/records/GameConfig.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/Toolkit.h"
#include "ui/kit/PictureKit.h"
#include "ui/pictures/BitmapDataLoader.h"

namespace training {

using namespace platform::display;

void stretchPicture(Bitmap& bitmap, std::string_view name, double width, double height)
{
    auto data = name.empty() ? nullptr : ui::Toolkit::picture(name);
    bitmap.setBitmapData(data);
    bitmap.setVisible(data != nullptr);
    if (!data || data->width() <= 0 || data->height() <= 0)
        return;
    bitmap.setScaleX(width > 0 ? width / data->width() : 1);
    bitmap.setScaleY(height > 0 ? height / data->height() : 1);
}

std::shared_ptr<TextField> htmlField(DisplayObjectContainer& parent, std::string_view name, double x,
    double y, double width, double height, double size)
{
    auto field = ui::DastroComponent::addMultiLineTextField(&parent,
        {.x = x, .y = y, .width = width, .height = height, .size = size, .type = TextFieldType::Dynamic});
    field->setName(std::string(name));
    field->setMouseEnabled(false);
    return field;
}

void loadPicture(ui::PictureKit& pictures, const std::string& file, const std::shared_ptr<ui::MxBitmap>& view)
{
    if (auto* loader = pictures.bitmapLoader())
        loader->load(shell::GameConfig::resourcePath + file, view);
}

} // namespace training
