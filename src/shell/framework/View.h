// A facade's mediators by name.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

class Facade;
class Mediator;

class View {
public:
    // A name already registered keeps its first mediator.
    void registerMediator(Facade* facade, std::shared_ptr<Mediator> mediator);
    std::shared_ptr<Mediator> retrieveMediator(std::string_view name) const;
    void removeMediator(std::string_view name);
    // Removes every registered mediator, the last registered first.
    void removeAllMediators();

private:
    std::map<std::string, std::shared_ptr<Mediator>, std::less<>> m_mediators;
    std::vector<std::string> m_order; // names in the order registered
};

} // namespace shell
