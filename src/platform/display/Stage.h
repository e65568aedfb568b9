// The root of the display tree and its link to a window: the design size,
// how the stage is fitted into the window (letterboxed or unscaled), the
// frame tick, focus, and the entry points through which a backend (the SDL
// window, the headless one, the test kit) feeds pointer and keyboard input.
// Input positions are window pixels (logical, not device).
//
//   auto stage = std::make_shared<Stage>(960, 640);
//   stage->setWindowSize(1280, 720);        // letterboxed: scale 1.125
//   stage->pointerDown(640, 360, nowMs);   // hit testing under the scale
#pragma once

#include "platform/display/Clipboard.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/HitTest.h"
#include "platform/display/detail/PointerRouter.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::display {

enum class ScaleMode { ShowAll, NoScale };
enum class StageAlign { Center, TopLeft };

class Stage : public DisplayObjectContainer {
public:
    Stage(int designWidth = 960, int designHeight = 640);
    ~Stage() override;

    // ShowAll: the design area is scaled uniformly to fit the window and
    // letterboxed; NoScale: one stage pixel is one window pixel and the stage
    // is as large as the window.
    ScaleMode scaleMode() const { return m_scaleMode; }
    void setScaleMode(ScaleMode mode);
    StageAlign align() const { return m_align; }
    void setAlign(StageAlign align);
    int stageWidth() const;
    int stageHeight() const;
    int designWidth() const { return m_designWidth; }
    int designHeight() const { return m_designHeight; }
    // Logical window size and device pixels per logical pixel.
    void setWindowSize(int width, int height, double pixelScale = 1);
    int windowWidth() const { return m_windowWidth; }
    int windowHeight() const { return m_windowHeight; }
    double pixelScale() const { return m_pixelScale; }
    // Stage -> window (logical) and stage -> device pixels.
    Matrix stageToWindow() const;
    Matrix stageToDevice() const;
    Point windowToStage(double windowX, double windowY) const;
    // The part of the stage that shows in the window (stage coordinates).
    Rectangle visibleRect() const;
    uint32_t backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(uint32_t rgb);

    double frameRate() const { return m_frameRate; }
    void setFrameRate(double fps);
    const std::string& quality() const { return m_quality; }
    void setQuality(std::string quality) { m_quality = std::move(quality); }

    // One frame: enter-frame to the stage, then to every display object
    // that listens for it, on this stage or on none, in the order they
    // began to listen. One started, removed or destroyed during the tick
    // is not called in it.
    void tickFrame();

    // Two clicks on one target within this time make a double click. SDL
    // does not tell us the desktop's own setting on every platform.
    static constexpr int64_t kDefaultDoubleClickMs = 500;
    int64_t doubleClickIntervalMs() const { return m_doubleClickMs; }
    // Negative or absurd values are ignored.
    void setDoubleClickIntervalMs(int64_t ms);
    // How far (stage pixels) the second tap of a double tap may land from the first.
    static constexpr double kDoubleTapSlop = 8;
    // While a click is sent: whether it is the second tap of a double tap
    // (within the interval, within the slop) whose first tap clicked another
    // object: a tap the player meant for what stood there before. Controls
    // that spend refuse such a tap.
    bool clickIsStray() const { return m_pointer.clickIsStray(); }

    InteractiveObject* focus() const;
    void setFocus(InteractiveObject* object);

    // Pointer input in window coordinates; times in milliseconds.
    void pointerMove(double windowX, double windowY, int64_t timeMs);
    void pointerDown(double windowX, double windowY, int64_t timeMs);
    void pointerUp(double windowX, double windowY, int64_t timeMs);
    void pointerWheel(double windowX, double windowY, int delta, int64_t timeMs);
    // The pointer left the window (the press, if any, stays until released).
    void pointerLeave();
    // Keyboard input, sent to the focused object (or the stage).
    void keyDown(
        uint32_t keyCode, uint32_t charCode, bool shift = false, bool ctrl = false, bool alt = false);
    void keyUp(uint32_t keyCode, uint32_t charCode, bool shift = false, bool ctrl = false, bool alt = false);
    // Text typed (after the input method), for the focused input field.
    void textInput(const std::string& utf8);
    // The input method's text being composed, shown in the focused field.
    void textComposition(const std::string& utf8, int cursor);

    // The topmost target under a stage point (the stage itself when nothing
    // else is hit); for the wheel, wheel areas count too.
    InteractiveObject* hitTarget(Point stagePoint, PickFor purpose = PickFor::Pointer);
    InteractiveObject* pointerTarget() const { return m_pointer.overTarget(); }
    bool isPointerDown() const { return m_pointer.buttonDown(); }
    Point pointerPosition() const { return m_pointer.position(); }
    // Whether the pointer is over a button-mode sprite with the hand cursor.
    bool wantsHandCursor() const;

    void startDrag(Sprite& sprite, bool lockCenter, std::optional<Rectangle> bounds);
    void stopDrag();

    Clipboard& clipboard() { return *m_clipboard; }
    // The backend's clipboard; must outlive the stage or be reset to null
    // (the in-memory one).
    void setClipboard(Clipboard* clipboard);

    // Device areas to redraw besides dirty nodes (removed objects' last place).
    void addDamage(const Rectangle& deviceRect);
    std::vector<Rectangle> takeDamage();
    // Set when the window size or fitting changed: the renderer redraws all.
    bool layoutChanged() const { return m_layoutChanged; }
    void clearLayoutChanged() { m_layoutChanged = false; }

private:
    void layoutWindow();
    void dispatchKey(
        std::string_view type, uint32_t keyCode, uint32_t charCode, bool shift, bool ctrl, bool alt);
    void moveFocusByTab(bool backwards);

    int m_designWidth;
    int m_designHeight;
    ScaleMode m_scaleMode = ScaleMode::ShowAll;
    StageAlign m_align = StageAlign::Center;
    int m_windowWidth;
    int m_windowHeight;
    double m_pixelScale = 1;
    uint32_t m_backgroundColor = 0x000000;
    double m_frameRate = 30;
    std::string m_quality = "high";
    int64_t m_doubleClickMs = kDefaultDoubleClickMs;
    std::weak_ptr<DisplayObject> m_focus;
    detail::PointerRouter m_pointer;
    MemoryClipboard m_memoryClipboard;
    Clipboard* m_clipboard = &m_memoryClipboard;
    std::vector<Rectangle> m_damage;
    bool m_layoutChanged = true;
};

} // namespace platform::display
