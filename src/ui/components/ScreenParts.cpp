/*
 * Builds named bitmaps and labels and attaches them to a parent, updates them in place, and passes
 * restarts to the running root. Pictures are looked up through Toolkit at the moment of the call,
 * so a bitmap made while the lookup yields nothing stays empty until it is given data.
 */
#include "ui/components/ScreenParts.h"

#include "shell/records/UserConfig.h"
#include "shell/root/Tovalo.h"
#include "ui/components/DastroStyle.h"
#include "ui/components/Toolkit.h"

namespace ui {

using namespace platform::display;

std::shared_ptr<Bitmap> addPicture(DisplayObjectContainer& parent, std::string_view name, double x, double y)
{
    auto bitmap = std::make_shared<Bitmap>(Toolkit::picture(name));
    bitmap->setName(std::string(name));
    bitmap->setX(x);
    bitmap->setY(y);
    parent.addChild(bitmap);
    return bitmap;
}

void showPicture(Bitmap& bitmap, std::string_view name, double width, double height)
{
    auto data = name.empty() ? nullptr : Toolkit::picture(name);
    bitmap.setBitmapData(data);
    // Leaves before the divisions below, so a picture without size cannot divide by zero; the
    // bitmap keeps its former scale.
    if (!data || data->width() <= 0 || data->height() <= 0)
        return;
    // A picture 50 wide asked for at 200 gets scale 4. A width of 0 sets the scale back to 1,
    // which undoes the stretch of a picture shown earlier.
    bitmap.setScaleX(width > 0 ? width / data->width() : 1);
    bitmap.setScaleY(height > 0 ? height / data->height() : 1);
}

std::shared_ptr<TextField> addLabel(DisplayObjectContainer& parent, std::string_view text, double x, double y,
    double size, uint32_t color, std::string_view name)
{
    auto field = std::make_shared<TextField>();
    TextFormat format;
    // Before the launch parameters chose one, the labels' first font.
    format.font = shell::UserConfig::FontName.empty() ? std::string(DastroStyle::kTextStyleFont)
                                                      : shell::UserConfig::FontName;
    format.size = size;
    format.color = color;
    field->setDefaultTextFormat(format);
    field->setAutoSize(AutoSize::Left);
    field->setSelectable(false);
    field->setMouseEnabled(false);
    field->setText(text);
    field->setX(x);
    field->setY(y);
    if (!name.empty())
        field->setName(std::string(name));
    parent.addChild(field);
    return field;
}

void putText(TextField& field, std::string_view text)
{
    if (field.text() != text)
        field.setText(text);
}

void putTextColor(TextField& field, uint32_t rgb)
{
    // Bits above the low 24 of RGB are masked off, so they alone never count as a change.
    if (field.textColor() != (rgb & 0xFFFFFF))
        field.setTextColor(rgb);
}

void removeFromParent(platform::display::DisplayObject& view)
{
    if (auto* parent = view.parent())
        parent->removeChild(&view);
}

void restartClient(ReloadPage reload)
{
    // The cast gives null both when no root is set and when it is not a Tovalo; either way nothing
    // happens.
    if (auto* root = dynamic_cast<shell::Tovalo*>(shell::Tovalo::appliaction))
        root->restart(
            reload == ReloadPage::Yes ? shell::Tovalo::PageReload::Yes : shell::Tovalo::PageReload::No);
}

} // namespace ui
