// The base of every event: its type, where it is going (target, current
// target, phase) and the flags listeners use to stop it or cancel its default.
// Subclasses (mouse, keyboard, bus events...) add their own fields.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class EventDispatcher;

enum class EventPhase { Capturing = 1, AtTarget = 2, Bubbling = 3 };

enum class Bubbles : bool { No, Yes };
enum class Cancelable : bool { No, Yes };

class Event {
public:
    static constexpr std::string_view ENTER_FRAME = "enterFrame";
    static constexpr std::string_view EXIT_FRAME = "exitFrame";
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view CHANGE = "change";
    static constexpr std::string_view ADDED = "added";
    static constexpr std::string_view REMOVED = "removed";
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
    static constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr std::string_view CLOSE = "close";
    static constexpr std::string_view RESIZE = "resize";
    // The application losing and regaining the user (the window's focus;
    // a phone sending it to the background), on the stage.
    static constexpr std::string_view ACTIVATE = "activate";
    static constexpr std::string_view DEACTIVATE = "deactivate";

    explicit Event(
        std::string_view type, Bubbles bubbles = Bubbles::No, Cancelable cancelable = Cancelable::No);
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    virtual ~Event();

    const std::string& type() const { return m_type; }
    bool bubbles() const { return m_bubbles; }
    bool cancelable() const { return m_cancelable; }

    // Valid while the event is being dispatched; the dispatcher sets them.
    EventDispatcher* target() const { return m_target; }
    EventDispatcher* currentTarget() const { return m_currentTarget; }
    EventPhase eventPhase() const { return m_phase; }

    // Stops the event after the listeners of the current node.
    void stopPropagation() { m_propagationStopped = true; }
    // Stops the event at once, skipping the rest of the current node's listeners too.
    void stopImmediatePropagation();
    bool isPropagationStopped() const { return m_propagationStopped; }
    bool isImmediatePropagationStopped() const { return m_immediateStopped; }

    // Only a cancelable event can have its default prevented.
    void preventDefault();
    bool isDefaultPrevented() const { return m_defaultPrevented; }

private:
    friend class EventDispatcher;

    std::string m_type;
    bool m_bubbles;
    bool m_cancelable;
    EventDispatcher* m_target = nullptr;
    EventDispatcher* m_currentTarget = nullptr;
    EventPhase m_phase = EventPhase::AtTarget;
    bool m_propagationStopped = false;
    bool m_immediateStopped = false;
    bool m_defaultPrevented = false;
};

} // namespace platform
