// The events of the squad list's cards, sent on their list: "PLAYERLIST"
// (a card's "查 看") and "BuChong" (its "体能+") carry the card's squad entry;
// the list mediator sends "BuChongSucc" with a player id after a refill.
#pragma once

#include "ui/lists/ObjEvent.h"

#include <string_view>

namespace squad {

class PlayerEvent : public ui::ObjEvent {
public:
    static constexpr std::string_view PLAYERLIST = "PLAYERLIST";
    static constexpr std::string_view BuChong = "BuChong";
    static constexpr std::string_view BuChongSucc = "BuChongSucc";

    using ObjEvent::ObjEvent;
};

} // namespace squad
