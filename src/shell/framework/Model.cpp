/*
 * Stores proxies by name and runs their hooks around each change, updating the map before the
 * hooks run.
 */
#include "shell/framework/Model.h"

#include "shell/framework/Proxy.h"

namespace shell {

void Model::registerProxy(Facade* facade, std::shared_ptr<Proxy> proxy)
{
    if (!proxy)
        return;
    // The parameter is moved into the map, and onRegister may remove the entry, so this pointer
    // keeps the proxy usable.
    const std::shared_ptr<Proxy> held = proxy;
    m_proxies.insert_or_assign(proxy->name(), std::move(proxy));
    held->initialize(facade);
    held->onRegister();
}

std::shared_ptr<Proxy> Model::retrieveProxy(std::string_view name) const
{
    const auto it = m_proxies.find(name);
    return it == m_proxies.end() ? nullptr : it->second;
}

void Model::removeProxy(Facade* facade, std::string_view name)
{
    const auto it = m_proxies.find(name);
    if (it == m_proxies.end())
        return;
    const std::shared_ptr<Proxy> held = it->second;
    m_proxies.erase(it);
    held->unInitialize(facade);
    held->onRemove();
}

} // namespace shell
