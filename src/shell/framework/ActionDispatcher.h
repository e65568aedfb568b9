// What mediators and proxies share: they send actions through the facade
// they were registered with, and send nothing before that.
#pragma once

#include "shell/framework/Action.h"

#include <string_view>

namespace shell {

class Facade;

class ActionDispatcher : public ActionSender {
public:
    virtual void initialize(Facade* facade) { m_facade = facade; }
    virtual void unInitialize(Facade* facade);
    virtual void dispatchAction(std::string_view type, platform::Value body = nullptr);

protected:
    Facade* facade() const { return m_facade; }

private:
    Facade* m_facade = nullptr;
};

} // namespace shell
