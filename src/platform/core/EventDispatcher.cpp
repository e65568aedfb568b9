/*
 * Keeps listeners in a registry held by shared pointer and runs them when an event is dispatched.
 * Adding and removing replace a type's list, while the Listener objects themselves are shared
 * between the old and new lists. A dispatch therefore walks a stable list yet sees a removal at
 * once through the listener's active flag. Tokens hold the registry weakly and name their listener
 * by id, so they neither keep it alive nor need the dispatcher to exist.
 */
#include "platform/core/EventDispatcher.h"

#include "platform/core/Log.h"
#include "platform/core/detail/Guarded.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace detail {

using ListenerList = std::vector<std::shared_ptr<Listener>>;

// The listeners of one dispatcher. Each type's list is copied on change and
// never modified in place, so a running dispatch keeps its own snapshot.
struct ListenerRegistry {
    // No empty list is stored: add() puts in at least one listener and removeIf() erases a type
    // whose list runs out. A null find() therefore means no listeners.
    std::map<std::string, std::shared_ptr<const ListenerList>, std::less<>> byType;
    // Ids start at 1, leaving 0 for tokens that hold nothing.
    std::uint64_t nextId = 1;

    std::shared_ptr<const ListenerList> find(std::string_view type) const
    {
        auto it = byType.find(type);
        return it == byType.end() ? nullptr : it->second;
    }

    std::uint64_t add(std::string_view type, Listener listener)
    {
        listener.id = nextId++;
        auto list = std::make_shared<ListenerList>();
        if (auto old = find(type))
            *list = *old;
        // After every listener of the same or a higher priority.
        auto at = std::find_if(list->begin(), list->end(),
            [&](const auto& other) { return other->priority < listener.priority; });
        // With priorities 5, 0, 0 in the list, a new 3 goes before the first 0 and a new 0 goes
        // last.
        list->insert(at, std::make_shared<Listener>(std::move(listener)));
        byType.insert_or_assign(std::string(type), std::move(list));
        return nextId - 1;
    }

    template <class Match> bool removeIf(std::string_view type, Match match)
    {
        auto it = byType.find(type);
        if (it == byType.end())
            return false;
        auto list = std::make_shared<ListenerList>();
        bool removed = false;
        for (const auto& listener : *it->second) {
            if (match(*listener)) {
                // The flag lives in the shared Listener, so a dispatch walking the old list skips
                // it as well.
                listener->active = false;
                removed = true;
            } else {
                list->push_back(listener);
            }
        }
        if (!removed)
            return false;
        // The removed listeners die with the old list, and a listener's
        // captures may hold tokens that reach back into this registry: let
        // them go only once the map is consistent again.
        const std::shared_ptr<const ListenerList> old = it->second;
        if (list->empty())
            byType.erase(it);
        else
            it->second = std::move(list);
        return true;
    }

    void removeId(std::uint64_t id)
    {
        for (auto it = byType.begin(); it != byType.end(); ++it) {
            // Returns straight after a removal, because removeIf() may have erased the entry the
            // iterator stands on. Ids are unique, so there is nothing more to find.
            if (removeIf(it->first, [id](const Listener& l) { return l.id == id; }))
                return;
        }
    }

    bool hasId(std::uint64_t id) const
    {
        for (const auto& [type, list] : byType) {
            for (const auto& listener : *list) {
                if (listener->id == id)
                    return true;
            }
        }
        return false;
    }

    void deactivateAll()
    {
        // Emptied before the listeners die: a listener's captures may hold
        // tokens of this same registry, which then find nothing to remove.
        auto old = std::move(byType);
        // A moved-from map is only promised to be valid, not empty, hence the explicit clear.
        byType.clear();
        for (const auto& [type, list] : old) {
            for (const auto& listener : *list)
                listener->active = false;
        }
    }
};

void logEventMismatch(const Event& event)
{
    log::error("events", "a listener of \"", event.type(), "\" takes another event class; skipped");
}

} // namespace detail

ListenerToken::ListenerToken(std::weak_ptr<detail::ListenerRegistry> registry, std::uint64_t id)
    : m_registry(std::move(registry))
    , m_id(id)
{
}

// The source's id drops to 0, so its destructor removes nothing.
ListenerToken::ListenerToken(ListenerToken&& other) noexcept
    : m_registry(std::move(other.m_registry))
    , m_id(std::exchange(other.m_id, 0))
{
}

