// What every timer of the toolkit offers; EnterFrameTimer is the one
// implementation.
#pragma once

namespace ui {

class ITimer {
public:
    virtual ~ITimer() = default;

    virtual int currentCount() const = 0;
    virtual int delay() const = 0;
    virtual void setDelay(int delayMs) = 0;
    virtual int repeatCount() const = 0;
    virtual void setRepeatCount(int repeatCount) = 0;
    virtual bool running() const = 0;
    virtual void reset() = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void step() = 0;
};

} // namespace ui
