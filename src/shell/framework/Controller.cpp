/*
 * Keeps one factory per action type and builds a fresh command for each action, which is destroyed
 * once it has run.
 */
#include "shell/framework/Controller.h"

namespace shell {

bool Controller::registerCommand(std::string_view type, CommandFactory factory)
{
    // Must be asked before the insert, after which the type always counts as known.
    const bool fresh = !m_commands.count(type);
    m_commands.insert_or_assign(std::string(type), std::move(factory));
    return fresh;
}

bool Controller::removeCommand(std::string_view type)
{
    const auto it = m_commands.find(type);
    if (it == m_commands.end())
        return false;
    m_commands.erase(it);
    return true;
}

void Controller::execute(Facade* facade, Action& action)
{
    const auto it = m_commands.find(action.type());
    if (it == m_commands.end() || !it->second)
        return;
    std::unique_ptr<ICommand> command = it->second();
    if (!command)
        return;
    // The command needs its facade first, or actions it sends while executing would be dropped.
    command->initialize(facade);
    command->execute(action);
}

} // namespace shell
