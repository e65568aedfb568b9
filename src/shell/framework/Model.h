// A facade's proxies by name. No module registers one; kept so the facade's
// interface is whole.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace shell {

class Facade;
class Proxy;

class Model {
public:
    // Replaces any proxy of the same name.
    void registerProxy(Facade* facade, std::shared_ptr<Proxy> proxy);
    std::shared_ptr<Proxy> retrieveProxy(std::string_view name) const;
    void removeProxy(Facade* facade, std::string_view name);

private:
    std::map<std::string, std::shared_ptr<Proxy>, std::less<>> m_proxies;
};

} // namespace shell
