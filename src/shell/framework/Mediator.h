// Binds one frame to the rest of the system. A mediator declares the action
// types it hears (its interests) and handles them in handleAction; its
// facade subscribes it when it is registered.
//
//   class LoginMed : public shell::Mediator {
//   public:
//       LoginMed(std::shared_ptr<LoginFrame> frame) : Mediator("LoginMed", frame), m_frame(frame)
//       {
//           addInterest(ActionCollection::GOLOGIN);
//       }
//       void onRegister() override;   // put the frame up, listen, send the first request
//       void onRemove() override;     // take it away, stop listening
//       void handleAction(shell::Action& action) override;
//   };
#pragma once

#include "shell/framework/ActionDispatcher.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Event;
namespace display {
class DisplayObjectContainer;
}
} // namespace platform

namespace shell {

class Mediator : public ActionDispatcher {
public:
    Mediator(std::string name, std::shared_ptr<platform::display::DisplayObjectContainer> view);

    const std::string& name() const { return m_name; }
    const std::vector<std::string>& interests() const { return m_interests; }

    virtual void onRegister() { }
    virtual void onRemove() { }
    virtual void handleAction(Action& action);

    // Position of TYPE in the interest list, or -1.
    int hasInterest(std::string_view type) const;
    // Adds TYPE (false when present), hearing it at once when registered.
    bool addInterest(std::string_view type);
    // Removes TYPE (false when absent), no longer hearing it.
    bool removeInterest(std::string_view type);

    const std::shared_ptr<platform::display::DisplayObjectContainer>& getBase() const { return m_base; }

    // The facade's view subscribes and unsubscribes the mediator through these.
    void subscribe(std::string_view type);
    void unsubscribe(std::string_view type);

protected:
    std::shared_ptr<platform::display::DisplayObjectContainer> m_base;

private:
    void onChannelAction(platform::Event& event);

    std::string m_name;
    std::vector<std::string> m_interests;
};

} // namespace shell
