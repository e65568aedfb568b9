#include "ui/components/Button.h"

#include "ui/components/DastroStyle.h"
#include "ui/components/Toolkit.h"

namespace ui {

using platform::display::MouseEvent;

Button::Button(int width, int height)
    : UIComponent(width, height)
{
    setClassName("Button");
    // The button itself is the target of every pointer event.
    setMouseChildren(false);
    addEventListener(MouseEvent::MOUSE_OVER, this, &Button::onOver);
    addEventListener(MouseEvent::MOUSE_OUT, this, &Button::onOut);
    addEventListener(MouseEvent::MOUSE_DOWN, this, &Button::onDown);
    addEventListener(MouseEvent::MOUSE_UP, this, &Button::onUp);
}

Button::~Button() = default;

void Button::createChildren()
{
    _text = std::make_shared<platform::display::TextField>();
    _text->setName("label");
    _text->setSelectable(false);
    // A copy of the shared format as it is now; later writes to it reach
    // only buttons made afterwards.
    _text->setDefaultTextFormat(DastroStyle::ButtonTextFormat);
    _text->setHeight(m_height);
    addChild(_text);
}

void Button::setSkin(std::shared_ptr<ISkin> skin)
{
    if (auto old = std::dynamic_pointer_cast<platform::display::DisplayObject>(m_skin))
        removeChild(old.get());
    m_skin = std::move(skin);
    if (auto shown = std::dynamic_pointer_cast<platform::display::DisplayObject>(m_skin))
        addChildAt(shown, 0);
}

std::string Button::label() const
{
    return _text ? _text->text() : std::string();
}

void Button::setLabel(std::string_view text)
{
    if (!_text)
        return;
    _text->setText(text);
    updateDisplayList();
}

void Button::setEnable(bool on)
{
    setMouseEnabled(on);
    setAlpha(on ? 1 : 0.4);
}

void Button::updateDisplayList()
{
    updateSkin();
    if (!_text)
        return;
    const double textHeight = _text->textHeight();
    _text->setWidth(m_width);
    _text->setY((m_height - textHeight) / 2 + 3);
    // The field keeps its gutters round the text, so nothing is cut off.
    _text->setHeight(textHeight + 2 * platform::display::TextField::kGutter);
}

void Button::updateSkin()
{
    if (m_skin)
        m_skin->update(m_width, m_height);
}

void Button::pointerState(std::string_view state)
{
    if (!m_skin)
        return; // No skin: nothing to show, the button still works.
    m_skin->setState(state);
    updateSkin();
}

void Button::onOver(MouseEvent&)
{
    pointerState(SkinState::mouseOver);
}

void Button::onOut(MouseEvent&)
{
    pointerState(SkinState::mouseOut);
}

void Button::onDown(MouseEvent&)
{
    Toolkit::playSound("mouseclick");
    pointerState(SkinState::mouseDown);
}

void Button::onUp(MouseEvent&)
{
    pointerState(SkinState::mouseUp);
}

Button* wheelArrow(const platform::display::MouseEvent& wheel, Button* previous, Button* next)
{
    Button* arrow = wheel.delta() < 0 ? next : wheel.delta() > 0 ? previous : nullptr;
    return arrow && arrow->enable() ? arrow : nullptr;
}

} // namespace ui
