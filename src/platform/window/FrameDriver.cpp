#include "platform/window/FrameDriver.h"

namespace platform::window {

FrameDriver::FrameDriver(MainLoop& loop, display::Stage& stage, std::function<void()> present)
{
    m_enter = loop.addEventListener(Event::ENTER_FRAME, [&stage](Event&) { stage.tickFrame(); });
    m_exit = loop.addEventListener(Event::EXIT_FRAME, [present = std::move(present)](Event&) {
        if (present)
            present();
    });
}

} // namespace platform::window
