/*
 * Constructors of the input events, which fix for each type whether it bubbles and whether a
 * listener can prevent its default.
 */
#include "platform/display/FocusEvent.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextEvent.h"

namespace platform::display {

namespace {
// Runs before the base class is built, so it works from the type string alone.
Bubbles mouseBubbles(std::string_view type)
{
    return type == MouseEvent::ROLL_OVER || type == MouseEvent::ROLL_OUT ? Bubbles::No : Bubbles::Yes;
}
} // namespace

MouseEvent::MouseEvent(std::string_view type, double stageX, double stageY, bool buttonDown, int delta)
    : Event(type, mouseBubbles(type))
    , m_stageX(stageX)
    , m_stageY(stageY)
    , m_buttonDown(buttonDown)
    , m_delta(delta)
{
}

KeyboardEvent::KeyboardEvent(std::string_view type, uint32_t keyCode, uint32_t charCode)
    : Event(type, Bubbles::Yes, Cancelable::Yes)
    , m_keyCode(keyCode)
    , m_charCode(charCode)
{
}

// Stage passes the object gaining focus for a focus-out and the one losing it for a focus-in;
// either may be null.
FocusEvent::FocusEvent(std::string_view type, InteractiveObject* related)
    : Event(type, Bubbles::Yes)
    , relatedObject(related)
{
}

// Stage::textInput skips the target's own handling when a listener prevents a TEXT_INPUT event.
TextEvent::TextEvent(std::string_view type, std::string text)
    : Event(type, Bubbles::Yes, type == TEXT_INPUT ? Cancelable::Yes : Cancelable::No)
    , m_text(std::move(text))
{
}

} // namespace platform::display
