#include "platform/window/FrameDriver.h"

namespace platform::window {

FrameDriver::FrameDriver(MainLoop& loop, display::Stage& stage, std::function<void()> present)
{
    loop.setFrameRate(stage.frameRate());
    m_enter = loop.addEventListener(Event::ENTER_FRAME, [&loop, &stage](Event&) {
        // The stage's frame rate is the one the game sets; the loop follows it.
        if (loop.frameRate() != stage.frameRate())
            loop.setFrameRate(stage.frameRate());
        stage.tickFrame();
    });
    m_exit = loop.addEventListener(Event::EXIT_FRAME, [present = std::move(present)](Event&) {
        if (present)
            present();
    });
}

} // namespace platform::window