ListenerToken& ListenerToken::operator=(ListenerToken&& other) noexcept
{
    if (this != &other) {
        // The listener held so far is removed first; otherwise it would stay registered with no
        // token to remove it.
        reset();
        m_registry = std::move(other.m_registry);
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

ListenerToken::~ListenerToken()
{
    reset();
}

void ListenerToken::reset()
{
    // The lock keeps the registry alive through the removal, even if destroying the listener's
    // captures destroys the dispatcher.
    if (auto registry = m_registry.lock())
        registry->removeId(m_id);
    m_registry.reset();
    m_id = 0;
}

bool ListenerToken::active() const
{
    auto registry = m_registry.lock();
    return registry && registry->hasId(m_id);
}

EventDispatcher::EventDispatcher()
    : m_registry(std::make_shared<detail::ListenerRegistry>())
{
}

EventDispatcher::~EventDispatcher()
{
    // A dispatch still running on this object calls none of the rest.
    m_registry->deactivateAll();
}

void EventDispatcher::addMethodListener(std::string_view type, const detail::MethodKey& key,
    std::function<void(Event&)> handler, Capture capture, int priority)
{
    bool useCapture = capture == Capture::Yes;
    if (auto list = m_registry->find(type)) {
        // Capture is part of the match, so one method may be registered once for capture and once
        // for the other phases.
        for (const auto& listener : *list) {
            if (listener->key == key && listener->capture == useCapture)
                return; // Already there; as in Flash, the first priority stays.
        }
    }
    detail::Listener listener;
    listener.handler = std::move(handler);
    listener.key = key;
    listener.priority = priority;
    listener.capture = useCapture;
    m_registry->add(type, std::move(listener));
    // Not reached for a duplicate, so the hook runs only when a listener was really added.
    listenerAdded(type);
}

void EventDispatcher::removeMethodListener(
    std::string_view type, const detail::MethodKey& key, Capture capture)
{
    bool useCapture = capture == Capture::Yes;
    m_registry->removeIf(
        type, [&](const detail::Listener& l) { return l.key == key && l.capture == useCapture; });
}

ListenerToken EventDispatcher::addLambdaListener(
    std::string_view type, std::function<void(Event&)> handler, Capture capture, int priority)
{
    // The key stays empty and no duplicate check is made: adding the same lambda twice gives two
    // listeners, each with its own token.
    detail::Listener listener;
    listener.handler = std::move(handler);
    listener.priority = priority;
    listener.capture = capture == Capture::Yes;
    // The token exists before the hook runs, so if listenerAdded() throws, the token's destructor
    // takes the listener out again.
    ListenerToken token(m_registry, m_registry->add(type, std::move(listener)));
    listenerAdded(type);
    return token;
}

bool EventDispatcher::hasEventListener(std::string_view type) const
{
    return m_registry->find(type) != nullptr;
}

bool EventDispatcher::dispatchEvent(Event& event)
{
    // Clears the flags of an earlier dispatch, so one event object can be sent again.
    setEventTarget(event, this);
    invokeListeners(event, EventPhase::AtTarget);
    return !event.isDefaultPrevented();
}

void EventDispatcher::setEventTarget(Event& event, EventDispatcher* target)
{
    event.m_target = target;
    event.m_currentTarget = nullptr;
    event.m_propagationStopped = false;
    event.m_immediateStopped = false;
    event.m_defaultPrevented = false;
}

void EventDispatcher::invokeListeners(Event& event, EventPhase phase)
{
    // Covers a stop made at an earlier node. A plain stopPropagation() is not tested here.
    if (event.m_immediateStopped)
        return;
    // Held here, not read through `this`: a listener may destroy this object.
    std::shared_ptr<const detail::ListenerList> snapshot = m_registry->find(event.type());
    if (!snapshot)
        return;
    event.m_currentTarget = this;
    event.m_phase = phase;
    bool captureListeners = phase == EventPhase::Capturing;
    for (const auto& listener : *snapshot) {
        // Checked just before each call, since an earlier listener in this same loop may have
        // removed this one or destroyed the dispatcher.
        if (!listener->active || listener->capture != captureListeners)
            continue;
        detail::runGuarded(
            "events", [&] { listener->handler(event); }, "a listener of \"", event.type(), "\"");
        // Reads only the event, not this object, which the listener may have destroyed; the event
        // must outlive the dispatch.
        if (event.m_immediateStopped)
            break;
    }
}

} // namespace platform
