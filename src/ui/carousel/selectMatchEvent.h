// A card of the carousel was chosen; `_obj` is the card's id.
#pragma once

#include "platform/core/Event.h"
#include "ui/lists/ObjEvent.h"

#include <string_view>

namespace ui {

class selectMatchEvent : public ObjEvent {
public:
    static constexpr std::string_view SELECT_CLICK = "selectClick";

    using ObjEvent::ObjEvent;
};

} // namespace ui
