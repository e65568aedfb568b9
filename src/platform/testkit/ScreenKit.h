// The kit every screen test uses: a stage drawn headless, a fake clock and
// a main loop on it, the bundled fonts, and helpers that find objects by
// name, class or text, click and hover through real hit testing, type,
// press keys, step frames and compare screenshots with golden images.
//
//   ScreenKit kit;
//   kit.stage().addChild(frame);
//   kit.click(kit.require("okButton"));
//   kit.stepFrames(3);
//   kit.expectMatchesGolden("testdata/login_frame.png");
#pragma once

#include "platform/core/Clock.h"
#include "platform/core/MainLoop.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/window/FrameDriver.h"
#include "platform/window/HeadlessBackend.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::testkit {

class ScreenKit {
public:
    explicit ScreenKit(int windowWidth = 960, int windowHeight = 640, double pixelScale = 1);
    ~ScreenKit();

    display::Stage& stage() { return *m_stage; }
    const std::shared_ptr<display::Stage>& stagePtr() const { return m_stage; }
    FakeClock& clock() { return m_clock; }
    MainLoop& loop() { return m_loop; }
    window::HeadlessBackend& backend() { return m_backend; }

    // Depth-first, parents before children; the first match or null.
    display::DisplayObject* findByName(std::string_view name) const;
    display::DisplayObject* findByClass(std::string_view className) const;
    // A text field whose text contains the fragment.
    display::TextField* findByText(std::string_view fragment) const;
    std::vector<display::DisplayObject*> findAll(
        const std::function<bool(const display::DisplayObject&)>& match) const;
    // As findByName, but a missing object fails the test with its name.
    display::DisplayObject* require(std::string_view name) const;
    display::TextField* requireText(std::string_view fragment) const;

    // Press and release at the object's centre (stage coordinates), through
    // hit testing; fails the test when the object is off the stage or the
    // centre hits something else. Returns whether the object (or a child)
    // was the target.
    bool click(display::DisplayObject* object);
    void clickAt(double stageX, double stageY);
    void pressAt(double stageX, double stageY);
    void moveTo(double stageX, double stageY);
    void releaseAt(double stageX, double stageY);
    void rollOver(display::DisplayObject* object);
    void wheelAt(double stageX, double stageY, int delta);
    // Text typed into the focused field, as the input method would give it.
    void type(std::string_view utf8);
    void pressKey(uint32_t keyCode, uint32_t charCode = 0, bool shift = false, bool ctrl = false);
    void focus(display::InteractiveObject* object) { m_stage->setFocus(object); }

    // Runs the loop (timers, delayed calls, frames) for n frames of the
    // fake clock; each frame ticks the stage and draws.
    void stepFrames(int frames);
    void advanceMs(int64_t ms) { m_loop.runFor(ms); }

    // Draws and writes a PNG of the window.
    bool screenshot(const std::string& path);
    // Compares the drawn window with a golden PNG: at most `maxChannelDiff`
    // per channel on all but `maxOffFraction` of the pixels. With
    // TV_UPDATE_GOLDENS=1 in the environment it writes the golden instead.
    // On a mismatch the actual image goes beside the build's screenshots.
    void expectMatchesGolden(
        const std::string& goldenPath, int maxChannelDiff = 16, double maxOffFraction = 0.002);

    // Centre of an object's bounds on the stage.
    static display::Point centreOf(const display::DisplayObject& object);

private:
    display::Point toWindow(double stageX, double stageY) const;

    FakeClock m_clock;
    MainLoop m_loop;
    std::shared_ptr<display::Stage> m_stage;
    window::HeadlessBackend m_backend;
    window::FrameDriver m_driver;
};

} // namespace platform::testkit
