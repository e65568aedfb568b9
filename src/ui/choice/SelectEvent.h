// An arrow of the choice carousel (SelectBtn) was pressed: PREV_CLICK with
// 1 for the left arrow, NEXT_CLICK with 2 for the right one. Sent on the
// carousel before anything moves; it does not bubble.
#pragma once

#include "ui/lists/ObjEvent.h"

#include <string_view>

namespace ui {

class SelectEvent : public ObjEvent {
public:
    static constexpr std::string_view PREV_CLICK = "PREV_CLICK";
    static constexpr std::string_view NEXT_CLICK = "NEXT_CLICK";

    using ObjEvent::ObjEvent;
};

} // namespace ui
