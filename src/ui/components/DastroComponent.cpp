/*
 * Each maker fills in a text format, creates the object, sets its place and behaviour, and adds it
 * to the parent last. Labels, input fields and buttons go through the static formats in
 * DastroStyle, so the order of calls across the program affects how later texts look. Multi-line
 * fields build a format of their own and stay out of this.
 */
#include "ui/components/DastroComponent.h"

#include "platform/core/Utf8Length.h"
#include "shell/records/GameConfig.h"
#include "shell/records/UserConfig.h"
#include "ui/components/DastroStyle.h"

namespace ui {
namespace {

using platform::display::TextField;
using platform::display::TextFieldType;

std::string fontOr(std::string_view font)
{
    return font.empty() ? shell::UserConfig::FontName : std::string(font);
}

void adopt(DastroComponent::Parent parent, const std::shared_ptr<platform::display::DisplayObject>& child)
{
    if (parent)
        parent->addChild(child);
}

// The two button makers differ only in the skin class, which is given the raw pointer of the
// button it draws on.
template <class Skin>
std::shared_ptr<Button> makeButton(DastroComponent::Parent parent, const DastroComponent::ButtonOptions& o)
{
    // The size must be written before the button is made, because its label copies the shared
    // format when it is created.
    DastroStyle::ButtonTextFormat.size = o.size;
    auto button = UIComponent::create<Button>(o.width, o.height);
    button->setButtonMode(true);
    button->setSkin(std::make_shared<Skin>(button.get(), std::string(o.skin)));
    button->setX(o.x);
    button->setY(o.y);
    button->_text->setTextColor(o.color);
    DastroComponent::getGlow(*button->_text);
    // Setting the label lays out and draws the button, so it follows the skin and the colour.
    button->setLabel(o.label);
    adopt(parent, button);
    return button;
}

} // namespace

DastroComponent::Field DastroComponent::addTextField(Parent parent, const LabelOptions& o)
{
    // A reference: the three writes below change the shared format for later calls too.
    auto& style = DastroStyle::TextStyle;
    style.size = o.size;
    style.color = o.color;
    style.font = fontOr(o.font);
    // Boldness goes into this copy only. A label can add bold, but leaving the flag off does not
    // remove bold that an input field left in the shared format.
    auto format = style;
    if (o.bold)
        format.bold = true;
    auto field = std::make_shared<TextField>();
    field->setDefaultTextFormat(format);
    field->setSelectable(false);
    field->setMouseEnabled(false);
    field->setCacheAsBitmap(true);
    field->setX(o.x);
    field->setY(o.y);
    field->setWidth(o.width);
    field->setHeight(20);
    // The field has its x and width before it is sized to its text, as they fix the edge or centre
    // that stays put: x 100 and width 10 centre the text on 105.
    field->setAutoSize(o.autoSize);
    field->setText(o.text);
    getGlow(*field);
    adopt(parent, field);
    return field;
}

DastroComponent::Field DastroComponent::addMultiLineTextField(Parent parent, const MultiLineOptions& o)
{
    platform::display::TextFormat format;
    format.color = o.color;
    format.size = o.size;
    format.align = o.align;
    format.bold = o.bold;
    format.font = fontOr(o.font);
    auto field = std::make_shared<TextField>();
    field->setDefaultTextFormat(format);
    field->setType(o.type);
    field->setMultiline(true);
    field->setWordWrap(true);
    field->setMouseEnabled(false);
    field->setCacheAsBitmap(true);
    field->setX(o.x);
    field->setY(o.y);
    field->setWidth(o.width);
    field->setHeight(o.height);
    getGlow(*field);
    adopt(parent, field);
    return field;
}

DastroComponent::Field DastroComponent::addInputTextField(Parent parent, const InputOptions& o)
{
    // The font is not written here, so the field gets whichever one the last label left.
    auto& style = DastroStyle::TextStyle;
    style.color = o.color;
    style.size = o.size;
    style.align = o.align;
    style.bold = o.bold;
    auto field = std::make_shared<TextField>();
    field->setDefaultTextFormat(style);
    field->setType(TextFieldType::Input);
    field->setX(o.x);
    field->setY(o.y);
    field->setWidth(o.width);
    field->setHeight(o.height);
    if (o.maxChars != 0)
        field->setMaxChars(o.maxChars);
    if (o.digitsOnly)
        field->setRestrict("0-9");
    field->setTextColor(o.color);
    getGlow(*field);
    adopt(parent, field);
    return field;
}

std::shared_ptr<Button> DastroComponent::createButton(Parent parent, const ButtonOptions& options)
{
    return makeButton<ButtonSkin>(parent, options);
}

std::shared_ptr<Button> DastroComponent::createButtonEx(Parent parent, const ButtonOptions& options)
{
    return makeButton<ButtonSkinEx>(parent, options);
}

std::string DastroComponent::getString(std::string_view text, int n)
{
    // A negative count would turn into a huge size_t and return the whole text.
    if (n <= 0)
        return {};
    return std::string(platform::firstCodePoints(text, size_t(n)));
}

void DastroComponent::getGlow(TextField& field)
{
    // With client 0 the field's filters are left as they are; nothing is added.
    if (shell::GameConfig::client != 0)
        field.setFilters({});
}

} // namespace ui
