/*
 * Holds one piece of data with its load state and announces it to the facades it is registered
 * with. A successful load stores the data and then announces it through update(), while setData
 * and a failed load change the state silently.
 */
#include "shell/framework/Proxy.h"

#include "shell/framework/Facade.h"

#include <algorithm>

namespace shell {

Proxy::Proxy(std::string name, std::string command)
    : m_name(std::move(name))
    , m_cmd(std::move(command))
{
}

void Proxy::setData(platform::Value data)
{
    m_data = std::move(data);
    m_state = Loaded;
}

void Proxy::initialize(Facade* facade)
{
    ActionDispatcher::initialize(facade);
    // One entry per facade, so a repeated registration does not double its announcements.
    if (facade && std::find(m_facades.begin(), m_facades.end(), facade) == m_facades.end())
        m_facades.push_back(facade);
}

void Proxy::unInitialize(Facade* facade)
{
    ActionDispatcher::unInitialize(facade);
    m_facades.erase(std::remove(m_facades.begin(), m_facades.end(), facade), m_facades.end());
}

void Proxy::dispatchAction(std::string_view type, platform::Value body)
{
    // Iterates over a copy because a listener may register or remove this proxy meanwhile.
    for (Facade* facade : std::vector<Facade*>(m_facades))
        facade->dispatchAction(type, body, facade);
}

void Proxy::onloadSucess(platform::Value data, int64_t nowMs)
{
    // Once loaded, further results are ignored until setState or a fault changes the state.
    if (m_state == Loaded)
        return;
    m_timeStamp = nowMs;
    m_state = Loaded;
    m_data = std::move(data);
    update();
}

void Proxy::onloadFault(const platform::Value&)
{
    m_state = Failed;
}

void Proxy::update(std::string_view suffix)
{
    dispatchAction(m_cmd + std::string(suffix), m_data);
}

} // namespace shell
