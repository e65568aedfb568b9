// Shows a stage in a resizable SDL2 window: the stage's design area is
// fitted into it between bars and drawn at the window's scale and pixel
// density (WindowFit; with WindowScale::None the window is the stage's
// screen, as the stage's scale mode says), pointer, wheel, keys and text
// input (with the input method's composition) reach the stage, the cursor is
// a hand over button-mode sprites, and each frame uploads only the
// rectangles that changed.
//
//   auto window = SdlWindow::open(*stage, {"Tovalo", 960, 640});
//   while (window && window->pumpEvents(clock.nowMs())) { stage->tickFrame(); window->present(); }
#pragma once

#include "platform/display/Clipboard.h"
#include "platform/display/Stage.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"
#include "platform/window/WindowFit.h"

#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Cursor;
union SDL_Event;

namespace platform::window {

struct WindowOptions {
    std::string title = "Tovalo";
    int width = 960;
    int height = 640;
    bool resizable = true;
    WindowScale scale = WindowScale::Fit;
};

class SdlWindow {
public:
    // Null (and a log line) when there is no display to open a window on.
    static std::unique_ptr<SdlWindow> open(display::Stage& stage, const WindowOptions& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Handles the pending window events; false once the window was closed.
    bool pumpEvents(int64_t nowMs);
    // One event, for tests that feed their own.
    void handle(const SDL_Event& event, int64_t nowMs);
    // Draws what changed and uploads only that.
    void present();
    bool closed() const { return m_closed; }
    // The stage's image (the window less its bars).
    render::RenderTarget& target() { return m_target; }
    const WindowFit& fit() const { return m_fit; }
    // The whole window as PNG, bars included; false when it cannot be written.
    bool screenshot(const std::string& path);
    bool textInputActive() const { return m_textInput; }
    // Where the input method was last told the caret is (window pixels):
    // its candidate list opens next to it.
    const display::Rectangle& textInputRect() const { return m_inputRect; }

private:
    SdlWindow(display::Stage& stage, SDL_Window* window, SDL_Renderer* renderer, WindowScale scale);
    void syncSize();
    // ACTIVATE or DEACTIVATE on the stage when the window's focus changes.
    void announceFocus(bool focused);
    void syncTextInput();
    void syncCursor();

    class SystemClipboard : public display::Clipboard {
    public:
        std::string text() const override;
        void setText(const std::string& text) override;
    };

    display::Stage& m_stage;
    SDL_Window* m_window;
    SDL_Renderer* m_renderer;
    SDL_Texture* m_texture = nullptr;
    SDL_Cursor* m_arrow = nullptr;
    SDL_Cursor* m_hand = nullptr;
    bool m_handShown = false;
    bool m_textInput = false;
    display::Rectangle m_inputRect;
    bool m_closed = false;
    bool m_focused = true; // a new window has the user
    bool m_fullUpload = true;
    WindowScale m_scale;
    WindowFit m_fit;
    PixelSize m_device;
    render::RenderTarget m_target {1, 1};
    render::Renderer m_painter;
    SystemClipboard m_clipboard;
};

} // namespace platform::window
