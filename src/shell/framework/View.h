// A facade's mediators by name.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace shell {

class Facade;
class Mediator;

class View {
public:
    // A name already registered keeps its first mediator.
    void registerMediator(Facade* facade, std::shared_ptr<Mediator> mediator);
    std::shared_ptr<Mediator> retrieveMediator(std::string_view name) const;
    void removeMediator(std::string_view name);

private:
    std::map<std::string, std::shared_ptr<Mediator>, std::less<>> m_mediators;
};

} // namespace shell
