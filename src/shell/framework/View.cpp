/*
 * Registers and removes a facade's mediators, keeping the name map and the registration order in
 * agreement. Registration stores, initializes, subscribes and then calls onRegister; removal
 * unsubscribes, forgets the mediator, then calls onRemove and released().
 */
#include "shell/framework/View.h"

#include "shell/framework/Mediator.h"

namespace shell {

void View::registerMediator(Facade* facade, std::shared_ptr<Mediator> mediator)
{
    if (!mediator || m_mediators.count(mediator->name()))
        return;
    m_order.push_back(mediator->name());
    auto& stored = m_mediators[mediator->name()];
    stored = std::move(mediator);
    // Keep the mediator alive through its own hooks even if one removes it.
    const std::shared_ptr<Mediator> held = stored;
    // Must precede subscribe(), which needs the facade. Interests added inside onRegister
    // subscribe themselves through addInterest.
    held->initialize(facade);
    for (const auto& type : std::vector<std::string>(held->interests()))
        held->subscribe(type);
    held->onRegister();
}

std::shared_ptr<Mediator> View::retrieveMediator(std::string_view name) const
{
    const auto it = m_mediators.find(name);
    return it == m_mediators.end() ? nullptr : it->second;
}

void View::removeMediator(std::string_view name)
{
    const auto it = m_mediators.find(name);
    if (it == m_mediators.end())
        return;
    const std::shared_ptr<Mediator> held = it->second;
    for (const auto& type : std::vector<std::string>(held->interests()))
        held->unsubscribe(type);
    // Gone from both containers before onRemove runs, so a nested removal of the same name returns
    // at once.
    m_mediators.erase(it);
    std::erase(m_order, held->name());
    // The mediator keeps its facade: its own dispatchAction still reaches it.
    held->onRemove();
    held->released();
}

void View::removeAllMediators()
{
    // Rereads the tail on each pass, so mediators added or removed by an onRemove hook are
    // accounted for.
    while (!m_order.empty())
        removeMediator(std::string(m_order.back()));
}

} // namespace shell
