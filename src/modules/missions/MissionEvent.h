// The events of the missions strip's rows, sent on their list: "Jump" makes
// every row hop its badge, "LookDetail" carries a tapped row's mission.
#pragma once

#include "ui/lists/ObjEvent.h"

#include <string_view>

namespace missions {

class MissionEvent : public ui::ObjEvent {
public:
    static constexpr std::string_view Jump = "Jump";
    static constexpr std::string_view LookDetail = "LookDetail";

    using ObjEvent::ObjEvent;
};

} // namespace missions
