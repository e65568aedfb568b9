// The process-wide bus on which modules that do not own each other meet
// (reached as Tovalo::addEvent / removeEvent / dispatchEvent). Delivery is
// synchronous, in subscription order; the same method subscribed twice to
// one name runs once per event; nothing is stored for later subscribers.
//
//   EventBus::addEvent(ActionCollection::new_Step, this, &NewUserMed::onStep);
//   EventBus::dispatchEvent("LoadingOver");
//   EventBus::removeEvent(ActionCollection::new_Step, this, &NewUserMed::onStep);
#pragma once

#include "platform/core/EventDispatcher.h"
#include "shell/framework/BaseEvent.h"

#include <functional>
#include <string_view>

namespace shell {

class EventBus {
public:
    template <class Owner, class Class>
    static void addEvent(std::string_view name, Owner* owner, void (Class::*handler)(BaseEvent&))
    {
        dispatcher().addEventListener(name, owner, handler);
    }
    template <class Owner, class Class>
    static void removeEvent(std::string_view name, Owner* owner, void (Class::*handler)(BaseEvent&))
    {
        dispatcher().removeEventListener(name, owner, handler);
    }
    // A lambda subscriber: it stays while the token lives.
    [[nodiscard]] static platform::ListenerToken addEvent(
        std::string_view name, std::function<void(BaseEvent&)> handler);

    static void dispatchEvent(std::string_view name, platform::Value data = nullptr);

    // The shared dispatcher, created on first use and never replaced.
    static platform::EventDispatcher& dispatcher();
};

} // namespace shell
