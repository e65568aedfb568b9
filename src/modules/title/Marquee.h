// The announcement marquee of the title bar: one line of text scrolling
// left across a 400 x 45 window, 1 px every 10 ms, for `boradNum` + 1 runs
// of `lastTime` ms each, hidden for the configured pause after every run.
// When the text has left the window at the left it comes back in at the
// right edge. Its position carries over from run to run and from one
// announcement to the next; the first one starts at the window's left edge.
//
//   marquee->setNumValue("今晚八点维护", 20000, 2, 0xFFCC00);  // three runs
//   marquee->stop();                                          // gone until the next one
//
// Its steps and pauses are timeouts of the one main loop; a new
// announcement cancels the pending ones first, so one runs at a time. The
// one pending is cleared whenever the marquee stops or goes, so it holds
// the marquee by plain pointer (and fits in the call, allocating nothing).
#pragma once

#include "platform/core/MainLoop.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ui {
class BitmapDataLoader;
class MxBitmap;
} // namespace ui

namespace title {

class Marquee : public platform::display::Sprite {
public:
    static constexpr double kWindowWidth = 400;
    static constexpr double kWindowHeight = 45;
    static constexpr int64_t kStepMs = 10;
    static constexpr uint32_t kWhite = 0xFFFFFF;

    explicit Marquee(platform::MainLoop& loop);
    ~Marquee() override;

    // The background picture "title/marquee.png" under the resource path.
    void loadBackground(ui::BitmapDataLoader* loader);

    // Starts an announcement in place of the one running. A COLOR of 0 is white.
    void setNumValue(const std::string& content, double lastTime, int boradNum, uint32_t color);
    // Cancels the announcement and hides the marquee.
    void stop();

    bool running() const { return m_stepPending != 0 || m_pausePending != 0; }
    // The text's left edge inside the window.
    double textX() const { return m_text->x(); }
    int runCount() const { return m_count; }
    const std::shared_ptr<platform::display::TextField>& text() const { return m_text; }

private:
    void step();
    void nextRun();
    void cancel();

    platform::MainLoop& m_loop;
    std::shared_ptr<ui::MxBitmap> m_background;
    std::shared_ptr<platform::display::Sprite> m_window;
    std::shared_ptr<platform::display::TextField> m_text;
    double m_textWidth = 0;
    int m_count = 0;
    int m_limit = 0;
    double m_pause = 0;
    int64_t m_runStart = 0;
    double m_runLength = 0;
    platform::TimeoutId m_stepPending = 0;
    platform::TimeoutId m_pausePending = 0;
};

} // namespace title
