#include "ui/components/DastroComponent.h"

#include "platform/core/Utf8Length.h"

#include "shell/records/GameConfig.h"
#include "shell/records/UserConfig.h"
#include "ui/components/DastroStyle.h"

namespace ui {
namespace {

using platform::display::AutoSize;
using platform::display::TextAlign;
using platform::display::TextField;
using platform::display::TextFieldType;

TextAlign alignFrom(std::string_view align)
{
    if (align == "center")
        return TextAlign::Center;
    if (align == "right")
        return TextAlign::Right;
    if (align == "justify")
        return TextAlign::Justify;
    return TextAlign::Left;
}

AutoSize autoSizeFrom(std::string_view mode)
{
    if (mode == "center")
        return AutoSize::Center;
    if (mode == "right")
        return AutoSize::Right;
    if (mode == "none")
        return AutoSize::None;
    return AutoSize::Left;
}

std::string fontOr(std::string_view font)
{
    return font.empty() ? shell::UserConfig::FontName : std::string(font);
}

void adopt(DastroComponent::Parent parent, const std::shared_ptr<platform::display::DisplayObject>& child)
{
    if (parent)
        parent->addChild(child);
}

template <class Skin>
std::shared_ptr<Button> makeButton(DastroComponent::Parent parent, double x, double y, int width, int height,
    std::string_view skinKey, std::string_view label, uint32_t labelColor, double fontSize)
{
    DastroStyle::ButtonTextFormat.size = fontSize;
    auto button = UIComponent::create<Button>(width, height);
    button->setButtonMode(true);
    button->setSkin(std::make_shared<Skin>(button.get(), std::string(skinKey)));
    button->setX(x);
    button->setY(y);
    button->_text->setTextColor(labelColor);
    DastroComponent::getGlow(*button->_text);
    button->setLabel(label);
    adopt(parent, button);
    return button;
}

} // namespace

DastroComponent::Field DastroComponent::addTextField(Parent parent, uint32_t color, std::string_view text,
    double x, double y, double width, double size, bool bold, std::string_view autoSize, bool,
    std::string_view font)
{
    auto& style = DastroStyle::TextStyle;
    style.size = size;
    style.color = color;
    style.font = fontOr(font);
    auto format = style;
    if (bold)
        format.bold = true;
    auto field = std::make_shared<TextField>();
    field->setDefaultTextFormat(format);
    field->setSelectable(false);
    field->setMouseEnabled(false);
    field->setCacheAsBitmap(true);
    field->setX(x);
    field->setY(y);
    field->setWidth(width);
    field->setHeight(20);
    field->setAutoSize(autoSizeFrom(autoSize));
    field->setText(text);
    getGlow(*field);
    adopt(parent, field);
    return field;
}

DastroComponent::Field DastroComponent::addMultiLineTextField(Parent parent, double x, double y, double width,
    double height, uint32_t color, double size, std::string_view align, std::string_view type, bool bold,
    std::string_view font)
{
    platform::display::TextFormat format;
    format.color = color;
    format.size = size;
    format.align = alignFrom(align);
    format.bold = bold;
    format.font = fontOr(font);
    auto field = std::make_shared<TextField>();
    field->setDefaultTextFormat(format);
    field->setType(type == "input" ? TextFieldType::Input : TextFieldType::Dynamic);
    field->setMultiline(true);
    field->setWordWrap(true);
    field->setMouseEnabled(false);
    field->setCacheAsBitmap(true);
    field->setX(x);
    field->setY(y);
    field->setWidth(width);
    field->setHeight(height);
    getGlow(*field);
    adopt(parent, field);
    return field;
}

DastroComponent::Field DastroComponent::addInputTextField(Parent parent, double x, double y, double width,
    double height, uint32_t color, double size, bool digitsOnly, std::string_view align, bool bold,
    int maxChars)
{
    auto& style = DastroStyle::TextStyle;
    style.color = color;
    style.size = size;
    style.align = alignFrom(align);
    style.bold = bold;
    auto field = std::make_shared<TextField>();
    field->setDefaultTextFormat(style);
    field->setType(TextFieldType::Input);
    field->setX(x);
    field->setY(y);
    field->setWidth(width);
    field->setHeight(height);
    if (maxChars != 0)
        field->setMaxChars(maxChars);
    if (digitsOnly)
        field->setRestrict("0-9");
    field->setTextColor(color);
    getGlow(*field);
    adopt(parent, field);
    return field;
}

std::shared_ptr<Button> DastroComponent::createButton(Parent parent, double x, double y, int width,
    int height, std::string_view skinKey, std::string_view label, uint32_t labelColor, double fontSize)
{
    return makeButton<ButtonSkin>(parent, x, y, width, height, skinKey, label, labelColor, fontSize);
}

std::shared_ptr<Button> DastroComponent::createButtonEx(Parent parent, double x, double y, int width,
    int height, std::string_view skinKey, std::string_view label, uint32_t labelColor, double fontSize)
{
    return makeButton<ButtonSkinEx>(parent, x, y, width, height, skinKey, label, labelColor, fontSize);
}

std::string DastroComponent::getString(std::string_view text, int n)
{
    if (n <= 0)
        return {};
    return std::string(platform::firstCodePoints(text, size_t(n)));
}

void DastroComponent::getGlow(TextField& field)
{
    if (shell::GameConfig::client != 0)
        field.setFilters({});
}

} // namespace ui
