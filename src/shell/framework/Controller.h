// A facade's commands by action type: each action of a registered type runs
// a new command. No module registers one; kept so the facade's interface is
// whole.
#pragma once

#include "shell/framework/ActionDispatcher.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace shell {

class ICommand : public ActionDispatcher {
public:
    virtual void execute(Action& action) = 0;
};

class Controller {
public:
    using CommandFactory = std::function<std::unique_ptr<ICommand>()>;

    // True when TYPE had no command yet, so the caller subscribes the executor.
    bool registerCommand(std::string_view type, CommandFactory factory);
    // True when TYPE had a command, so the caller unsubscribes the executor.
    bool removeCommand(std::string_view type);
    void execute(Facade* facade, Action& action);

private:
    std::map<std::string, CommandFactory, std::less<>> m_commands;
};

} // namespace shell
