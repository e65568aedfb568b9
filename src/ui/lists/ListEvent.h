// The events of a FixedList and of its rows. ListEvent goes to the rows
// that lose or gain the selection and to the list; FixListEvent is what a
// row sends on its list when an action inside it was triggered.
#pragma once

#include "platform/core/Event.h"
#include "ui/lists/ObjEvent.h"

#include <string_view>

namespace ui {

class IListElement;

class ListEvent : public platform::Event {
public:
    static constexpr std::string_view UNSELECTED = "TESK_UNSELECTED";
    static constexpr std::string_view SELECTED = "TESK_SELECTED";
    static constexpr std::string_view LISTELEMENT_SELECTED = "TESK_LISTELEMENT_SELECTED";
    static constexpr std::string_view LISTCLICK = "LISTCLICK";

    ListEvent(std::string_view type, IListElement* element)
        : Event(type)
        , listElement(element)
    {
    }

    IListElement* listElement;
};

// A row's count-down ended with something to collect: the owner of the
// list looks at its collect-all button again. It bubbles and carries nothing.
class OneKeyEnableEvent : public platform::Event {
public:
    static constexpr std::string_view ONE_KEY_ENABLE = "one_key_enable";

    OneKeyEnableEvent()
        : Event(ONE_KEY_ENABLE, platform::Bubbles::Yes)
    {
    }
};

class FixListEvent : public ObjEvent {
public:
    static constexpr std::string_view SET_CLICK = "setClick";

    using ObjEvent::ObjEvent;
};

} // namespace ui
