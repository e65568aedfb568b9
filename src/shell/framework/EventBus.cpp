/*
 * Wraps one shared dispatcher, so that subscribers and senders need not know each other.
 */
#include "shell/framework/EventBus.h"

namespace shell {

platform::EventDispatcher& EventBus::dispatcher()
{
    static platform::EventDispatcher bus;
    return bus;
}

platform::ListenerToken EventBus::addEvent(std::string_view name, std::function<void(BaseEvent&)> handler)
{
    return dispatcher().addEventListener<BaseEvent>(name, std::move(handler));
}

void EventBus::dispatchEvent(std::string_view name, platform::Value data)
{
    // The event lives on the stack for one delivery; a handler that needs the data later must copy
    // it.
    BaseEvent event(name, std::move(data));
    dispatcher().dispatchEvent(event);
}

} // namespace shell
