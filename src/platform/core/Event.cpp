/*
 * Sets an event's fixed traits and the flags that dispatch reads back.
 */
#include "platform/core/Event.h"

namespace platform {

Event::Event(std::string_view type, Bubbles bubbles, Cancelable cancelable)
    : m_type(type)
    , m_bubbles(bubbles == Bubbles::Yes)
    , m_cancelable(cancelable == Cancelable::Yes)
{
}

Event::~Event() = default;

void Event::stopImmediatePropagation()
{
    // Both flags are set, so a caller testing only isPropagationStopped() between nodes stops too.
    m_propagationStopped = true;
    m_immediateStopped = true;
}

void Event::preventDefault()
{
    if (m_cancelable)
        m_defaultPrevented = true;
}

} // namespace platform
