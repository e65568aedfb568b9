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

#include "platform/core/EventDispatcher.h"
#include "shell/framework/ActionDispatcher.h"
#include "shell/framework/BaseEvent.h"
#include "shell/framework/CallbackScope.h"
#include "shell/framework/EventBus.h"

#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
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

    // Run by the view after onRemove: drops every listener added with
    // listen() or listenBus() and turns every callback wrapped by
    // callbacks() into a no-op, so nothing of a removed mediator runs.
    void released();

protected:
    // Listens to TYPE on TARGET until the mediator is removed. TARGET may
    // go first: its listener goes with it. The same target, type and method
    // again is the one listener it already is, so a screen may wire its
    // controls each time it is shown.
    template <class Class, class E>
    void listen(platform::EventDispatcher& target, std::string_view type, void (Class::*method)(E&))
    {
        ListenKey key {&target, std::string(type), {}};
        static_assert(sizeof(method) <= sizeof(key.method));
        std::memcpy(key.method.data(), &method, sizeof(method));
        if (m_keyed.count(key))
            return;
        auto* self = static_cast<Class*>(this);
        m_keyed.emplace(std::move(key),
            target.addEventListener<E>(type, [self, method](E& event) { (self->*method)(event); }));
    }
    // A lambda listener until the mediator is removed (each call adds one).
    template <class E = platform::Event>
    void listen(platform::EventDispatcher& target, std::string_view type,
        std::type_identity_t<std::function<void(E&)>> handler)
    {
        m_listeners.push_back(target.addEventListener<E>(type, std::move(handler)));
    }
    // Listens to bus event NAME until the mediator is removed.
    template <class Class> void listenBus(std::string_view name, void (Class::*method)(BaseEvent&))
    {
        auto* self = static_cast<Class*>(this);
        m_listeners.push_back(
            EventBus::addEvent(name, [self, method](BaseEvent& event) { (self->*method)(event); }));
    }

    // Wraps replies, loads, boxes' buttons and tweens' ends of this
    // registration: once the mediator is removed they do nothing.
    const CallbackScope& callbacks() const { return m_callbacks; }

    std::shared_ptr<platform::display::DisplayObjectContainer> m_base;

private:
    void onChannelAction(platform::Event& event);

    std::string m_name;
    std::vector<std::string> m_interests;
    struct ListenKey {
        const void* target;
        std::string type;
        std::array<unsigned char, 2 * sizeof(void*)> method;
        bool operator<(const ListenKey& other) const
        {
            return std::tie(target, type, method) < std::tie(other.target, other.type, other.method);
        }
    };
    std::map<ListenKey, platform::ListenerToken> m_keyed;
    std::vector<platform::ListenerToken> m_listeners;
    CallbackScope m_callbacks;
};

// A mediator of one frame class: holds its frame once, typed.
//
//   class LoginMed : public shell::MediatorOf<LoginFrame> { ... frame().btn_login ... };
template <class Frame> class MediatorOf : public Mediator {
public:
    MediatorOf(std::string name, std::shared_ptr<Frame> frame)
        : Mediator(std::move(name), frame)
        , m_frame(frame.get())
    {
    }

protected:
    Frame& frame() const { return *m_frame; }
    // The frame as a shared pointer, for adding it to a layer.
    std::shared_ptr<Frame> framePtr() const { return std::static_pointer_cast<Frame>(m_base); }

private:
    Frame* m_frame; // owned through the base's view
};

} // namespace shell
