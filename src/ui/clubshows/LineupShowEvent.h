// The events formation rows (and the news rows) send on their list:
// "clickLineup" (a row pressed; `_obj` its entry), "setState" (a row of
// formation 1 lit itself while filling; `row` is that row) and "chaKan".
#pragma once

#include "ui/lists/ObjEvent.h"

#include <string_view>

namespace clubshows {

class LineupShowElements;

class LineupShowEvent : public ui::ObjEvent {
public:
    static constexpr std::string_view CLICK_LINEUP = "clickLineup";
    static constexpr std::string_view SET_STATE = "setState";
    static constexpr std::string_view CHA_KAN = "chaKan";

    using ObjEvent::ObjEvent;
    // The row the event is about (a formation row's press or light).
    LineupShowElements* row = nullptr;
};

} // namespace clubshows
