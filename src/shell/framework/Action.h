// A module action: an event on one facade's own channel, with a free-form
// body and the mediator, proxy or facade that sent it.
#pragma once

#include "platform/core/Event.h"
#include "platform/core/Value.h"

namespace shell {

// Anything that may send an action: a facade, a mediator or a proxy.
class ActionSender {
public:
    virtual ~ActionSender() = default;
};

class Action : public platform::Event {
public:
    Action(std::string_view type, platform::Value body, ActionSender* sender)
        : Event(type)
        , m_body(std::move(body))
        , m_sender(sender)
    {
    }

    const platform::Value& body() const { return m_body; }
    void setBody(platform::Value body) { m_body = std::move(body); }
    ActionSender* sender() const { return m_sender; }

private:
    platform::Value m_body;
    ActionSender* m_sender;
};

} // namespace shell
