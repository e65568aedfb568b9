// Flash-style event dispatching. A method listener is keyed by
// (type, owner, method, capture): adding the same key twice keeps one
// listener, and the same key removes it. A lambda listener returns a
// ListenerToken that removes it when the token goes.
//
//   button->addEventListener(MouseEvent::CLICK, this, &LoginMed::onOkClick);
//   button->removeEventListener(MouseEvent::CLICK, this, &LoginMed::onOkClick);
//   m_closeToken = box->addEventListener(Event::CLOSE, [this](Event&) { hide(); });
//
// Dispatch runs over a snapshot of the listeners: one added during a dispatch
// waits for the next one, one removed during a dispatch is not called from
// then on. Higher priority runs first, equal priorities in the order added.
// A listener that throws is logged and the others still run.
//
// Lifetime rule: a listener may destroy the object that owns its method, and
// even the dispatcher itself; dispatch touches only what it holds. A listener
// must not use event.currentTarget() after destroying it, and an owner must
// remove its method listeners (or drop its tokens) before it is destroyed.
// A caller that uses the dispatcher after dispatchEvent() keeps it alive
// itself (hold a shared_ptr across the call).
#pragma once

#include "platform/core/Event.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace platform {

enum class Capture : bool { No, Yes };

namespace detail {

// Identifies a method listener: the owner's address and the member function.
struct MethodKey {
    const void* owner = nullptr;
    std::type_index methodType = typeid(void);
    std::array<unsigned char, 2 * sizeof(void*)> methodBytes {};
    bool operator==(const MethodKey&) const = default;
};

struct Listener {
    std::uint64_t id = 0;
    std::function<void(Event&)> handler;
    MethodKey key; // Empty for lambda listeners.
    int priority = 0;
    bool capture = false;
    bool active = true; // Cleared on removal, so running snapshots skip it.
};

struct ListenerRegistry;

// Casts the event to what the listener takes; a mismatch is logged and skipped.
template <class E> E* eventAs(Event& event)
{
    if constexpr (std::is_same_v<E, Event>)
        return &event;
    else
        return dynamic_cast<E*>(&event);
}

void logEventMismatch(const Event& event);

template <class E> std::function<void(Event&)> adaptHandler(std::function<void(E&)> handler)
{
    if constexpr (std::is_same_v<E, Event>)
        return handler;
    else
        return [handler = std::move(handler)](Event& event) {
            if (E* typed = eventAs<E>(event))
                handler(*typed);
            else
                logEventMismatch(event);
        };
}

} // namespace detail

// Keeps a lambda listener registered; destroying or resetting it removes the
// listener. Kept in a member, the listener leaves with its owner. Safe to
// outlive the dispatcher.
class ListenerToken {
public:
    ListenerToken() = default;
    ListenerToken(ListenerToken&& other) noexcept;
    ListenerToken& operator=(ListenerToken&& other) noexcept;
    ListenerToken(const ListenerToken&) = delete;
    ListenerToken& operator=(const ListenerToken&) = delete;
    ~ListenerToken();

    // Removes the listener now.
    void reset();
    bool active() const;

private:
    friend class EventDispatcher;
    ListenerToken(std::weak_ptr<detail::ListenerRegistry> registry, std::uint64_t id);

    std::weak_ptr<detail::ListenerRegistry> m_registry;
    std::uint64_t m_id = 0;
};

class EventDispatcher {
public:
    EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    // The method may take Event& or any subclass; an event of another class
    // reaching it is logged and skipped.
    template <class Owner, class Class, class E>
    void addEventListener(std::string_view type, Owner* owner, void (Class::*method)(E&),
        Capture capture = Capture::No, int priority = 0)
    {
        static_assert(std::is_base_of_v<Class, Owner>, "the method must belong to the owner");
        static_assert(std::is_base_of_v<Event, E>, "a listener takes an Event or a subclass");
        Class* self = owner;
        addMethodListener(type, methodKey(self, method),
            detail::adaptHandler<E>([self, method](E& event) { (self->*method)(event); }), capture, priority);
    }

    template <class Owner, class Class, class E>
    void removeEventListener(
        std::string_view type, Owner* owner, void (Class::*method)(E&), Capture capture = Capture::No)
    {
        Class* self = owner;
        removeMethodListener(type, methodKey(self, method), capture);
    }

    // addEventListener<MouseEvent>(MouseEvent::CLICK, [](MouseEvent& e) { ... })
    template <class E = Event>
    [[nodiscard]] ListenerToken addEventListener(std::string_view type,
        std::type_identity_t<std::function<void(E&)>> handler, Capture capture = Capture::No,
        int priority = 0)
    {
        static_assert(std::is_base_of_v<Event, E>, "a listener takes an Event or a subclass");
        return addLambdaListener(type, detail::adaptHandler<E>(std::move(handler)), capture, priority);
    }

    bool hasEventListener(std::string_view type) const;

    // Sends the event to this object's listeners. A display object overrides
    // it to run the capture, target and bubble phases along its parents.
    // Returns false when a listener prevented the default.
    virtual bool dispatchEvent(Event& event);

protected:
    // Runs this object's listeners of one phase: capture listeners in the
    // capture phase, the others at the target and while bubbling. Sets the
    // event's current target and phase. Stops early on
    // stopImmediatePropagation(); the caller checks isPropagationStopped()
    // between nodes.
    void invokeListeners(Event& event, EventPhase phase);

    // Starts a dispatch: sets the target and clears the stop and prevent flags.
    static void setEventTarget(Event& event, EventDispatcher* target);

    // Told after each listener is added (a display object joins the frame
    // tick on its first enter-frame listener).
    virtual void listenerAdded(std::string_view type) { (void)type; }

private:
    template <class Class, class Method> static detail::MethodKey methodKey(Class* owner, Method method)
    {
        static_assert(sizeof(Method) <= sizeof(detail::MethodKey::methodBytes));
        detail::MethodKey key;
        key.owner = owner;
        key.methodType = typeid(Method);
        std::memcpy(key.methodBytes.data(), &method, sizeof(Method));
        return key;
    }

    void addMethodListener(std::string_view type, const detail::MethodKey& key,
        std::function<void(Event&)> handler, Capture capture, int priority);
    void removeMethodListener(std::string_view type, const detail::MethodKey& key, Capture capture);
    ListenerToken addLambdaListener(
        std::string_view type, std::function<void(Event&)> handler, Capture capture, int priority);

    std::shared_ptr<detail::ListenerRegistry> m_registry;
};

} // namespace platform
