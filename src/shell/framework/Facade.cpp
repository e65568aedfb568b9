/*
 * Runs a module's life cycle and its private action channel. Actions go out through the
 * broadcaster, which also feeds the command controller once a command is registered.
 */
#include "shell/framework/Facade.h"

#include "shell/framework/Mediator.h"
#include "shell/framework/Proxy.h"

namespace shell {

Facade::Facade(std::string name)
    : m_name(std::move(name))
    , m_id(m_name + "_id")
{
}

Facade::~Facade() = default;

void Facade::registerCommand(std::string_view type, Controller::CommandFactory factory)
{
    // One executor serves a type however often its command is replaced, so it is subscribed only
    // for a new type.
    if (m_controller.registerCommand(type, std::move(factory)))
        m_broadcaster.addEventListener(type, this, &Facade::executeCommand);
}

void Facade::removeCommand(std::string_view type)
{
    if (m_controller.removeCommand(type))
        m_broadcaster.removeEventListener(type, this, &Facade::executeCommand);
}

void Facade::executeCommand(platform::Event& event)
{
    if (auto* action = dynamic_cast<Action*>(&event))
        m_controller.execute(this, *action);
}

void Facade::dispatchAction(std::string_view type, platform::Value body, ActionSender* sender)
{
    // The action lives on the stack, so handlers must not keep a reference to it.
    Action action(type, std::move(body), sender ? sender : this);
    m_broadcaster.dispatchEvent(action);
}

platform::ListenerToken Facade::addActionListener(std::string_view type, std::function<void(Action&)> handler)
{
    return m_broadcaster.addEventListener<Action>(type, std::move(handler));
}

void Facade::startup()
{
    // Each flag is set before its hook runs, so a hook that starts the
    // module again does nothing.
    if (!m_init) {
        m_init = true;
        onInit();
    }
    if (!m_start) {
        m_start = true;
        onStart();
    }
}

void Facade::dispose()
{
    if (m_start)
        m_start = false;
}

bool Facade::disposeMediators()
{
    // Tests the first start, not the running state, so a repeated dispose still removes mediators
    // registered since.
    if (!m_init)
        return false;
    // The qualified name avoids the virtual call: a subclass's dispose() calls this method, and
    // would otherwise be entered again without end.
    Facade::dispose();
    removeAllMediators();
    return true;
}

} // namespace shell
