// A card of the carousel was chosen; `_obj` is the card's id.
#pragma once

#include "platform/core/Event.h"
#include "platform/core/Value.h"

#include <string_view>

namespace ui {

class selectMatchEvent : public platform::Event {
public:
    static constexpr std::string_view SELECT_CLICK = "selectClick";

    explicit selectMatchEvent(std::string_view type, platform::Value data = nullptr,
        platform::Bubbles bubbles = platform::Bubbles::No, platform::Cancelable cancelable = platform::Cancelable::No)
        : Event(type, bubbles, cancelable)
        , _obj(std::move(data))
    {
    }

    platform::Value _obj;
};

} // namespace ui
