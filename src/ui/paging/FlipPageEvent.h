// The page bar's announcement of a new page; it bubbles, so a screen may
// listen on the bar or on any container above it.
#pragma once

#include "shell/framework/BaseEvent.h"

namespace ui {

class FlipPageEvent : public shell::BaseEvent {
public:
    static constexpr std::string_view FLIP_PAGE_EVENT = "flipPageEvent";

    explicit FlipPageEvent(std::string_view type, int page,
        platform::Bubbles bubbles = platform::Bubbles::Yes,
        platform::Cancelable cancelable = platform::Cancelable::Yes)
        : BaseEvent(type, page, bubbles, cancelable)
    {
    }
};

} // namespace ui
