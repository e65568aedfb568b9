// The plain event of the toolkit's widgets that carries one item in `_obj`
// (a row's data, a tab's id, a card's id). Each widget's event class adds
// its own type names.
#pragma once

#include "platform/core/Event.h"
#include "platform/core/Value.h"

#include <string_view>

namespace ui {

class ObjEvent : public platform::Event {
public:
    explicit ObjEvent(std::string_view type, platform::Value data = nullptr,
        platform::Bubbles bubbles = platform::Bubbles::No,
        platform::Cancelable cancelable = platform::Cancelable::No)
        : Event(type, bubbles, cancelable)
        , _obj(std::move(data))
    {
    }

    platform::Value _obj;
};

} // namespace ui
