/*
 * Passes actions on to the registered facade with this object as the sender, and drops them while
 * there is none.
 */
#include "shell/framework/ActionDispatcher.h"

#include "shell/framework/Facade.h"

namespace shell {

void ActionDispatcher::unInitialize(Facade* facade)
{
    // Another facade may have taken over since; its link must survive a late call from the old
    // one.
    if (m_facade == facade)
        m_facade = nullptr;
}

void ActionDispatcher::dispatchAction(std::string_view type, platform::Value body)
{
    if (m_facade)
        m_facade->dispatchAction(type, std::move(body), this);
}

} // namespace shell
