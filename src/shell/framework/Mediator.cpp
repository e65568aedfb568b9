/*
 * Keeps a mediator's interest list in step with its facade subscriptions and passes the actions
 * that arrive to handleAction. Adding or removing an interest edits the list first, then the
 * subscription, which does nothing while facade() is null. The list survives released(), so
 * registering the mediator again can subscribe the same types.
 */
#include "shell/framework/Mediator.h"

#include "shell/framework/Facade.h"

#include <algorithm>

namespace shell {

Mediator::Mediator(std::string name, std::shared_ptr<platform::display::DisplayObjectContainer> view)
    : m_base(std::move(view))
    , m_name(std::move(name))
{
}

void Mediator::handleAction(Action&)
{
}

int Mediator::hasInterest(std::string_view type) const
{
    const auto it = std::find(m_interests.begin(), m_interests.end(), type);
    // A match on the first entry gives 0, so callers compare with 0 instead of testing for truth.
    return it == m_interests.end() ? -1 : int(it - m_interests.begin());
}

bool Mediator::addInterest(std::string_view type)
{
    if (hasInterest(type) >= 0)
        return false;
    m_interests.emplace_back(type);
    subscribe(type);
    return true;
}

bool Mediator::removeInterest(std::string_view type)
{
    const int at = hasInterest(type);
    if (at < 0)
        return false;
    m_interests.erase(m_interests.begin() + at);
    unsubscribe(type);
    return true;
}

void Mediator::subscribe(std::string_view type)
{
    if (Facade* f = facade())
        f->addActionListener(type, this, &Mediator::onChannelAction);
}

void Mediator::unsubscribe(std::string_view type)
{
    if (Facade* f = facade())
        f->removeActionListener(type, this, &Mediator::onChannelAction);
}

void Mediator::released()
{
    // Stale keys would make listen() return early on the next registration.
    m_keyed.clear();
    m_listeners.clear();
    m_callbacks.cancelAll();
}

void Mediator::onChannelAction(platform::Event& event)
{
    if (auto* action = dynamic_cast<Action*>(&event))
        handleAction(*action);
}

} // namespace shell
