// Forward declarations of the platform core, for headers that only name them.
#pragma once

#include <cstdint>

namespace platform {

class Clock;
class Event;
class EventDispatcher;
class FakeClock;
class ListenerToken;
class MainLoop;
class Secret;
class SteadyClock;
class Timer;
class TimerEvent;
class TweenEngine;
enum class EventPhase;
using TimeoutId = std::uint64_t;

} // namespace platform
