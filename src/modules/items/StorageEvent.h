// What a warehouse card tells its list: a use pressed (SHIYOUNG, its `_obj`
// the card's use record {itemID, type, baseId}) or its count-down run out
// (UPDATE, no data).
#pragma once

#include "ui/lists/ObjEvent.h"

#include <string_view>

namespace items {

class StorageEvent : public ui::ObjEvent {
public:
    static constexpr std::string_view SHIYOUNG = "SHIYOUNG";
    static constexpr std::string_view UPDATE = "upDate";

    using ObjEvent::ObjEvent;
};

} // namespace items
